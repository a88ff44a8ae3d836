#!/usr/bin/python3
"""The workflow tools' own logic: intervals, results.csv and the rows a point's settings
allow, sweep files and ranges, point plans and their extension, how far a sweep is, pooling
and curve labels, the message for a package another interpreter lacks, tools/setup's use of
sudo, and kvt-sweep run end to end on tests/tools/fake-kvt5151 (a stand-in speaking the
simulator's interface): sweeps stopped at any moment and run again, a second sweep on the
same folder, points damaged after a complete sweep, and merges of damaged or missing results.

  test_tools.py SOURCE_ROOT

Needs Debian's python3-scipy and parallel. A missing one fails the test; with
KVT_ALLOW_SKIP=1 it skips instead (exit 77), see tests/tools/CMakeLists.txt.
"""

import contextlib
import csv
import fcntl
import importlib.machinery
import importlib.util
import io
import json
import math
import os
import pty
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
HERE = os.path.join(ROOT, "tests", "tools")
FAKE = os.path.join(HERE, "fake-kvt5151")
SWEEP = os.path.join(ROOT, "tools", "kvt-sweep")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools"))


def missing(what):
    if os.environ.get("KVT_ALLOW_SKIP") == "1":
        print(f"SKIP: {what}")
        sys.exit(77)
    print(f"FAIL: {what} (KVT_ALLOW_SKIP=1 turns this into a skip)", file=sys.stderr)
    sys.exit(1)


try:
    import scipy.stats  # noqa: F401
except ImportError:
    missing("Debian's python3-scipy is not installed")
if shutil.which("parallel") is None:
    missing("GNU parallel is not installed (Debian package parallel)")

import kvtio  # noqa: E402


def load_tool(name):
    """A tool script without .py, loaded as a module to reach its functions."""
    path = os.path.join(ROOT, "tools", name)
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"), path)
    module_spec = importlib.util.spec_from_loader(loader.name, loader)
    mod = importlib.util.module_from_spec(module_spec)
    loader.exec_module(mod)
    return mod


sweep = load_tool("kvt-sweep")
plot = load_tool("kvt-plot")

HEADER = ",".join(kvtio.column_names()) + "\n"
# The stand-in's parameter file that results_row's rows belong to: a plain simulation of
# 100 blocks a try at nan 450 to 400, with kst1 kept by a step of 0.
SETTINGS = ("nan=450\nnlan=400\nndlan=50\nkst=1\nkst1=7\nvartotssc=0\nitert=4\nndkdd=100\n"
            "dindp=0\nvbdp=1\ntotsee=0\nlongv=0\nminmpd=4\n")


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def results_row(nan=450, sent=400, decided=360, errors=5, secs=2.5, itert=4, kst=1):
    # The simulator divides in float: 5/360 is written 1.388889e-02 either way, but not
    # every quotient is.
    p_dec = float32(float32(errors) / float32(decided))
    return (f"{nan},4.5e-01,{sent},{decided},{errors},{p_dec:.6e},-1,{itert},{kst},"
            f"7,{secs},{' '.join([str(errors)] * itert)}\n")


def with_fields(row, **values):
    """A results.csv row with the named fields replaced."""
    fields = row.rstrip("\n").split(",")
    for name, value in values.items():
        fields[kvtio.column_names().index(name)] = str(value)
    return ",".join(fields) + "\n"


def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def binom_tail(k, n, p, upper):
    """P(X >= k) (upper) or P(X <= k) for X ~ Binomial(n, p), summed term by term."""
    terms = range(k, n + 1) if upper else range(0, k + 1)
    lp, lq = math.log(p) if p > 0 else -math.inf, math.log1p(-p)
    return math.fsum(math.exp(math.lgamma(n + 1) - math.lgamma(i + 1) - math.lgamma(n - i + 1)
                              + i * lp + (n - i) * lq) for i in terms)


class IntervalTest(unittest.TestCase):
    def test_known_values(self):
        # Published exact intervals (R's binom.test, and 1 - 0.025^(1/n) at the ends).
        cases = [(0, 100, 0.0, 0.036217), (5, 1000, 0.001625, 0.011629),
                 (1, 10, 0.002529, 0.445016), (100, 100, 0.963783, 1.0), (0, 0, 0.0, 1.0)]
        for k, n, lo, hi in cases:
            with self.subTest(errors=k, decided=n):
                got = kvtio.clopper_pearson(k, n)
                self.assertAlmostEqual(got[0], lo, places=6)
                self.assertAlmostEqual(got[1], hi, places=6)

    def test_each_tail_holds_its_share(self):
        # The definition, checked against binomial sums: at p_lo, k or more errors have
        # probability (1-level)/2; at p_hi, k or fewer.
        for k, n, level in [(1, 50, 0.95), (7, 200, 0.95), (30, 60, 0.9), (173, 5620, 0.95)]:
            with self.subTest(errors=k, decided=n, level=level):
                lo, hi = kvtio.clopper_pearson(k, n, level)
                tail = (1 - level) / 2
                self.assertAlmostEqual(binom_tail(k, n, lo, True), tail, places=9)
                self.assertAlmostEqual(binom_tail(k, n, hi, False), tail, places=9)
                self.assertLess(lo, k / n)
                self.assertGreater(hi, k / n)

    def test_impossible_counts(self):
        for k, n in [(-1, 10), (11, 10)]:
            with self.subTest(errors=k, decided=n), self.assertRaises(ValueError):
                kvtio.clopper_pearson(k, n)


class ResultsFileTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "results.csv")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_rows(self):
        put(self.path, HEADER + results_row(450, errors=5) + results_row(400, errors=0))
        rows = kvtio.read_results(self.dir)
        self.assertEqual([(r["nan"], r["errors"], r["decided"]) for r in rows],
                         [("450", "5", "360"), ("400", "0", "360")])
        self.assertEqual(rows[0]["errors_by_iteration"], "5 5 5 5")

    def test_rows_of_real_runs(self):
        # Rows the simulator wrote, each read as it is; the last two are whole but have no
        # rate (what merge says of them).
        cases = [
            # itert 0: no iteration, no list; p_dec a float quotient (in double 4.470985e-01)
            ("450,4.520000e-01,8000,7996,3575,4.470986e-01,0,0,1,20,0.00,", None),
            ("450,4.525000e-01,800,220,21,9.545454e-02,-1078,3,3,0,0.00,174 75 21", None),
            ("292,2.933250e-01,80000,77620,6,7.729966e-05,-69588,12,1,72,0.00,"
             "2533 70 9 8 8 7 7 7 7 6 6 6", None),
            ("400,4.012500e-01,4000,3820,873,2.285340e-01,6440,1,1,254,0.01,873", None),
            # itert 0 counts the erased check symbols of every block sent, one block here
            ("300,5.000000e-01,4,0,3,0.000000e+00,0,0,123456789,2,0.00,",
             "3 errors of 0 symbols decided"),
            # too few blocks for the last decoder place, as older builds let a run have
            ("400,3.887500e-01,800,-380,0,0.000000e+00,-1600,6,1,71,0.00,79 2 0 0 0 0",
             "decided=-380: no symbol reached the last iteration's decoder place"),
        ]
        for line, no_rate in cases:
            with self.subTest(line):
                put(self.path, HEADER + line + "\n")
                rows = kvtio.read_results(self.path)
                self.assertEqual(",".join(rows[0][k] for k in kvtio.column_names()), line)
                why = kvtio.no_rate(rows[0])
                if no_rate is None:
                    self.assertIsNone(why)
                else:
                    self.assertIn(no_rate, why)

    def test_refused(self):
        row = results_row()
        cases = [("empty", "", "empty"),
                 ("missing", None, r"results.csv: No such file"),
                 ("other header", HEADER.replace("decided", "symbols"), "is not kvt5151's"),
                 ("field missing", HEADER + "450,0.45,400,360\n", ":2: 4 fields, 12 expected"),
                 ("count no number", HEADER + row.replace(",360,", ",x,"), "not a number"),
                 ("count with a blank", HEADER + row.replace(",360,", ", 360,"), "not a number"),
                 ("count with a separator", HEADER + row.replace(",360,", ",3_60,"),
                  "not a number"),
                 ("time no number", HEADER + row.replace(",2.5,", ",2.5s,"), "not a number"),
                 ("an iteration's count cut", HEADER + row.replace(" 5\n", " \n"),
                  "not a number"),
                 ("an iteration's count missing", HEADER + row.replace(" 5\n", "\n"),
                  ":2: 3 counts in errors_by_iteration, itert=4 expected"),
                 # A last line without its end is cut short even where its fields look whole.
                 ("last line cut", HEADER + row + results_row(400)[:12], ":3: cut short"),
                 ("last count cut", HEADER + row[:-2], ":2: cut short"),
                 ("a row twice", HEADER + row + results_row(400) + row,
                  ":4: the same row as line 2"),
                 # The simulator never quotes a field nor ends a line in a carriage return,
                 # which the csv module would take away unseen.
                 ("a quoted count", HEADER + row.replace(",360,", ',"360",'), "not a number"),
                 ("a carriage return", HEADER + row.replace("\n", "\r\n"),
                  ":2: not a row of comma-separated fields \\(a carriage return"),
                 ("binary", b"\x00\x01\x02" * 50, "binary"),
                 ("not UTF-8", HEADER.encode() + b"\xc3\x28\n", "not text"),
                 # Whole rows whose counts do not agree with each other.
                 ("sent below 0", HEADER + row.replace(",400,", ",-5,"),
                  ":2: sent=-5, a count below 0"),
                 ("errors below 0", HEADER + results_row(errors=-5),
                  ":2: errors=-5, a count below 0"),
                 ("an iteration's count below 0", HEADER + row.replace(",5 5 5 5", ",5 -3 5 5"),
                  "holds a count below 0"),
                 ("sent not in whole blocks", HEADER + results_row(sent=402),
                  ":2: sent=402 is no whole number of blocks"),
                 ("decided beyond sent", HEADER + results_row(decided=404),
                  ":2: decided=404 is more than the 400 symbols sent"),
                 ("errors beyond decided", HEADER + results_row(errors=364),
                  ":2: 364 errors of 360 symbols decided"),
                 ("a digit of errors changed", HEADER + row.replace(",5,", ",6,"),
                  ":2: errors=6 is not the errors after the last iteration, 5 in"),
                 ("p_dec not errors/decided", HEADER + row.replace("1.388889e-02", "1.388890e-02"),
                  ":2: p_dec=1.388890e-02 is not errors/decided = 5/360, which the simulator "
                  "writes 1.388889e-02"),
                 ("p_inf beyond 1", HEADER + row.replace("4.5e-01", "1.5e+00"),
                  ":2: p_inf=1.5e.00 is no rate"),
                 ("nan beyond 1000", HEADER + results_row(nan=1450),
                  ":2: nan=1450 is no rate in thousandths")]
        for what, text, msg in cases:
            with self.subTest(what):
                if os.path.exists(self.path):
                    os.remove(self.path)
                if text is not None:
                    with open(self.path, "wb") as f:
                        f.write(text if isinstance(text, bytes) else text.encode())
                with self.assertRaisesRegex(kvtio.ResultsError, msg):
                    kvtio.read_results(self.path)

    def test_partial_leaves_out_the_line_being_written(self):
        for text, rows in [("", 0), (HEADER[:20], 0), (HEADER, 0),
                           (HEADER + results_row() + results_row(400)[:12], 1)]:
            with self.subTest(text=text):
                put(self.path, text)
                self.assertEqual(len(kvtio.read_results(self.path, partial=True)), rows)


class ColumnTableTest(unittest.TestCase):
    """The columns of results.csv come from the simulator's table (kvt5151 --help columns),
    kept as tools/results-columns.txt; nothing in the tools repeats them."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        with open(kvtio.COLUMNS_FILE) as f:
            self.table = f.read()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def table_file(self, text):
        path = os.path.join(self.dir, "columns.txt")
        put(path, text)
        return path

    def test_the_table_decides_header_and_field_types(self):
        # A table with one more column: the rows follow it, the header of today is refused.
        path = self.table_file(self.table + "  extra  real  %.2f  a column added later\n")
        columns = kvtio.load_columns(path)
        self.assertEqual([c.name for c in columns], kvtio.column_names() + ["extra"])
        self.assertEqual(columns[-1], ("extra", "real", "%.2f", "a column added later"))
        results = os.path.join(self.dir, "results.csv")
        row = results_row().rstrip("\n")
        put(results, HEADER.rstrip("\n") + ",extra\n" + row + ",0.25\n")
        self.assertEqual(kvtio.read_results(results, columns=columns)[0]["extra"], "0.25")
        put(results, HEADER.rstrip("\n") + ",extra\n" + row + ",x\n")
        with self.assertRaisesRegex(kvtio.ResultsError,
                                    r':2: extra "x" is not a number as kvt5151 writes it '
                                    r'\(real, %\.2f\)'):
            kvtio.read_results(results, columns=columns)
        put(results, HEADER + row + "\n")
        with self.assertRaisesRegex(kvtio.ResultsError, "is not kvt5151's results.csv header"):
            kvtio.read_results(results, columns=columns)
        # The simulator's table, read by default, is what the real runs wrote.
        with open(os.path.join(HERE, "fixtures", "run", "results.csv")) as f:
            self.assertEqual(f.readline(), HEADER)

    def test_damaged_table_refused(self):
        heading = self.table[:self.table.index("\n  nan ") + 1]
        cases = [("missing", None, "No such file"),
                 ("no heading", self.table.replace("  column ", "  name   ", 1), "no heading line"),
                 ("a line cut", re.sub(r"(\n  p_inf +real).*", r"\1", self.table),
                  "p_inf +real\" is not a column's name, type, format and meaning"),
                 ("no format", self.table.replace("%.6e    erasure", "erasure", 1),
                  "p_inf +real +erasure rate.*\" is not a column's name, type, format"),
                 ("a type unknown", self.table.replace("integer   %d      channel",
                                                       "count     %d      channel", 1),
                  "column nan has the type \"count\""),
                 ("a name twice", self.table + "  nan  integer  %d  again\n",
                  "column nan a second time"),
                 ("a column the tools read missing", heading, "no column nan, p_inf, sent")]
        for what, text, msg in cases:
            with self.subTest(what):
                path = os.path.join(self.dir, "gone") if text is None else self.table_file(text)
                with self.assertRaisesRegex(kvtio.ResultsError, msg):
                    kvtio.load_columns(path)


class PointSettingsTest(unittest.TestCase):
    """The rows a point's parameter file lets a run write: rates, seeds and itert."""

    # The settings of examples/plain-sweep, which every case changes in part.
    PLAIN = {"kst": 1, "kst1": 7, "ndkdd": 20000, "dindp": 0, "totsee": 0, "vbdp": 1,
             "minmpd": 4, "vartotssc": 13, "longv": 0, "itert": 12, "nan": 450, "nlan": 300,
             "ndlan": 50}

    @staticmethod
    def rows(*rows):
        """Results rows from (nan, itert, kst, kst1, sent) tuples."""
        return [dict(zip(("nan", "itert", "kst", "kst1", "sent"), map(str, r))) for r in rows]

    def test_read_settings(self):
        with open(os.path.join(ROOT, "examples", "first-search", "KVT5151d.c")) as f:
            text = f.read()
        lines = text.split("\n")
        # The free comment line may hold anything, items too; the second ndlan is the one in
        # force, the second nlan is never used.
        lines[1] = "nan=999 kst=5 itert=1"
        self.assertEqual(lines[43:47], ["  nlan=350", "  ndlan=50", "  nlan=350", "  ndlan=50"])
        lines[44] = "  ndlan=100"
        lines[45] = "  nlan=200"
        text = "\n".join(lines)
        d = tempfile.mkdtemp()
        try:
            put(os.path.join(d, "KVT5151d.c"), text)
            self.assertEqual(kvtio.read_settings(d), {
                "kst": 1, "kst1": 7, "ndkdd": 2000, "dindp": 1, "totsee": 0, "vbdp": 1,
                "minmpd": 4, "vartotssc": 13, "longv": 0, "itert": 6, "nan": 400, "nlan": 350,
                "ndlan": 50})
            put(os.path.join(d, "KVT5151d.c"), text.replace("vartotssc=", "vartotsc="))
            with self.assertRaisesRegex(kvtio.ResultsError, "KVT5151d.c: no vartotssc= in it"):
                kvtio.read_settings(d)
        finally:
            shutil.rmtree(d)


    def test_rows_of_real_runs_belong(self):
        # (mode, settings changed from PLAIN, rows the simulator wrote)
        cases = [
            ("plain simulation", {}, [(450, 12, 1, 20, 80000), (400, 12, 1, 33, 80000),
                                      (350, 12, 1, 46, 80000), (300, 12, 1, 59, 80000)]),
            ("plain, steps of 7 past nlan", {"nan": 320, "nlan": 250, "ndlan": 7},
             [(320, 12, 1, 20, 80000), (313, 12, 1, 33, 80000), (306, 12, 1, 46, 80000),
              (299, 12, 1, 59, 80000), (292, 12, 1, 72, 80000), (285, 12, 1, 85, 80000),
              (278, 12, 1, 98, 80000), (271, 12, 1, 111, 80000), (264, 12, 1, 124, 80000),
              (257, 12, 1, 137, 80000), (250, 12, 1, 150, 80000)]),
            ("plain, tries cut short by errlim, kst1 stepped past 2^31 - 1",
             {"kst1": 2147483640, "errlim": 3},
             [(450, 12, 1, -2147483643, 3612), (400, 12, 1, -2147483630, 7232),
              (350, 12, 1, -2147483617, 9996), (300, 12, 1, -2147483604, 43908)]),
            ("plain, itert 0", {"itert": 0, "ndkdd": 2000}, [(450, 0, 1, 20, 8000)]),
            ("first search", {"dindp": 1, "itert": 6, "nan": 400, "nlan": 350, "ndkdd": 2000},
             [(400, 6, 1, 319, 8000), (350, 6, 1, 553, 8000)]),
            ("second search, one search per itert",
             {"dindp": 1, "vbdp": 2, "itert": 4, "nlan": 350, "ndkdd": 300},
             [(450, 1, 1, 228, 1200), (450, 2, 1, 371, 1200), (450, 3, 1, 514, 1200),
              (450, 4, 1, 657, 1200), (400, 4, 1, 670, 1200)]),
            ("itert walking up from minmpd",
             {"dindp": 1, "totsee": 1, "minmpd": 2, "itert": 5, "ndkdd": 300},
             [(450, 5, 1, 839, 1200)]),
            ("random variants", {"dindp": 1, "longv": 3, "minmpd": 2, "itert": 4, "nan": 400,
                                 "nlan": 350, "ndkdd": 300}, [(400, 4, 1, 59, 1200)]),
            ("search with an even step", {"dindp": 1, "vartotssc": 1048576, "itert": 6,
                                          "ndkdd": 300}, [(450, 6, 1, 4194311, 1200)]),
            ("dindp 2, a negative step", {"dindp": 2, "vartotssc": -8, "itert": 6,
                                          "ndkdd": 300}, [(450, 6, 1, -1, 1200)]),
        ]
        for what, changed, rows in cases:
            with self.subTest(what):
                self.assertIsNone(kvtio.check_settings(self.rows(*rows),
                                                       dict(self.PLAIN, **changed)))

    def test_rows_refused(self):
        plain = [(450, 12, 1, 20, 80000), (400, 12, 1, 33, 80000)]
        search = {"dindp": 1, "itert": 6, "nan": 400, "nlan": 350, "ndkdd": 2000}
        walk = {"dindp": 1, "totsee": 1, "minmpd": 2, "itert": 5, "ndkdd": 300}
        # what, settings changed from PLAIN, rows, the row refused, the reason
        cases = [
            ("another point's rate", {"nlan": 450}, plain, 1,
             "nan=400, but its KVT5151d.c runs nan=450 only"),
            ("a rate off the steps", {}, [(450, 12, 1, 20, 80000), (425, 12, 1, 33, 80000)], 1,
             "nan=425, but its KVT5151d.c runs nan=450 down to 300 by 50"),
            ("rates rising", {}, [(400, 12, 1, 20, 80000), (450, 12, 1, 33, 80000)], 1,
             "nan=450 after nan=400: a run's rates only fall"),
            ("random variants stay at their rate", {"dindp": 1, "longv": 3, "minmpd": 2},
             [(400, 12, 1, 59, 80000)], 0, "runs nan=450 only"),
            ("another seed", {"kst": 2}, plain, 0, "kst=1, but its KVT5151d.c has kst=2"),
            ("another itert", {"itert": 8}, plain, 0,
             "itert=12, but its KVT5151d.c runs itert=8"),
            ("an itert below the walk", walk, [(450, 1, 1, 839, 1200)], 0,
             "itert=1, but its KVT5151d.c runs itert 2..5"),
            ("kst1 of another pass", {}, [(450, 12, 1, 20, 80000), (400, 12, 1, 20, 80000)], 1,
             "kst1=20, but pass 2 of its KVT5151d.c"),
            ("kst1 of another kst1", {"kst1": 8}, plain, 0, "has kst1=21"),
            ("a search's kst1 not after more tries", search,
             [(400, 6, 1, 553, 8000), (350, 6, 1, 319, 8000)], 1,
             "kst1=319 is not kst1=7 stepped by vartotssc=13 at every try after more tries"),
            ("kst1 unmoved by a step of 0", dict(search, vartotssc=0), [(400, 6, 1, 8, 8000)], 0,
             "kst1=8, but its KVT5151d.c has kst1=7 stepped by vartotssc=0"),
            ("kst1 off an even step", dict(search, vartotssc=4), [(400, 6, 1, 13, 8000)], 0,
             "kst1=13 cannot be kst1=7 stepped by vartotssc=4"),
            ("more blocks than a try", {"ndkdd": 2000}, [(450, 12, 1, 20, 8004)], 0,
             "sent=8004, more than the 8000 symbols of the ndkdd=2000 blocks"),
        ]
        for what, changed, rows, at, msg in cases:
            with self.subTest(what):
                wrong = kvtio.check_settings(self.rows(*rows), dict(self.PLAIN, **changed))
                self.assertIsNotNone(wrong)
                self.assertEqual(wrong[0], at, wrong[1])
                self.assertIn(msg, wrong[1])


class SweepFileTest(unittest.TestCase):
    def test_values_and_ranges(self):
        cases = [("450:300:-50", ["450", "400", "350", "300"]),
                 ("300:450:50", ["300", "350", "400", "450"]),
                 ("450:320:-50", ["450", "400", "350"]),  # the end is not reached
                 ("5:5:1", ["5"]),
                 ("0.1:0.3:0.1", ["0.1", "0.2", "0.3"]),  # exact, no 0.30000000000000004
                 ("500 450:400:-50, 300", ["500", "450", "400", "300"]),
                 ("+5 05 -2 0.50", ["5", "5", "-2", "0.50"]),
                 ("1e2:3e2:1e2", ["100", "200", "300"])]
        for text, values in cases:
            with self.subTest(text):
                self.assertEqual(sweep.parse_values(text), values)

    def test_bad_values(self):
        cases = [("450:300:50", "never goes from 450 to 300"), ("1:2:0", "the step is 0"),
                 ("1:2", "START:END:STEP"), ("1:2:3:4", "START:END:STEP"),
                 ("a:b:1", "START:END:STEP"), ("4x", "not a number"),
                 ("0:100000:1", "surely a typo")]
        for text, msg in cases:
            with self.subTest(text), self.assertRaisesRegex(sweep.SweepError, msg):
                sweep.parse_values(text)

    def test_read_sweep(self):
        d = tempfile.mkdtemp()
        try:
            path = os.path.join(d, "s")
            put(path, "# a study\nnan = 450:400:-50  # two rates\n\nkst = 1, 2\n")
            self.assertEqual(sweep.read_sweep(path),
                             [("nan", ["450", "400"]), ("kst", ["1", "2"])])
            bad = [("nan 450", f"{path}:1: expected \"name = value"),
                   ("kst = 1\nkst = 2", f"{path}:2: kst listed twice"),
                   ("kst = 1 +1", "kst has the value 1 twice"),
                   ("arate = 0.5 0.50", "arate has the value 0.50 twice"),
                   ("nan = 500 450:300:-50 400", "nan has the value 400 twice"),
                   ("kst =", "no values for kst"),
                   ("../x = 1", "no parameter name"),
                   ("nan = 450 x", f"{path}:1: nan = x: not a number"),
                   ("# nothing", "no parameter to sweep")]
            for text, msg in bad:
                with self.subTest(text):
                    put(path, text + "\n")
                    with self.assertRaises(sweep.SweepError) as e:
                        sweep.read_sweep(path)
                    self.assertIn(msg, str(e.exception))
        finally:
            shutil.rmtree(d)


class ThreadsTest(unittest.TestCase):
    def test_cores_shared_among_the_points_at_once(self):
        # (--jobs, points to run, cores) -> threads of each point
        cases = [
            (None, 10, 8, 1),    # parallel's default: a job per core
            (None, 2, 8, 4),     # fewer points than cores: the cores go to those
            ("2", 10, 8, 4),
            ("3", 10, 8, 2),
            ("16", 10, 8, 1),    # more jobs than cores: still 1 each
            ("50%", 10, 8, 2),
            ("+0", 10, 8, 1),
            ("-6", 10, 8, 4),
            ("-20", 10, 8, 8),   # at least one job
            ("0", 4, 8, 2),      # 0: as many as can run, here the 4 points
            ("jobs.txt", 10, 8, 1),  # a file parallel reads the number from
            ("1", 1, 256, 64),   # the simulator's most
        ]
        for jobs, points, cores, threads in cases:
            with self.subTest(jobs=jobs, points=points, cores=cores):
                self.assertEqual(sweep.point_threads(jobs, points, cores), threads)


class PlanTest(unittest.TestCase):
    def names(self, points):
        return [p["name"] for p in points]

    def test_points_in_sweep_order(self):
        pts = sweep.plan_points([("nan", ["450", "400"]), ("kst", ["1", "2"])])
        self.assertEqual(self.names(pts), ["001-nan450-kst1", "002-nan450-kst2",
                                           "003-nan400-kst1", "004-nan400-kst2"])
        # nan alone brings nlan along, so a point simulates its one rate; a swept nlan wins.
        self.assertEqual(pts[2]["set"], {"nan": "400", "kst": "1", "nlan": "400"})
        pts = sweep.plan_points([("nan", ["450"]), ("nlan", ["300"])])
        self.assertEqual(pts[0]["set"], {"nan": "450", "nlan": "300"})

    def test_extension_keeps_the_points_there(self):
        old_params = [("nan", ["450", "400"]), ("kst", ["1", "2"])]
        old = {"sweep": old_params, "points": sweep.plan_points(old_params)}
        # A new rate in front, a new seed, lines in another order: the four old points keep
        # their names, the new ones are numbered on, everything in the new sweep order.
        pts = sweep.plan_points([("kst", ["1", "2", "3"]), ("nan", ["500", "450", "400"])], old)
        self.assertEqual(self.names(pts), [
            "005-kst1-nan500", "001-nan450-kst1", "003-nan400-kst1",
            "006-kst2-nan500", "002-nan450-kst2", "004-nan400-kst2",
            "007-kst3-nan500", "008-kst3-nan450", "009-kst3-nan400"])
        self.assertEqual(pts[1]["set"], old["points"][0]["set"])
        # The same sweep again is the same plan.
        self.assertEqual(sweep.plan_points(old_params, old), old["points"])

    def test_extension_refused(self):
        old_params = [("nan", ["450", "400"]), ("kst", ["1", "2"])]
        old = {"sweep": old_params, "points": sweep.plan_points(old_params)}
        cases = [([("nan", ["450"]), ("kst", ["1", "2"])], "leaves out nan = 400"),
                 ([("nan", ["450", "400"])], "gains values, not parameters"),
                 ([("nan", ["450", "400"]), ("kst", ["1", "2"]), ("itert", ["8"])],
                  "gains values, not parameters")]
        for params, msg in cases:
            with self.subTest(msg), self.assertRaisesRegex(sweep.SweepError, msg):
                sweep.plan_points(params, old)


def dead_pid():
    p = subprocess.Popen(["true"])
    p.wait()
    return p.pid


class SurveyTest(unittest.TestCase):
    """A sweep folder as a kill leaves it, made by hand: every state a point can be in."""

    NOW = 1_000_000.0

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        host = os.uname().nodename
        # name: (status, running file, results.csv)
        states = {
            "001-kst1": ("0", None, HEADER + results_row(errors=10, secs=100)),
            "002-kst2": ("0", None, HEADER + results_row(errors=20, secs=200)),
            "003-kst3": ("1", None, None),  # the simulator refused or crashed
            # running here: this very process stands for its run-point
            "004-kst4": (None, f"{host} {os.getpid()} {self.NOW - 60}",
                         HEADER + results_row(errors=3) + "450,4.5e-01,4"),
            # running on another machine of the sweep: taken on trust
            "005-kst5": (None, f"elsewhere.example 1 {self.NOW - 200}", HEADER),
            # cut off by the kill: its run-point is gone; its rows do not count
            "006-kst6": (None, f"{host} {dead_pid()} {self.NOW - 10}",
                         HEADER + results_row(errors=1000)),
            "007-kst7": (None, None, None),  # never started
            # a status of 0 with a damaged results.csv: not done, its errors do not count
            "008-kst8": ("0", None, HEADER + results_row(errors=500)[:-3]),
        }
        self.points = [{"name": n, "set": {}} for n in states]
        for name, (status, running, results) in states.items():
            pdir = os.path.join(self.dir, "points", name)
            put(os.path.join(pdir, "KVT5151d.c"), SETTINGS)
            for fname, text in (("status", status), ("running", running),
                                ("results.csv", results)):
                if text is not None:
                    put(os.path.join(pdir, fname), text + ("\n" if fname != "results.csv" else ""))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_states_errors_and_time_left(self):
        s = sweep.survey(self.dir, self.points, now=self.NOW)
        self.assertEqual(s.done, ["001-kst1", "002-kst2"])
        self.assertEqual(s.failed, ["003-kst3", "008-kst8"])
        self.assertEqual(s.running, ["004-kst4", "005-kst5"])
        self.assertEqual(s.waiting, ["006-kst6", "007-kst7"])
        self.assertEqual(s.errors, 10 + 20 + 3)
        self.assertEqual(s.elapsed, {"004-kst4": 60, "005-kst5": 200})
        # A done point takes 150 s: 2 waiting points and 90 s of 004 left, on 2 slots.
        self.assertEqual(s.slots, 2)
        self.assertAlmostEqual(s.left_s, (2 * 150 + 90 + 0) / 2)

    def test_time_left_at_the_edges(self):
        s = sweep.survey(self.dir, self.points[2:], now=self.NOW)
        self.assertIsNone(s.left_s)  # nothing done yet: no pace known
        self.assertIn("not known", sweep.time_left(s))
        s = sweep.survey(self.dir, self.points[:3], now=self.NOW)
        self.assertEqual(sweep.time_left(s), "none")  # done and failed only

    def test_progress_of_running_points(self):
        # 004 tells its progress; 005's file is caught half-written, 006 (cut off) left one.
        whole = ("blocks=1200000\nof=20000000\npass=1\nnan=420\nerrors=17\n"
                 "blocks_per_s=52000.4\nseconds_left=30\n")
        points = os.path.join(self.dir, "points")
        put(os.path.join(points, "004-kst4", "progress"), whole)
        put(os.path.join(points, "005-kst5", "progress"), whole[:40])
        put(os.path.join(points, "006-kst6", "progress"), whole)
        s = sweep.survey(self.dir, self.points, now=self.NOW)
        self.assertEqual(list(s.progress), ["004-kst4"])
        # 004 has 30 s left by its own word instead of 150 - 60 by the done points' pace.
        self.assertAlmostEqual(s.left_s, (2 * 150 + 30 + 0) / 2)
        with open(os.path.join(self.dir, "sweep.json"), "w") as f:
            json.dump({"base": {}, "sweep": [["kst", []]], "points": self.points}, f)
        out = subprocess.run([SWEEP, "status", self.dir], capture_output=True, text=True,
                             check=True).stdout
        self.assertRegex(out, r"\n  running     2  004-kst4 \([^;)]+; 1200000 of 20000000 "
                              r"blocks of pass 1 at nan=420, 17 decoded errors, 52000 "
                              r"blocks/s, about 30 s left\) 005-kst5 \([^;)]+\)\n")
        # No point done yet: the points running alone tell the time left.
        s = sweep.survey(self.dir, [self.points[3]], now=self.NOW)
        self.assertEqual(s.left_s, 30)

    def test_running_point_counts_its_progress(self):
        # 004 runs with a row at nan=450 (3 errors): its progress file's errors count while
        # the rate it tells of has no row yet, never twice. (file text, errors of the sweep)
        done_points = 10 + 20
        cases = [
            ("blocks=5\nof=9\npass=2\nnan=420\nerrors=17\nblocks_per_s=1\n"
             "seconds_left=4\n", done_points + 3 + 17),
            ("blocks=9\nof=9\npass=1\nnan=450\nerrors=3\nblocks_per_s=1\n"
             "seconds_left=0\n", done_points + 3),
            ("blocks=9\nof=9\npass=2\nnan=420\nerrors=17\nblocks_per_s=1\n"
             "seconds_left=0\ndone=1\n", done_points + 3),
            ("blocks=5\nof=9\npass=2\nnan=420\nerrors=17\n", done_points + 3),  # cut short
        ]
        for text, errors in cases:
            with self.subTest(text=text):
                put(os.path.join(self.dir, "points", "004-kst4", "progress"), text)
                s = sweep.survey(self.dir, self.points, now=self.NOW)
                self.assertEqual(s.errors, errors)

    def test_progress_line_tells_each_running_point(self):
        put(os.path.join(self.dir, "points", "004-kst4", "progress"),
            "blocks=1200000\nof=20000000\npass=1\nnan=420\nerrors=17\n"
            "blocks_per_s=52000.4\nseconds_left=400\n")
        s = sweep.survey(self.dir, self.points, now=self.NOW)
        self.assertEqual(sweep.progress_line(s, 8),
                         "kvt-sweep: 2/8 done, 2 running, 2 failed, 2 waiting; 50 decoded "
                         "errors; about 7 min left; 004-kst4 1200000/20000000 blocks, 17 "
                         "errors, about 7 min left")
        # Stopped, it has no time left, nor points that run.
        self.assertEqual(sweep.progress_line(s, 8, stopped=True),
                         "kvt-sweep: 2/8 done, 2 running, 2 failed, 2 waiting; 50 decoded "
                         "errors; stopped, no time left")

    def test_time_left_in_words(self):
        # (running, waiting, seconds left, stopped) -> status's words, the progress line's end
        cases = [
            (["a"], ["b"], 0.2, False, "under 1 s", "; under 1 s left"),
            (["a"], [], 0.0, False, "under 1 s", "; under 1 s left"),
            (["a"], ["b"], 95, False, "about 2 min", "; about 2 min left"),
            ([], ["b", "c"], 4, True,
             "none, nothing runs (2 points waiting: run the same command again to finish "
             "them)", None),
            ([], ["b"], None, True,
             "none, nothing runs (1 point waiting: run the same command again to finish "
             "them)", None),
            ([], [], 0.0, True, "none", "; nothing left to run"),
        ]
        for running, waiting, left, stopped, words, line_end in cases:
            with self.subTest(running=running, waiting=waiting, left=left, stopped=stopped):
                s = sweep.Survey()
                s.running, s.waiting, s.left_s = running, waiting, left
                self.assertEqual(sweep.time_left(s, stopped), words)
                if line_end is not None:
                    self.assertTrue(sweep.progress_line(s, 3).endswith(line_end),
                                    sweep.progress_line(s, 3))

    def test_durations(self):
        for secs, text in [(0, "under 1 s"), (0.7, "1 s"), (59.4, "59 s"), (60, "1 min"),
                           (89, "1 min"), (90, "2 min"), (3600, "1 h"),
                           (3600 + 25 * 60, "1 h 25 min")]:
            with self.subTest(secs):
                self.assertEqual(sweep.duration(secs), text)

    def test_status_command(self):
        # The command on the same folder, as the user sees it.
        with open(os.path.join(self.dir, "sweep.json"), "w") as f:
            json.dump({"base": {}, "sweep": [["kst", []]], "points": self.points}, f)
        out = subprocess.run([SWEEP, "status", self.dir], capture_output=True, text=True,
                             check=True).stdout
        lines = {ln.split()[0]: ln.split()[1:] for ln in out.splitlines()[1:5]}
        self.assertEqual(lines["done"], ["2", "001-kst1", "002-kst2"])
        self.assertEqual(lines["failed"], ["2", "003-kst3", "008-kst8"])
        self.assertEqual(lines["waiting"], ["2", "006-kst6", "007-kst7"])
        self.assertEqual(lines["running"][:2], ["2", "004-kst4"])
        self.assertIn("decoded errors so far: 33\n", out)
        self.assertIn("time left: about", out)


class PlotDataTest(unittest.TestCase):
    """Curves, labels and pooling of kvt-plot, on a merged table and a run folder."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.csv = os.path.join(self.dir, "study", "merged.csv")
        cols = ",".join(sweep.MERGED_COLUMNS)
        rows = []
        # point, nan, kst, itert, errors, decided, sent
        for point, nan, kst, itert, e, n in [
                ("001", 450, 1, 8, 10, 1000), ("002", 450, 2, 8, 20, 3000),
                ("003", 400, 1, 8, 0, 1000), ("004", 400, 2, 8, 5, 1000),
                ("005", 450, 1, 12, 4, 1000), ("006", 450, 2, 12, 6, 1000)]:
            rows.append(f"{point},{nan},{kst},{itert},{nan},0.45,{n + 40},{n},{e},0,0,0,-1,"
                        f"{itert},{kst},7,{e}\n")
        put(self.csv, f"point,set_nan,set_kst,set_itert,{cols}\n" + "".join(rows))
        self.run_dir = os.path.join(self.dir, "run")
        # A search that simulated 450 twice: the last row counts.
        put(os.path.join(self.run_dir, "results.csv"), HEADER +
            results_row(450, errors=50) + results_row(400, errors=0) + results_row(450, errors=7))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def curves(self, inputs, pool=None):
        return {c.label: [(p[0], p[1], p[4]) for p in c.points]
                for c in plot.build(inputs, pool, 0.95)}

    def test_labels_name_what_differs(self):
        cases = [
            ([self.csv], None, {"kst=1, itert=8", "kst=2, itert=8", "kst=1, itert=12",
                                "kst=2, itert=12"}),
            ([self.csv], "kst", {"itert=8", "itert=12"}),
            ([self.csv], "itert", {"kst=1", "kst=2"}),
            # One curve: named by its values, never by its folder.
            ([self.run_dir], None, {"itert=4"}),
            ([self.csv], "kst", {"itert=8", "itert=12"}),
            ([self.run_dir, self.csv], "kst", {"itert=4", "itert=8", "itert=12"}),
            # Inputs alike in every value: told apart by their place, not their folders.
            ([self.run_dir, self.run_dir], None, {"input=1", "input=2"}),
            ([self.run_dir], None, {"itert=4"}),
        ]
        for inputs, pool, labels in cases:
            with self.subTest(inputs=[os.path.basename(i) for i in inputs], pool=pool):
                self.assertEqual(set(self.curves(inputs, pool)), labels)

    def test_pooling_adds_counts_before_the_rate(self):
        c = self.curves([self.csv], "kst")["itert=8"]
        # 450: (10 + 20) / (1000 + 3000), not the mean of 0.01 and 0.00667.
        self.assertEqual(c, [(0.4, 5 / 2000, True), (0.45, 30 / 4000, True)])
        lo, hi = kvtio.clopper_pearson(30, 4000)
        pts = [c for c in plot.build([self.csv], "kst", 0.95) if c.label == "itert=8"][0].points
        self.assertEqual(pts[1][2:4], (lo, hi))

    def test_missing_points_are_named_and_left_out(self):
        # 004 (nan 400, kst 2) merged with --partial before it was done.
        with open(self.csv) as f:
            lines = f.read().splitlines()
        gap = "004,400,2,8," + "," * (len(sweep.MERGED_COLUMNS) - 1) + ",1"
        put(self.csv, "\n".join([lines[0] + ",missing"] + [ln + ",0" for ln in lines[1:4]] +
                                [gap] + [ln + ",0" for ln in lines[5:]]) + "\n")
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            c = self.curves([self.csv], "kst")["itert=8"]
        self.assertIn("merged.csv: points missing from the table (merged with --partial), not "
                      "drawn and not pooled: 004\n", err.getvalue())
        _, hi = kvtio.clopper_pearson(0, 1000)
        self.assertEqual(c, [(0.4, hi, False), (0.45, 30 / 4000, True)])

    def test_zero_errors_is_a_bound_and_the_last_row_counts(self):
        c = self.curves([self.run_dir])["itert=4"]
        _, hi = kvtio.clopper_pearson(0, 360)
        self.assertEqual(c, [(0.4, hi, False), (0.45, 7 / 360, True)])


class FigureTest(unittest.TestCase):
    """The figure kvt-plot draws, looked at through matplotlib's artists (Agg, no screen)."""

    def setUp(self):
        try:
            import matplotlib
        except ImportError:
            if os.environ.get("KVT_ALLOW_SKIP") == "1":
                self.skipTest("python3-matplotlib is not installed")
            self.fail("Debian's python3-matplotlib is not installed")
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        self.plt = plt
        self.run_dir = os.path.join(HERE, "fixtures", "run")
        self.csv = os.path.join(HERE, "fixtures", "sweep", "merged.csv")
        self.kvtplot = plot.kvtplot

    def figure(self, inputs, pool=None, x="nan", by_iteration=False, **opts):
        with contextlib.redirect_stderr(io.StringIO()):
            curves = plot.build(inputs, pool, 0.95, x, by_iteration)
        fig = self.kvtplot.plot(curves, x=x, **opts)
        self.addCleanup(self.plt.close, fig)
        fig.canvas.draw()
        return fig, fig.axes[0], curves

    def test_curves_told_apart(self):
        # Two inputs with the same numbers: one curve over the other, yet each its own.
        _, ax, _ = self.figure([self.run_dir, self.run_dir, self.csv])
        # The markers of the measured points (not the bounds' triangles, not the bars' caps).
        marked = [ln for ln in ax.get_lines() if ln.get_marker() not in ("None", "v", "_")
                  and ln.get_linestyle() == "None"]
        self.assertEqual(len(marked), 4)
        self.assertEqual(len({ln.get_marker() for ln in marked}), len(marked))
        legend = ax.get_legend()
        labels = [t.get_text() for t in legend.get_texts()]
        self.assertEqual(labels[:4], ["input=1, itert=8", "input=2, itert=8",
                                      "input=3, itert=12, kst=1", "input=3, itert=12, kst=2"])
        # legendHandles before matplotlib 3.7
        handles = getattr(legend, "legend_handles", None) or legend.legendHandles
        styles = [h.get_linestyle() for h in handles[:4]]
        markers = [h.get_marker() for h in handles[:4]]
        self.assertEqual(len(set(zip(styles, markers))), 4)
        self.assertEqual(len(set(markers)), 4)
        self.assertGreater(len(set(styles)), 1)
        self.assertFalse(any("run" in t or "sweep" in t for t in labels))

    def test_bars_above_open_markers(self):
        _, ax, _ = self.figure([self.run_dir])
        from matplotlib.collections import LineCollection
        bars = [c for c in ax.collections if isinstance(c, LineCollection)]
        marks = [ln for ln in ax.get_lines() if ln.get_marker() == "o"]
        self.assertTrue(bars and marks)
        self.assertGreater(min(b.get_zorder() for b in bars),
                           max(m.get_zorder() for m in marks))
        # An open marker: a bar of the curve's colour shows across it.
        self.assertEqual([m.get_markerfacecolor() for m in marks], ["white"])

    def test_axes(self):
        # (options, labels wanted among the y axis's ticks, x label)
        cases = [
            ({}, ["10^{-3}", "10^{-2}", "10^{-1}"], "channel erasure probability (nan / 1000)"),
            # Within one decade: the steps between are labelled.
            ({"ylim": (2e-3, 9e-3)}, ["3", "5", "8"], "channel erasure probability"),
            ({"x": "p_inf", "ylim": (5e-6, 1)},
             ["10^{-5}", "10^{-4}", "10^{-3}", "10^{-2}", "10^{-1}", "10^{0}"],
             "erasure rate drawn on the information symbols (p_inf)"),
        ]
        for opts, ticks, xlabel in cases:
            with self.subTest(opts):
                fig, ax, _ = self.figure([self.run_dir], **opts)
                self.assertEqual(ax.get_ylabel(), "rate of information symbols left erased")
                self.assertTrue(ax.get_xlabel().startswith(xlabel), ax.get_xlabel())
                lo, hi = ax.get_ylim()
                shown = [t.get_text() for t in ax.get_yticklabels(which="both")
                         if t.get_text() and lo <= t.get_position()[1] <= hi]
                for want in ticks:
                    self.assertTrue(any(want in t for t in shown), (want, shown))
                if "ylim" in opts:
                    self.assertEqual((lo, hi), opts["ylim"])

    def test_limits_title_size_and_x(self):
        fig, ax, curves = self.figure([self.run_dir], x="p_inf", xlim=(0.3, 0.42),
                                      title="itert 8", size=(5.0, 3.0))
        self.assertEqual(ax.get_xlim(), (0.3, 0.42))
        self.assertEqual(ax.get_title(), "itert 8")
        self.assertEqual(tuple(fig.get_size_inches()), (5.0, 3.0))
        # The x of a point is its p_inf: 0.4012 at nan 400 in the fixture.
        self.assertIn(0.4012, [p[0] for p in curves[0].points])

    def test_per_iteration(self):
        _, ax, curves = self.figure([self.run_dir], by_iteration=True)
        self.assertEqual([c.label for c in curves], [f"iteration={k}" for k in range(1, 9)])
        # After iteration 1 at nan 400: 3013 of 7620 decided still erased.
        first = {round(p[0], 3): p[1] for p in curves[0].points}
        self.assertEqual(first[0.4], 3013 / 7620)
        last = {round(p[0], 3): p[1] for p in curves[-1].points}
        self.assertEqual(last[0.4], 822 / 7620)


class OtherInterpreterTest(unittest.TestCase):
    """A tool started as `python3 TOOL` under a python3 without Debian's packages (a pyenv,
    a virtual environment) names that interpreter, and says that the tool run as it is uses
    the one of its #! line, which has them."""

    def test_names_the_interpreter_that_lacks_the_package(self):
        d = tempfile.mkdtemp()
        try:
            # A virtual environment as `python3 -m venv --without-pip` makes it: Debian's
            # python3 without Debian's packages.
            os.makedirs(os.path.join(d, "env", "bin"))
            python = os.path.join(d, "env", "bin", "python3")
            os.symlink("/usr/bin/python3", python)
            put(os.path.join(d, "env", "pyvenv.cfg"),
                "home = /usr/bin\ninclude-system-site-packages = false\n")
            put(os.path.join(d, "s", "sweep.json"), '{"base": {}, "sweep": [], "points": []}\n')
            cases = [("kvt-plot", [os.path.join(HERE, "fixtures", "run")], "the intervals need"),
                     ("kvt-sweep", ["merge", os.path.join(d, "s")],
                      "the interval of p_dec needs")]
            for tool, args, what in cases:
                with self.subTest(tool):
                    r = subprocess.run([python, os.path.join("tools", tool)] + args, cwd=ROOT,
                                       capture_output=True, text=True)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    self.assertEqual(r.stderr, f"{tool}: {what} scipy, which {python} (the "
                                     f"python this was started with) lacks; tools/{tool} run "
                                     f"as it is uses Debian's /usr/bin/python3 (its #! line), "
                                     f"which has it\n")
        finally:
            shutil.rmtree(d)


class SetupTest(unittest.TestCase):
    """tools/setup on stand-ins for id, sudo, dpkg-query and apt-get (a PATH of their own):
    apt-get always runs as root, itself as root and through sudo otherwise, after an update,
    and only for the packages missing."""

    FAKES = {
        "id": '[ "$1" = -u ] && echo "$FAKE_UID"\n',
        # Only the packages named in FAKE_MISSING are missing.
        "dpkg-query": 'for p; do :; done\ncase " $FAKE_MISSING " in *" $p "*)\n'
                      '  echo "dpkg-query: no packages found matching $p" >&2; exit 1;;\nesac\n'
                      'printf "install ok installed"\n',
        "apt-get": 'echo "uid=$FAKE_UID DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} apt-get $*" '
                   '>>"$FAKE_LOG"\n'
                   '[ "$FAKE_UID" = 0 ] || { echo "E: are you root?" >&2; exit 100; }\n'
                   '[ "$1.$FAKE_UPDATE" != update.fails ] || exit 100\n',
        # As sudo does: the command runs as root, with the environment reset.
        "sudo": 'exec env -u DEBIAN_FRONTEND FAKE_UID=0 "$@"\n',
    }

    def test_as_root_and_through_sudo(self):
        update = "uid=0 DEBIAN_FRONTEND=noninteractive apt-get update -q"
        install = "uid=0 DEBIAN_FRONTEND=noninteractive apt-get install -y -q parallel munge"
        # what, uid, sudo there, missing packages, extra setting, arguments,
        # exit status, apt-get calls, words in the output
        cases = [
            ("root without sudo", "0", False, "parallel munge", None, [], 0, [update, install],
             "setup: apt-get install -y -q parallel munge"),
            ("root with sudo", "0", True, "parallel munge", None, [], 0, [update, install],
             "setup: apt-get update -q"),
            ("a user with sudo", "1000", True, "parallel munge", None, [], 0, [update, install],
             "setup: sudo apt-get install -y -q parallel munge"),
            ("a user without sudo", "1000", False, "parallel munge", None, [], 1, [],
             "run tools/setup as root"),
            ("nothing missing", "1000", False, "", None, [], 0, [],
             "every package is installed"),
            ("the update fails", "0", False, "parallel munge", "fails", [], 100, [update], ""),
            ("a dry run", "1000", True, "parallel munge", None, ["--dry-run"], 0, [],
             "setup: sudo apt-get update -q\nsetup: sudo apt-get install -y -q parallel munge"),
        ]
        real = {tool: shutil.which(tool) for tool in ("bash", "env")}
        for what, uid, sudo, missing, update, args, code, calls, said in cases:
            with self.subTest(what):
                d = tempfile.mkdtemp()
                try:
                    bin_ = os.path.join(d, "bin")
                    os.makedirs(bin_)
                    for tool, path in real.items():
                        os.symlink(path, os.path.join(bin_, tool))
                    for tool, body in self.FAKES.items():
                        if tool == "sudo" and not sudo:
                            continue
                        put(os.path.join(bin_, tool), "#!/bin/sh\n" + body)
                        os.chmod(os.path.join(bin_, tool), 0o755)
                    log = os.path.join(d, "log")
                    env = {"PATH": bin_, "FAKE_UID": uid, "FAKE_MISSING": missing,
                           "FAKE_LOG": log, "FAKE_UPDATE": update or ""}
                    r = subprocess.run([os.path.join(ROOT, "tools", "setup")] + args, env=env,
                                       capture_output=True, text=True)
                    self.assertEqual(r.returncode, code, r.stdout + r.stderr)
                    self.assertIn(said, r.stdout + r.stderr)
                    ran = []
                    if os.path.exists(log):
                        with open(log) as f:
                            ran = f.read().splitlines()
                    self.assertEqual(ran, calls)
                finally:
                    shutil.rmtree(d)


class SweepCase(unittest.TestCase):
    """A base folder for the stand-in simulator and kvt-sweep called on it."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.base = os.path.join(self.dir, "base")
        put(os.path.join(self.base, "KVT5151d.c"),
            "nan=450\nnlan=300\nndlan=50\nkst=1\nitert=4\nndkdd=1000\nsecs=2\nkst1=7\n"
            "vartotssc=13\ndindp=0\nvbdp=1\ntotsee=0\nlongv=0\nminmpd=4\n")
        put(os.path.join(self.base, "KVT5151pd.c"), "control\n")
        self.log = os.path.join(self.dir, "runs.log")
        self.gate = os.path.join(self.dir, "gate")
        self.write_gate = os.path.join(self.dir, "write-gate")
        self.env = dict(os.environ, FAKE_LOG=self.log, FAKE_GATE=self.gate,
                        FAKE_WRITE_GATE=self.write_gate)
        self.out = os.path.join(self.dir, "s")
        self.procs = []

    def tearDown(self):
        try:
            self.stop_started()
        finally:
            shutil.rmtree(self.dir)

    def stop_started(self):
        """Ends the sweeps this test started, should it have failed midway: their watchdogs
        stop their jobs. Jobs that outlive them fail the test, once ended by their ids."""
        for proc in self.procs:
            if proc.poll() is None:
                os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
        self.procs = []
        deadline = time.monotonic() + 30
        while self.leftovers() and time.monotonic() < deadline:
            time.sleep(0.05)
        left = self.leftovers()
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.assertEqual(left, {}, "processes of the sweep outlived it")

    def run_args(self, sweep_text, args):
        put(os.path.join(self.dir, "sweep.txt"), sweep_text)
        return ("run", self.base, os.path.join(self.dir, "sweep.txt"), self.out,
                "--binary", FAKE) + tuple(args)

    def kvt_sweep(self, *args, sweep_text=None, ok=True, **kw):
        if sweep_text is not None:
            args = self.run_args(sweep_text, args)
        kw.setdefault("stderr", subprocess.PIPE)
        r = subprocess.run([SWEEP] + list(args), env=self.env, stdout=subprocess.PIPE,
                           text=True, **kw)
        if ok and r.returncode != 0:
            self.fail(f"kvt-sweep {' '.join(args)}: {r.stdout}{r.stderr or ''}")
        return r

    def start(self, sweep_text, *args, ignore=()):
        """kvt-sweep run in the background, in a session of its own as a terminal's job,
        with the signals in ignore ignored as nohup does. Its output goes to files: its jobs
        could hold a pipe open long after it ended."""
        out = open(os.path.join(self.dir, f"started{len(self.procs)}.out"), "w+")
        err = open(os.path.join(self.dir, f"started{len(self.procs)}.err"), "w+")
        with out, err:
            proc = subprocess.Popen(
                [SWEEP] + list(self.run_args(sweep_text, args)), env=self.env, stdout=out,
                stderr=err, start_new_session=True,
                preexec_fn=lambda: [signal.signal(sig, signal.SIG_IGN) for sig in ignore])
        proc.out, proc.err = out.name, err.name
        self.procs.append(proc)
        return proc

    def ended(self, proc):
        """(exit status, stdout, stderr) of a sweep started in the background."""
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.fail("the sweep did not end within 60 s")
        with open(proc.out) as out, open(proc.err) as err:
            return proc.returncode, out.read(), err.read()

    def wait_for(self, cond, what, limit_s=60):
        """Polls cond; a bound against hanging, not a measure of speed."""
        deadline = time.monotonic() + limit_s
        while not cond():
            if time.monotonic() > deadline:
                self.fail(f"still waiting for {what} after {limit_s} s")
            time.sleep(0.02)

    def leftovers(self):
        """Live processes working in this test's folder (a sweep, GNU Parallel, its jobs),
        as {pid: command line}."""
        found = {}
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    cmd = f.read()
                with open(f"/proc/{entry}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
            except (OSError, IndexError):
                continue
            if self.dir.encode() in cmd and state not in ("Z", "X"):
                found[int(entry)] = cmd.replace(b"\0", b" ").decode(errors="replace")
        return found

    def lock_free(self):
        try:
            fd = os.open(os.path.join(self.out, "sweep.lock"), os.O_RDWR)
        except FileNotFoundError:
            return True
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False
        finally:
            os.close(fd)

    def runs(self):
        try:
            with open(self.log) as f:
                return sorted(f.read().split())
        except FileNotFoundError:
            return []

    def merged(self, *args):
        """(exit status, stderr, rows of the CSV as dicts) of kvt-sweep merge -o FILE."""
        target = os.path.join(self.dir, "merged.csv")
        if os.path.exists(target):
            os.remove(target)
        r = self.kvt_sweep("merge", self.out, "-o", target, *args, ok=False)
        self.assertNotIn("Traceback", r.stderr)
        if not os.path.exists(target):
            return r.returncode, r.stderr, None
        with open(target, newline="") as f:
            return r.returncode, r.stderr, list(csv.DictReader(f))


class SweepRunTest(SweepCase):
    """kvt-sweep run, status and merge on the stand-in simulator."""

    def test_run_extend_and_merge(self):
        r = self.kvt_sweep(sweep_text="nan = 450:400:-50\nkst = 1 2\n")
        self.assertNotIn("\r", r.stdout + r.stderr)  # no progress line off a terminal
        first = ["001-nan450-kst1", "002-nan450-kst2", "003-nan400-kst1", "004-nan400-kst2"]
        self.assertEqual(self.runs(), first)
        # The same sweep again runs nothing; one with more values runs only the new points.
        self.kvt_sweep(sweep_text="nan = 450:400:-50\nkst = 1 2\n")
        self.assertEqual(self.runs(), first)
        r = self.kvt_sweep(sweep_text="nan = 500:400:-50\nkst = 1 2\n")
        self.assertIn("2 points added to the 4", r.stdout)
        self.assertEqual(self.runs(), sorted(first + ["005-nan500-kst1", "006-nan500-kst2"]))

        self.kvt_sweep("merge", self.out)
        with open(os.path.join(self.out, "merged.csv")) as f:
            lines = f.read().splitlines()
        self.assertEqual(lines[0],
                         "point,set_nan,set_kst," + ",".join(sweep.MERGED_COLUMNS) + ",missing")
        self.assertEqual([ln.split(",")[0] for ln in lines[1:]],
                         ["005-nan500-kst1", "006-nan500-kst2"] + first)
        row = dict(zip(lines[0].split(","), lines[2].split(",")))
        # 006: errors (500 - 300) * 2 of 4 * 1000 - 40 decided, as the stand-in makes them.
        self.assertEqual([row[k] for k in ("set_nan", "set_kst", "errors", "decided")],
                         ["500", "2", "400", "3960"])
        lo, hi = kvtio.clopper_pearson(400, 3960)
        self.assertEqual((row["p_lo"], row["p_hi"]), (f"{lo:.6e}", f"{hi:.6e}"))

    def test_each_point_gets_its_share_of_cores(self):
        log = os.path.join(self.dir, "threads.log")
        self.env["FAKE_THREADS_LOG"] = log
        self.kvt_sweep("--jobs", "2", sweep_text="nan = 450:400:-50\nkst = 1 2\n")
        with open(log) as f:
            given = sorted(f.read().splitlines())
        share = max(1, sweep.cores() // 2)
        self.assertEqual(given, [f"{n} {share}" for n in
                                 ["001-nan450-kst1", "002-nan450-kst2", "003-nan400-kst1",
                                  "004-nan400-kst2"]])

    def test_refusals_leave_nothing_behind(self):
        cases = [
            ("nan = 450 x\n", "sweep.txt:1: nan = x: not a number"),
            ("nlanx = 3\n", "nlanx: no such item"),  # the simulator's message, passed on
            ("nan = 450 1200 1300\n", "nan=1200: expected"),
            # --check warns and exits 1: the refusal says so and names the warning alone
            ("kst = 1\nwarn = 1\n", "refused:\n    kvt5151 --check warns (the run could start, "
             "but a sweep runs a point only when its check is clean):\n"
             "    KVT5151d.c:15: warning: warn=1\nkvt-sweep: 1 of 1 points refused"),
        ]
        for text, msg in cases:
            with self.subTest(text):
                r = self.kvt_sweep("--prepare-only", sweep_text=text, ok=False)
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(msg, r.stderr)
                self.assertFalse(os.path.exists(self.out))
        # One message for the points refused alike.
        r = self.kvt_sweep("--prepare-only", sweep_text="nan = 450 1200 1300\n", ok=False)
        self.assertIn("point 002-nan1200 refused", r.stderr)
        self.assertIn("point 003-nan1300 refused", r.stderr)
        self.assertIn("2 of 3 points refused; nothing was run", r.stderr)
        # A refused extension leaves the sweep as it was.
        self.kvt_sweep(sweep_text="nan = 450\n")
        r = self.kvt_sweep(sweep_text="nan = 450 1200\n", ok=False)
        self.assertIn("nan=1200: expected", r.stderr)
        self.assertEqual(os.listdir(os.path.join(self.out, "points")), ["001-nan450"])
        with open(os.path.join(self.out, "sweep.json")) as f:
            self.assertEqual(len(json.load(f)["points"]), 1)

    def test_killed_midway_then_completed(self):
        # Two points wait at the gate; the sweep is stopped as Ctrl-C would stop it.
        put(os.path.join(self.dir, "sweep.txt"), "nan = 450 400\ngate = 0 1\n")
        proc = subprocess.Popen([SWEEP, "run", self.base, os.path.join(self.dir, "sweep.txt"),
                                 self.out, "--binary", FAKE, "--jobs", "4"], env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        try:
            pdir = os.path.join(self.out, "points")
            started = [os.path.join(pdir, p, f) for p, f in [
                ("001-nan450-gate0", "status"), ("002-nan450-gate1", "running"),
                ("003-nan400-gate0", "status"), ("004-nan400-gate1", "running")]]
            for _ in range(3000):
                if all(os.path.exists(f) for f in started):
                    break
                time.sleep(0.02)
            st = self.kvt_sweep("status", self.out).stdout
            self.assertRegex(st, r"running +2  002-nan450-gate1 \([^)]+ on [^)]+\) "
                                 r"004-nan400-gate1 \(")
            os.killpg(proc.pid, 2)
            proc.wait(timeout=60)
        finally:
            if proc.poll() is None:
                os.killpg(proc.pid, 9)
                proc.wait()
        st = self.kvt_sweep("status", self.out).stdout
        self.assertIn("done        2  001-nan450-gate0 003-nan400-gate0\n", st)
        self.assertIn("waiting     2  002-nan450-gate1 004-nan400-gate1\n", st)
        self.assertIn("decoded errors so far: 250\n", st)
        # Nothing runs any more: no time left is shown as if it did.
        self.assertIn("time left: none, nothing runs (2 points waiting: run the same command "
                      "again to finish them)\n", st)
        # Rerunning runs only the two that were cut off.
        open(self.env["FAKE_GATE"], "w").close()
        os.remove(self.log)
        self.kvt_sweep(sweep_text="nan = 450 400\ngate = 0 1\n")
        self.assertEqual(self.runs(), ["002-nan450-gate1", "004-nan400-gate1"])
        self.assertIn("done        4", self.kvt_sweep("status", self.out).stdout)

    def on_a_terminal(self, columns):
        """kvt-sweep run with its standard error on a terminal: (stdout, the terminal's text)."""
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
        try:
            r = self.kvt_sweep(stderr=slave, sweep_text="nan = 450 400\n")
            os.close(slave)
            slave = None
            tty = b""
            while True:
                try:
                    chunk = os.read(master, 4096)
                except OSError:  # EIO: the last writer has closed it
                    break
                if not chunk:
                    break
                tty += chunk
        finally:
            os.close(master)
            if slave is not None:
                os.close(slave)
        return r.stdout, tty.decode()

    def test_progress_line_on_a_terminal(self):
        # A terminal of unknown width (0 columns) takes the whole line.
        out, tty = self.on_a_terminal(0)
        self.assertIn("\rkvt-sweep: 0/2 done", tty)
        self.assertIn("\rkvt-sweep: 2/2 done, 0 running, 0 failed, 0 waiting; "
                      "250 decoded errors; nothing left to run\x1b[K\r\n", tty)
        self.assertNotIn("\r", out)
        # A narrow one gets lines cut short of its width: a wrapped line would not be
        # overwritten in place.
        shutil.rmtree(self.out)
        out, tty = self.on_a_terminal(30)
        shown = [seg.split("\x1b[K")[0] for seg in tty.split("\r")
                 if seg.startswith("kvt-sweep: ") and "\x1b[K" in seg]
        self.assertIn("kvt-sweep: 2/2 done, 0 runnin", shown)
        self.assertEqual({len(line) for line in shown}, {29})


class SweepsFinishTest(SweepCase):
    """The ways a sweep used to be left unable to finish, each followed by the same command
    again: it must complete, running every point not done and no point done."""

    # Points ...-gate1-... wait at the run gate, ...-wgate1 at the write gate.
    SWEEP = "nan = 450\ngate = 0 1\nwgate = 0 1\n"
    POINTS = ["001-nan450-gate0-wgate0", "002-nan450-gate0-wgate1", "003-nan450-gate1-wgate0",
              "004-nan450-gate1-wgate1"]

    def afresh(self):
        """Gates closed, no sweep folder, no runs: the start of every case."""
        self.stop_started()
        for f in (self.gate, self.write_gate, self.log):
            if os.path.exists(f):
                os.remove(f)
        shutil.rmtree(self.out, ignore_errors=True)

    def reach(self, proc, moment):
        """Waits until the sweep prepares (the first wgate1 point is being written) or runs
        (every gate0 point done, every gate1 point waiting at the gate)."""
        pdir = os.path.join(self.out, "points")
        if moment == "preparing":
            marks = [os.path.join(pdir, self.POINTS[1], "writing")]
        else:
            open(self.write_gate, "w").close()
            marks = [os.path.join(pdir, p, "status" if "-gate0-" in p else "running")
                     for p in self.POINTS]

        def there():
            if proc.poll() is not None:
                self.fail(f"the sweep ended before it was {moment}: {self.ended(proc)}")
            return all(os.path.exists(m) for m in marks)
        self.wait_for(there, f"the sweep to be {moment}")

    def watchdog_of(self, proc):
        """The child kvt-sweep forked to run GNU Parallel."""
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{entry}/stat") as f:
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == proc.pid:
                        return int(entry)
            except (OSError, IndexError, ValueError):
                continue
        self.fail("kvt-sweep runs no watchdog")

    def finish(self, ran_before):
        """Opens the gates, runs the same command again and checks it completes."""
        open(self.gate, "w").close()
        open(self.write_gate, "w").close()
        if os.path.exists(self.log):
            os.remove(self.log)
        r = self.kvt_sweep("--jobs", "4", sweep_text=self.SWEEP)
        self.assertIn("4 of 4 points done", r.stdout)
        self.assertEqual(self.runs(), sorted(set(self.POINTS) - set(ran_before)))
        code, err, rows = self.merged()
        self.assertEqual((code, [r["point"] for r in rows]), (0, self.POINTS), err)

    def test_stopped_at_any_moment(self):
        # what, moment, signal, sent to: kvt-sweep, the terminal's whole job (Ctrl-C) or the
        # watchdog of GNU Parallel, and kvt-sweep's exit status
        TERM, HUP, KILL, INT = signal.SIGTERM, signal.SIGHUP, signal.SIGKILL, signal.SIGINT
        cases = [("SIGTERM while points run", "running", TERM, "sweep", 128 + TERM),
                 ("SIGHUP while points run", "running", HUP, "sweep", 128 + HUP),
                 ("SIGKILL while points run", "running", KILL, "sweep", -KILL),
                 ("Ctrl-C while points run", "running", INT, "job", 128 + INT),
                 ("SIGKILL to the watchdog", "running", KILL, "watchdog", 1),
                 ("Ctrl-C during the first preparation", "preparing", INT, "job", 128 + INT),
                 ("SIGTERM during the first preparation", "preparing", TERM, "sweep", 128 + TERM),
                 ("SIGKILL during the first preparation", "preparing", KILL, "sweep", -KILL)]
        for what, moment, sig, to, exit_status in cases:
            with self.subTest(what):
                self.afresh()
                proc = self.start(self.SWEEP, "--jobs", "4")
                self.reach(proc, moment)
                if to == "job":
                    os.killpg(proc.pid, sig)
                else:
                    os.kill(self.watchdog_of(proc) if to == "watchdog" else proc.pid, sig)
                code, _, err = self.ended(proc)
                self.assertEqual(code, exit_status, err)
                self.assertNotIn("Traceback", err)
                if 128 < exit_status:
                    self.assertIn(f"stopped by {sig.name}", err)
                # Its jobs end with it (after SIGKILL through the watchdog), and so does
                # the lock on the folder.
                self.wait_for(lambda: not self.leftovers(), "the sweep's processes to end")
                self.wait_for(self.lock_free, "the folder's lock to be free")
                ran = [p for p in self.POINTS if "-gate0-" in p] if moment == "running" else []
                st = self.kvt_sweep("status", self.out).stdout
                self.assertIn(f"done {len(ran):8d}", st)
                self.assertIn("running     0\n", st)
                self.finish(ran)

    def test_nohup_outlives_a_hangup(self):
        self.afresh()
        proc = self.start(self.SWEEP, "--jobs", "4", ignore=[signal.SIGHUP])
        self.reach(proc, "running")
        os.kill(proc.pid, signal.SIGHUP)
        open(self.gate, "w").close()
        code, out, err = self.ended(proc)
        self.assertEqual(code, 0, err)
        self.assertIn("4 of 4 points done", out)

    def test_second_sweep_refused_at_once(self):
        for moment in ("preparing", "running"):
            with self.subTest(moment):
                self.afresh()
                first = self.start(self.SWEEP, "--jobs", "4")
                self.reach(first, moment)
                r = self.kvt_sweep("--jobs", "4", sweep_text=self.SWEEP, ok=False)
                self.assertEqual(r.returncode, 1)
                self.assertIn(f"in use by kvt-sweep process {first.pid} on ", r.stderr)
                # The first goes on undisturbed: every point runs once.
                open(self.gate, "w").close()
                open(self.write_gate, "w").close()
                code, _, err = self.ended(first)
                self.assertEqual(code, 0, err)
                self.assertEqual(self.runs(), self.POINTS)

    def test_point_not_done_after_a_complete_sweep_runs_again(self):
        open(self.gate, "w").close()
        open(self.write_gate, "w").close()
        self.kvt_sweep("--jobs", "4", sweep_text=self.SWEEP)
        point = os.path.join(self.out, "points", self.POINTS[2])
        results = os.path.join(point, "results.csv")
        with open(results) as f:
            whole = f.read()
        # GNU Parallel's joblog records every point as finished all along.
        cases = [("folder deleted", lambda: shutil.rmtree(point)),
                 ("results.csv deleted", lambda: os.remove(results)),
                 ("results.csv cut mid-row", lambda: put(results, whole[:-9])),
                 ("results.csv empty", lambda: put(results, "")),
                 ("results.csv of another rate",
                  lambda: put(results, whole.replace("\n450,", "\n400,"))),
                 ("status gone", lambda: os.remove(os.path.join(point, "status")))]
        for what, damage in cases:
            with self.subTest(what):
                damage()
                os.remove(self.log)
                r = self.kvt_sweep("--jobs", "4", sweep_text=self.SWEEP)
                self.assertIn("4 of 4 points done", r.stdout)
                self.assertEqual(self.runs(), [self.POINTS[2]])
                with open(results) as f:
                    self.assertEqual(f.read(), whole)


class MergeTest(SweepCase):
    """merge names every point without whole results and exits 1, or with --partial writes
    it as a row marked missing; never a shorter table, never a traceback."""

    POINTS = ["001-nan450", "002-nan400", "003-nan350"]

    def setUp(self):
        super().setUp()
        self.kvt_sweep(sweep_text="nan = 450 400 350\n")
        self.complete = self.merged()[2]
        self.point = os.path.join(self.out, "points", self.POINTS[1])
        with open(os.path.join(self.point, "results.csv")) as f:
            self.header, self.row = f.read().splitlines(keepends=True)

    def test_complete(self):
        self.assertEqual([(r["point"], r["missing"]) for r in self.complete],
                         [(p, "0") for p in self.POINTS])

    def test_show(self):
        # One line per results block; a point not done says why instead.
        os.remove(os.path.join(self.point, "status"))
        r = self.kvt_sweep("show", self.out)
        lines = [(150, "3.788e-02"), (50, "1.263e-02")]
        want = ["point       rate      blocks    errors  decoded rate  95 % interval       "
                "    seconds"]
        for (errors, rate), name, nan in zip(lines, self.POINTS[::2], (0.45, 0.35)):
            lo, hi = kvtio.clopper_pearson(errors, 3960)
            want.append(f"{name} {nan:.3f}        1000 {errors:9d}     {rate}  "
                        f"[{lo:.2e}, {hi:.2e}]       2.00")
        want.append(f"{self.POINTS[1]} not done: cut off before its end")
        self.assertEqual(r.stdout.splitlines(), want)

    def test_damaged_or_missing_results(self):
        row, header = self.row, self.header
        errors = row.split(",")[4]
        with open(os.path.join(self.out, "points", self.POINTS[0], "results.csv")) as f:
            first = f.read()
        results = os.path.join(self.point, "results.csv")
        status = os.path.join(self.point, "status")

        def results_holding(data):
            def write():
                with open(results, "wb") as f:
                    f.write(data if isinstance(data, bytes) else data.encode())
            return write
        cases = [  # what, how the point is damaged, what the message says
            ("empty", results_holding(""), "results.csv: empty, not even a header"),
            ("cut mid-row", results_holding(header + row[:25]), "results.csv:2: cut short"),
            ("cut in its last count", results_holding(header + row[:-3]),
             "results.csv:2: cut short"),
            ("binary", results_holding(b"\x7fELF\x02\x01\x01\x00" + bytes(range(256))),
             "binary"),
            ("not UTF-8", results_holding(header.encode() + b"\xff\xfe" + row.encode()),
             "not text"),
            ("a row twice", results_holding(header + row + row),
             "results.csv:3: the same row as line 2"),
            ("header wrong", results_holding(header.replace("decided", "symbols") + row),
             "is not kvt5151's results.csv header"),
            ("header alone", results_holding(header), "a header and no row"),
            ("field missing", results_holding(header + row.replace(",-1,", ",", 1)),
             "11 fields, 12 expected"),
            ("errors beyond decided",
             results_holding(header + row.replace(f",{errors},", ",9999,", 1)),
             "9999 errors of 3960 symbols decided"),
            # Whole rows that do not add up, or that another point wrote.
            ("copied from another point", results_holding(first),
             "results.csv:2: nan=450, but its KVT5151d.c runs nan=400 only"),
            ("sent below 0", results_holding(header + with_fields(row, sent=-5)),
             "results.csv:2: sent=-5, a count below 0"),
            ("a digit of errors changed",
             results_holding(header + with_fields(row, errors=int(errors) + 90)),
             f"errors={int(errors) + 90} is not the errors after the last iteration"),
            ("p_dec not errors/decided",
             results_holding(header + with_fields(row, p_dec="2.525254e-02")),
             "p_dec=2.525254e-02 is not errors/decided = 100/3960"),
            ("another seed", results_holding(header + with_fields(row, kst=2)),
             "kst=2, but its KVT5151d.c has kst=1"),
            ("its parameter file gone", lambda: os.remove(os.path.join(self.point, "KVT5151d.c")),
             "KVT5151d.c: No such file or directory"),
            # Whole and its own, but without a rate: an older build ran too few blocks.
            ("no symbol decided",
             results_holding(header + with_fields(row, decided=-40, errors=0, p_dec="0.000000e+00",
                                                  errors_by_iteration="0 0 0 0")),
             "no rate at nan=400 in its results.csv: decided=-40: no symbol reached"),
            ("results.csv deleted", lambda: os.remove(results),
             "results.csv: No such file or directory"),
            ("folder deleted", lambda: shutil.rmtree(self.point), "its folder is missing"),
            ("failed", lambda: put(status, "1\n"), "failed with exit status 1"),
            ("status gone", lambda: os.remove(status), "cut off before its end"),
        ]
        saved = os.path.join(self.dir, "saved")
        shutil.copytree(self.point, saved)
        for what, damage, msg in cases:
            with self.subTest(what):
                shutil.rmtree(self.point, ignore_errors=True)
                shutil.copytree(saved, self.point)
                damage()
                code, err, rows = self.merged()
                self.assertEqual((code, rows), (1, None), err)
                self.assertIn(f"1 of 3 points not done: {self.POINTS[1]}\n", err)
                self.assertIn(f"  {self.POINTS[1]}: ", err)
                self.assertIn(msg, err)

                code, err, rows = self.merged("--partial")
                self.assertEqual(code, 0, err)
                self.assertIn(f"  {self.POINTS[1]}: ", err)
                self.assertIn(msg, err)
                self.assertEqual([r["point"] for r in rows], self.POINTS)
                self.assertEqual([rows[0], rows[2]], [self.complete[0], self.complete[2]])
                gap = rows[1]
                self.assertEqual((gap["missing"], gap["set_nan"]), ("1", "400"))
                self.assertEqual({gap[k] for k in sweep.MERGED_COLUMNS}, {""})

class UntilErrorsTest(SweepCase):
    """kvt-sweep run --until-errors on the stand-in, whose seed kst gives (nan - 300) * kst
    errors a rate: seeds are added to a point until its pooled errors reach N or it has run
    M seeds, and the seeds it ends with do not depend on a kill in between."""

    SWEEP = "nan = 450 310\n"

    def until(self, *args, ok=True):
        return self.kvt_sweep("--until-errors", "100", "--max-seeds", "8", *args,
                              sweep_text=self.SWEEP, ok=ok)

    def test_seeds_added_until_enough_errors(self):
        r = self.until()
        self.assertIn("7 more seeds for 1 of the points with fewer than 100 decoded errors",
                      r.stdout)
        self.assertNotIn("going on with the simulator", r.stderr)
        # nan 450 has 150 errors from its first seed; nan 310 has 10 from kst 1, so the
        # pace of its first seed asks for 10 seeds, capped at 8: 10 + 20 + ... + 80 = 360.
        self.assertEqual(self.runs(), ["001-nan450-kst1"] + [f"{i + 1:03d}-nan310-kst{i}"
                                                            for i in range(1, 9)])
        st = self.kvt_sweep("status", self.out).stdout
        self.assertIn("decoded errors against 100 a point (at most 8 seeds):\n"
                      "  nan450        150 of 100 in 1 seed: enough\n"
                      "  nan310        360 of 100 in 8 seeds: enough\n", st)
        code, err, rows = self.merged()
        self.assertEqual(code, 0, err)
        lo, hi = kvtio.clopper_pearson(360, 8 * 3960)
        self.assertEqual(
            [(r["point"], r["seeds"], r["kst"], r["errors"], r["decided"], r["p_dec"], r["p_lo"],
              r["p_hi"], r["errors_by_iteration"]) for r in rows],
            [("nan450", "1", "1", "150", "3960", "3.787879e-02", *(
                f"{x:.6e}" for x in kvtio.clopper_pearson(150, 3960)), "600 450 300 150"),
             ("nan310", "8", "1 2 3 4 5 6 7 8", "360", "31680", kvtio.p_dec_text(360, 31680),
              f"{lo:.6e}", f"{hi:.6e}", "1440 1080 720 360")])
        # One row per seed on request, as a sweep with a kst line merges.
        code, err, rows = self.merged("--per-seed")
        self.assertEqual([r["set_kst"] for r in rows], [str(k) for k in [1] + list(range(1, 9))])
        # A higher goal goes on from the seeds there; the most seeds stop it short of it.
        r = self.kvt_sweep("--until-errors", "1000", "--max-seeds", "3",
                           sweep_text=self.SWEEP)
        self.assertIn("2 more seeds for 1 of the points", r.stdout)
        st = self.kvt_sweep("status", self.out).stdout
        self.assertIn("  nan450        900 of 1000 in 3 seeds: at the most seeds\n", st)
        self.assertIn("  nan310        360 of 1000 in 8 seeds: at the most seeds\n", st)

    def test_killed_then_run_again_ends_alike(self):
        self.until()
        code, err, whole = self.merged()
        shutil.rmtree(self.out)
        os.remove(self.log)
        # The seeds of the second round wait at the gate; the sweep is stopped there.
        slow = os.path.join(self.dir, "slow-kvt5151")
        put(slow, f"""#!/bin/sh
"{FAKE}" "$@" || exit $?
# a run (no arguments but the threads), not a check or a write
case "$1:$PWD" in :*kst[2-9]|--threads:*kst[2-9])
  while [ ! -e "$FAKE_GATE" ]; do sleep 0.02; done ;; esac
""")
        os.chmod(slow, 0o755)
        proc = subprocess.Popen([SWEEP] + list(self.run_args(self.SWEEP, [
            "--until-errors", "100", "--max-seeds", "8", "--binary", slow, "--jobs", "8"])),
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.procs.append(proc)
        second = [os.path.join(self.out, "points", f"{i + 1:03d}-nan310-kst{i}", "running")
                  for i in range(2, 9)]
        self.wait_for(lambda: all(os.path.exists(f) for f in second),
                      "the second round of seeds")
        os.killpg(proc.pid, signal.SIGINT)
        proc.wait(timeout=60)
        st = self.kvt_sweep("status", self.out).stdout
        self.assertIn("  nan310         10 of 100 in 8 seeds, 1 done\n", st)
        self.assertIn("waiting     7  003-nan310-kst2 ", st)
        open(self.gate, "w").close()
        self.until()
        code, err, again = self.merged()
        self.assertEqual((code, again), (0, whole), err)

    def test_refused(self):
        cases = [  # sweep file, arguments, message
            ("nan = 450\nkst = 1 2\n", ["--until-errors", "10"],
             "--until-errors chooses the seeds (kst) itself; leave kst out of the sweep file"),
            (self.SWEEP, ["--max-seeds", "4"], "--max-seeds belongs to --until-errors"),
            (self.SWEEP, ["--until-errors", "0"], "--until-errors 0: at least 1 error"),
            (self.SWEEP, ["--until-errors", "5", "--max-seeds", "0"],
             "--max-seeds 0: from 1 to 2097152"),
            (self.SWEEP, ["--until-errors", "5", "--slurm"],
             "with --slurm it needs --wait"),
        ]
        for text, args, msg in cases:
            with self.subTest(args):
                r = self.kvt_sweep(*args, sweep_text=text, ok=False)
                self.assertEqual(r.returncode, 1)
                self.assertIn(msg, r.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.out, "sweep.json")))
        # A folder keeps its kind: fixed points, or seeds until enough errors.
        self.until("--prepare-only")
        r = self.kvt_sweep(sweep_text=self.SWEEP, ok=False)
        self.assertIn("runs until enough errors (--until-errors 100); give --until-errors "
                      "again", r.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)
