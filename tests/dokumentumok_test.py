#!/usr/bin/env python3
"""Usage: dokumentumok_test.py RELALG SOURCE_DIR

Every option that `relalg --help` lists, and every fixed text of a message
or warning (src/alap/uzenetek.h), must stand in both the user's guide
(doc/manual.md) and the manual page (doc/relalg.1), so that neither falls
behind the program. "{}" in a text stands for any words.
"""
import re
import subprocess
import sys

relalg, source = sys.argv[1], sys.argv[2]


def flat(text):
    return re.sub(r"\s+", " ", text)


def manual():
    text = open(f"{source}/doc/manual.md", encoding="utf-8").read()
    return flat(text.replace("`", "").replace("**", ""))


def roff_line(line):
    """A line of the manual page as its words read: a font macro's arguments,
    which the alternating ones (.BI, .BR, ...) join without a blank."""
    macro = re.match(r"^\.([A-Z]+) ?", line)
    if not macro:
        return line
    words = re.findall(r'"([^"]*)"|(\S+)', line[macro.end():])
    words = [quoted or bare for quoted, bare in words]
    alternating = macro.group(1) in ("BI", "BR", "IB", "IR", "RB", "RI")
    return ("" if alternating else " ").join(words)


def manual_page():
    text = open(f"{source}/doc/relalg.1", encoding="utf-8").read()
    text = "\n".join(roff_line(line) for line in text.splitlines())
    for escape, char in ((r"\-", "-"), (r"\(aq", "'"), (r"\(rs", "\\"), (r"\e", "\\")):
        text = text.replace(escape, char)
    text = re.sub(r"\\f[BIRP]", "", text)
    return flat(text)


def message_texts():
    header = open(f"{source}/src/alap/uzenetek.h", encoding="utf-8").read()
    # A text may be written as several literals one after another.
    texts = re.findall(r'std::string_view k\w+ =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', header)
    return ["".join(re.findall(r'"((?:[^"\\]|\\.)*)"', text)) for text in texts]


def help_options():
    text = subprocess.run([relalg, "--help"], capture_output=True, text=True, check=True).stdout
    options = []
    for line in text.splitlines():
        if line.lstrip().startswith("-"):
            options += re.findall(r"(?<![\w-])--?[a-z][a-z-]*|(?<![\w-])--(?= )", line)
    return options


documents = {"doc/manual.md": manual(), "doc/relalg.1": manual_page()}
texts = message_texts()
options = help_options()
if len(texts) < 40 or len(options) < 10:
    print(f"FAIL: read {len(texts)} texts and {len(options)} options: the reading is broken")
    sys.exit(1)
failed = False
for text in texts:
    pattern = re.escape(text).replace(r"\{\}", r".+?").replace(r"\ ", " ")
    for name, document in documents.items():
        if not re.search(pattern, document):
            print(f"FAIL: {name} does not name the message '{text}'")
            failed = True
for option in options:
    for name, document in documents.items():
        if not re.search(r"(?<![\w-])" + re.escape(option) + r"(?![\w-])", document):
            print(f"FAIL: {name} does not name the option {option}")
            failed = True
sys.exit(1 if failed else 0)
