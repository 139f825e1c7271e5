#!/usr/bin/env python3
"""Times relalg --check: the check of a class's answers and the search of a
counterexample over large keys.

    bench/ellenorzes.py [--relalg build/release/relalg] [--runs 5]

Three workloads, each with its target:
  C1  the 30 answers of bench/ellenorzes/ to an exercise over the shipped
      examples' data, right, wrong and failing: the whole run <= 0.5 s;
  C2  a wrong answer, a condition swapped in a two-way join with a further
      comparison, over a key of 1,000 rows: its counterexample <= 1 s;
  C3  the same over 10,000 rows: <= 10 s.
The large keys are made here, the same every time, in build/bench/. A search
that reached its cap misses its target.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = "project(select(product(R,S),AND(EQ(a,c),LT(b,d))),a,b,d)"
ANSWER = "project(select(product(R,S),AND(EQ(a,c),LTE(b,d))),a,b,d)"


def large_key(rows, folder):
    """A key of `rows` rows in all: R(a, b) and S(c, d), whose keys a and c
    match about one row each, and small values b and d that often tie."""
    rng = random.Random(rows)
    half = rows // 2
    lines = [REFERENCE, "", "R(a int, b int)"]
    lines += [f"{rng.randrange(half)},{rng.randrange(100)}" for _ in range(half)]
    lines += ["", "S(c int, d int)"]
    lines += [f"{rng.randrange(half)},{rng.randrange(100)}" for _ in range(rows - half)]
    key = os.path.join(folder, f"kulcs{rows}.txt")
    answer = os.path.join(folder, f"valasz{rows}.txt")
    with open(key, "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(answer, "w") as f:
        f.write(ANSWER + "\n")
    return [key, answer]


def timed(argv, runs):
    walls = []
    for _ in range(runs):
        start = time.perf_counter()
        run = subprocess.run(argv, capture_output=True, text=True)
        walls.append(time.perf_counter() - start)
        if run.returncode == 2:
            sys.exit(f"failed: {' '.join(argv)}\n{run.stderr}")
    return statistics.median(walls), run.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--relalg", default=os.path.join(HERE, "..", "build", "release", "relalg"))
    parser.add_argument("--work", default=os.path.join(HERE, "..", "build", "bench"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    folder = os.path.join(HERE, "ellenorzes")
    answers = sorted(os.path.join(folder, "valaszok", f)
                     for f in os.listdir(os.path.join(folder, "valaszok")))
    workloads = [
        ("C1", [os.path.join(folder, "kulcs.txt")] + answers, 0.5),
        ("C2", large_key(1000, args.work), 1.0),
        ("C3", large_key(10000, args.work), 10.0),
    ]
    print(f"median of {args.runs} runs")
    for name, files, target in workloads:
        wall, out = timed([args.relalg, "--check"] + files, args.runs)
        capped = "elerte a korlatot" in out
        rows = [line for line in out.splitlines() if line.startswith("Ellenpelda")]
        ok = wall <= target and not capped
        print(f"{name} {wall:7.3f} s (target {target} s)  {'ok' if ok else 'MISSED'}"
              f"{'  the search reached its cap' if capped else ''}"
              f"  {len(files) - 1} answers, {rows[-1] if rows else 'no counterexample'}")


if __name__ == "__main__":
    main()
