#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR
# Installs the build into a scratch prefix: the program must run from there,
# and its manual page must render with man -l without a warning and hold
# every section.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
"$prefix/bin/relalg" --version | grep -q "^relalg " || fail "the installed program does not run"
page=$prefix/share/man/man1/relalg.1
[ -f "$page" ] || fail "no manual page at share/man/man1/relalg.1"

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
exit $failed
