#!/usr/bin/env python3
"""Puts the page together: build.py MODULE SOURCE_DIR OUT_DIR

Writes OUT_DIR/index.html (web/index.html as it is) and OUT_DIR/relalg.js:
the worker's source (the WebAssembly module with its binary inside, then
web/worker.js) as one string, the shipped examples, and web/relalg-api.js.
A page opened from the disk may not load a worker from a file, so the
worker is made from that string.
"""
import json
import os
import sys

module, source, out = sys.argv[1:4]
web = os.path.join(source, "web")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


worker = read(module) + "\n" + read(os.path.join(web, "worker.js"))
examples = []
folder = os.path.join(source, "examples")
for name in sorted(os.listdir(folder)):
    if name.endswith(".txt") and not name.endswith(".report.txt"):
        examples.append({"nev": name[:-4], "szoveg": read(os.path.join(folder, name))})

with open(os.path.join(out, "relalg.js"), "w", encoding="utf-8") as f:
    f.write("// relalg in the browser: built from web/ and the program's C++ core.\n")
    f.write(f"const RELALG_WORKER = {json.dumps(worker)};\n")
    f.write(f"const RELALG_PELDAK = {json.dumps(examples, ensure_ascii=False)};\n")
    f.write(read(os.path.join(web, "relalg-api.js")))
with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
    f.write(read(os.path.join(web, "index.html")))
