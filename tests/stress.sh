#!/usr/bin/env bash
# Usage: tests/stress.sh [RELALG]   (default: build/release/relalg)
# Runs relalg on generated hostile inputs and prints, for each, the exit
# status, the wall time, the peak memory and the first line of any message.
# Not a test: every case must end in a report (0) or a clear message (1),
# never a crash or a kill.
set -u
cd "$(dirname "$0")/.."
relalg=${1:-build/release/relalg}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import os, random, sys
w = sys.argv[1]
def put(name, data):
    with open(os.path.join(w, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
rows = "R(a int, b str)\n" + "".join(f"{i % 97},w{i % 13}\n" for i in range(1000))
put("query_1mb", "project(R," + "a," * 500_000 + "b)\n\nR(a int, b str)\n1,x\n2,y\n")
put("name_1mb", "X" * 1_000_000 + "\n\n" + rows)
put("nesting_10000_not", "select(R," + "NOT(" * 9_998 + "EQ(a,b)" + ")" * 9_998 + ")\n\n" + rows)
put("nesting_10000_project", "project(" * 10_000 + "R" + ",a)" * 10_000 + "\n\n" + rows)
put("nesting_10001_union", "union(R," * 10_001 + "R" + ")" * 10_001 + "\n\n" + rows)
cols = ", ".join(f"c{i} int" for i in range(100_000))
line = ",".join(str(i) for i in range(100_000))
put("columns_100000", "project(R,c99999,c0)\n\nR(" + cols + ")\n" + (line + "\n") * 10)
put("line_100mb", "R\n\nR(a str)\n" + "v" * 100_000_000 + "\n")
rnd = random.Random(7)
put("binary_10mb", bytes(rnd.getrandbits(8) for _ in range(10_000_000)))
put("nul_bytes", b"R\n\nR(a int, b str)\n" + b"\0,\0\0\n" * 100_000)
many = "R(a int, b str)\n" + "".join(f"{i % 97},w{i % 13}\n" for i in range(100_000))
put("crlf_100000", "select(R,LT(b,a))\r\n\r\n" + many.replace("\n", "\r\n"))
put("union_40_deep", "union(" * 40 + "R" + ")" * 40 + "\n\n" + rows)
put("product_explosion", "product(product(R,R),product(R,R))\n\n" + rows)
PY

declare -A sekundum megabajt
printf '%-24s %6s %9s %10s  %s\n' case status seconds "peak MB" message
for input in "$work"/*; do
  name=$(basename "$input")
  /usr/bin/time -f '%e %M' -o "$work/.time" "$relalg" "$input" "$work/.report" 2>"$work/.err"
  status=$?
  # time(1) adds a line of its own before its figures when the status is not 0.
  read -r seconds peak < <(tail -n 1 "$work/.time")
  [ "$status" -gt 1 ] && status="$status CRASH"
  sekundum[$name]=$seconds
  megabajt[$name]=$((peak / 1024))
  printf '%-24s %6s %9s %10s  %s\n' "$name" "$status" "$seconds" "$((peak / 1024))" \
    "$(head -n 1 "$work/.err" | tr -d '\n' | head -c 60 | tr -c '[:print:]' '?')"
  rm -f "$work/.report"
done

# The targets for names: they are made of their operands' names, not copied.
target() {  # CASE SECONDS MB
  local ok=ok
  awk -v t="${sekundum[$1]}" -v m="$2" 'BEGIN { exit !(t <= m) }' || ok=MISSED
  [ "${megabajt[$1]}" -le "$3" ] || ok=MISSED
  printf '%-24s at most %s s and %s MB: %s s, %s MB  %s\n' "$1" "$2" "$3" "${sekundum[$1]}" \
    "${megabajt[$1]}" "$ok"
}
target nesting_10000_project 0.2 100
target union_40_deep 0.1 50
