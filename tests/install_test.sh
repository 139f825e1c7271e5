#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR VERSION
# Installs the build into a scratch prefix: the program must run from there
# and give the version CMake sets, which the changelog's top entry must
# name too; its compressed manual page must render with man -l without a
# warning and hold every section; the examples must give their shipped
# reports; the completion must offer the options.
set -u
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
relalg=$prefix/bin/relalg
[ "$("$relalg" --version)" = "relalg $version" ] || fail "--version says: $("$relalg" --version)"
top=$(gzip -dc "$prefix/share/doc/relalg/changelog.gz" | head -n 1)
[[ $top == "relalg ($version) "* ]] || fail "the changelog's top entry is: $top"
[ -f "$prefix/share/doc/relalg/copyright" ] || fail "no copyright at share/doc/relalg/copyright"

page=$prefix/share/man/man1/relalg.1.gz
[ -f "$page" ] || fail "no manual page at share/man/man1/relalg.1.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$prefix/page.txt" 2>"$prefix/warnings.txt" ||
  fail "man -l failed"
[ -s "$prefix/warnings.txt" ] && fail "man -l warns: $(cat "$prefix/warnings.txt")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "INPUT FORMAT" "QUERY LANGUAGE" REPORT \
  "EXIT STATUS" DIAGNOSTICS EXAMPLES; do
  grep -qx "$section" "$prefix/page.txt" || fail "the manual page lacks the section $section"
done
# Every message the program can write is described.
for message in "Keves parameter!" "Hibas fajl!" "Hibas kimeneti fajl!" "Ismeretlen kapcsolo" \
  "Figyelem: Ismeretlen oszlop, kimarad" "Figyelem: Vesszo idezett ertekben"; do
  grep -qF "$message" "$prefix/page.txt" || fail "the manual page lacks $message"
done

# The installed examples give the installed reports, byte for byte, and
# the exercise set's key checks its answers.
examples=$prefix/share/doc/relalg/examples
for input in "$examples"/*.txt; do
  [[ $input == *.report.txt ]] && continue
  "$relalg" "$input" "$prefix/report.txt" 2>/dev/null || fail "$(basename "$input") failed"
  cmp -s "$prefix/report.txt" "${input%.txt}.report.txt" || fail "$(basename "$input"): another report"
done
"$relalg" --check "$examples/feladat/kulcs.txt" "$examples"/feladat/helyes_*.txt >/dev/null ||
  fail "the exercise set's right answers are not found right"

completion=$prefix/share/bash-completion/completions/relalg
[ -f "$completion" ] || fail "no completion at share/bash-completion/completions/relalg"
[ -f /usr/share/bash-completion/bash_completion ] || fail "bash-completion is not installed"
# What the completion offers for the last word of a command line, in a
# folder that holds the file be.txt and the folder mappa.
mkdir -p "$prefix/munka/mappa" && touch "$prefix/munka/be.txt"
offers() {
  (cd "$prefix/munka" && PATH=$prefix/bin:$PATH bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$2; COMP_POINT=${#COMP_LINE}
    _relalg relalg "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$1")
}
while IFS='|' read -r line expected; do
  got=$(offers "$line")
  [ "$got" = "$expected" ] || fail "the completion of '$line' offers '$got', not '$expected'"
done <<'CASES'
relalg --ch|--check 
relalg --ro|--rows 
relalg --counterexample |mappa 
relalg |be.txt mappa 
relalg --check k |be.txt mappa 
CASES
[[ $(offers "relalg -") == "- "*"--help "* ]] || fail "the completion of '-' offers $(offers "relalg -")"
exit $failed
