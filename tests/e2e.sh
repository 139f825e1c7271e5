#!/usr/bin/env bash
# Usage: e2e.sh RELALG INPUT EXPECTED
# Runs RELALG on INPUT over an existing report file, with the options that
# INPUT's .args file beside it holds, if any. EXPECTED is either the exact
# report (then the run must succeed, and its standard error must be what the
# .warn file beside EXPECTED holds, or empty) or, when it ends in .err, the
# exact standard error (then the run must exit 1 and leave the old report as
# it was). Standard output must be what the .stdout file beside INPUT
# holds, or empty; a Graphviz graph in it must be one that dot draws.
# Prints a diff on any difference.
set -u
relalg=$1 input=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
old="an older report that must be replaced or kept whole"
printf '%s\n' "$old" >"$work/report"

options=()
[ -f "${input%.in}.args" ] && read -r -a options <"${input%.in}.args"
"$relalg" "${options[@]}" "$input" "$work/report" >"$work/stdout" 2>"$work/stderr"
status=$?
failed=0
fail() { echo "FAIL: $*"; failed=1; }

if [ -f "${input%.in}.stdout" ]; then
  diff -u --label expected --label stdout "${input%.in}.stdout" "$work/stdout" ||
    fail "standard output differs"
  if grep -q '^digraph' "$work/stdout"; then
    sed -n '/^digraph/,$p' "$work/stdout" | dot -Tsvg >/dev/null 2>"$work/dot.err" ||
      fail "dot cannot draw the graph"
    [ -s "$work/dot.err" ] && fail "dot warns: $(cat "$work/dot.err")"
  fi
else
  [ -s "$work/stdout" ] && fail "wrote to standard output"
fi
if [[ $expected == *.err ]]; then
  [ $status -eq 1 ] || fail "exit status $status, expected 1"
  diff -u --label expected --label stderr "$expected" "$work/stderr" || fail "standard error differs"
  [ "$(cat "$work/report")" = "$old" ] || fail "the existing report was changed"
else
  [ $status -eq 0 ] || fail "exit status $status, expected 0"
  warnings=/dev/null
  [ -f "${expected%.*}.warn" ] && warnings=${expected%.*}.warn
  diff -u --label expected --label stderr "$warnings" "$work/stderr" || fail "standard error differs"
  if ! cmp -s "$expected" "$work/report"; then
    diff -u --label expected --label report "$expected" "$work/report"
    fail "report differs"
  fi
fi
exit $failed
