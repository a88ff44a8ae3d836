"""What kvt-sweep and kvt-plot share: kvt5151's results.csv, the interval of a rate, and the
words for a package the interpreter lacks.

The input files are written by the simulator alone (kvt5151 --set ... --write). Of the
parameter file only the few items a results row must agree with are read here (read_settings),
from a file the simulator has already accepted.

The columns of results.csv are the simulator's own table, which `kvt5151 --help columns`
prints. Its output is kept beside this file as results-columns.txt, so that the tools read
results on a machine without a build; the simulator's tests fail when the copy is out of date
(write it anew with: kvt5151 --help columns >tools/results-columns.txt).
"""

import collections
import csv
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
COLUMNS_FILE = os.path.join(os.path.dirname(os.path.realpath(__file__)), "results-columns.txt")

# As printf writes them: no blanks or digit separators that Python's int() would let pass.
INT = re.compile(r"-?[0-9]+")
FLOAT = re.compile(r"-?(?:[0-9]+(?:\.[0-9]*)?(?:e[-+]?[0-9]+)?|nan|inf)", re.IGNORECASE)
# The type words of --help columns and what a field of each type looks like.
FIELD_TYPES = {
    "integer": INT.fullmatch,
    "real": FLOAT.fullmatch,
    # blank-separated; empty when there is none (itert 0 has no iteration)
    "integers": lambda v: all(INT.fullmatch(x) for x in v.split(" ")) if v else True,
}
# The columns the tools read by name: the checks of a row (check_counts, check_settings,
# no_rate), kvt-sweep merge and kvt-plot.
NEEDED = ("nan", "p_inf", "sent", "decided", "errors", "p_dec", "wdist", "itert", "kst", "kst1",
          "errors_by_iteration")
NK = 4  # information symbols a block: the simulator is built for rate 4/8 only
# results.csv is written with plain commas: no field is ever quoted, so a quote is a character
# like any other (and fails the field's type).
CSV_DIALECT = {"delimiter": ",", "quoting": csv.QUOTE_NONE, "strict": True}

Column = collections.namedtuple("Column", "name type format meaning")


class ResultsError(Exception):
    pass


def load_columns(path=COLUMNS_FILE):
    """The columns of results.csv, in order, from the text of `kvt5151 --help columns` in path:
    after the heading line (column type format meaning), one line a column with its name, type,
    printf format and meaning. ResultsError when the file cannot be read or is not that text."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise ResultsError(f"{path}: {getattr(e, 'strerror', None) or e}; it holds the columns "
                           f"of results.csv, as kvt5151 --help columns writes them") from None
    lines = text.split("\n")
    heading = next((no for no, line in enumerate(lines)
                    if line.split() == ["column", "type", "format", "meaning"]), None)
    if heading is None:
        raise ResultsError(f"{path}: no heading line \"column type format meaning\"; not the "
                           f"text of kvt5151 --help columns")
    columns = []
    for no, line in enumerate(lines[heading + 1:], heading + 2):
        if not line.strip():
            continue
        parts = line.split(None, 3)
        if (len(parts) < 4 or not re.fullmatch(r"[a-z0-9_]+", parts[0]) or
                not parts[2].startswith("%")):
            raise ResultsError(f"{path}:{no}: \"{line[:80]}\" is not a column's name, type, "
                               f"format and meaning")
        c = Column(*parts)
        if c.type not in FIELD_TYPES:
            raise ResultsError(f"{path}:{no}: column {c.name} has the type \"{c.type}\", not "
                               f"one of {', '.join(FIELD_TYPES)}")
        if any(c.name == x.name for x in columns):
            raise ResultsError(f"{path}:{no}: column {c.name} a second time")
        columns.append(c)
    lacking = [n for n in NEEDED if n not in {c.name for c in columns}]
    if lacking:
        raise ResultsError(f"{path}: no column {', '.join(lacking)}, which the tools read")
    return columns


_columns = {}


def results_columns(path=COLUMNS_FILE):
    """load_columns(path), read once."""
    if path not in _columns:
        _columns[path] = load_columns(path)
    return _columns[path]


def column_names(path=COLUMNS_FILE):
    return [c.name for c in results_columns(path)]


def csv_fields(line):
    """The fields of one line of results.csv; ValueError for a line the csv module refuses or
    one holding a carriage return (which the csv module would drop at the line's end, though
    the simulator never writes one)."""
    if "\r" in line:
        raise ValueError("a carriage return; kvt5151 ends its lines with a line feed alone")
    try:
        return next(csv.reader([line], **CSV_DIALECT), [])
    except csv.Error as e:
        raise ValueError(str(e)) from None


def read_results(path, partial=False, columns=None):
    """The rows of a results.csv (a file or the folder holding it) as dicts of text.

    The columns are those of the simulator's table (results_columns(), or columns when
    given). Anything the simulator cannot have written is refused with ResultsError naming the
    file and line: a missing or unreadable file, binary bytes, a wrong header, a row cut short
    (also a last row without its line end), a field that is not of its column's type, a row
    written twice, a row whose counts do not agree with each other (check_counts). With
    partial, a last row cut short by a run still writing it is left out instead, so a running
    point can be looked at.
    """
    if columns is None:
        columns = results_columns()
    names = [c.name for c in columns]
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
    try:
        header = csv_fields(lines[0])
    except ValueError:
        header = None
    if header != names:
        raise ResultsError(f"{path}: header \"{lines[0][:200]}\" is not kvt5151's results.csv "
                           f"header \"{','.join(names)}\"")
    rows = []
    seen = {}
    for no, line in enumerate(lines[1:], 2):
        # No run writes a row twice (kst1 walks on at every try): the same line again is a copy.
        if line in seen:
            raise ResultsError(f"{path}:{no}: the same row as line {seen[line]}")
        seen[line] = no
        try:
            fields = csv_fields(line)
        except ValueError as e:
            raise ResultsError(f"{path}:{no}: not a row of comma-separated fields ({e})") from None
        if len(fields) != len(header):
            raise ResultsError(f"{path}:{no}: {len(fields)} fields, {len(header)} expected")
        row = dict(zip(header, fields))
        for c in columns:
            if not FIELD_TYPES[c.type](row[c.name]):
                raise ResultsError(f"{path}:{no}: {c.name} \"{row[c.name][:40]}\" is not a "
                                   f"number as kvt5151 writes it ({c.type}, {c.format})")
        # itert 0 decides with no iteration at all: its list is empty.
        by_iteration = row["errors_by_iteration"].split(" ") if row["errors_by_iteration"] else []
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


# The tables of kvt-sweep merge (and of kvt5151.sweep): after the point's name and its swept
# values (set_NAME), these columns of every results row, with the interval of p_dec...
MERGED_COLUMNS = ["nan", "p_inf", "sent", "decided", "errors", "p_dec", "p_lo", "p_hi", "wdist",
                  "itert", "kst", "kst1", "errors_by_iteration"]
# ... or, replicates pooled, these (seeds: how many; kst: which), and last:
POOLED_COLUMNS = ["seeds", "nan", "p_inf", "sent", "decided", "errors", "p_dec", "p_lo", "p_hi",
                  "itert", "kst", "errors_by_iteration"]
MISSING = "missing"  # 1 on the row standing for a point without results


def pooled_row(rows):
    """One rate's rows of several replicates (seeds) as one: the counts added up, with the
    exact interval of the sum, every field as text. The rows end at one itert."""
    sent, decided, errors = (sum(int(r[k]) for r in rows) for k in ("sent", "decided", "errors"))
    by_it = [sum(col) for col in zip(*([int(x) for x in r["errors_by_iteration"].split()]
                                       for r in rows))]
    lo, hi = clopper_pearson(errors, decided)
    # the erased share of all symbols sent, as near as the seeds' printed p_inf tell it
    p_inf = sum(float(r["p_inf"]) * int(r["sent"]) for r in rows) / sent if sent else 0.0
    return {"nan": rows[0]["nan"], "p_inf": f"{p_inf:.6e}", "sent": str(sent),
            "decided": str(decided), "errors": str(errors), "p_dec": p_dec_text(errors, decided),
            "p_lo": f"{lo:.6e}", "p_hi": f"{hi:.6e}", "itert": rows[0]["itert"],
            "errors_by_iteration": " ".join(str(x) for x in by_it)}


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
