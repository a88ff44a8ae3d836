"""Reading and editing kvt5151's input files and reading its result lines.

Shared by kvt-sweep and kvt-plot. The input files are positional: every item is a literal
label followed by a number, read with formatted input in a fixed order. The matcher below
walks a file with the same formats and the same rules as the simulator, so it finds the
number of every item exactly where the simulator would read it, and an edit replaces only
that number's characters.
"""

import math
import os
import re

PARAM_FILE = "KVT5151d.c"
CONTROL_FILE = "KVT5151pd.c"
WIDE_FILE = "threshold.c"
REPORT_FILE = "KVT5151t.c"
GRAFT_FILE = "graft.c"
NK = 4  # information branches; fixed whatever the file says

COMMENT = object()  # the free line after the code value

# (name, format) in file order. A name of None marks a label without a parameter.
PARAM_ITEMS = [
    ("code", "  code=%ld "), (COMMENT, None),
    ("kst", "  kst=%ld "), ("kst1", "  kst1=%ld "), ("arate", "  arate=%f "),
    ("erts", "  erts=%ld "), ("nporpls", "  nporpls=%d "), ("n2winf", "  n2winf=%d "),
    ("kwmay", "  kwmay=%d "), ("nwvalue", "  nwvalue=%d "), ("fprk", " fprk=%d "),
    ("nmccd", " nmccd=%d "), ("wvar2", "  wvar2=%ld "), ("infind", " infind=%d "),
    ("nabc", " nabc=%d "), ("nopt", " nopt=%d "), ("vardist", " vardist=%d "),
    ("ndkdd", " ndkdd=%ld "), ("errlim", " errlim=%ld "), ("ndlt", " ndlt=%d "),
    ("sprt", " sprt=%d "), ("dindp", " dindp=%d "), ("rcminuse", " rcminuse=%d "),
    ("nvshir", " nvshir=%d "), ("nvdlta", " nvdlta=%d "), ("totsee", " totsee=%d "),
    ("vbdp", "   vbdp=%d "), ("minmpd", "  minmpd=%d "), ("shirdiap", "  shirdiap=%d "),
    ("vartotssc", "  vartotssc=%d "), ("longv", "  longv=%d "), ("amplch", "  amplch=%d "),
    ("jcheck", "  jcheck=%d "), ("mincheck", "  mincheck=%d "), ("addJw", "  addJw=%d "),
    ("itert", "itert=%d "), ("strp", "strp=%d "), ("bnd1", "bnd1=%d "),
    ("wcp", " wcp(if=0-curprint)=%d "), ("rkk", " rkk=%d "),
    ("nptc", " nptc(if=1 - form tests)=%d "), ("nk nr", " nk=%d nr=%d "),
    ("nan", " nan=%d "), ("nlan", " nlan=%d "), ("ndlan", " ndlan=%d "),
    # The pair is written twice; the second step is the one in force, so edits go to both.
    ("nlan", " nlan=%d "), ("ndlan", " ndlan=%d "),
    ("dindc", " dindc=%d "), ("mbmod", " mbmod=%d "), ("md2l", " md2l=%d "),
    ("decp", "  decp= " + "%d " * 100),
]
CONTROL_ITEMS = [("nstep", " nstep=%d "), ("inmst", " inmst=%d ")]

# Parameters a sweep may set, with the file that holds them.
FIXED = {"nk", "nr"}  # overridden to 4 by the simulator: an edit would change nothing
EDITABLE = {}
for _n, _f in PARAM_ITEMS:
    if isinstance(_n, str) and _n not in ("nk nr", "decp"):
        EDITABLE[_n] = PARAM_FILE
for _n, _f in CONTROL_ITEMS:
    EDITABLE[_n] = CONTROL_FILE
FLOAT_PARAMS = {"arate"}

_WS = " \t\n\v\f\r"
_INT = re.compile(r"[+-]?[0-9]+")
_FLOAT = re.compile(r"[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?"
                    r"|[+-]?(?:inf(?:inity)?|nan)", re.IGNORECASE)


class InputError(Exception):
    pass


def _scan(text, pos, fmt):
    """Matches one format at pos like formatted input does.

    Returns (new pos, [(start, end) of each number], status) with status None when the
    whole format matched, "label" when a literal character differed (the characters before
    it stay consumed, the reading goes on) and "number" when a conversion found no number
    (the reading stops there).
    """
    n = len(text)
    spans = []
    i = 0
    while i < len(fmt):
        c = fmt[i]
        if c in _WS:
            while pos < n and text[pos] in _WS:
                pos += 1
            i += 1
        elif c == "%":
            j = i + 1
            if fmt[j] == "l":
                j += 1
            conv = fmt[j]
            i = j + 1
            while pos < n and text[pos] in _WS:
                pos += 1
            m = (_FLOAT if conv == "f" else _INT).match(text, pos)
            if not m:
                return pos, spans, "number"
            spans.append((m.start(), m.end()))
            pos = m.end()
        else:
            if pos < n and text[pos] == c:
                pos += 1
                i += 1
            else:
                return pos, spans, "label"
    return pos, spans, None


def locate(text, items):
    """Walks the items in order; returns {name: [(start, end), ...]} and the comment span.

    A name that appears twice (nlan, ndlan) collects the spans of both places.
    """
    found = {}
    comment = None
    pos = 0
    for name, fmt in items:
        if name is COMMENT:
            # The free line: at most 79 characters, the line end included when it fits.
            end = text.find("\n", pos)
            end = len(text) if end < 0 else end + 1
            end = min(end, pos + 79)
            comment = (pos, end)
            pos = end
            continue
        pos, spans, status = _scan(text, pos, fmt)
        if name in ("nk nr", "decp"):
            found[name] = spans
        elif spans:
            found.setdefault(name, []).extend(spans)
        if status == "number":
            break
    return found, comment


def _read(path):
    with open(path, "r", encoding="latin-1", newline="") as f:
        return f.read()


def _write(path, text):
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write(text)


def _items_of(fname):
    return PARAM_ITEMS if fname == PARAM_FILE else CONTROL_ITEMS


def check_value(name, value):
    """The value as it will be written, or InputError."""
    if name in FIXED:
        raise InputError(f"{name} cannot be swept: the code rate is fixed at 4/8")
    if name not in EDITABLE:
        raise InputError(f"unknown parameter \"{name}\"; a sweep sets the labelled items of "
                         f"{PARAM_FILE} (kst, nan, itert, ndkdd, arate, ...) and nstep, inmst")
    if name in FLOAT_PARAMS:
        if not _FLOAT.fullmatch(value):
            raise InputError(f"{name} = {value}: not a number")
        return value
    if not _INT.fullmatch(value):
        raise InputError(f"{name} = {value}: not an integer")
    v = int(value)
    if not -2**31 <= v < 2**31:
        raise InputError(f"{name} = {value}: outside the 32-bit range")
    return str(v)


def edit_folder(folder, settings):
    """Writes settings {name: value text} into the input files of folder.

    Only the characters of each number change; every place of a parameter written twice
    is edited. Raises InputError when a parameter is not where the simulator reads it.
    """
    by_file = {}
    for name, value in settings.items():
        by_file.setdefault(EDITABLE[name], []).append((name, value))
    for fname, pairs in by_file.items():
        path = os.path.join(folder, fname)
        text = _read(path)
        found, _ = locate(text, _items_of(fname))
        edits = []
        for name, value in pairs:
            spans = found.get(name)
            if not spans:
                raise InputError(f"{fname}: \"{name}\" is not where it is read; "
                                 f"the base file does not carry it in its place")
            edits += [(s, e, value) for s, e in spans]
        for s, e, value in sorted(edits, reverse=True):
            text = text[:s] + value + text[e:]
        _write(path, text)


def read_values(folder, fname=PARAM_FILE):
    """The values of the file's items as written: {name: [text, ...]}, plus the comment."""
    text = _read(os.path.join(folder, fname))
    found, comment = locate(text, _items_of(fname))
    vals = {k: [text[s:e] for s, e in v] for k, v in found.items()}
    com = None
    if comment is not None:
        com = text[comment[0]:comment[1]].rstrip("\r\n").strip()
    return vals, com


def comment_of(folder):
    """The input comment line of a run folder, or None without a readable parameter file."""
    try:
        return read_values(folder)[1] or None
    except OSError:
        return None


# One results line of graft.c:
#   "\n new!!->  %d %7.3e %ld %ld %ld  wdist=%ld  itert=%d"
GRAFT_LINE = re.compile(r"new!!->\s+(-?\d+)\s+(\S+)\s+(-?\d+)\s+(-?\d+)\s+(-?\d+)"
                        r"\s+wdist=(-?\d+)\s+itert=(-?\d+)")
GRAFT_FIELDS = ["nan", "p_dec", "symbols", "err_prev", "err_last", "wdist", "itert"]


def graft_rows(folder):
    """The new!!-> lines of folder/graft.c as dicts of text fields, in file order."""
    rows = []
    with open(os.path.join(folder, GRAFT_FILE), "r", encoding="latin-1") as f:
        for line in f:
            m = GRAFT_LINE.search(line)
            if m:
                rows.append(dict(zip(GRAFT_FIELDS, m.groups())))
    return rows


def decp_of(folder):
    """The decoder places in force: the list the report shows at a search start (after the
    run bounded its gaps), else the list of the parameter file, else None."""
    try:
        rep = _read(os.path.join(folder, REPORT_FILE))
        at = rep.find("new decp=")
        if at >= 0:
            nums = re.findall(r"-?\d+", rep[at + len("new decp="):])[:100]
            if len(nums) == 100:
                return [int(x) for x in nums]
    except OSError:
        pass
    try:
        vals, _ = read_values(folder)
        spans = vals.get("decp") or []
        if len(spans) == 100:
            return [int(x) for x in spans]
    except OSError:
        pass
    return None


def decided(symbols, itert, decp):
    """Information symbols that reached the last decoding row: the denominator of p_dec.

    Without the decoder places the symbols sent stand in; they overcount by the symbols
    still inside the decoding delay, so a bound built on them comes out a little low.
    """
    if decp is None or not 1 <= itert <= len(decp):
        return symbols
    return symbols - NK * decp[itert - 1]


def upper_bound(n, confidence):
    """Upper confidence bound of a rate with no event seen in n trials (3/n at 95 %)."""
    if n <= 0:
        return math.nan
    return -math.log(1.0 - confidence) / n
