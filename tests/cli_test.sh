#!/usr/bin/env bash
# Usage: cli_test.sh RELALG
# The command line and the file system around a run: options, missing
# arguments, standard input and output, unreadable inputs and reports that
# cannot be written. With WINDOWS set, RELALG is a Windows build run under
# Wine, and the checks that only a POSIX system can pose are skipped.
set -u
relalg=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# posix REASON: true where the checks that follow can be posed; on Windows
# it says which are skipped and why.
posix() {
  [ -z "${WINDOWS:-}" ] && return 0
  echo "SKIP: $1"
  return 1
}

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

usage="Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES"
expect 1 "Keves parameter!
$usage"
expect 1 "Keves parameter!
$usage" "$work/in.txt"
[ -e "$work/in.txt.out" ] && fail "a report was created without its path"
expect 1 "Ismeretlen kapcsolo: --frobnicate
$usage" --frobnicate "$work/in.txt" "$work/out.txt"
[ -e "$work/out.txt" ] && fail "a report was written despite an unknown option"

# Help and version go to standard output, wherever the option stands.
cd "$work" || exit 1
for help in -h --help; do
  for args in "$help" "in.txt $help" "in.txt out.txt $help"; do
    # shellcheck disable=SC2086
    "$relalg" $args >"$work/help" 2>"$work/stderr"
    [ $? -eq 0 ] && [ ! -s "$work/stderr" ] && head -n 1 "$work/help" | grep -qxF "$usage" ||
      fail "relalg $args: no help"
    grep -q -- "--strict" "$work/help" || fail "relalg $args: the help lacks an option"
  done
done
[ -e "$work/--help" ] || [ -e "$work/out.txt" ] && fail "a report was written when help was asked for"
"$relalg" --version >"$work/version" 2>&1
[ $? -eq 0 ] && grep -qx "relalg [0-9]*\.[0-9]*\.[0-9]*" "$work/version" || fail "--version: '$(cat "$work/version")'"
# After --, a path may start with a dash.
cp "$work/in.txt" "$work/--odd-name.txt"
expect 0 "" -- --odd-name.txt -out.txt
cmp -s "$work/want.txt" "$work/-out.txt" || fail "paths after -- were not taken as paths"
cd - >/dev/null || exit 1

# "-" reads standard input and writes standard output.
"$relalg" - "$work/stdin.txt" <"$work/in.txt" 2>"$work/stderr"
cmp -s "$work/want.txt" "$work/stdin.txt" || fail "the input from standard input differs"
"$relalg" "$work/in.txt" - >"$work/stdout.txt" 2>"$work/stderr"
cmp -s "$work/want.txt" "$work/stdout.txt" || fail "the report on standard output differs"
# With "-" as REPORT the views follow the report on standard output.
"$relalg" --tree --dot "$work/in.txt" - >"$work/stdout.txt" 2>"$work/stderr"
{
  cat "$work/want.txt"
  printf 'R | 1 sor | a\n'
  printf 'digraph relalg {\n  node [shape=box, fontname="Helvetica"];\n'
  printf '  n0 [label="R\\n1 sor\\na", style=rounded];\n}\n'
} | cmp -s - "$work/stdout.txt" || fail "the views did not follow the report: $(cat "$work/stdout.txt")"
# The names of standard output write through the descriptor the shell
# opened, so nothing written before or after the report is overwritten.
paths=(-)
posix "/dev/stdout, /dev/fd/1 and /proc/self/fd/1 name standard output on POSIX systems only" &&
  paths+=(/dev/stdout /dev/fd/1 /proc/self/fd/1)
for path in "${paths[@]}"; do
  {
    echo BEFORE
    "$relalg" "$work/in.txt" "$path"
    echo AFTER
  } >"$work/around.txt" 2>"$work/stderr"
  { echo BEFORE; cat "$work/want.txt"; echo AFTER; } | cmp -s - "$work/around.txt" ||
    fail "a report to $path overwrote what the shell wrote around it"
done

# Names outside ASCII reach the files as they are, and the messages as
# UTF-8 (on Windows through the command line's wide characters).
cp "$work/in.txt" "$work/Diák.txt"
expect 0 "" "$work/Diák.txt" "$work/Jelentés.txt"
cmp -s "$work/want.txt" "$work/Jelentés.txt" || fail "a report under an accented name differs"
expect 1 "Hibas fajl!
$work/nincsú.txt: No such file or directory" "$work/nincsú.txt" "$work/Jelentés.txt"

expect 0 "" "$work/in.txt" "$work/out.txt" "ignored" "also ignored"
cmp -s "$work/want.txt" "$work/out.txt" || fail "report with extra arguments differs"

printf 'keep me\n' >"$work/old.txt"
# The file errors keep their first line; the second names the file and why.
expect 1 "Hibas fajl!
$work/missing.txt: No such file or directory" "$work/missing.txt" "$work/old.txt"
expect 1 "Hibas fajl!
$work: Is a directory" "$work" "$work/old.txt"
[ "$(cat "$work/old.txt")" = "keep me" ] || fail "an unreadable input changed the report"
expect 1 "Hibas fajl!
$work/missing.txt: No such file or directory" "$work/missing.txt" "$work/new.txt"
[ -e "$work/new.txt" ] && fail "an unreadable input created a report"

expect 1 "Hibas kimeneti fajl!
$work/no/such/folder/out.txt: No such file or directory" "$work/in.txt" "$work/no/such/folder/out.txt"
mkdir "$work/folder"
expect 1 "Hibas kimeneti fajl!
$work/folder: Is a directory" "$work/in.txt" "$work/folder"
if posix "/dev/full is a POSIX device" && [ -w /dev/full ]; then
  expect 1 "Hibas kimeneti fajl!
/dev/full: No space left on device" "$work/in.txt" /dev/full
fi

# A result larger than the process's address-space limit allows is refused
# before it is built, and the message names that limit. The sanitizers
# reserve more address space than any such limit allows, so they skip this.
if [ -z "${SANITIZED:-}" ] && posix "ulimit -v: Wine does not start under an address-space limit"; then
  {
    printf 'minus(product(R,R),R)\n\nR(a int)\n'
    seq 1 4000
  } >"$work/huge.txt"
  printf 'keep me\n' >"$work/old.txt"
  (
    ulimit -v 300000
    "$relalg" "$work/huge.txt" "$work/old.txt" 2>"$work/stderr"
    [ $? -eq 1 ] || fail "a result over the address-space limit did not fail"
    [ "$(head -n 1 "$work/stderr")" = "Tul nagy eredmeny: product(R,R)" ] ||
      fail "over the address-space limit: '$(head -n 1 "$work/stderr")'"
    grep -q "MB (a folyamat cimterkorlatja alatt szabad memoria negyede)\.$" "$work/stderr" ||
      fail "the message does not name the address-space limit: '$(tail -n 1 "$work/stderr")'"
    exit $failed
  ) || failed=1
  [ "$(cat "$work/old.txt")" = "keep me" ] || fail "a refused result changed the report"
  # An input that would take more than the budget is refused as it is read,
  # endless or not: the reader holds at most the budget.
  for input in /dev/zero -; do
    (
      ulimit -v 300000
      "$relalg" "$input" "$work/old.txt" </dev/zero 2>"$work/stderr"
      [ $? -eq 1 ] || fail "$input over the budget did not fail"
      [ "$(head -n 1 "$work/stderr")" = "Tul nagy bemenet: $input" ] ||
        fail "$input over the budget: '$(head -n 1 "$work/stderr")'"
      exit $failed
    ) || failed=1
  done
  [ "$(cat "$work/old.txt")" = "keep me" ] || fail "a refused input changed the report"
fi

# The report is written beside itself and renamed into place: an existing
# report keeps its permission bits, a symbolic link keeps pointing at the
# file it names, and a write that fails midway leaves the old report whole.
printf 'old\n' >"$work/perm.txt"
expect 0 "" "$work/in.txt" "$work/perm.txt"
cmp -s "$work/want.txt" "$work/perm.txt" || fail "an existing report was not replaced"
if posix "permission bits and symbolic links are a POSIX file system's"; then
  chmod 640 "$work/perm.txt"
  expect 0 "" "$work/in.txt" "$work/perm.txt"
  [ "$(stat -c %a "$work/perm.txt")" = 640 ] || fail "the report lost its permission bits"

  printf 'old\n' >"$work/target.txt"
  ln -s target.txt "$work/link.txt"
  expect 0 "" "$work/in.txt" "$work/link.txt"
  [ -L "$work/link.txt" ] || fail "the symbolic link was replaced by a file"
  cmp -s "$work/want.txt" "$work/target.txt" || fail "the file behind the link was not written"
fi

{
  printf 'R\n\nR(a int)\n'
  seq 1 100000
} >"$work/rows.txt"
printf 'keep me\n' >"$work/old.txt"
# too_large REPORT: the report's write fails midway at the file size limit.
too_large() {
  (
    trap '' XFSZ
    ulimit -f 100
    expect 1 "Hibas kimeneti fajl!
$1: File too large" "$work/rows.txt" "$1"
    exit $failed
  ) || failed=1
}
if posix "ulimit -f: a file size limit is a POSIX process's"; then
  too_large "$work/old.txt"
  [ "$(cat "$work/old.txt")" = "keep me" ] || fail "a write that failed midway changed the report"
  too_large "$work/new.txt"
  [ -e "$work/new.txt" ] && fail "a new report that failed midway was left half-written"
  ls -A "$work" | grep -q 'relalg-' && fail "a temporary file was left behind"
fi

# The report's new file is started while the query is evaluated: a query
# that fails, or a run ended by a signal meanwhile, leaves the old report
# and no new file. The join below compares 8 billion triples and finds none.
printf 'keep me\n' >"$work/old.txt"
printf 'Q\n\nR(a int)\n1\n' >"$work/unknown.txt"
"$relalg" "$work/unknown.txt" "$work/old.txt" 2>/dev/null && fail "an unknown relation did not fail"
# A large report's cached pages are let go while the input is read: its
# bytes stay as they are.
seq 1 300000 >"$work/large.txt"
cp "$work/large.txt" "$work/large.want"
"$relalg" "$work/unknown.txt" "$work/large.txt" 2>/dev/null && fail "an unknown relation did not fail"
cmp -s "$work/large.want" "$work/large.txt" || fail "a failed run changed a large report"
{
  printf 'select(product(product(R,S),T),AND(LT(b,a),LT(a,c)))\n\nR(a int)\n'
  seq 1 2000
  printf '\nS(b int)\n'
  seq 1 2000
  printf '\nT(c int)\n'
  seq 1 2000 | sed 's/.*/0/'
} >"$work/slow.txt"
# (A script's background job ignores SIGINT, so TERM and HUP stand for it.)
# Even KILL, which no program can catch, leaves nothing: the new file has
# no name until it is complete, or on Windows the system deletes it.
for signal in TERM HUP KILL; do
  "$relalg" "$work/slow.txt" "$work/old.txt" &
  sleep 1
  kill -s $signal $!
  wait $!
  [ $? -gt 128 ] || fail "SIG$signal did not end the run"
done
# A signal the caller has the program ignore (nohup, say) stays ignored.
if posix "a signal's disposition is inherited by a POSIX process only"; then
  (
    trap '' INT
    "$relalg" "$work/slow.txt" "$work/old.txt" &
    sleep 1
    kill -s INT $!
    sleep 0.5
    kill -0 $! 2>/dev/null || fail "an ignored SIGINT ended the run"
    kill -s TERM $!
    wait $!
    exit $failed
  ) || failed=1
fi
[ "$(cat "$work/old.txt")" = "keep me" ] || fail "a failed or ended run changed the report"
ls -A "$work" | grep -q 'relalg-' && fail "a failed or ended run left its new file behind"

# A read-only report is kept, although its folder would take a new file.
# Root may write anything, so this runs as an unprivileged user where it can.
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
if posix "Wine runs only as the owner of its prefix" && [ "$(id -u)" -eq 0 ] &&
  command -v setpriv >/dev/null && as_nobody test -x "$relalg" 2>/dev/null; then
  shared=$(mktemp -d)
  chmod 777 "$shared"
  cp "$work/in.txt" "$shared/in.txt"
  printf 'keep me\n' >"$shared/ro.txt"
  chmod 644 "$shared/in.txt"
  chmod 444 "$shared/ro.txt"
  as_nobody "$relalg" "$shared/in.txt" "$shared/ro.txt" 2>"$work/stderr"
  [ $? -eq 1 ] && [ "$(head -n 1 "$work/stderr")" = "Hibas kimeneti fajl!" ] &&
    grep -qx "$shared/ro.txt: Permission denied" "$work/stderr" ||
    fail "a read-only report: '$(cat "$work/stderr")'"
  [ "$(cat "$shared/ro.txt")" = "keep me" ] || fail "a read-only report was replaced"
  rm -rf "$shared"
fi

# A device is written directly: standard output to a pipe, or to a file
# opened for appending, which keeps what it held.
if posix "/dev/stdout is a POSIX device"; then
  "$relalg" "$work/in.txt" /dev/stdout 2>"$work/stderr" | cat >"$work/stdout.txt"
  cmp -s "$work/want.txt" "$work/stdout.txt" || fail "a report to /dev/stdout through a pipe differs"
  printf 'kept\n' >"$work/appended.txt"
  "$relalg" "$work/in.txt" /dev/stdout >>"$work/appended.txt" 2>"$work/stderr"
  cat - "$work/want.txt" <<<kept | cmp -s - "$work/appended.txt" ||
    fail "a report to /dev/stdout did not append to the file standard output was"
fi

# The input given as its own report, by any path: refused before anything
# is written, for the report would replace the input. Standard input and
# output are the same file only where both are a file.
cp "$work/in.txt" "$work/self.txt"
reports=("$work/self.txt" "$work/../$(basename "$work")/self.txt")
posix "symbolic links are a POSIX file system's" && ln -s self.txt "$work/self-link.txt" &&
  reports+=("$work/self-link.txt")
for report in "${reports[@]}"; do
  expect 1 "Hibas kimeneti fajl!
$report: ugyanaz a fajl, mint a bemenet ($work/self.txt), felulirna" "$work/self.txt" "$report"
done
expect 1 "Hibas kimeneti fajl!
$work/self.txt: ugyanaz a fajl, mint a bemenet (-), felulirna" - "$work/self.txt" <"$work/self.txt"
cmp -s "$work/in.txt" "$work/self.txt" || fail "the input given as its report was changed"
[ "$(ls -a "$work" | grep -c relalg-)" -eq 0 ] || fail "a refused report left a file"

# The report goes out in large blocks, not one system call per line.
if posix "strace traces a POSIX program's system calls" && strace -o /dev/null true 2>/dev/null; then
  # The leak checker cannot work under ptrace and writes its own complaint.
  ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=write,writev -o "$work/trace" "$relalg" "$work/rows.txt" "$work/rows.out"
  # Only the report's descriptor counts: the sanitizers' threads write too.
  fd=$(grep -o -m 1 -E 'write\([0-9]+, "R\\n\\nR\(a int\)' "$work/trace" | grep -o -E '[0-9]+' | head -n 1)
  [ -n "$fd" ] || fail "no write of the report was traced"
  writes=$(grep -c -E "(write|writev)\(${fd:-none}," "$work/trace")
  [ "$writes" -lt 20 ] || fail "$writes write calls for a report of 200,000 lines"
fi

exit $failed
