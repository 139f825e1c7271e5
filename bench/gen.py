#!/usr/bin/env python3
"""Deterministic input files for the benchmark.

Every relation has the columns (a int, b str, c int, d str): small integers
with many duplicates and short words, some of them written quoted. For each
data set this writes the relations once in relalg's input layout (without the
query line) and once as one CSV file per relation, for SQLite.

    gen.py N OUTDIR   writes OUTDIR/<set>.body and OUTDIR/<set>.<R|S>.csv
"""
import os
import random
import sys

WORDS = [
    "alma", "korte", "szilva", "barack", "meggy", "dio", "mogyoro", "eper", "malna",
    "ribizli", "szolo", "dinnye", "citrom", "narancs", "fuge", "datolya", "kokusz",
    "banan", "kiwi", "mango", "papaja", "ananasz", "grapefruit", "pomelo", "lime",
    "birs", "naspolya", "som", "berkenye", "csipke", "afonya", "aronia", "homoktovis",
    "Apple", "Pear", "plum", "peach", "cherry", "walnut", "hazel", "straw", "rasp",
    "currant", "grape", "melon", "lemon", "orange", "fig", "date", "coco",
]
PHRASES = ["piros alma", "sarga korte", "kek szilva", "big tree", "red fox"]
HEADER = "(a int, b str, c int, d str)"


def word(rng):
    return rng.choice(PHRASES) if rng.random() < 0.05 else rng.choice(WORDS)


def row(rng):
    return (str(rng.randrange(100)), word(rng), str(rng.randrange(100)), word(rng))


def relation(rng, n):
    return [row(rng) for _ in range(n)]


def in_relalg_order(rows):
    """Ascending as relalg orders rows: int columns by number, others by bytes."""
    return sorted(rows, key=lambda r: (int(r[0]), r[1].encode(), int(r[2]), r[3].encode()))


def file_value(rng, value):
    """A value as written in the input file: phrases always quoted, some words."""
    if " " in value or (not value.isdigit() and rng.random() < 0.2):
        return "'" + value + "'"
    return value


def write_set(outdir, name, relations, rng):
    with open(os.path.join(outdir, name + ".body"), "w") as body:
        for rel_name, rows in relations:
            lines = [rel_name + HEADER]
            lines += [",".join(file_value(rng, v) for v in r) for r in rows]
            body.write("\n".join(lines) + "\n\n")
    for rel_name, rows in relations:
        with open(os.path.join(outdir, f"{name}.{rel_name}.csv"), "w") as csv:
            csv.write("".join(",".join(r) + "\n" for r in rows))


def generate(n, outdir):
    """Writes the data sets, unless an earlier run left them complete."""
    done = os.path.join(outdir, "complete")
    if os.path.exists(done):
        return
    rng = random.Random(n)
    os.makedirs(outdir, exist_ok=True)
    r = relation(rng, n)
    write_set(outdir, "plain", [("R", r)], rng)

    # S: about half of R's rows, shuffled, and a tenth of new ones.
    s = rng.sample(r, n // 2) + relation(rng, n // 10)
    rng.shuffle(s)
    write_set(outdir, "minus", [("R", r), ("S", s)], rng)

    # Both operands of a union already in ascending order, sharing half their rows.
    shared = rng.sample(r, n // 2)
    write_set(outdir, "sorted", [("R", in_relalg_order(r)),
                                 ("S", in_relalg_order(shared + relation(rng, n - n // 2)))], rng)

    write_set(outdir, "product", [("R", relation(rng, max(1, n // 1000))),
                                  ("S", relation(rng, 1000))], rng)
    open(done, "w").close()


if __name__ == "__main__":
    generate(int(sys.argv[1]), sys.argv[2])
