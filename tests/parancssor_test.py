#!/usr/bin/env python3
"""Usage: parancssor_test.py RELALG [--libedit | --windows]

The prompt, relalg -i INPUT: a list of queries piped in gives each result
or error in turn, in the report's layout or with --table as tables, and
exit status 1 when one failed. On a terminal (a pseudo-terminal here) it
shows its prompt and results as tables, continues a query whose
parentheses are open, drops a line or stops a query at Ctrl-C and goes on;
with --libedit (the program was built with it) it edits the line,
completes names with Tab and keeps its history between sessions. With
--windows (RELALG is a Windows build run under Wine) only the piped queries
are tried: a pseudo-terminal is a POSIX device, not a Windows console.
"""
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import time

RELALG = sys.argv[1]
LIBEDIT = "--libedit" in sys.argv[2:]
WINDOWS = "--windows" in sys.argv[2:]
INPUT = ("R\n\nR(a int, b str)\n1,x\n2,y\n\nS(a int, b str)\n2,y\n\n"
         "Hallgato(hkod int, nev str)\n1,'Kiss Anna'\n2,'Nagy B\u00e9la'\n\nN(x int)\n"
         + "".join(f"{i}\n" for i in range(3000)))
# A query that takes some seconds and says nothing meanwhile: the
# difference of two products of nine million rows each.
LONG = "minus(product(N,N),product(N,N))"
failed = False


def fail(message):
    global failed
    print("FAIL:", message)
    failed = True


def piped(path):
    queries = "R\n\n\\tablak\nminus(R,S)\nproject(R,c)\nRx\n\\fa\nS\n\\q\nR\n"
    run = subprocess.run([RELALG, "-i", path], input=queries.encode(), capture_output=True)
    want_out = ("R(a int, b str)\n1,'x'\n2,'y'\n\n"
                "R(a int, b str): 2 sor\nS(a int, b str): 1 sor\nHallgato(hkod int, nev str): 2 sor\n"
                "N(x int): 3000 sor\n"
                "R MINUS S(a int, b str)\n1,'x'\n\n"
                "R PROJECT c()\n\n\n\n"
                "A fa: be\n"
                "S(a int, b str)\n2,'y'\n\n"
                "S | 1 sor | a, b\n")
    want_err = ("Figyelem: Ismeretlen oszlop, kimarad: c\nproject(R,c)\n          ^\n"
                "Oszlopok: a, b.\n"
                "Ismeretlen tabla: Rx\nRx\n^^\nTablak: R, S, Hallgato, N. Erre gondolt: R?\n")
    if run.returncode != 1:
        fail(f"piped queries with an error: exit status {run.returncode}")
    if run.stdout.decode() != want_out:
        fail(f"piped queries, standard output:\n{run.stdout.decode()}")
    if run.stderr.decode() != want_err:
        fail(f"piped queries, standard error:\n{run.stderr.decode()}")
    run = subprocess.run([RELALG, "-i", path], input=b"R\r\nS\n", capture_output=True)
    if run.returncode != 0 or run.stderr:
        fail(f"queries without an error: {run.returncode} {run.stderr.decode()}")
    # With --table, results as tables: accented values line up by characters.
    run = subprocess.run([RELALG, "--table", "-i", path], input=b"Hallgato\n", capture_output=True)
    want = ("hkod | nev\n-----+----------\n1    | Kiss Anna\n2    | Nagy B\u00e9la\n"
            "(2 sor)\n\n")
    if run.stdout.decode() != want:
        fail(f"--table at the prompt: {run.stdout.decode()!r}")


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


def start(path, state):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["XDG_STATE_HOME"] = state
        os.execv(RELALG, [RELALG, "-i", path])
    read_until(fd, "relalg> ")
    return pid, fd


def ask(fd, keys, until="relalg> "):
    os.write(fd, keys)
    return read_until(fd, until)


def stop(pid, fd):
    os.write(fd, b"\\q\r")
    _, status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        fail(f"the prompt ended with {status}")


S_TABLE = "a | b\r\n--+--\r\n2 | y\r\n(1 sor)"


def terminal(path, state):
    pid, fd = start(path, state)
    try:
        # A typo mended with backspace; the result is a table.
        shown = ask(fd, b"Sx\x7f\r")
        if S_TABLE not in shown:
            fail(f"an edited line did not give S as a table: {shown!r}")
        # \\tablazat switches to the report's layout and back.
        ask(fd, b"\\tablazat\r")
        shown = ask(fd, b"S\r")
        if "S(a int, b str)\r\n2,'y'" not in shown:
            fail(f"\\tablazat did not give the report's layout: {shown!r}")
        ask(fd, b"\\tablazat\r")
        # Ctrl-C drops the line being typed; the session goes on.
        ask(fd, b"Rx(", until="Rx(")
        ask(fd, b"\x03")
        shown = ask(fd, b"S\r")
        if S_TABLE not in shown or "Ismeretlen" in shown:
            fail(f"Ctrl-C did not drop the line: {shown!r}")
        # Ctrl-C stops a query that takes long; the session goes on.
        os.write(fd, LONG.encode() + b"\r")
        time.sleep(1)
        shown = ask(fd, b"\x03")
        if "Megszakitva." not in shown:
            fail(f"Ctrl-C did not stop the query: {shown!r}")
        shown = ask(fd, b"S\r")
        if S_TABLE not in shown:
            fail(f"the session did not go on after a stopped query: {shown!r}")
        # Open parentheses continue the query on the next line, joined
        # without a separator; an empty line submits what was typed.
        ask(fd, b"project(S,\r", until="......> ")
        shown = ask(fd, b"b)\r")
        if "b\r\n-\r\ny\r\n(1 sor)" not in shown:
            fail(f"a continued query: {shown!r}")
        ask(fd, b"union(S,S]\r", until="......> ")
        shown = ask(fd, b"\r")
        if S_TABLE not in shown:
            fail(f"an empty line did not submit an unbalanced query: {shown!r}")
        if LIBEDIT:
            # Tab completes keywords, relations and the columns of the
            # relations the query names.
            for keys, want in [
                (b"sel\t(S,EQ(a,a))\r", S_TABLE),  # an operator
                (b"select(S,E\t(a,b))\r", "a | b\r\n--+--\r\n(0 sor)"),  # a condition
                (b"Hal\t\r", "hkod | nev\r\n"),  # a relation
                (b"project(Hallgato,ne\t)\r", "nev\r\n---------\r\nKiss Anna"),  # its column
            ]:
                os.write(fd, keys[:keys.index(b"\t")])
                time.sleep(0.2)
                shown = ask(fd, keys[keys.index(b"\t"):])
                if want not in shown:
                    fail(f"Tab did not complete {keys!r}: {shown!r}")
            # Back in the history: a query evaluated before.
            shown = ask(fd, b"\x1b[A\x1b[A\x1b[A\x1b[A\r")
            if S_TABLE not in shown:
                fail(f"the history did not give a query back: {shown!r}")
        stop(pid, fd)
    except TimeoutError as e:
        fail(str(e))
        os.kill(pid, 9)
        os.waitpid(pid, 0)


def history(path, state):
    """A new session starts with the last one's queries."""
    pid, fd = start(path, state)
    try:
        ask(fd, b"R\r")
        stop(pid, fd)
        pid, fd = start(path, state)
        shown = ask(fd, b"\x1b[A\x1b[A\r")  # "\\q", then R
        if "a | b\r\n--+--\r\n1 | x\r\n2 | y" not in shown:
            fail(f"the history of the last session did not give R back: {shown!r}")
        stop(pid, fd)
    except TimeoutError as e:
        fail(str(e))
        os.kill(pid, 9)
        os.waitpid(pid, 0)


with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
    f.write(INPUT)
state = tempfile.mkdtemp()
try:
    piped(f.name)
    if WINDOWS:
        print("SKIP: the prompt on a terminal: a pseudo-terminal is a POSIX device")
    else:
        terminal(f.name, state)
    if LIBEDIT:
        history(f.name, state)
        if not os.path.exists(os.path.join(state, "relalg", "history")):
            fail("the history was not kept in $XDG_STATE_HOME/relalg/history")
finally:
    os.remove(f.name)
    shutil.rmtree(state)
sys.exit(1 if failed else 0)
