#!/usr/bin/env python3
"""Usage: parancssor_test.py RELALG [--libedit]

The prompt, relalg -i INPUT: a list of queries piped in gives each result
or error in turn and exit status 1 when one failed; on a terminal (a
pseudo-terminal here) it shows its prompt and edits the line, and with
--libedit (the program was built with it) keeps a history.
"""
import os
import pty
import select
import subprocess
import sys
import tempfile
import time

RELALG = sys.argv[1]
LIBEDIT = "--libedit" in sys.argv[2:]
INPUT = "R\n\nR(a int, b str)\n1,x\n2,y\n\nS(a int, b str)\n2,y\n"
failed = False


def fail(message):
    global failed
    print("FAIL:", message)
    failed = True


def piped(path):
    queries = "R\n\n\\tablak\nminus(R,S)\nproject(R,c)\nRx\n\\fa\nS\n\\q\nR\n"
    run = subprocess.run([RELALG, "-i", path], input=queries.encode(), capture_output=True)
    want_out = ("R(a int, b str)\n1,'x'\n2,'y'\n\n"
                "R(a int, b str): 2 sor\nS(a int, b str): 1 sor\n"
                "R MINUS S(a int, b str)\n1,'x'\n\n"
                "R PROJECT c()\n\n\n\n"
                "A fa: be\n"
                "S(a int, b str)\n2,'y'\n\n"
                "S | 1 sor | a, b\n")
    want_err = ("Figyelem: Ismeretlen oszlop, kimarad: c\nproject(R,c)\n          ^\n"
                "Oszlopok: a, b.\n"
                "Ismeretlen tabla: Rx\nRx\n^^\nTablak: R, S. Erre gondolt: R?\n")
    if run.returncode != 1:
        fail(f"piped queries with an error: exit status {run.returncode}")
    if run.stdout.decode() != want_out:
        fail(f"piped queries, standard output:\n{run.stdout.decode()}")
    if run.stderr.decode() != want_err:
        fail(f"piped queries, standard error:\n{run.stderr.decode()}")
    run = subprocess.run([RELALG, "-i", path], input=b"R\r\nS\n", capture_output=True)
    if run.returncode != 0 or run.stderr:
        fail(f"queries without an error: {run.returncode} {run.stderr.decode()}")


def read_until(fd, text, timeout=10.0):
    """What the terminal shows until `text` appears."""
    seen = b""
    end = time.monotonic() + timeout
    while text.encode() not in seen:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise TimeoutError(f"waiting for {text!r}, saw {seen.decode(errors='replace')!r}")
        try:
            seen += os.read(fd, 4096)
        except OSError:
            break
    return seen.decode(errors="replace")


def terminal(path):
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(RELALG, [RELALG, "-i", path])
    try:
        read_until(fd, "relalg> ")
        # A typo mended with backspace.
        os.write(fd, b"Sx\x7f\r")
        shown = read_until(fd, "relalg> ")
        if "S(a int, b str)\r\n2,'y'" not in shown:
            fail(f"an edited line did not give S: {shown!r}")
        os.write(fd, b"R\r")
        read_until(fd, "relalg> ")
        if LIBEDIT:
            # Two steps back in the history: S again.
            os.write(fd, b"\x1b[A\x1b[A\r")
            shown = read_until(fd, "relalg> ")
            if "S(a int, b str)\r\n2,'y'" not in shown:
                fail(f"the history did not give S back: {shown!r}")
        os.write(fd, b"\\q\r")
        _, status = os.waitpid(pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            fail(f"the prompt ended with {status}")
    except TimeoutError as e:
        fail(str(e))
        os.kill(pid, 9)
        os.waitpid(pid, 0)


with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
    f.write(INPUT)
try:
    piped(f.name)
    terminal(f.name)
finally:
    os.remove(f.name)
sys.exit(1 if failed else 0)
