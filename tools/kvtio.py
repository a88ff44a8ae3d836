"""What kvt-sweep and kvt-plot share: kvt5151's results.csv, the interval of a rate, and the
words for a package the interpreter lacks.

The input files are written by the simulator alone (kvt5151 --set ... --write). Of the
parameter file only the few items a results row must agree with are read here (read_settings),
from a file the simulator has already accepted.
"""

import os
import re
import shutil
import struct
import subprocess
import sys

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
NK = 4  # information symbols a block: the simulator is built for rate 4/8 only


class ResultsError(Exception):
    pass


def read_results(path, partial=False):
    """The rows of a results.csv (a file or the folder holding it) as dicts of text.

    Anything the simulator cannot have written is refused with ResultsError naming the file
    and line: a missing or unreadable file, binary bytes, a wrong header, a row cut short
    (also a last row without its line end), a row written twice, a row whose counts do not
    agree with each other (check_counts). With partial, a last row cut short by a run still
    writing it is left out instead, so a running point can be looked at.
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
        # itert 0 decides with no iteration at all: its list is empty.
        by_iteration = row["errors_by_iteration"].split(" ")
        if by_iteration == [""]:
            by_iteration = []
        if not (all(INT.fullmatch(row[k]) for k in INT_COLUMNS) and
                all(FLOAT.fullmatch(row[k]) for k in FLOAT_COLUMNS) and
                all(INT.fullmatch(x) for x in by_iteration)):
            raise ResultsError(f"{path}:{no}: a count or time that is not a number")
        if len(by_iteration) != int(row["itert"]):
            raise ResultsError(f"{path}:{no}: {len(by_iteration)} counts in "
                               f"errors_by_iteration, itert={row['itert']} expected")
        why = check_counts(row, [int(x) for x in by_iteration])
        if why:
            raise ResultsError(f"{path}:{no}: {why}")
        rows.append(row)
    return rows


def as_float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def p_dec_text(errors, decided):
    """p_dec as the simulator prints it: a float quotient (0 without a symbol decided), %.6e.

    The quotient of two floats taken in double and then rounded to float is the float
    quotient itself: a double holds more than twice a float's digits.
    """
    if decided <= 0:
        return f"{0.0:.6e}"
    return f"{as_float32(as_float32(errors) / as_float32(decided)):.6e}"


def check_counts(row, by_iteration):
    """Why a row's counts cannot come from one try of the simulator, or None.

    A try sends whole blocks of NK information symbols; those before the last iteration's
    decoder place are not decided, again whole blocks (with fewer blocks than that place the
    count of the decided ones falls below 0, and no error is counted). The errors are those
    the last iteration left among the decided symbols (with itert 0, the erased check symbols
    of every block sent), and p_dec is their quotient as printed.
    """
    sent, decided, errors = (int(row[k]) for k in ("sent", "decided", "errors"))
    for name, value in (("sent", sent), ("errors", errors)):
        if value < 0:
            return f"{name}={value}, a count below 0"
    if any(x < 0 for x in by_iteration):
        return f"errors_by_iteration \"{row['errors_by_iteration']}\" holds a count below 0"
    if not 0 <= int(row["nan"]) <= 1000:
        return f"nan={row['nan']} is no rate in thousandths (0..1000)"
    if not 0.0 <= float(row["p_inf"]) <= 1.0:
        return f"p_inf={row['p_inf']} is no rate (0..1)"
    if sent % NK or decided % NK:
        which = "sent" if sent % NK else "decided"
        return (f"{which}={row[which]} is no whole number of blocks ({NK} information symbols "
                f"a block)")
    if decided > sent:
        return f"decided={decided} is more than the {sent} symbols sent"
    if by_iteration and errors > max(decided, 0):
        return f"{errors} errors of {decided} symbols decided"
    if errors > sent:
        return f"{errors} errors of {sent} symbols sent"
    if by_iteration and errors != by_iteration[-1]:
        return (f"errors={errors} is not the errors after the last iteration, "
                f"{by_iteration[-1]} in errors_by_iteration")
    want = p_dec_text(errors, decided)
    if row["p_dec"] != want:
        return (f"p_dec={row['p_dec']} is not errors/decided = {errors}/{decided}, which the "
                f"simulator writes {want}")
    return None


def no_rate(row):
    """Why a row, as the simulator writes it, gives no decoded error rate with an interval, or
    None."""
    sent, decided, errors = (int(row[k]) for k in ("sent", "decided", "errors"))
    if decided < 0:
        return (f"decided={decided}: no symbol reached the last iteration's decoder place "
                f"(fewer blocks a try than that place)")
    if errors > decided:
        return (f"{errors} errors of {decided} symbols decided (with itert=0 the errors are "
                f"the erased check symbols of all {sent} sent)")
    return None


# The items of the parameter file that decide which rows a run writes.
SETTINGS = ("kst", "kst1", "ndkdd", "dindp", "totsee", "vbdp", "minmpd", "vartotssc", "longv",
            "itert", "nan", "nlan", "ndlan")
# An item's label and whole value; a label may carry a note in brackets, wcp(if=0-curprint)=0.
ITEM = re.compile(r"([A-Za-z][A-Za-z0-9_]*)(?:\([^)\n]*\))?=([-+]?[0-9]+)(?![0-9.eE])")
BLANKS = " \t\n\r\v\f"


def read_settings(folder):
    """{name: value} of SETTINGS in the folder's parameter file, as the simulator reads them:
    nlan at its first place, ndlan at its second (the one in force). ResultsError when the
    file cannot be read or lacks one of them."""
    path = os.path.join(folder, PARAM_FILE)
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError as e:
        raise ResultsError(f"{path}: {e.strerror}") from None
    head = re.match(r"[" + BLANKS + r"]*code=[-+]?[0-9]+", text)
    if head:
        # The free comment line after the code: up to 79 characters, anything in them.
        at = len(text) - len(text[head.end():].lstrip(BLANKS))
        end = text.find("\n", at, at + 79)
        text = text[end + 1 if end >= 0 else at + 79:]
    text = text.split("decp=", 1)[0]
    found = {}
    for m in ITEM.finditer(text):
        name, value = m.group(1), int(m.group(2))
        if name in SETTINGS and (name != "nlan" or name not in found):
            found[name] = value
    lacking = [n for n in SETTINGS if n not in found]
    if lacking:
        raise ResultsError(f"{path}: no {', '.join(n + '=' for n in lacking)} in it; the rows "
                           f"cannot be checked against the run's settings")
    return found


def wrap32(x):
    return (x + 2**31) % 2**32 - 2**31


def rates_of(s):
    """The channel rates a run of settings s simulates, in the order it does."""
    if (s["dindp"] > 0 and s["longv"] > 0) or s["ndlan"] < 1:
        return [s["nan"]]  # random variants all run at the first rate
    rates = [s["nan"]]
    while rates[-1] - s["ndlan"] >= s["nlan"]:
        rates.append(rates[-1] - s["ndlan"])
    return rates


def itert_range(s):
    """(lowest, highest) itert a results row of a run of settings s can carry."""
    if s["dindp"] == 1 and s["vbdp"] == 2:
        return 1, s["itert"]  # one search per itert, 1 .. itert
    if s["dindp"] > 0 and ((s["totsee"] == 1 and s["vbdp"] == 1) or s["longv"] > 0):
        # itert walks up from minmpd; a row is due at its top, or where a key stopped it
        return min(s["minmpd"], s["itert"]), s["itert"]
    return s["itert"], s["itert"]


def check_settings(rows, s):
    """(index of the row, why) for the first row a run of settings s cannot have written, or
    None.

    The rates fall from nan to nlan by ndlan (one rate with random variants); kst is the
    file's; itert as itert_range says; kst1 steps by vartotssc at every try, so the row of
    the i-th pass of a plain simulation (one try a pass) holds kst1 + i * vartotssc, and in a
    search every row comes at least one try after the one before; a try sends at most ndkdd
    blocks.
    """
    rates = rates_of(s)
    lo, hi = itert_range(s)
    step = s["vartotssc"] % 2**32
    # With an odd step every kst1 is a distinct count of tries (modulo 2^32); an even one
    # tells the count only modulo 2^(32 - its trailing zero bits), too little to order rows.
    odd = step % 2 == 1
    inverse = pow(step, -1, 2**32) if odd else None
    before = 0
    for i, r in enumerate(rows):
        nan, itert, kst, kst1 = (int(r[k]) for k in ("nan", "itert", "kst", "kst1"))
        if nan not in rates:
            if len(rates) == 1:
                where = f"runs nan={rates[0]} only"
            else:
                where = f"runs nan={rates[0]} down to {rates[-1]} by {s['ndlan']}"
            return i, f"nan={nan}, but its {PARAM_FILE} {where}"
        if i and nan > int(rows[i - 1]["nan"]):
            return i, f"nan={nan} after nan={rows[i - 1]['nan']}: a run's rates only fall"
        if kst != s["kst"]:
            return i, f"kst={kst}, but its {PARAM_FILE} has kst={s['kst']}"
        if not lo <= itert <= hi:
            runs = f"itert={hi}" if lo == hi else f"itert {lo}..{hi}"
            return i, f"itert={itert}, but its {PARAM_FILE} runs {runs}"
        if int(r["sent"]) > NK * s["ndkdd"]:
            return i, (f"sent={r['sent']}, more than the {NK * s['ndkdd']} symbols of the "
                       f"ndkdd={s['ndkdd']} blocks of a try in its {PARAM_FILE}")
        seeds = f"kst1={s['kst1']} stepped by vartotssc={s['vartotssc']} at every try"
        if s["dindp"] <= 0:
            want = wrap32(s["kst1"] + (i + 1) * s["vartotssc"])
            if kst1 != want:
                return i, (f"kst1={kst1}, but pass {i + 1} of its {PARAM_FILE} ({seeds}, one "
                           f"try a pass) has kst1={want}")
        elif step == 0 and kst1 != s["kst1"]:
            return i, f"kst1={kst1}, but its {PARAM_FILE} has {seeds}"
        elif odd:
            tries = (kst1 - s["kst1"]) * inverse % 2**32
            if tries <= before:
                return i, (f"kst1={kst1} is not {seeds} after more tries than the row "
                           f"before it")
            before = tries
        elif step and (kst1 - s["kst1"]) % (step & -step):
            return i, f"kst1={kst1} cannot be {seeds}"
    return None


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


def own_interpreter(tool):
    """The interpreter the tool's #! line names, or None."""
    try:
        with open(os.path.realpath(tool), "rb") as f:
            first = f.readline().decode("utf-8", "replace")
    except OSError:
        return None
    words = first[2:].split() if first.startswith("#!") else []
    if words[:1] == ["/usr/bin/env"] and len(words) > 1:
        return shutil.which(words[1])
    return words[0] if words else None


def lacking(what, module, package, tool):
    """The message for a tool that cannot import module (from Debian's package).

    Started as `python3 TOOL`, the tool runs under whatever python3 comes first in PATH (a
    pyenv or a virtual environment, say), not under the one its #! line names, which is the
    one Debian's packages install into: the message names the interpreter that lacks the
    module and says whether the tool run as it is would have it.
    """
    here = sys.executable or "this python"
    name = module.split(".")[0]
    own = own_interpreter(tool)
    has = False
    if own is not None:
        try:
            has = subprocess.run([own, "-c", f"import {module}"], stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 timeout=120).returncode == 0
        except (OSError, subprocess.TimeoutExpired):
            pass
    if own is None or (not has and os.path.abspath(here) == own):
        return f"{what} Debian's {package}, which {here} lacks: tools/setup installs it"
    whose = "Debian's " if own.startswith("/usr/bin/") else ""
    lacks = f"{what} {name}, which {here} (the python this was started with) lacks; "
    if has:
        return lacks + f"{tool} run as it is uses {whose}{own} (its #! line), which has it"
    return (lacks + f"so does {own}, which {tool} run as it is uses (its #! line): Debian's "
            f"{package} installs it there (tools/setup)")
