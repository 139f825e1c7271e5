#!/usr/bin/env python3
"""Times relalg against the sqlite3 command-line program on the same data.

For every workload both programs compute the same result rows from the same
relations: relalg from its input file, SQLite after importing the relations
from CSV files (the import is part of its time). The rows of the first run of
each are compared as a bag before anything is timed counts.
"""
import argparse
import collections
import csv
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

import gen

# The union of two relations each in ascending row order keeps a row as often
# as the operand that has it more often: number the copies of each row, then
# take the set union (or difference) of the numbered rows.
NUMBERED = "SELECT *, row_number() OVER (PARTITION BY a, b, c, d) AS n FROM {}"
UNION = f"SELECT a, b, c, d FROM ({NUMBERED.format('R')} UNION {NUMBERED.format('S')})"
MINUS = f"SELECT a, b, c, d FROM ({NUMBERED.format('R')} EXCEPT {NUMBERED.format('S')})"

# name, data set, relalg query, the same in SQL (columns compared as text, as relalg does)
WORKLOADS = [
    ("W1", "plain", "R", "SELECT * FROM R"),
    ("W2", "plain", "select(R,EQ(a,c))", "SELECT * FROM R WHERE a = c"),
    ("W3", "plain", "select(R,AND(NOT(EQ(a,c)),OR(LT(b,d),GTE(a,c))))",
     "SELECT * FROM R WHERE a <> c AND (b < d OR a >= c)"),
    ("W4", "minus", "minus(R,S)", MINUS),
    ("W5", "sorted", "union(R,S)", UNION),
    ("W6", "product", "product(R,S)", "SELECT * FROM R, S"),
    ("W7", "plain", "project(rename(R,T(w,x,y,z)),z,w)", "SELECT d, a FROM R"),
    ("W8", "sorted", "project(select(union(R,S),LT(b,d)),a,b)",
     f"SELECT a, b FROM ({UNION}) WHERE b < d"),
]
SCALED = ["W3", "W4"]
PEAK_FILE = tempfile.mkstemp(prefix="relalg-bench-")[1]


def run(argv, stdout=subprocess.DEVNULL, stdin=None):
    """Runs a command; returns its wall time in seconds and peak memory in MB.

    The peak comes from /usr/bin/time: a child of this process would count
    the interpreter's own memory, which it holds until it starts the command.
    """
    start = time.perf_counter()
    status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", PEAK_FILE] + argv,
                             stdout=stdout, stdin=stdin)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"failed ({status}): {' '.join(argv)}")
    with open(PEAK_FILE) as f:
        peak_kb = int(f.read().split()[-1])
    return wall, peak_kb / 1024


def timed(argv, runs, **files):
    """Median wall time and the largest peak memory over `runs` runs."""
    walls, peaks = [], []
    for _ in range(runs):
        opened = {k: open(v, "rb" if k == "stdin" else "wb") for k, v in files.items()}
        wall, peak = run(argv, **opened)
        for f in opened.values():
            f.close()
        walls.append(wall)
        peaks.append(peak)
    return statistics.median(walls), max(peaks)


def relalg_rows(report):
    """The result rows of a report: its last block, values unquoted."""
    with open(report) as f:
        blocks = f.read().split("\n\n")
    lines = blocks[-2].split("\n")[1:]
    unquote = lambda v: v[1:-1] if len(v) >= 2 and v[0] == v[-1] == "'" else v
    return collections.Counter(tuple(unquote(v) for v in line.split(",")) for line in lines)


def sqlite_rows(output):
    with open(output, newline="") as f:
        return collections.Counter(tuple(r) for r in csv.reader(f))


def sqlite_script(work, data_set, sql, relations):
    lines = [".mode csv"]
    for rel in relations:
        lines.append(f"CREATE TABLE {rel}(a TEXT, b TEXT, c TEXT, d TEXT);")
        lines.append(f".import {os.path.join(work, f'{data_set}.{rel}.csv')} {rel}")
    lines.append(sql + ";")
    path = os.path.join(work, "script.sql")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def input_file(work, data_set, query):
    path = os.path.join(work, "input.txt")
    with open(path, "w") as out, open(os.path.join(work, data_set + ".body")) as body:
        out.write(query + "\n\n")
        out.write(body.read())
    return path


def measure(args, work, workload):
    name, data_set, query, sql = workload
    relations = ["R", "S"] if data_set != "plain" else ["R"]
    inp = input_file(work, data_set, query)
    report = os.path.join(work, "report.txt")
    script = sqlite_script(work, data_set, sql, relations)
    sqlite_out = os.path.join(work, "sqlite.csv")

    run([args.relalg, inp, report])
    run(["sqlite3", ":memory:"], stdout=open(sqlite_out, "wb"), stdin=open(script, "rb"))
    same = relalg_rows(report) == sqlite_rows(sqlite_out)
    if not same:
        sys.exit(f"{name}: relalg and sqlite3 give different rows")

    r_time, r_mem = timed([args.relalg, inp, report], args.runs)
    s_time, s_mem = timed(["sqlite3", ":memory:"], args.runs, stdout=sqlite_out, stdin=script)
    result = dict(name=name, query=query, size=os.path.getsize(inp) / 1e6, r_time=r_time,
                  r_mem=r_mem, s_time=s_time, s_mem=s_mem)
    if name == "W1":
        # The shell opens OUT, so that truncating an old copy and closing the
        # new one are timed, as relalg's replacing of its report is.
        copy = os.path.join(work, "copy.txt")
        cat = f"cat {shlex.quote(inp)} {shlex.quote(inp)} > {shlex.quote(copy)}"
        result["cat"], _ = timed(["sh", "-c", cat], args.runs)
    return result


def verdict(ok):
    return "ok" if ok else "MISSED"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--relalg", required=True)
    parser.add_argument("--work", required=True, help="folder for the generated files")
    parser.add_argument("-n", type=int, default=1_000_000, help="rows per relation")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    results = {}
    for n in (args.n, 2 * args.n):
        work = os.path.join(args.work, str(n))
        print(f"generating {n} rows in {work}", file=sys.stderr)
        gen.generate(n, work)
        for w in WORKLOADS:
            if n == args.n or w[0] in SCALED:
                print(f"  {w[0]} at {n}", file=sys.stderr)
                results[(w[0], n)] = measure(args, work, w)

    n = args.n
    print(f"N = {n} rows, median of {args.runs} runs, peak memory of the largest run")
    print(f"{'':4} {'input MB':>8} {'relalg s':>9} {'sqlite3 s':>9} {'ratio':>6} "
          f"{'relalg MB':>9} {'sqlite3 MB':>10}  target  query")
    for w in WORKLOADS:
        r = results[(w[0], n)]
        ratio = r["r_time"] / r["s_time"]
        print(f"{r['name']:4} {r['size']:8.1f} {r['r_time']:9.3f} {r['s_time']:9.3f} "
              f"{ratio:6.3f} {r['r_mem']:9.1f} {r['s_mem']:10.1f}  "
              f"{verdict(ratio <= 0.2):6}  {r['query']}")
    w1 = results[("W1", n)]
    print(f"W1 against cat INPUT INPUT > OUT: {w1['r_time']:.3f} s / {w1['cat']:.3f} s = "
          f"{w1['r_time'] / w1['cat']:.2f} (target 3)  {verdict(w1['r_time'] <= 3 * w1['cat'])}")
    print(f"W1 peak memory against input size: {w1['r_mem']:.1f} MB / {w1['size']:.1f} MB = "
          f"{w1['r_mem'] / w1['size']:.2f} (target 8)  {verdict(w1['r_mem'] <= 8 * w1['size'])}")
    for name in SCALED:
        t1, t2 = results[(name, n)]["r_time"], results[(name, 2 * n)]["r_time"]
        print(f"{name} at {n} and {2 * n} rows: {t1:.3f} s, {t2:.3f} s, ratio {t2 / t1:.2f} "
              f"(target 2.3)  {verdict(t2 / t1 <= 2.3)}")


if __name__ == "__main__":
    try:
        main()
    finally:
        os.remove(PEAK_FILE)
