"""The Python module against the command line: the same numbers and reports, refusals as
exceptions, runs on threads and Ctrl-C, sweeps against kvt-sweep, and the figure."""

import os
import signal
import subprocess
import threading

import numpy as np
import pytest

import kvt5151
from conftest import (EXAMPLES, REPORTS, ROOT, TOOLS, binary, command_line_run, copy_inputs,
                      mask_seconds, mask_times, text_of, tree)

# The bundled examples and a second search of the golden tests: each a whole run of a few
# tenths of a second.
CASES = {
    "plain-sweep": os.path.join(EXAMPLES, "plain-sweep"),
    "first-search": os.path.join(EXAMPLES, "first-search"),
    "second-search": os.path.join(ROOT, "tests", "golden", "second-search"),
}
PLAIN = CASES["plain-sweep"]


@pytest.fixture(scope="module")
def plain():
    return kvt5151.read(PLAIN)


@pytest.mark.parametrize("case", sorted(CASES))
def test_run_writes_what_the_command_line_writes(case, tmp_path):
    src = CASES[case]
    status, console = command_line_run(src, tmp_path / "cli")
    assert status == 0
    r = kvt5151.run(kvt5151.read(src), folder=tmp_path / "py", threads=1, progress=False,
                    console=True)
    assert mask_times(r.console.decode()) == mask_times(console.decode())
    want = mask_seconds(text_of(tmp_path / "cli" / "results.csv"))
    assert mask_seconds(text_of(tmp_path / "py" / "results.csv")) == want
    assert mask_seconds(r.results_csv) == want
    for name in REPORTS:
        assert mask_times(text_of(tmp_path / "py" / name)) == \
            mask_times(text_of(tmp_path / "cli" / name)), name


@pytest.mark.parametrize("case", sorted(CASES))
def test_rows_are_the_results_typed(case, tmp_path):
    status, _ = command_line_run(CASES[case], tmp_path)
    assert status == 0
    r = kvt5151.run(kvt5151.read(CASES[case]), progress=False)
    want = kvt5151.read_table(tmp_path / "results.csv")
    assert len(r.rows) == len(want) > 0
    for row, w in zip(r.rows, want):
        for name in ("nan", "sent", "decided", "errors", "itert", "kst1"):
            assert isinstance(row[name], int) and row[name] == w[name], name
        assert isinstance(row["p_dec"], float) and row["p_dec"] == w["p_dec"]
        assert row["errors_by_iteration"] == list(w["errors_by_iteration"])
    counts = [row["errors_by_iteration"] for row in r.rows]
    assert r.errors_by_iteration.shape == (len(counts), max(len(c) for c in counts))
    for got, c in zip(r.errors_by_iteration, counts):
        assert list(got[:len(c)]) == c and all(got[len(c):] == -1)


def test_run_without_folder_touches_no_disk(plain, tmp_path, monkeypatch):
    inputs = copy_inputs(PLAIN, tmp_path / "inputs")
    cfg = kvt5151.read(inputs)
    work = tmp_path / "cwd"
    work.mkdir()
    monkeypatch.chdir(work)
    before = tree(tmp_path)
    r = kvt5151.run(cfg.replace(ndkdd=2000), progress=False)
    assert tree(tmp_path) == before
    assert r.rows and r.results_csv.startswith("nan,p_inf,")


def test_table_without_pandas_is_a_structured_array(plain):
    r = kvt5151.run(plain.replace(ndkdd=1000), progress=False)
    t = r.table()
    try:
        import pandas
        has_frame = hasattr(pandas, "DataFrame")
    except ImportError:
        has_frame = False
    if has_frame:
        assert list(t.columns) == r.columns
        return
    assert isinstance(t, np.ndarray) and list(t.dtype.names) == r.columns
    assert t.dtype["errors"] == np.int64 and t.dtype["p_dec"] == np.float64
    assert list(t["nan"]) == [row["nan"] for row in r.rows]


def test_config_holds_the_inputs(plain, tmp_path):
    assert plain["nan"] == plain.nan == 450
    assert plain.params["ndkdd"] == 20000
    assert plain.kdp.dtype == np.int32 and plain.kdp.ndim == 1
    assert plain["kdp[505]"] == plain.kdp[505]
    changed = plain.replace(nan=400, itert=6, **{"kdp[505]": plain.kdp[505] + 1})
    assert (changed.nan, changed.itert, changed["kdp[505]"]) == (400, 6, plain.kdp[505] + 1)
    assert plain.nan == 450  # a copy: the one it came from stays
    # Written and read again, the same values; the files as --write writes them.
    changed.write(tmp_path / "py")
    subprocess.run([binary(), "-C", PLAIN, "--set", "nan=400", "--set", "itert=6", "--set",
                    f"kdp[505]={plain.kdp[505] + 1}", "--write", str(tmp_path / "cli")],
                   check=True, capture_output=True)
    for name in ("KVT5151d.c", "KVT5151pd.c"):
        assert text_of(tmp_path / "py" / name) == text_of(tmp_path / "cli" / name), name
    assert kvt5151.read(tmp_path / "py").params == changed.params
    assert "ndkdd" in kvt5151.Config.__doc__ and "blocks per try" in kvt5151.Config.__doc__


def put_line(path, old, new):
    text = path.read_text()
    assert old in text
    path.write_text(text.replace(old, new, 1))


def line_of(path, needle):
    return next(no for no, line in enumerate(path.read_text().split("\n"), 1) if needle in line)


# Refused inputs: what is broken, and the file and line the error must name.
@pytest.mark.parametrize("break_it, file, needle", [
    (lambda d: put_line(d / "KVT5151d.c", "ndkdd=20000", "ndkdd=2O000"), "KVT5151d.c", "ndkdd="),
    (lambda d: put_line(d / "KVT5151d.c", "nan=450", "nan=4500"), "KVT5151d.c", "nan="),
], ids=["typo", "out-of-range"])
def test_refused_file_raises_input_error_at_its_line(break_it, file, needle, tmp_path):
    d = copy_inputs(PLAIN, tmp_path / "in")
    break_it(d)
    with pytest.raises(kvt5151.InputError) as e:
        kvt5151.read(d)
    assert os.path.basename(e.value.file) == file
    assert e.value.line == line_of(d / file, needle)
    assert e.value.message and e.value.message in str(e.value)


@pytest.mark.parametrize("changes", [{"nan": 4500}, {"ndkdd": 0}, {"nann": 400},
                                     {"kdp[9000]": 1}], ids=str)
def test_refused_change_raises_input_error(plain, changes):
    with pytest.raises(kvt5151.InputError) as e:
        plain.replace(changes)
    assert e.value.message


def test_write_error_is_an_os_error(plain, tmp_path):
    blocker = tmp_path / "file"
    blocker.write_text("")
    with pytest.raises(OSError):
        plain.write(blocker / "inputs")
    with pytest.raises(OSError):
        kvt5151.read(tmp_path / "nothing-here")
    # A report the run cannot create: a folder stands where it goes.
    (tmp_path / "run" / "KVT5151t.c").mkdir(parents=True)
    with pytest.raises(OSError, match="KVT5151t.c"):
        kvt5151.run(plain.replace(ndkdd=1000), folder=tmp_path / "run", progress=False)


def test_two_threads_give_the_rows_of_two_processes(plain, tmp_path):
    sets = [["kst=1", "ndkdd=4000"], ["kst=2", "ndkdd=4000"]]
    want = []
    for k, s in enumerate(sets):
        status, _ = command_line_run(PLAIN, tmp_path / str(k), *s)
        assert status == 0
        want.append(mask_seconds(text_of(tmp_path / str(k) / "results.csv")))
    cfgs = [plain.replace({k: int(v) for k, v in (x.split("=") for x in s)}) for s in sets]
    got = [None, None]

    def one(k):
        got[k] = kvt5151.run(cfgs[k], threads=1, progress=False).results_csv

    threads = [threading.Thread(target=one, args=(k,)) for k in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert [mask_seconds(g) for g in got] == want


def test_ctrl_c_stops_the_run_and_the_interpreter_goes_on(plain, tmp_path):
    # One pass of some seconds: stopped at a block, its results block is never reached.
    long = plain.replace(ndkdd=30_000_000, nlan=plain.nan)
    timer = threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            kvt5151.run(long, folder=tmp_path, progress=False)
    finally:
        timer.cancel()
    assert text_of(tmp_path / "results.csv").count("\n") == 1  # the header alone
    assert signal.getsignal(signal.SIGINT) is signal.default_int_handler
    assert kvt5151.run(plain.replace(ndkdd=1000), progress=False).rows


def kvt_sweep(*args, cwd=None):
    done = subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "kvt-sweep"), *args],
                          cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=300)
    assert done.returncode == 0, done.stderr
    return done


def test_sweep_is_the_table_of_kvt_sweep_merge(plain, tmp_path):
    base = tmp_path / "base"
    small = plain.replace(ndkdd=2000)
    small.write(base)
    (tmp_path / "points.sweep").write_text("nan = 450 400\nkst = 1 2\n")
    kvt_sweep("run", str(base), str(tmp_path / "points.sweep"), str(tmp_path / "cli"),
              "--jobs", "2", "--binary", binary())
    kvt_sweep("merge", str(tmp_path / "cli"))
    table = kvt5151.sweep(small, {"nan": [450, 400], "kst": [1, 2]}, jobs=2, progress=False)
    kvt5151.write_table(table, tmp_path / "py.csv")
    assert text_of(tmp_path / "py.csv") == text_of(tmp_path / "cli" / "merged.csv")
    # Pooled over the seeds: what kvt-sweep merge makes of an --until-errors sweep that ran
    # the same two seeds.
    (tmp_path / "rates.sweep").write_text("nan = 450 400\n")
    kvt_sweep("run", str(base), str(tmp_path / "rates.sweep"), str(tmp_path / "until"),
              "--jobs", "2", "--binary", binary(), "--until-errors", "1000000000",
              "--max-seeds", "2")
    kvt_sweep("merge", str(tmp_path / "until"))
    pooled = kvt5151.sweep(small, {"nan": [450, 400], "kst": [1, 2]}, jobs=2, pool="kst",
                           progress=False)
    kvt5151.write_table(pooled, tmp_path / "pooled.csv")
    assert text_of(tmp_path / "pooled.csv") == text_of(tmp_path / "until" / "merged.csv")


def curve_labels(fig):
    bound = "no decoded error"
    return [t.get_text() for t in fig.axes[0].get_legend().get_texts()
            if not t.get_text().startswith(bound)]


def test_plot_draws_one_curve_per_group():
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.figure import Figure
    table = kvt5151.read_table(os.path.join(ROOT, "tests", "tools", "fixtures", "sweep",
                                            "merged.csv"))
    fig = kvt5151.plot(table)
    assert isinstance(fig, Figure)
    assert curve_labels(fig) == ["kst=1", "kst=2"]
    assert curve_labels(kvt5151.plot(table, pool="kst")) == ["itert=12"]
    assert curve_labels(kvt5151.plot(kvt5151.pool(table, "kst"))) == ["itert=12"]
    mine, ax = plt.subplots()
    assert kvt5151.plot(table, ax=ax) is mine
    plt.close("all")


def test_tuned_block_reruns_to_its_errors(tmp_path):
    search = kvt5151.read(CASES["first-search"])
    r = kvt5151.run(search, progress=False)
    assert r.tuned is not None and len(r.tuned_blocks) == len(r.rows)
    assert list(r.tuned_blocks) == ["01-nan400", "02-nan350"]
    for (name, tuned), row in zip(r.tuned_blocks.items(), r.rows):
        assert (tuned.nan, tuned.itert) == (row["nan"], row["itert"])
        # A plain run of the block's inputs, its tries in full as the search's were.
        again = kvt5151.run(tuned.replace(dindp=0, errlim=100_000_000), progress=False)
        assert again.rows[0]["errors_by_iteration"] == row["errors_by_iteration"], name


def test_progress_tells_the_time_left_at_the_pace_so_far():
    import io
    from kvt5151.progress import Progress
    now = [100.0]
    out = io.StringIO()
    bar = Progress(4, "results blocks", clock=lambda: now[0], stream=out)
    now[0] += 30
    bar.update(1, "nan=400, try 2, 35 errors in the last")
    assert bar.text() == ("kvt5151: 1 of 4 results blocks (nan=400, try 2, 35 errors in the "
                          "last), 30 s, about 1 min 30 s left")
    now[0] += 90
    bar.update(4)
    assert bar.text() == "kvt5151: 4 of 4 results blocks, 2 min 00 s"
    assert out.getvalue() == ""  # neither a terminal nor a notebook: nothing shown


def test_progress_follows_a_run(plain):
    from kvt5151 import _core
    from kvt5151.progress import Progress
    state = _core.RunProgress()
    assert Progress.seen(state) == (0, "")
    _core.run(plain.replace(ndkdd=1000)._inputs, "", 1, False, state)
    assert Progress.seen(state) == (4, f"nan=300, try 4, {state.errors} errors in the last")
    assert state.errors >= 0
    # Its last try told whole: every block, its errors, no time left.
    assert (state.done, state.blocks, state.of, state.try_errors, state.seconds_left) == (
        True, 1000, 1000, state.errors, 0.0)
