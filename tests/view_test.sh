#!/usr/bin/env bash
# Usage: view_test.sh RELALG INPUT VIEW EXPECTED [OPTION...]
# Runs RELALG --VIEW (and the options) on INPUT with the report thrown away:
# it must succeed without a word on standard error and print EXPECTED
# exactly. A graph must also be one that Graphviz's dot draws.
set -u
relalg=$1 input=$2 view=$3 expected=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$relalg" "--$view" "$@" "$input" /dev/null >"$work/stdout" 2>"$work/stderr"
status=$?
[ $status -eq 0 ] || fail "exit status $status"
[ -s "$work/stderr" ] && fail "standard error: $(cat "$work/stderr")"
diff -u --label expected --label stdout "$expected" "$work/stdout" || fail "the view differs"
if [ "$view" = dot ]; then
  dot -Tsvg "$work/stdout" >"$work/graph.svg" 2>"$work/dot.err" || fail "dot cannot draw it"
  [ -s "$work/dot.err" ] && fail "dot warns: $(cat "$work/dot.err")"
fi
exit $failed
