"""The study notebook, executed by a real notebook client as a reader runs it, against the
command-line sweep of the same points; and the script beside it, which holds the same code."""

import json
import os
import re
import shutil
import subprocess

from conftest import EXAMPLES, TOOLS, binary, text_of

NOTEBOOK = os.path.join(EXAMPLES, "python", "study.ipynb")
SCRIPT = os.path.join(EXAMPLES, "python", "study.py")


def code_cells_of_script():
    chunks = re.split(r"^# %%", text_of(SCRIPT), flags=re.M)[1:]
    return [body.strip("\n") for head, _, body in (c.partition("\n") for c in chunks)
            if head.strip() != "[markdown]"]


def test_script_and_notebook_hold_the_same_code():
    with open(NOTEBOOK, encoding="utf-8") as f:
        nb = json.load(f)
    cells = ["".join(c["source"]) for c in nb["cells"] if c["cell_type"] == "code"]
    assert cells == code_cells_of_script()


def test_notebook_runs_and_its_table_is_the_command_lines(tmp_path):
    # The examples' layout, so that the notebook finds its inputs where it looks for them.
    ex = tmp_path / "examples"
    for name in ("plain-sweep", "first-search"):
        shutil.copytree(os.path.join(EXAMPLES, name), ex / name)
    (ex / "python").mkdir()
    shutil.copy(NOTEBOOK, ex / "python")
    done = subprocess.run(
        ["jupyter-nbconvert", "--to", "notebook", "--execute", "--output", "executed.ipynb",
         "--ExecutePreprocessor.timeout=120", str(ex / "python" / "study.ipynb")],
        stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr[-3000:]
    with open(ex / "python" / "executed.ipynb", encoding="utf-8") as f:
        nb = json.load(f)
    code = [c for c in nb["cells"] if c["cell_type"] == "code"]
    assert code and all(c["execution_count"] for c in code)
    assert not [o for c in code for o in c["outputs"] if o["output_type"] == "error"]
    # The figure came out as a picture.
    assert any("image/png" in o.get("data", {}) for c in code for o in c["outputs"])

    # The same points from the command line: its sweep of the notebook's settings.
    base = tmp_path / "base"
    subprocess.run([binary(), "-C", str(ex / "plain-sweep"), "--set", "ndkdd=4000", "--write",
                    str(base)], check=True, capture_output=True)
    (tmp_path / "study.sweep").write_text("nan = 450:300:-50\nkst = 1 2\n")
    for args in (["run", str(base), str(tmp_path / "study.sweep"), str(tmp_path / "cli"),
                  "--jobs", "2", "--binary", binary()], ["merge", str(tmp_path / "cli")]):
        run = subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "kvt-sweep"), *args],
                             stdin=subprocess.DEVNULL, capture_output=True, text=True,
                             timeout=300)
        assert run.returncode == 0, run.stderr
    assert text_of(ex / "python" / "study-sweep.csv") == text_of(tmp_path / "cli" / "merged.csv")
