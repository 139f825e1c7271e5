#!/usr/bin/env bash
# Usage: ellenorzes_test.sh RELALG SOURCE_DIR
# The check of answers (relalg --check) from the command line: the exact
# verdicts as text and as JSON lines (times aside), the exit statuses as diff
# gives them, the counterexamples written to a folder, and the options that
# only a check takes.
set -u
relalg=$(realpath "$1")
cd "$2" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
feladat=examples/feladat
esetek=tests/ellenorzes/esetek
vart=tests/ellenorzes/vart
valaszok=("$feladat"/helyes_sorrend.txt "$feladat"/helyes_tagadas.txt "$feladat"/hibas_gt.txt
  "$feladat"/hibas_feltetel.txt "$feladat"/hiba_oszlop.txt)

# expect STATUS EXPECTED_STDOUT EXPECTED_STDERR ARGS...: the exit status and
# both outputs exactly; "-" for an output that must be empty.
expect() {
  local status=$1 out=$2 err=$3
  shift 3
  "$relalg" "$@" >"$work/stdout" 2>"$work/stderr"
  local got=$?
  [ $got -eq "$status" ] || fail "relalg $*: exit status $got, expected $status"
  if [ "$out" = - ]; then
    [ -s "$work/stdout" ] && fail "relalg $*: wrote to standard output"
  else
    diff -u "$out" "$work/stdout" >"$work/diff" || { fail "relalg $*: standard output"; cat "$work/diff"; }
  fi
  if [ "$err" = - ]; then
    [ -s "$work/stderr" ] && fail "relalg $*: standard error '$(cat "$work/stderr")'"
  else
    [ "$(cat "$work/stderr")" = "$err" ] || fail "relalg $*: standard error '$(cat "$work/stderr")'"
  fi
}

# The exercise set: two right answers written otherwise than the key, two
# wrong ones with their counterexamples, one that fails.
expect 1 "$vart/feladat.txt" - --check "$feladat/kulcs.txt" "${valaszok[@]}"
expect 0 "$vart/helyesek.txt" - --check "$feladat/kulcs.txt" "${valaszok[@]:0:2}"
# JSON lines for graders: each a valid object; the times vary.
"$relalg" --check --json "$feladat/kulcs.txt" "${valaszok[@]}" >"$work/json" 2>&1
[ $? -eq 1 ] || fail "--json: exit status"
sed 's/"ms":[0-9.]*}$/"ms":0}/' "$work/json" | diff -u "$vart/feladat.json" - || fail "--json output"
python3 -c 'import json, sys; [json.loads(line) for line in open(sys.argv[1])]' "$work/json" ||
  fail "--json: a line is not JSON"

# Rows as bags or, with --set, as sets; --strict counts a warning as wrong,
# --quiet leaves the warnings out.
expect 1 "$vart/halmaz.txt" - --check "$esetek/kulcs_ismetlodo.txt" "$esetek/halmaz.txt"
expect 0 "$vart/halmaz_set.txt" - --check --set "$esetek/kulcs_ismetlodo.txt" "$esetek/halmaz.txt"
expect 0 "$vart/figyelmeztetessel.txt" - --check "$feladat/kulcs.txt" "$esetek/figyelmeztetessel.txt"
expect 1 "$vart/figyelmeztetessel_strict.txt" - --check --strict "$feladat/kulcs.txt" \
  "$esetek/figyelmeztetessel.txt"
expect 0 "$vart/figyelmeztetessel_quiet.txt" - --check --quiet "$feladat/kulcs.txt" \
  "$esetek/figyelmeztetessel.txt"
# Exercise rules: a keyword forbidden or missing makes a right answer wrong,
# without a counterexample.
expect 1 "$vart/szabalyok.txt" - --check --forbid NOT,union --require rename,GTE "$feladat/kulcs.txt" \
  "${valaszok[@]:0:2}"

# Answers from standard input, and an answer that cannot be read.
expect 1 "$vart/stdin.txt" - --check "$feladat/kulcs.txt" - "$esetek/nincs.txt" <"$feladat/hibas_gt.txt"
# The counterexamples in a folder, under the answers' names: a second
# answer of the same name gets a number, standard input is "stdin".
"$relalg" --check --counterexample "$work/ellenpeldak" "$feladat/kulcs.txt" "$feladat/hibas_gt.txt" \
  "$feladat/hibas_gt.txt" - <"$feladat/hibas_feltetel.txt" >/dev/null 2>&1
[ "$(cd "$work/ellenpeldak" && ls | tr '\n' ' ')" = "hibas_gt-2.txt hibas_gt.txt stdin " ] ||
  fail "counterexample files: $(ls "$work/ellenpeldak")"
# Each is an input file that runs, and shows the answer's result.
"$relalg" "$work/ellenpeldak/stdin" "$work/jelentes.txt" 2>/dev/null || fail "a counterexample does not run"

# The key: unreadable, or its query fails: exit 2 before any answer.
expect 2 - "Hibas fajl!
$work/nincs.txt: No such file or directory" --check "$work/nincs.txt" "$feladat/hibas_gt.txt"
expect 2 - "Ismeretlen tabla: Hallgatok
project(Hallgatok,nev)
        ^^^^^^^^^
Tablak: R." --check "$esetek/kulcs_hibas.txt" "$feladat/hibas_gt.txt"
# The command line of a check fails with 2, and names what is wrong.
usage="Hasznalat: relalg --check [KAPCSOLOK] KULCS VALASZ..."
expect 2 - "Keves parameter!
$usage" --check "$feladat/kulcs.txt"
for view in --tree --steps --dot; do
  expect 2 - "Nem a --check mellett: $view
$usage" --check $view "$feladat/kulcs.txt" "$feladat/hibas_gt.txt"
done
expect 2 - "Nem a --check mellett: --interactive
$usage" --check -i "$feladat/kulcs.txt" "$feladat/hibas_gt.txt"
expect 2 - "A - csak egyszer allhat: a szabvanyos bemenet egyszer olvashato
$usage" --check "$feladat/kulcs.txt" - - </dev/null
expect 2 - "Hibas ertek: --forbid union,unio
$usage" --check --forbid union,unio "$feladat/kulcs.txt" "$feladat/hibas_gt.txt"
expect 2 - "Ismeretlen kapcsolo: --frobnicate
$usage" --check --frobnicate "$feladat/kulcs.txt" "$feladat/hibas_gt.txt"
# The check's own options without it are refused as before.
for option in --set --json; do
  expect 1 - "Csak a --check mellett: $option
Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES" $option "$feladat/kulcs.txt" "$work/ki.txt"
done
exit $failed
