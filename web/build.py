#!/usr/bin/env python3
"""Puts the page together: build.py MODULE SOURCE_DIR OUT_DIR

Writes OUT_DIR/index.html (web/index.html as it is), OUT_DIR/relalg.js:
the worker's source (the WebAssembly module with its binary inside, then
web/worker.js) as one string, the shipped examples, and web/relalg-api.js;
and OUT_DIR/licencek.txt, the licences of the npm packages that esbuild
bundled into OUT_DIR/oldal.js, as its metafile OUT_DIR/oldal.meta.json
names them. A page opened from the disk may not load a worker from a file,
so the worker is made from that string.
"""
import json
import os
import re
import sys

module, source, out = sys.argv[1:4]
web = os.path.join(source, "web")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def bundled_packages():
    """The folders of the npm packages the bundle holds code of."""
    meta = json.loads(read(os.path.join(out, "oldal.meta.json")))
    folders = set()
    for path in meta["inputs"]:
        found = re.match(r"(.*node_modules/(?:@[^/]+/)?[^/]+)/", path)
        if found:
            folders.add(found.group(1))
    return sorted(folders)


def licences():
    parts = ["The page's script oldal.js holds code of these npm packages, under their licences.\n"]
    for folder in bundled_packages():
        path = os.path.join(os.getcwd(), folder) if not os.path.isabs(folder) else folder
        package = json.loads(read(os.path.join(path, "package.json")))
        names = [n for n in os.listdir(path) if re.match(r"(?i)licen[sc]e", n)]
        if not names:
            sys.exit(f"build.py: {package['name']} has no licence file")
        parts.append(f"\n== {package['name']} {package['version']} ({package.get('license', '?')}) ==\n\n")
        parts.append(read(os.path.join(path, names[0])))
    return "".join(parts)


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
with open(os.path.join(out, "licencek.txt"), "w", encoding="utf-8") as f:
    f.write(licences())
