#!/usr/bin/env python3
"""Times relalg against the sqlite3 command-line program and DuckDB.

For every workload the three programs compute the same result rows from the
same relations: relalg from its input file, the SQL peers after importing the
relations from CSV files (the import is part of their time). The rows of the
first run of each are compared before anything is timed counts: DuckDB's in
relalg's order, SQLite's as a bag for the single operators (their SQL has no
ORDER BY, as it had before DuckDB came) and in order for the joins.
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

HERE = os.path.dirname(os.path.abspath(__file__))

# The union of two relations each in ascending row order keeps a row as often
# as the operand that has it more often: number the copies of each row, then
# take the set union (or difference) of the numbered rows.
NUMBERED = "SELECT a, b, c, d, row_number() OVER (PARTITION BY a, b, c, d) AS n FROM {}"
UNION = f"SELECT a, b, c, d FROM ({NUMBERED.format('R')} UNION {NUMBERED.format('S')})"
MINUS = f"SELECT a, b, c, d FROM ({NUMBERED.format('R')} EXCEPT {NUMBERED.format('S')})"
# relalg's row order: int columns by number, the others by bytes.
ROW_ORDER = "ORDER BY CAST(a AS INTEGER), b, CAST(c AS INTEGER), d"
# A difference keeps R's order and removes the earliest copies of a row.
ORDERED_MINUS = (
    "SELECT r.a, r.b, r.c, r.d FROM (SELECT a, b, c, d, rowid AS pos, row_number() OVER "
    "(PARTITION BY a, b, c, d ORDER BY rowid) AS n FROM R) AS r LEFT JOIN (SELECT a, b, c, d, "
    "count(*) AS m FROM S GROUP BY a, b, c, d) AS s ON r.a = s.a AND r.b = s.b AND r.c = s.c "
    "AND r.d = s.d WHERE r.n > coalesce(s.m, 0) ORDER BY r.pos")
JOINED = "SELECT R.*, S.* FROM R JOIN S ON R.a = S.e"


def workload(name, data_set, query, sqlite, duckdb=None):
    """`duckdb` is the SQL in relalg's order; without it, `sqlite` is."""
    return dict(name=name, data_set=data_set, query=query, sqlite=sqlite,
                duckdb=duckdb or sqlite, joins=name.startswith("J"))


WORKLOADS = [
    workload("W1", "plain", "R", "SELECT * FROM R", "SELECT * FROM R ORDER BY rowid"),
    workload("W2", "plain", "select(R,EQ(a,c))", "SELECT * FROM R WHERE a = c",
             "SELECT * FROM R WHERE a = c ORDER BY rowid"),
    workload("W3", "plain", "select(R,AND(NOT(EQ(a,c)),OR(LT(b,d),GTE(a,c))))",
             "SELECT * FROM R WHERE a <> c AND (b < d OR a >= c)",
             "SELECT * FROM R WHERE a <> c AND (b < d OR a >= c) ORDER BY rowid"),
    workload("W4", "minus", "minus(R,S)", MINUS, ORDERED_MINUS),
    workload("W5", "sorted", "union(R,S)", UNION, f"{UNION} {ROW_ORDER}"),
    workload("W6", "product", "product(R,S)", "SELECT * FROM R, S",
             "SELECT * FROM R, S ORDER BY R.rowid, S.rowid"),
    workload("W7", "plain", "project(rename(R,T(w,x,y,z)),z,w)", "SELECT d, a FROM R",
             "SELECT d, a FROM R ORDER BY rowid"),
    workload("W8", "sorted", "project(select(union(R,S),LT(b,d)),a,b)",
             f"SELECT a, b FROM ({UNION}) WHERE b < d",
             f"SELECT a, b FROM ({UNION}) WHERE b < d {ROW_ORDER}"),
    workload("J1", "join2", "select(product(R,S),EQ(a,e))",
             f"{JOINED} ORDER BY R.rowid, S.rowid"),
    workload("J2", "join3", "select(product(product(R,S),T),AND(EQ(a,e),EQ(g,i)))",
             "SELECT R.*, S.*, T.* FROM R JOIN S ON R.a = S.e JOIN T ON S.g = T.i "
             "ORDER BY R.rowid, S.rowid, T.rowid"),
    workload("J3", "join2", "select(product(R,S),AND(EQ(a,e),LT(b,f)))",
             f"{JOINED} AND R.b < S.f ORDER BY R.rowid, S.rowid"),
    workload("J4", "join4", "select(product(R,S),LT(a,e))",
             "SELECT R.*, S.* FROM R JOIN S ON R.a < S.e ORDER BY R.rowid, S.rowid"),
]
SCALED = ["W3", "W4", "J1"]
PEAK_FILE = tempfile.mkstemp(prefix="relalg-bench-")[1]


def run(argv, stdout=subprocess.DEVNULL, stdin=None):
    """Runs a command; returns its wall time in seconds and peak memory in MB.

    The peak comes from /usr/bin/time: a child of this process would count
    the interpreter's own memory, which it holds until it starts the command.
    """
    # What earlier commands left for the disk is written first, so that no
    # program waits on another's output.
    os.sync()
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
    walls, peaks = zip(*(run_with(argv, files) for _ in range(runs)))
    return statistics.median(walls), max(peaks)


def run_with(argv, files):
    """One run with its standard streams opened from `files`."""
    opened = {k: open(v, "rb" if k == "stdin" else "wb") for k, v in files.items()}
    try:
        return run(argv, **opened)
    finally:
        for f in opened.values():
            f.close()


def paired(commands, runs):
    """Runs the commands one after the other, `runs` times, so that a slower
    stretch of the machine falls on all of them alike: every other time in
    the reverse order, so that no command always runs after the same one
    (a program that leaves much memory to give back slows the next).
    Returns each one's walls and the largest peak."""
    walls = [[] for _ in commands]
    peaks = [0.0 for _ in commands]
    for k in range(runs):
        order = list(enumerate(commands))
        for i, (argv, files) in order if k % 2 == 0 else reversed(order):
            wall, peak = run_with(argv, files)
            walls[i].append(wall)
            peaks[i] = max(peaks[i], peak)
    return walls, peaks


def relalg_rows(report):
    """The result rows of a report, in order: its last block, values unquoted."""
    with open(report) as f:
        blocks = f.read().split("\n\n")
    lines = blocks[-2].split("\n")[1:]
    unquote = lambda v: v[1:-1] if len(v) >= 2 and v[0] == v[-1] == "'" else v
    return [tuple(unquote(v) for v in line.split(",")) for line in lines]


def csv_rows(output):
    with open(output, newline="") as f:
        return [tuple(r) for r in csv.reader(f)]


def relations(data_set):
    names = "RST" if data_set == "join3" else "RS" if data_set != "plain" else "R"
    own = data_set.startswith("join")
    return [(name, gen.COLUMNS[name] if own else "abcd") for name in names]


def csv_file(work, data_set, name):
    return os.path.join(work, f"{data_set}.{name}.csv")


def sqlite_script(work, w):
    lines = [".mode csv"]
    for name, columns in relations(w["data_set"]):
        lines.append(f"CREATE TABLE {name}({', '.join(c + ' TEXT' for c in columns)});")
        lines.append(f".import {csv_file(work, w['data_set'], name)} {name}")
    lines.append(w["sqlite"] + ";")
    path = os.path.join(work, "script.sql")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def duckdb_command(work, w, out):
    tables = [f"{name}={','.join(columns)}={csv_file(work, w['data_set'], name)}"
              for name, columns in relations(w["data_set"])]
    return ["node", os.path.join(HERE, "duckdb.mjs"), out, w["duckdb"]] + tables


def input_file(work, data_set, query):
    path = os.path.join(work, "input.txt")
    with open(path, "w") as out, open(os.path.join(work, data_set + ".body")) as body:
        out.write(query + "\n\n")
        out.write(body.read())
    return path


def cat_command(inp):
    """`cat INPUT INPUT > OUT`, W1's copying and nothing else. The shell opens
    OUT, so that truncating an old copy and closing the new one are timed, as
    relalg's replacing of its report is."""
    copy = os.path.join(os.path.dirname(inp), "copy.txt")
    return ["sh", "-c", f"cat {shlex.quote(inp)} {shlex.quote(inp)} > {shlex.quote(copy)}"]


def measure(args, work, w):
    inp = input_file(work, w["data_set"], w["query"])
    report = os.path.join(work, "report.txt")
    script = sqlite_script(work, w)
    sqlite_out = os.path.join(work, "sqlite.csv")
    duckdb_out = os.path.join(work, "duckdb.csv")
    duckdb = duckdb_command(work, w, duckdb_out)

    run([args.relalg, inp, report])
    run(["sqlite3", ":memory:"], stdout=open(sqlite_out, "wb"), stdin=open(script, "rb"))
    run(duckdb)
    rows = relalg_rows(report)
    sqlite = csv_rows(sqlite_out)
    if (rows != sqlite) if w["joins"] else (collections.Counter(rows) != collections.Counter(sqlite)):
        sys.exit(f"{w['name']}: relalg and sqlite3 give different rows")
    if rows != csv_rows(duckdb_out):
        sys.exit(f"{w['name']}: relalg and DuckDB give different rows or order")

    result = dict(w, size=os.path.getsize(inp) / 1e6)
    commands = [([args.relalg, inp, report], {}),
                (["sqlite3", ":memory:"], dict(stdout=sqlite_out, stdin=script)),
                (duckdb, {})]
    if w["name"] == "W1":
        commands.append((cat_command(inp), {}))
        # The same run without the warnings: the rows are still walked once
        # as they are read (the walk that counts them also looks for their
        # mistakes), the headers are not checked and nothing is written.
        commands.append(([args.relalg, "--quiet", inp, report], {}))
    walls, peaks = paired(commands, args.runs)
    r, s, d = walls[:3]
    result["r_mem"], result["s_mem"], result["d_mem"] = peaks[:3]
    result["r_time"], result["s_time"], result["d_time"] = map(statistics.median, (r, s, d))
    # The ratios are the medians of each run's ratio.
    result["s_ratio"] = statistics.median(a / b for a, b in zip(r, s))
    result["d_ratio"] = statistics.median(a / b for a, b in zip(r, d))
    if w["name"] == "W1":
        result["cat"] = statistics.median(walls[3])
        result["cat_ratio"] = statistics.median(a / b for a, b in zip(r, walls[3]))
        result["quiet"] = statistics.median(walls[4])
    if w["name"] == "W8":
        # The same run drawing the query's tree after the report, in turns
        # with the plain run alone: after a peer that gave back much memory
        # either would be slower by more than the tree costs.
        tree, plain = paired([([args.relalg, "--tree", inp, report], {}),
                              ([args.relalg, inp, report], {})], args.runs)[0]
        result["tree"], result["tree_plain"] = statistics.median(tree), statistics.median(plain)
        result["tree_ratio"] = statistics.median(a / b for a, b in zip(tree, plain))
    if w["name"] == "J4":
        # The same file's plain query, for J4's memory target.
        plain = input_file(work, w["data_set"], "R")
        _, result["plain_mem"] = timed([args.relalg, plain, report], args.runs)
    return result


def growth(args, w):
    """relalg's time at N and at 2N rows, run in turns as the peers are, and
    the median of each turn's ratio: times taken minutes apart would compare
    two states of the machine."""
    commands = []
    for n in (args.n, 2 * args.n):
        work = os.path.join(args.work, str(n))
        commands.append(([args.relalg, input_file(work, w["data_set"], w["query"]),
                          os.path.join(work, "report.txt")], {}))
    walls, _ = paired(commands, args.runs)
    return (statistics.median(walls[0]), statistics.median(walls[1]),
            statistics.median(b / a for a, b in zip(*walls)))


def verdict(ok):
    return "ok" if ok else "MISSED"


# Every workload's limits against the peers, and the joins' memory against
# their input.
SQLITE_RATIO = 0.09
DUCKDB_RATIO = 0.45
JOIN_MEMORY = 3
# At the larger size of --scale: time grows at most this much more than the
# rows, the ratio to DuckDB moves at most this much, and peak memory stays
# under this many times the input.
SCALE_GROWTH = 1.1
SCALE_RATIO_MOVE = 0.10
SCALE_MEMORY = 2.5
SCALE_WORKLOADS = ["W1", "W4", "W8", "J1"]


def targets(r):
    """The checks of one workload: (text, holds)."""
    s_ratio, d_ratio = r["s_ratio"], r["d_ratio"]
    checks = [(f"sqlite3 ratio {s_ratio:.3f} <= {SQLITE_RATIO}", s_ratio <= SQLITE_RATIO),
              (f"DuckDB ratio {d_ratio:.3f} <= {DUCKDB_RATIO}", d_ratio <= DUCKDB_RATIO)]
    if r["name"] == "J4":
        mem = r["r_mem"] / r["plain_mem"]
        checks.append((f"memory {mem:.2f}x relalg on R <= 2", mem <= 2))
    elif r["joins"]:
        mem = r["r_mem"] / r["size"]
        checks.append((f"memory {mem:.2f}x input <= {JOIN_MEMORY}", mem <= JOIN_MEMORY))
    return checks


def scaled(args, w, small):
    """relalg and DuckDB at --scale rows, in turns, against their run at N."""
    work = os.path.join(args.work, str(args.scale))
    inp = input_file(work, w["data_set"], w["query"])
    commands = [([args.relalg, inp, os.path.join(work, "report.txt")], {}),
                (duckdb_command(work, w, os.path.join(work, "duckdb.csv")), {})]
    walls, peaks = paired(commands, args.runs)
    r_time, d_time = statistics.median(walls[0]), statistics.median(walls[1])
    d_ratio = statistics.median(a / b for a, b in zip(*walls))
    growth = r_time / small["r_time"]
    rows = args.scale / args.n
    move = d_ratio / small["d_ratio"] - 1
    mem = peaks[0] / (os.path.getsize(inp) / 1e6)
    print(f"{w['name']} at {args.scale} rows: {r_time:.3f} s, DuckDB {d_time:.3f} s, "
          f"{peaks[0]:.1f} MB")
    duckdb_floor(args, w)
    if w["name"] == "W1":
        copying(args, inp, small, d_time)
    for text, ok in [
            (f"time {growth:.2f}x of {args.n} rows <= {SCALE_GROWTH * rows:.1f}",
             growth <= SCALE_GROWTH * rows),
            (f"memory {peaks[0] / small['r_mem']:.2f}x of {args.n} rows <= "
             f"{SCALE_GROWTH * rows:.1f}", peaks[0] <= SCALE_GROWTH * rows * small["r_mem"]),
            (f"DuckDB ratio {d_ratio:.3f} against {small['d_ratio']:.3f}, {move:+.1%} "
             f"(at most {SCALE_RATIO_MOVE:.0%})", abs(move) <= SCALE_RATIO_MOVE),
            (f"memory {mem:.2f}x input <= {SCALE_MEMORY}", mem <= SCALE_MEMORY)]:
        print(f"{'':8}{text}  {verdict(ok)}")


def copying(args, inp, small, d_time):
    """cat's time for W1's copies at --scale rows, against DuckDB as relalg's
    is: a program that does no more than copy moves its ratio by this much."""
    cat_time, _ = timed(cat_command(inp), args.runs)
    before, after = small["cat"] / small["d_time"], cat_time / d_time
    print(f"{'':8}cat INPUT INPUT > OUT: {small['cat']:.3f} s at {args.n} rows, {cat_time:.3f} s; "
          f"against DuckDB {before:.3f} -> {after:.3f}, {after / before - 1:+.1%}")


def duckdb_floor(args, w):
    """DuckDB's time on the first row of each of the workload's relations:
    what starting node and DuckDB and importing costs, whatever the rows."""
    work = os.path.join(args.work, "1")
    os.makedirs(work, exist_ok=True)
    for name, _ in relations(w["data_set"]):
        with open(csv_file(os.path.join(args.work, str(args.n)), w["data_set"], name)) as full, \
                open(csv_file(work, w["data_set"], name), "w") as one:
            one.write(full.readline())
    floor, _ = timed(duckdb_command(work, w, os.path.join(work, "duckdb.csv")), args.runs)
    print(f"{'':8}DuckDB on one row of each relation: {floor:.3f} s")


def use_cores(count):
    """Keeps this process and every program it starts to `count` cores.

    The peers would use every core the machine shows; all three get the same.
    """
    cores = sorted(os.sched_getaffinity(0))[:count]
    os.sched_setaffinity(0, cores)
    os.environ["DUCKDB_THREADS"] = str(len(cores))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--relalg", required=True)
    parser.add_argument("--work", required=True, help="folder for the generated files")
    parser.add_argument("-n", type=int, default=1_000_000, help="rows per relation")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", help="comma-separated workloads to run, all by default")
    parser.add_argument("--cores", type=int, default=2,
                        help="the cores every program may use (the machine's own size)")
    parser.add_argument("--scale", type=int,
                        help="rows for a second size of " + ", ".join(SCALE_WORKLOADS) +
                        ", against N: relalg and DuckDB only")
    args = parser.parse_args()
    use_cores(args.cores)
    chosen = [w for w in WORKLOADS if not args.only or w["name"] in args.only.split(",")]

    results = {}
    for n in (args.n, 2 * args.n):
        work = os.path.join(args.work, str(n))
        print(f"generating {n} rows in {work}", file=sys.stderr)
        gen.generate(n, work)
        for w in chosen:
            if n == args.n or w["name"] in SCALED:
                print(f"  {w['name']} at {n}", file=sys.stderr)
                results[(w["name"], n)] = measure(args, work, w)

    n = args.n
    print(f"N = {n} rows ({gen.JOIN_ROWS} for J4), median of {args.runs} paired runs "
          "(ratios: the median of each run's), peak memory of the largest run")
    print(f"{'':3} {'input MB':>8} {'relalg s':>8} {'sqlite3 s':>9} {'DuckDB s':>8} "
          f"{'relalg MB':>9} {'sqlite3 MB':>10} {'DuckDB MB':>9}  targets  query")
    for w in chosen:
        r = results[(w["name"], n)]
        checks = targets(r)
        print(f"{r['name']:3} {r['size']:8.1f} {r['r_time']:8.3f} {r['s_time']:9.3f} "
              f"{r['d_time']:8.3f} {r['r_mem']:9.1f} {r['s_mem']:10.1f} {r['d_mem']:9.1f}  "
              f"{verdict(all(ok for _, ok in checks)):7}  {r['query']}")
        for text, ok in checks:
            print(f"{'':8}{text}  {verdict(ok)}")
    if ("W1", n) in results:
        w1 = results[("W1", n)]
        print(f"W1 against cat INPUT INPUT > OUT: {w1['r_time']:.3f} s / {w1['cat']:.3f} s, "
              f"ratio {w1['cat_ratio']:.2f} (target 3)  {verdict(w1['cat_ratio'] <= 3)}")
        print(f"W1 with warnings: {w1['r_time']:.3f} s, with --quiet {w1['quiet']:.3f} s "
              f"(difference {w1['r_time'] - w1['quiet']:+.3f} s)")
        print(f"W1 peak memory against input size: {w1['r_mem']:.1f} MB / {w1['size']:.1f} MB = "
              f"{w1['r_mem'] / w1['size']:.2f} (target 8)  "
              f"{verdict(w1['r_mem'] <= 8 * w1['size'])}")
    if ("W8", n) in results:
        w8 = results[("W8", n)]
        print(f"W8 with --tree: {w8['tree']:.3f} s against {w8['tree_plain']:.3f} s, ratio "
              f"{w8['tree_ratio']:.2f} (target 1.1)  {verdict(w8['tree_ratio'] <= 1.1)}")
    for w in chosen:
        if w["name"] not in SCALED:
            continue
        t1, t2, ratio = growth(args, w)
        limit = 2.2 if w["name"] == "J1" else 2.3
        print(f"{w['name']} at {n} and {2 * n} rows: {t1:.3f} s, {t2:.3f} s, ratio {ratio:.2f} "
              f"(target {limit})  {verdict(ratio <= limit)}")
    if args.scale:
        work = os.path.join(args.work, str(args.scale))
        print(f"generating {args.scale} rows in {work}", file=sys.stderr)
        gen.generate(args.scale, work)
        for w in chosen:
            if w["name"] in SCALE_WORKLOADS:
                scaled(args, w, results[(w["name"], n)])


if __name__ == "__main__":
    try:
        main()
    finally:
        os.remove(PEAK_FILE)
