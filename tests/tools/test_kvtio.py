#!/usr/bin/python3
"""Finding and editing the numbers of kvt5151's input files, and the figures behind a plot.

  test_kvtio.py SOURCE_ROOT
"""

import difflib
import math
import os
import shutil
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools"))
import kvtio  # noqa: E402

EXAMPLE = os.path.join(ROOT, "examples", "plain-sweep")


def changed_lines(a, b):
    """The (old, new) line pairs that differ between two texts of the same line count."""
    la, lb = a.splitlines(), b.splitlines()
    assert len(la) == len(lb), "an edit changed the number of lines"
    return [(x, y) for x, y in zip(la, lb) if x != y]


class EditTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for f in ("KVT5151d.c", "KVT5151pd.c"):
            shutil.copy(os.path.join(EXAMPLE, f), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def text(self, f="KVT5151d.c"):
        with open(os.path.join(self.dir, f), encoding="latin-1", newline="") as fh:
            return fh.read()

    def put(self, text, f="KVT5151d.c"):
        with open(os.path.join(self.dir, f), "w", encoding="latin-1", newline="") as fh:
            fh.write(text)

    def test_reads_the_example_as_the_simulator_does(self):
        vals, comment = kvtio.read_values(self.dir)
        self.assertEqual(comment, "plain sweep: nan 450 down to 300 by 50, itert 12, "
                                  "20000 blocks per point")
        expect = {"code": ["5151"], "kst": ["1"], "kst1": ["7"], "arate": ["0.5"],
                  "ndkdd": ["20000"], "itert": ["12"], "wcp": ["0"], "nptc": ["0"],
                  "nan": ["450"], "nlan": ["300", "300"], "ndlan": ["50", "50"],
                  "md2l": ["4"], "nk nr": ["4", "4"]}
        for name, v in expect.items():
            self.assertEqual(vals[name], v, name)
        self.assertEqual(len(vals["decp"]), 100)
        self.assertEqual(vals["decp"][:3], ["45", "95", "145"])
        ctl, _ = kvtio.read_values(self.dir, "KVT5151pd.c")
        self.assertEqual((ctl["nstep"], ctl["inmst"]), (["2"], ["504"]))

    def test_edit_changes_only_the_numbers(self):
        before = self.text()
        kvtio.edit_folder(self.dir, {"nan": "400", "nlan": "400", "ndlan": "25", "kst": "-3",
                                     "wcp": "1", "nptc": "1", "arate": "0.75", "itert": "6"})
        self.assertEqual(changed_lines(before, self.text()), [
            ("  kst=1", "  kst=-3"), ("  arate=0.5", "  arate=0.75"),
            ("  itert=12", "  itert=6"),
            ("  wcp(if=0-curprint)=0", "  wcp(if=0-curprint)=1"),
            ("  nptc(if=1 - form tests)=0", "  nptc(if=1 - form tests)=1"),
            ("  nan=450", "  nan=400"), ("  nlan=300", "  nlan=400"),
            ("  ndlan=50", "  ndlan=25"), ("  nlan=300", "  nlan=400"),
            ("  ndlan=50", "  ndlan=25")])
        pd = self.text("KVT5151pd.c")
        kvtio.edit_folder(self.dir, {"inmst": "7"})
        self.assertEqual(changed_lines(pd, self.text("KVT5151pd.c")),
                         [("  inmst=504", "  inmst=7")])

    def test_positional_reading_not_text_search(self):
        # A comment that mentions a label, items sharing a line, blanks after '=', and the
        # label "kst=" inside "kst1=" must not confuse the edit.
        t = self.text()
        t = t.replace("plain sweep: nan 450", "try nan=450 kst=1 again:", 1)
        t = t.replace("  kst=1\n  kst1=7\n", "  kst=1 kst1=7\n", 1)
        t = t.replace("  nan=450\n", "  nan=  450\n", 1)
        self.put(t)
        kvtio.edit_folder(self.dir, {"nan": "350", "kst": "9", "kst1": "8"})
        out = self.text()
        self.assertIn("try nan=450 kst=1 again:", out)
        self.assertIn("  kst=9 kst1=8\n", out)
        self.assertIn("  nan=  350\n", out)
        vals, _ = kvtio.read_values(self.dir)
        self.assertEqual((vals["nan"], vals["kst"], vals["kst1"]), (["350"], ["9"], ["8"]))

    def test_an_item_the_simulator_would_not_find_is_refused(self):
        # A misspelt label loses its item for the simulator too: no edit can be placed.
        self.put(self.text().replace("  ndkdd=20000", "  ndkd=20000", 1))
        with self.assertRaises(kvtio.InputError):
            kvtio.edit_folder(self.dir, {"ndkdd": "300"})
        # A comment longer than 79 characters pushes its rest in front of kst.
        shutil.copy(os.path.join(EXAMPLE, "KVT5151d.c"), self.dir)
        long = "x" * 90
        self.put(self.text().replace("plain sweep: nan 450 down to 300 by 50, itert 12, "
                                     "20000 blocks per point", long, 1))
        with self.assertRaises(kvtio.InputError):
            kvtio.edit_folder(self.dir, {"kst": "2"})

    def test_values(self):
        ok = [("nan", "400", "400"), ("kst", "+5", "5"), ("kst", "-2", "-2"),
              ("arate", "0.5", "0.5"), ("arate", "1e-1", "1e-1"), ("nstep", "3", "3")]
        for name, given, written in ok:
            self.assertEqual(kvtio.check_value(name, given), written, (name, given))
        bad = [("nan", "4.5"), ("nan", "x"), ("kst", "2147483648"), ("arate", "half"),
               ("nk", "4"), ("nr", "4"), ("decp", "1"), ("comment", "1"), ("nlanx", "1")]
        for name, given in bad:
            with self.assertRaises(kvtio.InputError, msg=(name, given)):
                kvtio.check_value(name, given)


class ResultTest(unittest.TestCase):
    def test_graft_lines_and_decided_symbols(self):
        d = tempfile.mkdtemp()
        try:
            with open(os.path.join(d, "graft.c"), "w") as f:
                f.write("\n new!!->  450 3.078e-02 8000 226 173  wdist=-4112  itert=12"
                        "\n new!!->  300 0.000e+00 8000 0 0  wdist=-7018  itert=8")
            rows = kvtio.graft_rows(d)
            self.assertEqual(rows[0], {"nan": "450", "p_dec": "3.078e-02", "symbols": "8000",
                                       "err_prev": "226", "err_last": "173",
                                       "wdist": "-4112", "itert": "12"})
            self.assertEqual(rows[1]["err_last"], "0")
            # Without inputs or report the symbols sent stand in for the decided ones.
            self.assertIsNone(kvtio.decp_of(d))
            self.assertEqual(kvtio.decided(8000, 12, None), 8000)
            # The parameter file's places: 8000 - 4 * decp[11] (595).
            shutil.copy(os.path.join(EXAMPLE, "KVT5151d.c"), d)
            decp = kvtio.decp_of(d)
            self.assertEqual(kvtio.decided(8000, 12, decp), 5620)
            self.assertAlmostEqual(173 / 5620, 3.078e-02, places=5)
            # The report's list, after the run bounded its gaps, comes first.
            with open(os.path.join(d, "KVT5151t.c"), "w") as f:
                f.write(" new decp= " + " ".join(str(10 * (k + 1)) for k in range(100)))
            self.assertEqual(kvtio.decided(8000, 8, kvtio.decp_of(d)), 8000 - 4 * 80)
        finally:
            shutil.rmtree(d)

    def test_upper_bound(self):
        self.assertAlmostEqual(kvtio.upper_bound(1000, 0.95) * 1000, 2.9957, places=4)
        self.assertTrue(math.isnan(kvtio.upper_bound(0, 0.95)))


if __name__ == "__main__":
    unittest.main(verbosity=1)
