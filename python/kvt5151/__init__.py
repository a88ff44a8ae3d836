"""kvt5151 from Python: the simulator's runs, sweeps, tuned tables and figures as values.

    import kvt5151
    cfg = kvt5151.read("examples/plain-sweep")         # the input files as a Config
    cfg = cfg.replace(nan=400, nlan=400, ndkdd=2000)    # a changed copy, checked as a run checks
    r = kvt5151.run(cfg)                                # in-process; nothing touches the disk
    r.rows[0]["p_dec"], r.table(), r.errors_by_iteration
    t = kvt5151.sweep(cfg, {"nan": range(450, 299, -50), "kst": [1, 2]}, jobs=2, pool="kst")
    kvt5151.plot(t)                                     # a matplotlib Figure

A refused input raises InputError (with file, line and message), a file that cannot be read
or written OSError, Ctrl-C during a run KeyboardInterrupt once the run has stopped at the end
of its block; the interpreter lives on.
"""

import concurrent.futures
import csv
import itertools
import os
import shutil
import subprocess
import threading

from . import kvtio, plotting
from . import _core
from .progress import Progress

__all__ = ["Config", "Result", "InputError", "RunError", "read", "run", "sweep", "pool", "plot",
           "read_table", "write_table"]


class InputError(ValueError):
    """Input files a run refuses: file, line (0 where none applies) and message of the first
    error; problems: every (file, line, text, is_error) in the order a run finds them; str():
    the whole text a run prints for them."""

    def __init__(self, text, file="", line=0, message="", problems=()):
        super().__init__(text)
        self.file, self.line, self.message = file, line, message
        self.problems = list(problems)


class RunError(RuntimeError):
    """A run that stopped before its end for another reason than its inputs or a file: status
    is the command line's exit status, message what it says."""

    def __init__(self, status, message):
        super().__init__(f"{message} (status {status})")
        self.status, self.message = status, message


def _names_help():
    lines = _core.param_help().rstrip("\n").split("\n")
    return "\n".join("    " + line for line in lines)


class Config:
    """A run's input files as a value (KVT5151d.c, KVT5151pd.c and threshold.c when there is
    one), with the values a run reads from them.

    cfg["nan"], cfg.nan: an item by the name --set takes (also "kdp[505]", "kdpsw[505]",
    "nstep", "inmst"); cfg.params: every settable item, {name: value}, in file order;
    cfg.kdp, cfg.kdpsw: the threshold table and its switches as the run uses them (index i
    is kdp[i] as --set names it; cfg["kdpsw[i]"] gives a switch as the file has it);
    cfg.decp: the decoder places; cfg.taps: the code's start tap counts (4 x 4) and the
    delays of every polynomial (4 x 4 x 16).

    cfg.replace(nan=400, **{"kdp[505]": 3}) returns a changed copy, checked as a run checks
    it; cfg.write(folder) writes the input files as kvt5151 --set ... --write does;
    cfg.check() lists what a run would warn about.

    The items of the parameter file (kvt5151 --help params):

{items}
"""

    def __init__(self, inputs):
        self._inputs = inputs

    @property
    def folder(self):
        """Where the files were read ("" for tuned inputs made by a run)."""
        return self._inputs.folder

    def __getitem__(self, name):
        return _core.get(self._inputs, name)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        try:
            return _core.get(self._inputs, name)
        except InputError:
            raise AttributeError(f"Config has no item {name}") from None

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self.params))

    @property
    def params(self):
        return {name: value for name, _, _, settable, value in _core.params(self._inputs)
                if settable}

    def describe(self):
        """[(name, meaning, range, value)] of every settable item, in file order."""
        return [(n, m, r, v) for n, m, r, s, v in _core.params(self._inputs) if s]

    @property
    def kdp(self):
        return _core.kdp(self._inputs)

    @property
    def kdpsw(self):
        return _core.kdpsw(self._inputs)

    @property
    def decp(self):
        return _core.decp(self._inputs)

    @property
    def taps(self):
        return {"counts": _core.tap_counts(self._inputs), "delays": _core.tap_delays(self._inputs)}

    @property
    def texts(self):
        """{file name: bytes} of the input files as a run reads them."""
        t = {kvtio.PARAM_FILE: self._inputs.params_text,
             kvtio.CONTROL_FILE: self._inputs.control_text}
        if self._inputs.wide_text is not None:
            t[kvtio.WIDE_FILE] = self._inputs.wide_text
        return t

    def replace(self, changes=None, **items):
        """A copy with the items changed: names as keywords, or a dict for names that are no
        Python names ({"kdp[505]": 3}). Checked as a run checks it: InputError when refused."""
        merged = dict(changes or {}, **items)
        if not merged:
            return self
        sets = [f"{name}={_int_text(name, value)}" for name, value in merged.items()]
        return Config(_core.with_sets(self._inputs, sets))

    def write(self, folder, force=False):
        """Writes the input files to folder as --write does; a folder that holds files only
        with force."""
        _core.write(self._inputs, os.fspath(folder), force)

    def check(self):
        """What a run of these inputs would warn about: FILE:LINE: message lines."""
        return list(_core.check(self._inputs))

    def _settings(self):
        p = self.params
        return {k: p[k] for k in kvtio.SETTINGS if k in p}

    def __repr__(self):
        p = self.params
        shown = ", ".join(f"{k}={p[k]}" for k in ("nan", "nlan", "ndlan", "itert", "ndkdd", "kst",
                                                  "dindp") if k in p)
        where = f" from {self.folder}" if self.folder else ""
        return f"<kvt5151.Config{where}: {shown}>"


Config.__doc__ = Config.__doc__.replace("{items}", _names_help())


def _int_text(name, value):
    if isinstance(value, bool) or not hasattr(value, "__index__"):
        raise TypeError(f"{name}={value!r}: the items are whole numbers")
    return str(value.__index__())


def read(folder):
    """The input files of folder as a Config, read and checked as a run reads them; nothing
    is printed or written. InputError for a refused input, OSError for one not there."""
    return Config(_core.read(os.fspath(folder)))


def _typed(name, text, types):
    kind = types.get(name, "text")
    if kind == "integers":  # empty where there is none (itert 0 has no iteration)
        return [int(x) for x in text.split()]
    if kind == "text" or text == "":
        return text
    if kind == "integer":
        return int(text)
    if kind == "real":
        return float(text)
    if kind == "number":
        try:
            return int(text)
        except ValueError:
            return float(text)
    raise AssertionError(kind)


def _types(header):
    """The type of every column of a results.csv or merged table, from the simulator's table
    of its columns."""
    types = {c.name: c.type for c in kvtio.results_columns()}
    types.update({"p_lo": "real", "p_hi": "real", "seeds": "integer", kvtio.MISSING: "integer",
                  "point": "text"})
    for name in header:
        if name.startswith("set_"):
            types[name] = "number"
    return types


def _typed_rows(header, rows, pooled=None):
    types = _types(header)
    if pooled is not None:
        types[pooled] = "integers"  # the replicates pooled in a row: "1 2"
    return [{h: _typed(h, v, types) for h, v in zip(header, r)} for r in rows]


def _as_table(header, rows):
    """pandas' DataFrame where pandas is installed, else a NumPy structured array: numbers as
    int64 and float64, text and lists as objects."""
    try:
        import pandas
    except ImportError:
        pandas = None
    # Debian's python3-pandas-lib alone leaves an importable pandas without its frame.
    if pandas is not None and hasattr(pandas, "DataFrame"):
        return pandas.DataFrame(rows, columns=header)
    import numpy as np
    dtype = []
    for h in header:
        vals = [r[h] for r in rows]
        if vals and all(isinstance(v, int) and not isinstance(v, bool) for v in vals):
            dtype.append((h, np.int64))
        elif vals and all(isinstance(v, (int, float)) for v in vals):
            dtype.append((h, np.float64))
        else:
            dtype.append((h, object))
    return np.array([tuple(r[h] for h in header) for r in rows], dtype=dtype)


def read_table(path):
    """A results.csv (or its folder) or a table of kvt-sweep merge, typed as run and sweep
    type theirs: the same table() for the same numbers."""
    path = os.fspath(path)
    if os.path.isdir(path):
        path = os.path.join(path, kvtio.RESULTS_FILE)
    with open(path, encoding="utf-8", newline="") as f:
        lines = list(csv.reader(f))
    header, rows = lines[0], lines[1:]
    pooled = "kst" if "seeds" in header else None
    return _as_table(header, _typed_rows(header, rows, pooled))


class Result:
    """What a run found.

    rows: one dict per results block, the columns of results.csv typed (errors_by_iteration a
    list); table(): the same as a table; errors_by_iteration: a NumPy array, one row per
    results block, the errors left after each iteration (-1 past a block's last iteration);
    tuned: for a search, the inputs in force at the end as a Config (None for a plain run);
    tuned_blocks: {name: Config} of every results block, the inputs its try ran with;
    console: the console text (bytes); messages: what the run said on its message stream.
    """

    def __init__(self, out):
        self.results_csv = out["results_csv"].decode("utf-8")
        lines = self.results_csv.split("\n")
        header = next(csv.reader([lines[0]]), []) if lines and lines[0] else kvtio.column_names()
        self.columns = header
        text_rows = [kvtio.csv_fields(line) for line in lines[1:] if line]
        self._text_rows = [dict(zip(header, r)) for r in text_rows]
        self.rows = _typed_rows(header, text_rows)
        import numpy as np
        counts = out["errors_by_iteration"]
        width = max((len(c) for c in counts), default=0)
        a = np.full((len(counts), width), -1, dtype=np.int64)
        for i, c in enumerate(counts):
            a[i, :len(c)] = c
        self.errors_by_iteration = a
        self.tuned = Config(out["tuned"]) if out["tuned"] is not None else None
        self.tuned_blocks = {name: Config(i) for name, i in out["tuned_blocks"]}
        self.console = out["console"]
        self.messages = out["messages"]

    def table(self):
        return _as_table(self.columns, self.rows)

    def __repr__(self):
        return f"<kvt5151.Result: {len(self.rows)} results blocks>"


def _cores():
    try:
        return len(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def _raise_for(out):
    if out["sigint"]:
        raise KeyboardInterrupt
    if out["status"] == 0:
        return
    message = out["message"] or out["messages"].strip()
    # The run's words for a file or folder the system refused it.
    if message.startswith("cannot ") or "cannot write" in message or \
            "cannot be written" in message:
        raise OSError(message)
    if "not enough memory" in message:
        raise MemoryError(message)
    raise RunError(out["status"], message)


def run(cfg, folder=None, threads=None, progress=True, console=False):
    """Runs cfg in-process and returns its Result.

    folder: also write every report there, byte for byte as the command line does (and, after
    a search, tuned/); None: nothing touches the disk. threads: what the run may use (default:
    as the command line, the cores available, at most 2); the numbers are the same for any.
    progress: a line in a terminal, or in a notebook, of the results blocks done, the rate and
    try in hand with the errors of the latest, and the time left. console: keep the console
    text in Result.console.
    """
    if not isinstance(cfg, Config):
        raise TypeError("run takes a Config (kvt5151.read(folder))")
    threads = _core.default_threads() if threads is None else int(threads)
    if folder is not None:
        os.makedirs(folder, exist_ok=True)
    bar = Progress.for_run(cfg) if progress else None
    state = None
    if bar:
        state = _core.RunProgress()
        bar.watch(state)
    try:
        out = _core.run(cfg._inputs, "" if folder is None else os.fspath(folder), threads,
                        console, state)
    finally:
        if bar:
            bar.close(state)
    _raise_for(out)
    return Result(out)


def _plan(grid):
    """The points of a sweep in sweep order, named as kvt-sweep names them:
    [(name, {name: value text})]; sweeping nan without nlan sets nlan to the point's nan."""
    names = list(grid)
    values = [[str(_int_text(n, v)) for v in grid[n]] for n in names]
    for n, vs in zip(names, values):
        if not vs:
            raise ValueError(f"no values for {n}")
        if len(set(vs)) < len(vs):
            raise ValueError(f"{n} has a value twice")
    combos = list(itertools.product(*values))
    width = max(3, len(str(len(combos))))
    points = []
    for number, combo in enumerate(combos, 1):
        settings = dict(zip(names, combo))
        if "nan" in settings and "nlan" not in settings:
            settings["nlan"] = settings["nan"]
        label = "-".join(f"{n}{v}" for n, v in zip(names, combo))
        points.append((f"{number:0{width}d}-{label}", settings))
    return names, points


def _merge(names, points, results):
    """(header, text rows) of the points' results as kvt-sweep merge writes them."""
    header = ["point"] + [f"set_{n}" for n in names] + kvtio.MERGED_COLUMNS + [kvtio.MISSING]
    rows = []
    for name, settings in points:
        for r in results[name]:
            why = kvtio.no_rate(r)
            if why is not None:
                raise RunError(1, f"{name}: no rate at nan={r['nan']}: {why}")
            lo, hi = kvtio.clopper_pearson(int(r["errors"]), int(r["decided"]))
            r = dict(r, p_lo=f"{lo:.6e}", p_hi=f"{hi:.6e}")
            rows.append([name] + [settings[n] for n in names] +
                        [r[k] for k in kvtio.MERGED_COLUMNS] + ["0"])
    return header, rows


def _text(name, value, formats):
    """A typed field as kvt5151 and kvt-sweep write it."""
    if isinstance(value, (list, tuple)) or (hasattr(value, "ndim") and value.ndim == 1):
        return " ".join(str(int(v)) for v in value)
    if isinstance(value, str):
        return value
    if hasattr(value, "item"):  # a NumPy scalar
        value = value.item()
    if isinstance(value, float):
        return formats.get(name, "%.6e") % value
    return str(value)


def _formats():
    f = {c.name: c.format for c in kvtio.results_columns() if c.type == "real"}
    f.update({"p_lo": "%.6e", "p_hi": "%.6e"})
    return f


def _text_records(table):
    formats = _formats()
    return [{k: _text(k, v, formats) for k, v in r.items()} for r in _records(table)]


def _header_of(table):
    if isinstance(table, Result):
        return list(table.columns)
    if hasattr(table, "columns") and not isinstance(table, list):
        return list(table.columns)
    if hasattr(table, "dtype") and table.dtype.names:
        return list(table.dtype.names)
    rows = list(table)
    return list(rows[0]) if rows else []


def write_table(table, path):
    """Writes a table of sweep, pool or read_table as CSV, exactly as kvt-sweep merge writes
    the same numbers."""
    header = _header_of(table)
    with open(os.fspath(path), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for r in _text_records(table):
            w.writerow([r[h] for h in header])


def pool(table, name="kst"):
    """The table of a sweep with its replicates added up: points that differ only in name
    (the seed kst) become one, their counts summed at every rate (each point's last row at
    the rate) with the exact interval of the sum, as kvt-sweep merge pools the seeds of an
    --until-errors sweep. The pooled values stand in the column name ("1 2"), their count
    in seeds."""
    header = _header_of(table)
    key = f"set_{name}"
    if key not in header:
        raise ValueError(f"pool {name!r}: the table has no column {key}: it does not vary {name}")
    kept = [h for h in header if h.startswith("set_") and h != key]
    columns = [name if c == "kst" else c for c in kvtio.POOLED_COLUMNS]
    out_header = ["point"] + kept + columns + [kvtio.MISSING]
    groups = {}
    for r in _text_records(table):
        if r.get(kvtio.MISSING) == "1":
            raise ValueError(f"point {r['point']} has no results: nothing to pool it with")
        g = groups.setdefault(tuple(r[k] for k in kept), {})
        g.setdefault(r[key], {})[int(r["nan"])] = r  # a point's last row at each rate
    rows = []
    for values, replicates in groups.items():
        label = "-".join(f"{k[4:]}{v}" for k, v in zip(kept, values))
        by_nan = {}
        for value, last in replicates.items():
            for nan, r in last.items():
                by_nan.setdefault(nan, []).append((value, r))
        for nan in sorted(by_nan, reverse=True):
            seeds = by_nan[nan]
            if len({r["itert"] for _, r in seeds}) > 1:
                raise ValueError(f"{label}: its replicates end nan={nan} at other iterts: "
                                 f"counts of other iterations do not add up")
            pooled = kvtio.pooled_row([r for _, r in seeds])
            pooled["seeds"] = str(len(seeds))
            pooled[name] = " ".join(v for v, _ in seeds)
            rows.append([label] + list(values) + [pooled[c] for c in columns] + ["0"])
    return _as_table(out_header, _typed_rows(out_header, rows, name))


_pool = pool  # for sweep, whose argument of the same name hides it


def sweep(cfg, grid, jobs=2, pool=None, threads=None, folder=None, backend="threads",
          progress=True, kvt_sweep=None, binary=None, sbatch=()):
    """Runs every combination of grid's values ({name: values}, the first varying slowest)
    and returns one table, the table kvt-sweep merge writes for the same points.

    jobs: points run at once, each on its own Python thread with threads (default: the cores
    over jobs) of its own. pool: a swept name (kst) whose replicates are added up, with the
    interval of the sum, as kvt-sweep merge pools seeds. folder: each point also writes its
    reports to folder/points/NAME (threads), or the sweep folder (slurm).
    backend="slurm": the points go to a Slurm cluster through tools/kvt-sweep (kvt_sweep: its
    path, else $KVT_SWEEP or kvt-sweep on PATH; binary: the simulator the nodes run, else the
    one kvt-sweep finds; sbatch: its --sbatch arguments), and the table comes when all are
    done.
    """
    names, points = _plan(grid)
    if backend == "slurm":
        results = _sweep_slurm(cfg, grid, folder, kvt_sweep, binary, sbatch, points)
    elif backend == "threads":
        results = _sweep_threads(cfg, points, jobs, threads, folder, progress)
    else:
        raise ValueError(f"backend={backend!r}: \"threads\" or \"slurm\"")
    header, rows = _merge(names, points, results)
    table = _as_table(header, _typed_rows(header, rows))
    return table if pool is None else _pool(table, pool)


def _sweep_threads(cfg, points, jobs, threads, folder, progress):
    jobs = max(1, int(jobs))
    per_run = int(threads) if threads is not None else max(1, _cores() // jobs)
    configs = [(name, cfg.replace({k: int(v) for k, v in s.items()})) for name, s in points]
    bar = Progress(len(configs), "points") if progress else None
    stop = threading.Event()

    def one(name, c):
        if stop.is_set():
            return name, None
        where = None
        if folder is not None:
            where = os.path.join(os.fspath(folder), "points", name)
            os.makedirs(where, exist_ok=True)
            c.write(where, force=True)
        r = run(c, folder=where, threads=per_run, progress=False)
        if bar:
            bar.point_done()
        return name, r

    results = {}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool_:
            futures = [pool_.submit(one, name, c) for name, c in configs]
            try:
                for f in futures:
                    name, r = f.result()
                    results[name] = r._text_rows
            except BaseException:
                stop.set()  # the points not started stay so; the running ones end their run
                raise
    finally:
        if bar:
            bar.close()
    return results


def _sweep_slurm(cfg, grid, folder, kvt_sweep, binary, sbatch, points):
    if folder is None:
        raise ValueError("backend=\"slurm\" needs a folder the cluster's nodes see")
    tool = kvt_sweep or os.environ.get("KVT_SWEEP") or shutil.which("kvt-sweep")
    if not tool:
        raise FileNotFoundError("no kvt-sweep: name it with kvt_sweep= or $KVT_SWEEP")
    folder = os.path.abspath(os.fspath(folder))
    base = os.path.join(folder, "base")
    cfg.write(base, force=True)
    sweep_file = os.path.join(folder, "points.sweep")
    with open(sweep_file, "w", encoding="utf-8") as f:
        for n, vs in grid.items():
            f.write(f"{n} = {' '.join(str(_int_text(n, v)) for v in vs)}\n")
    out = os.path.join(folder, "sweep")
    cmd = [tool, "run", base, sweep_file, out, "--slurm", "--wait"]
    if binary is not None:
        cmd += ["--binary", os.fspath(binary)]
    for a in sbatch:
        cmd += ["--sbatch", a]
    done = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if done.returncode != 0:
        raise RunError(done.returncode, (done.stderr or done.stdout).strip())
    results = {}
    for name, _ in points:
        results[name] = kvtio.read_results(os.path.join(out, "points", name))
    return results


def plot(table, ax=None, *, pool=None, x="nan", confidence=0.95, capacity=False, title=None,
         xlim=None, ylim=None, size=(6.4, 4.4)):
    """The figure kvt-plot draws, of a table of sweep (or a Result, its table() or a
    read_table()): one curve per group of points alike in all but their rate, with the exact
    interval at confidence as error bars; pool adds up the counts of points that differ only
    in that name first. Draws into ax when given; returns the matplotlib Figure."""
    rows = _rows_of(table)
    if not rows:
        raise ValueError("no results row in the table: nothing to plot")
    rows = plotting.last_per_point(rows)
    if pool:
        if not any(pool in r.params for r in rows):
            raise ValueError(f"pool={pool!r}: the table does not vary {pool}")
        rows = plotting.pool(rows, pool)
    curves = plotting.curves_of(rows)
    plotting.label_curves(curves)
    for c in curves:
        c.points = plotting.points_of(c, confidence, x, warn=_warn)
    return plotting.plot(curves, ax, x=x, confidence=confidence, capacity=capacity,
                         pooled_over=pool, xlim=xlim, ylim=ylim, title=title, size=size)


def _warn(text):
    import warnings
    warnings.warn(text, stacklevel=3)


def _records(table):
    if isinstance(table, Result):
        return table.rows
    if hasattr(table, "to_dict"):  # a DataFrame
        return table.to_dict("records")
    if hasattr(table, "dtype") and table.dtype.names:
        return [dict(zip(table.dtype.names, row.tolist() if hasattr(row, "tolist") else row))
                for row in table]
    return list(table)


def _rows_of(table):
    out = []
    for r in _records(table):
        if r.get(kvtio.MISSING) == 1:
            continue
        params = {k[4:]: str(v) for k, v in r.items()
                  if k.startswith("set_") and k[4:] not in ("nan", "nlan", "ndlan")}
        params.setdefault("itert", str(r["itert"]))
        by_it = r.get("errors_by_iteration")
        if isinstance(by_it, str):
            by_it = [int(v) for v in by_it.split()]
        p_inf = r.get("p_inf")
        out.append(plotting.Row(r.get("point", ""), params, int(r["nan"]), int(r["errors"]),
                                int(r["decided"]), int(r["sent"]),
                                None if p_inf in (None, "") else float(p_inf),
                                None if by_it is None else list(by_it)))
    return out
