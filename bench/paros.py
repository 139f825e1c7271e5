#!/usr/bin/env python3
"""Times two builds of relalg against each other on the benchmark's workloads.

    bench/paros.py OLD NEW [-n ROWS] [--runs RUNS] [--only W1,J1] [--cores K]

For a change that must not make relalg slower: both builds run every
workload of run.py on the same generated files and cores, in turns (every
other time the other one first), and the table gives each one's median
time and the median of each turn's ratio NEW / OLD. A ratio above 1.03 is
marked.
"""
import argparse
import os
import statistics
import sys

import gen
import run


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--work", default=os.path.join(run.HERE, "..", "build", "bench"))
    parser.add_argument("-n", type=int, default=1_000_000, help="rows per relation")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--only", help="comma-separated workloads, all by default")
    parser.add_argument("--cores", type=int, default=2,
                        help="the cores both builds may use, as in run.py")
    args = parser.parse_args()
    # On every core the machine shows, a scheduler spreads threads otherwise
    # than on the benchmark's own.
    run.use_cores(args.cores)
    work = os.path.join(args.work, str(args.n))
    print(f"generating {args.n} rows in {work}", file=sys.stderr)
    gen.generate(args.n, work)
    print(f"N = {args.n} rows, median of {args.runs} paired runs")
    print(f"{'':3} {'old s':>8} {'new s':>8} {'new/old':>8}")
    for w in run.WORKLOADS:
        if args.only and w["name"] not in args.only.split(","):
            continue
        inp = run.input_file(work, w["data_set"], w["query"])
        report = os.path.join(work, "report.txt")
        walls, _ = run.paired([([args.old, inp, report], {}), ([args.new, inp, report], {})],
                              args.runs)
        ratio = statistics.median(b / a for a, b in zip(*walls))
        mark = "" if ratio <= 1.03 else "  SLOWER"
        print(f"{w['name']:3} {statistics.median(walls[0]):8.3f} "
              f"{statistics.median(walls[1]):8.3f} {ratio:8.3f}{mark}")


if __name__ == "__main__":
    try:
        main()
    finally:
        os.remove(run.PEAK_FILE)
