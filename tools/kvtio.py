"""What kvt-sweep and kvt-plot share: kvt5151's results.csv and the interval of a rate.

The input files are read and written by the simulator alone (kvt5151 --set ... --write), so
nothing here knows their layout.
"""

import os
import re

PARAM_FILE = "KVT5151d.c"
CONTROL_FILE = "KVT5151pd.c"
WIDE_FILE = "threshold.c"
RESULTS_FILE = "results.csv"

RESULTS_COLUMNS = ["nan", "p_inf", "sent", "decided", "errors", "p_dec", "wdist", "itert",
                   "kst", "kst1", "seconds", "errors_by_iteration"]
INT_COLUMNS = {"nan", "sent", "decided", "errors", "wdist", "itert", "kst", "kst1"}
FLOAT_COLUMNS = {"p_inf", "p_dec", "seconds"}
# As printf writes them: no blanks or digit separators that Python's int() would let pass.
INT = re.compile(r"-?[0-9]+")
FLOAT = re.compile(r"-?(?:[0-9]+(?:\.[0-9]*)?(?:e[-+]?[0-9]+)?|nan|inf)", re.IGNORECASE)


class ResultsError(Exception):
    pass


def read_results(path, partial=False):
    """The rows of a results.csv (a file or the folder holding it) as dicts of text.

    Anything the simulator cannot have written is refused with ResultsError naming the file
    and line: a missing or unreadable file, binary bytes, a wrong header, a row cut short
    (also a last row without its line end), a row written twice. With partial, a last row
    cut short by a run still writing it is left out instead, so a running point can be
    looked at.
    """
    if os.path.isdir(path):
        path = os.path.join(path, RESULTS_FILE)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise ResultsError(f"{path}: {e.strerror}") from None
    if b"\0" in data:
        raise ResultsError(f"{path}: binary, holds NUL bytes")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise ResultsError(f"{path}: not text (byte {e.start + 1} is no UTF-8)") from None
    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()
    elif partial:
        lines.pop()  # no line end yet: still being written
    else:
        raise ResultsError(f"{path}:{len(lines)}: cut short, the line has no end")
    if not lines:
        if partial:
            return []
        raise ResultsError(f"{path}: empty, not even a header")
    header = lines[0].split(",")
    if header != RESULTS_COLUMNS:
        raise ResultsError(f"{path}: header \"{lines[0][:200]}\" is not kvt5151's results.csv "
                           f"header \"{','.join(RESULTS_COLUMNS)}\"")
    rows = []
    seen = {}
    for no, line in enumerate(lines[1:], 2):
        # No run writes a row twice (kst1 walks on at every try): the same line again is a copy.
        if line in seen:
            raise ResultsError(f"{path}:{no}: the same row as line {seen[line]}")
        seen[line] = no
        fields = line.split(",")
        if len(fields) != len(header):
            raise ResultsError(f"{path}:{no}: {len(fields)} fields, {len(header)} expected")
        row = dict(zip(header, fields))
        by_iteration = row["errors_by_iteration"].split(" ")
        if not (all(INT.fullmatch(row[k]) for k in INT_COLUMNS) and
                all(FLOAT.fullmatch(row[k]) for k in FLOAT_COLUMNS) and
                all(INT.fullmatch(x) for x in by_iteration)):
            raise ResultsError(f"{path}:{no}: a count or time that is not a number")
        if len(by_iteration) != int(row["itert"]):
            raise ResultsError(f"{path}:{no}: {len(by_iteration)} counts in "
                               f"errors_by_iteration, itert={row['itert']} expected")
        rows.append(row)
    return rows


def clopper_pearson(errors, trials, level=0.95):
    """Exact two-sided interval (p_lo, p_hi) of a rate with errors events in trials.

    Each tail holds at most (1 - level) / 2. Without trials nothing is known: (0, 1).
    """
    if not 0 <= errors <= trials:
        raise ValueError(f"{errors} errors in {trials} trials")
    if trials == 0:
        return 0.0, 1.0
    from scipy.stats import beta  # only here: run and status work without scipy
    tail = (1.0 - level) / 2.0
    lo = 0.0 if errors == 0 else float(beta.ppf(tail, errors, trials - errors + 1))
    hi = 1.0 if errors == trials else float(beta.ppf(1.0 - tail, errors + 1, trials - errors))
    return lo, hi


def have_scipy():
    try:
        import scipy.stats  # noqa: F401  (only whether it is there)
    except ImportError:
        return False
    return True
