#!/usr/bin/python3
"""The workflow tools' own logic: intervals, results.csv, sweep files and ranges, point
plans and their extension, how far a sweep is, pooling and curve labels, and kvt-sweep run
end to end on tests/tools/fake-kvt5151 (a stand-in speaking the simulator's interface).

  test_tools.py SOURCE_ROOT

Needs Debian's python3-scipy and parallel. A missing one fails the test; with
KVT_ALLOW_SKIP=1 it skips instead (exit 77), see tests/tools/CMakeLists.txt.
"""

import fcntl
import importlib.machinery
import importlib.util
import json
import math
import os
import pty
import shutil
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
    spec = importlib.util.spec_from_loader(loader.name, loader)
    mod = importlib.util.module_from_spec(spec)
    loader.exec_module(mod)
    return mod


sweep = load_tool("kvt-sweep")
plot = load_tool("kvt-plot")

HEADER = ",".join(kvtio.RESULTS_COLUMNS) + "\n"


def results_row(nan=450, sent=400, decided=360, errors=5, secs=2.5, itert=4, kst=1):
    return (f"{nan},4.5e-01,{sent},{decided},{errors},{errors / decided:.6e},-1,{itert},{kst},"
            f"7,{secs},{' '.join([str(errors)] * itert)}\n")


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

    def test_refused(self):
        cut = results_row(400)[:12]
        cases = [("empty", "", "empty"),
                 ("other header", HEADER.replace("decided", "symbols"), "is not kvt5151's"),
                 ("field missing", HEADER + "450,0.45,400,360\n", "4 fields, 12 expected"),
                 ("count no number", HEADER + results_row().replace(",360,", ",x,"),
                  "not a number"),
                 ("last line cut", HEADER + results_row() + cut, "fields")]
        for what, text, msg in cases:
            with self.subTest(what):
                put(self.path, text)
                with self.assertRaisesRegex(kvtio.ResultsError, msg):
                    kvtio.read_results(self.path)

    def test_partial_leaves_out_the_line_being_written(self):
        for text, rows in [("", 0), (HEADER[:20], 0), (HEADER, 0),
                           (HEADER + results_row() + results_row(400)[:12], 1)]:
            with self.subTest(text=text):
                put(self.path, text)
                self.assertEqual(len(kvtio.read_results(self.path, partial=True)), rows)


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
        }
        self.points = [{"name": n, "set": {}} for n in states]
        for name, (status, running, results) in states.items():
            pdir = os.path.join(self.dir, "points", name)
            os.makedirs(pdir)
            for fname, text in (("status", status), ("running", running),
                                ("results.csv", results)):
                if text is not None:
                    put(os.path.join(pdir, fname), text + ("\n" if fname != "results.csv" else ""))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_states_errors_and_time_left(self):
        s = sweep.survey(self.dir, self.points, now=self.NOW)
        self.assertEqual(s.done, ["001-kst1", "002-kst2"])
        self.assertEqual(s.failed, ["003-kst3"])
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
        self.assertEqual(lines["failed"], ["1", "003-kst3"])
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
            ([self.run_dir], None, {"run"}),  # one curve: named after its input
            ([self.run_dir, self.csv], "kst",
             {"run, itert=4", "study, itert=8", "study, itert=12"}),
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

    def test_zero_errors_is_a_bound_and_the_last_row_counts(self):
        c = self.curves([self.run_dir])["run"]
        _, hi = kvtio.clopper_pearson(0, 360)
        self.assertEqual(c, [(0.4, hi, False), (0.45, 7 / 360, True)])


class SweepRunTest(unittest.TestCase):
    """kvt-sweep run, status and merge on the stand-in simulator."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.base = os.path.join(self.dir, "base")
        put(os.path.join(self.base, "KVT5151d.c"),
            "nan=450\nnlan=300\nndlan=50\nkst=1\nitert=4\nndkdd=1000\nsecs=2\n")
        put(os.path.join(self.base, "KVT5151pd.c"), "control\n")
        self.log = os.path.join(self.dir, "runs.log")
        self.env = dict(os.environ, FAKE_LOG=self.log, FAKE_GATE=os.path.join(self.dir, "gate"))
        self.out = os.path.join(self.dir, "s")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def kvt_sweep(self, *args, sweep_text=None, ok=True, **kw):
        if sweep_text is not None:
            put(os.path.join(self.dir, "sweep.txt"), sweep_text)
            args = ("run", self.base, os.path.join(self.dir, "sweep.txt"), self.out,
                    "--binary", FAKE) + args
        kw.setdefault("stderr", subprocess.PIPE)
        r = subprocess.run([SWEEP] + list(args), env=self.env, stdout=subprocess.PIPE,
                           text=True, **kw)
        if ok and r.returncode != 0:
            self.fail(f"kvt-sweep {' '.join(args)}: {r.stdout}{r.stderr or ''}")
        return r

    def runs(self):
        try:
            with open(self.log) as f:
                return sorted(f.read().split())
        except FileNotFoundError:
            return []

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
        self.assertEqual(lines[0], "point,set_nan,set_kst," + ",".join(sweep.MERGED_COLUMNS))
        self.assertEqual([ln.split(",")[0] for ln in lines[1:]],
                         ["005-nan500-kst1", "006-nan500-kst2"] + first)
        row = dict(zip(lines[0].split(","), lines[2].split(",")))
        # 006: errors (500 - 300) * 2 of 4 * 1000 - 40 decided, as the stand-in makes them.
        self.assertEqual([row[k] for k in ("set_nan", "set_kst", "errors", "decided")],
                         ["500", "2", "400", "3960"])
        lo, hi = kvtio.clopper_pearson(400, 3960)
        self.assertEqual((row["p_lo"], row["p_hi"]), (f"{lo:.6e}", f"{hi:.6e}"))

    def test_refusals_leave_nothing_behind(self):
        cases = [
            ("nan = 450 x\n", "sweep.txt:1: nan = x: not a number"),
            ("nlanx = 3\n", "nlanx: no such item"),  # the simulator's message, passed on
            ("nan = 450 1200 1300\n", "nan=1200: expected"),
            ("kst = 1\nwarn = 1\n", "KVT5151d.c:8: warning"),  # --check refuses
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


if __name__ == "__main__":
    unittest.main(verbosity=1)
