"""What kvt-sweep and kvt-plot share: kvt5151's results.csv and the interval of a rate.

The input files are read and written by the simulator alone (kvt5151 --set ... --write), so
nothing here knows their layout.
"""

import csv
import os

PARAM_FILE = "KVT5151d.c"
CONTROL_FILE = "KVT5151pd.c"
WIDE_FILE = "threshold.c"
RESULTS_FILE = "results.csv"

RESULTS_COLUMNS = ["nan", "p_inf", "sent", "decided", "errors", "p_dec", "wdist", "itert",
                   "kst", "kst1", "seconds", "errors_by_iteration"]
INT_COLUMNS = {"nan", "sent", "decided", "errors", "wdist", "itert", "kst", "kst1"}


class ResultsError(Exception):
    pass


def read_results(path, partial=False):
    """The rows of a results.csv (a file or the folder holding it) as dicts of text.

    With partial, a last row cut short by a run still writing it is left out instead of
    refused, so a running point can be looked at.
    """
    if os.path.isdir(path):
        path = os.path.join(path, RESULTS_FILE)
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    elif partial and lines:
        lines.pop()  # no line end yet: still being written
    if not lines:
        if partial:
            return []
        raise ResultsError(f"{path}: empty, not even a header")
    header = lines[0].split(",")
    if header != RESULTS_COLUMNS:
        raise ResultsError(f"{path}: header \"{lines[0]}\" is not kvt5151's results.csv header "
                           f"\"{','.join(RESULTS_COLUMNS)}\"")
    rows = []
    for no, fields in enumerate(csv.reader(lines[1:]), 2):
        if len(fields) != len(header):
            raise ResultsError(f"{path}:{no}: {len(fields)} fields, {len(header)} expected")
        row = dict(zip(header, fields))
        try:
            for k in INT_COLUMNS:
                int(row[k])
            float(row["seconds"])
        except ValueError:
            raise ResultsError(f"{path}:{no}: a count or time that is not a number") from None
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
