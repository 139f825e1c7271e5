#!/usr/bin/env python3
"""Usage: retegek_test.py SOURCE_DIR

The layers of src/, in the order of the table in doc/internals.md: a unit
includes only units of its own layer or of lower ones, no two units
include each other, and every folder of src/ is a layer of the table.
A unit is a .cpp and its header, by folder and name; the system layer's
calls of each system (rendszer/posix/, rendszer/windows/) are of the unit
whose header they implement.
"""
import os
import re
import sys

source = sys.argv[1]
table = open(f"{source}/doc/internals.md", encoding="utf-8").read()
layers = re.findall(r"^\| `(\w+)/` \|", table, flags=re.M)
rank = {layer: i for i, layer in enumerate(layers)}
failed = False


def fail(message):
    global failed
    print("FAIL:", message)
    failed = True


folders = sorted(f for f in os.listdir(f"{source}/src") if os.path.isdir(f"{source}/src/{f}"))
if sorted(layers) != folders:
    fail(f"the layers of doc/internals.md {layers} are not the folders of src/ {folders}")

includes = {}  # unit -> the units it includes
for folder in folders:
    for root, _, names in os.walk(f"{source}/src/{folder}"):
        for name in names:
            unit = f"{folder}/{name.rsplit('.', 1)[0]}"
            text = open(f"{root}/{name}", encoding="utf-8").read()
            found = includes.setdefault(unit, set())
            for included in re.findall(r'^#include "([^"]+)\.h"', text, flags=re.M):
                if included == unit:
                    continue
                found.add(included)
                lower = included.split("/")[0]
                if rank.get(lower, len(layers)) > rank.get(folder, -1):
                    fail(f"{folder}/{name} includes {included}.h from a higher layer")


def reaches(start):
    seen, stack = set(), [start]
    while stack:
        for unit in includes.get(stack.pop(), ()):
            if unit not in seen:
                seen.add(unit)
                stack.append(unit)
    return seen


for unit in sorted(includes):
    if unit in reaches(unit):
        fail(f"{unit} includes itself through other units")
sys.exit(1 if failed else 0)
