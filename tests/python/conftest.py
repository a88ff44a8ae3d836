"""What the module's tests share: where the project and the command-line simulator are, and
its run in a folder of its own, to hold the module's results against."""

import os
import re
import shutil
import subprocess

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")
TOOLS = os.path.join(ROOT, "tools")
REPORTS = ("KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c")


def binary():
    path = os.environ.get("KVT_BINARY") or os.path.join(ROOT, "build", "kvt5151")
    if not os.access(path, os.X_OK):
        pytest.fail(f"no simulator at {path}: the tests compare the module with it "
                    f"(KVT_BINARY names it)")
    return path


def copy_inputs(src, dst):
    os.makedirs(dst, exist_ok=True)
    for name in os.listdir(src):
        if name.endswith(".c") and os.path.isfile(os.path.join(src, name)):
            shutil.copy(os.path.join(src, name), dst)
    return dst


def command_line_run(src, where, *sets):
    """The command line's run of src's inputs in where: (status, console text)."""
    copy_inputs(src, where)
    args = [binary(), "--threads", "1"]
    for s in sets:
        args += ["--set", s]
    done = subprocess.run(args, cwd=where, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=120)
    return done.returncode, done.stdout


def mask_times(text):
    """Clock and calendar values, which differ from run to run."""
    text = re.sub(r"time is( +)\d+ s( +)(\d+ s)?", r"time is\1T s\2\3", text)
    text = re.sub(r"time is( +)T s( +)\d+ s", r"time is\1T s\2T s", text)
    return re.sub(r"Current time: [^\n]*", "Current time: <time>", text)


def mask_seconds(csv_text):
    """results.csv with its seconds column (process time) masked."""
    out = []
    for line in csv_text.split("\n"):
        cells = line.split(",")
        if len(cells) > 10:
            cells[10] = "<seconds>"
        out.append(",".join(cells))
    return "\n".join(out)


def text_of(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", errors="replace")


def tree(folder):
    """{relative path: (size, mtime_ns)} of everything under folder."""
    found = {}
    for base, dirs, files in os.walk(folder):
        for name in dirs + files:
            p = os.path.join(base, name)
            st = os.lstat(p)
            found[os.path.relpath(p, folder)] = (st.st_size, st.st_mtime_ns)
    return found
