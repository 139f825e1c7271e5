#!/usr/bin/env python3
"""Deterministic input files for the benchmark.

A relation has four columns, an integer, a word, an integer and a word:
(a int, b str, c int, d str) in the data sets of single operators, small
integers with many duplicates. The data sets of joins give each relation its
own column names, R(a, b, c, d), S(e, f, g, h) and T(i, j, k, l), and keys
below N, so that a key matches about one row of another relation. Words are
short, some of them written quoted. For each data set this writes the
relations once in relalg's input layout (without the query line) and once
as one CSV file per relation, for the SQL peers.

    gen.py N OUTDIR   writes OUTDIR/<set>.body and OUTDIR/<set>.<R|S|T>.csv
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
COLUMNS = {"R": "abcd", "S": "efgh", "T": "ijkl"}
JOIN_ROWS = 3000  # each factor of the join no index serves
SETS = ["plain", "minus", "sorted", "product", "join2", "join3", "join4"]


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


def header(columns):
    a, b, c, d = columns
    return f"({a} int, {b} str, {c} int, {d} str)"


def keyed(rng, n):
    """Rows whose integers are keys below n: each matches about one row."""
    return [(str(rng.randrange(n)), word(rng), str(rng.randrange(n)), word(rng)) for _ in range(n)]


def write_set(outdir, name, relations, rng, own_columns=False):
    with open(os.path.join(outdir, name + ".body"), "w") as body:
        for rel_name, rows in relations:
            lines = [rel_name + header(COLUMNS[rel_name] if own_columns else "abcd")]
            lines += [",".join(file_value(rng, v) for v in r) for r in rows]
            body.write("\n".join(lines) + "\n\n")
    for rel_name, rows in relations:
        with open(os.path.join(outdir, f"{name}.{rel_name}.csv"), "w") as csv:
            csv.write("".join(",".join(r) + "\n" for r in rows))


def generate(n, outdir):
    """Writes the data sets, unless an earlier run left them all complete."""
    done = os.path.join(outdir, "complete")
    if os.path.exists(done) and all(os.path.exists(os.path.join(outdir, s + ".body"))
                                    for s in SETS):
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

    del r, s, shared  # ten million rows take gigabytes here
    write_set(outdir, "product", [("R", relation(rng, max(1, n // 1000))),
                                  ("S", relation(rng, 1000))], rng)

    r, s, t = keyed(rng, n), keyed(rng, n), keyed(rng, n)
    write_set(outdir, "join2", [("R", r), ("S", s)], rng, own_columns=True)
    write_set(outdir, "join3", [("R", r), ("S", s), ("T", t)], rng, own_columns=True)
    write_set(outdir, "join4", [("R", keyed(rng, JOIN_ROWS)), ("S", keyed(rng, JOIN_ROWS))], rng,
              own_columns=True)
    open(done, "w").close()


if __name__ == "__main__":
    generate(int(sys.argv[1]), sys.argv[2])
