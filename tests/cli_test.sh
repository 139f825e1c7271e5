#!/usr/bin/env bash
# Usage: cli_test.sh RELALG
# The command line and the file system around a run: missing arguments,
# unreadable inputs and reports that cannot be written.
set -u
relalg=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf 'R\n\nR(a int)\n1\n' >"$work/in.txt"
printf 'R\n\nR(a int)\n1\n\nR(a int)\n1\n\n' >"$work/want.txt"

# expect STATUS MESSAGE ARGS...: runs relalg and checks its exit status and standard error.
expect() {
  local status=$1 message=$2
  shift 2
  "$relalg" "$@" >"$work/stdout" 2>"$work/stderr"
  local got=$?
  [ $got -eq "$status" ] || fail "relalg $*: exit status $got, expected $status"
  [ "$(cat "$work/stderr")" = "$message" ] || fail "relalg $*: stderr '$(cat "$work/stderr")'"
  [ -s "$work/stdout" ] && fail "relalg $*: wrote to standard output"
}

expect 1 "Keves parameter!"
expect 1 "Keves parameter!" "$work/in.txt"
[ -e "$work/in.txt.out" ] && fail "a report was created without its path"

expect 0 "" "$work/in.txt" "$work/out.txt" "ignored" "also ignored"
cmp -s "$work/want.txt" "$work/out.txt" || fail "report with extra arguments differs"

printf 'keep me\n' >"$work/old.txt"
expect 1 "Hibas fajl!" "$work/missing.txt" "$work/old.txt"
expect 1 "Hibas fajl!" "$work" "$work/old.txt"
[ "$(cat "$work/old.txt")" = "keep me" ] || fail "an unreadable input changed the report"
expect 1 "Hibas fajl!" "$work/missing.txt" "$work/new.txt"
[ -e "$work/new.txt" ] && fail "an unreadable input created a report"

expect 1 "Hibas kimeneti fajl!" "$work/in.txt" "$work/no/such/folder/out.txt"
mkdir "$work/folder"
expect 1 "Hibas kimeneti fajl!" "$work/in.txt" "$work/folder"
if [ -w /dev/full ]; then
  expect 1 "Hibas kimeneti fajl!" "$work/in.txt" /dev/full
fi

# A result larger than the memory the run may use.
{
  printf 'product(product(R,R),R)\n\nR(a int)\n'
  seq 1 400
} >"$work/huge.txt"
printf 'keep me\n' >"$work/old.txt"
(
  ulimit -v 300000
  expect 1 "Keves a memoria!" "$work/huge.txt" "$work/old.txt"
  exit $failed
) || failed=1
[ "$(cat "$work/old.txt")" = "keep me" ] || fail "running out of memory changed the report"

# The input given as its own report: read whole first, then replaced.
cp "$work/in.txt" "$work/self.txt"
expect 0 "" "$work/self.txt" "$work/self.txt"
cmp -s "$work/want.txt" "$work/self.txt" || fail "input as its own report differs"

# The report goes out in large blocks, not one system call per line.
if strace -o /dev/null true 2>/dev/null; then
  {
    printf 'R\n\nR(a int)\n'
    seq 1 100000
  } >"$work/rows.txt"
  strace -f -e trace=write,writev -o "$work/trace" "$relalg" "$work/rows.txt" "$work/rows.out"
  writes=$(grep -c -E '(write|writev)\(' "$work/trace")
  [ "$writes" -lt 20 ] || fail "$writes write calls for a report of 200,000 lines"
fi

exit $failed
