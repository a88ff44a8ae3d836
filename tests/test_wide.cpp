/*
 * Exercises the reading, checking and reporting of wide thresholds from a "threshold.c" that each
 * test writes into a temporary working folder. header() and group() build the text, and clean()
 * supplies the taps that turn a threshold's symbols into syndrome elements. check() records
 * problems in diag and leaves the thresholds and the table untouched, while read() fills w->wide,
 * exchanges T values with table entries from 4001 up, and prints the parameters. Taps and table
 * entries must therefore be set before the call that uses them. A world takes the file once, so
 * table-driven tests build a new world for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "code/wide.h"
#include "e2e.h"
#include "io/stop.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

// Works in a fresh folder, where "threshold.c" is written by the test.
struct InFolder {
  // Member order matters: the folder is created and the old path saved before the constructor body
  // changes directory. The destructor body runs before the members are destroyed, so the process
  // has left the folder by the time dir goes away.
  e2e::TempDir dir;
  fs::path old = fs::current_path();
  InFolder() { fs::current_path(dir.path); }
  ~InFolder() { fs::current_path(old); }
  void file(const std::string& text) const { dir.write("threshold.c", text); }
};

// Sets the taps from branch i to check branch k. Delays past the new n keep their old contents, so
// n alone decides how many count.
void poly(Code& code, size_t i, size_t k, std::vector<int> delays) {
  code.poltap[i][k].n = static_cast<int32_t>(delays.size());
  for (size_t s = 0; s < delays.size(); ++s) code.poltap[i][k].d[s] = delays[s];
}

// A fresh run: branch 0 has taps to every check branch; branch 1 only to check branch 0, at
// delay 7.
std::unique_ptr<test::World> clean() {
  // Branches 2 and 3 get no taps here, so symbols on them add no syndrome elements unless a test
  // calls poly() for them.
  auto w = test::make();
  w->par.nk = w->par.nr = 4;
  poly(w->code, 0, 0, {0, 7});
  poly(w->code, 0, 1, {5});
  poly(w->code, 0, 2, {2, 29});
  poly(w->code, 0, 3, {11});
  poly(w->code, 1, 0, {7});
  return w;
}

// The first try's reading of the file.
void read(Run& r) { read_wide(r.par, r.code, r.wide, r.tab, r.out); }
// The start-up check of the file.
void check(Run& r) { check_wide(r.par, r.code, r.tab, r.diag); }

std::string header(int use, int count) {
  return "systemcode=1\nusethisthr=" + std::to_string(use) + "\nthresholdcount=" + std::to_string(count) +
         "\n";
}

// A group takes three lines plus one per symbol, and ninf always agrees with the symbol lines
// written. T is passed as text so that fractions, exponents and malformed numbers reach the reader
// unchanged.
std::string group(int nthr, std::vector<std::pair<int, int>> syms, const char* T = "5") {
  std::string s = "nthr=" + std::to_string(nthr) + "\nninf=" + std::to_string(syms.size()) + "\n";
  for (auto [b, p] : syms) s += "nk=" + std::to_string(b) + " n=" + std::to_string(p) + "\n";
  return s + "T=" + T + "\n";
}

using Elems = std::vector<std::pair<int, int>>;

// Takes the first nsynelem entries in stored order, so a comparison also fixes the order of the
// elements. at() throws if threshold t was not read.
Elems elems(const Wide& wide, size_t t) {
  const WideThreshold& w = wide.thr.at(t);
  Elems e;
  for (int q = 0; q < w.nsynelem; ++q) e.push_back({w.elem[static_cast<size_t>(q)].branch, w.elem[static_cast<size_t>(q)].pos});
  return e;
}

// Captures the parameter print for tests that look at the resulting state alone.
void read_quietly(Run& r) {
  test::Capture cap(r.out);
  read(r);
}

// A symbol at position p of branch i gives the element (k, p - d) for each delay d from i to check
// branch k, provided d is not greater than p. For (0, 30), delay 7 gives (0, 23) and delay 29
// gives (2, 1). An element produced twice drops out: (1, 37) with delay 7 gives (0, 30), which
// cancels the one that (0, 30) makes with delay 0.
TEST(Wide, SyndromeElements) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> syms;
    Elems expected;
    // The largest symbol position in the threshold, or 0 without symbols. Cancelled elements do
    // not lower it: two symbols at 30 leave no elements but still give 30.
    int thrpos;
  } cases[] = {
      {"one symbol: an element per tap", {{0, 30}}, {{0, 30}, {0, 23}, {1, 25}, {2, 28}, {2, 1}, {3, 19}}, 30},
      {"one symbol: only delays up to its position", {{0, 5}}, {{0, 5}, {1, 0}, {2, 3}}, 5},
      {"two identical symbols cancel", {{0, 30}, {0, 30}}, {}, 30},
      {"a shared check cancels, the rest close up", {{0, 30}, {1, 37}}, {{0, 23}, {1, 25}, {2, 28}, {2, 1}, {3, 19}}, 37},
      {"no symbols", {}, {}, 0},
  };
  for (const Case& k : cases) {
    auto w = clean();
    InFolder f;
    f.file(header(1, 1) + group(1, k.syms));
    read_quietly(*w);
    ASSERT_EQ(w->wide.thresholdcount, 1) << k.what;
    ASSERT_EQ(w->wide.thr.size(), 1u) << k.what;
    EXPECT_EQ(elems(w->wide, 0), k.expected) << k.what;
    EXPECT_EQ(w->wide.thr[0].thrpos, k.thrpos) << k.what;
  }
}

TEST(Wide, EndMarkerEndsTheListEarly) {
  auto w = clean();
  InFolder f;
  // Five thresholds are announced but two are written. The group numbered 1000000 is itself a
  // threshold and is kept, so its T of 6 lands in entry 4002 and the count becomes 2.
  const std::string marked = header(1, 5) + group(1, {{0, 30}}, "4") + group(1000000, {{0, 31}}, "6");
  f.file(marked);
  check(*w);
  EXPECT_TRUE(w->diag.problems.empty());
  read_quietly(*w);
  EXPECT_EQ(w->wide.thresholdcount, 2);
  EXPECT_EQ(w->wide.thr.size(), 2u);
  EXPECT_EQ(w->tab.kdp[4002], 6);
  EXPECT_EQ(w->tab.kdp[4003], 0);

  // A threshold after the marker would never be read: the file is refused, not cut short.
  auto v = clean();
  f.file(marked + group(3, {{0, 32}}, "9"));
  check(*v);
  ASSERT_EQ(v->diag.problems.size(), 1u);
  EXPECT_EQ(v->diag.problems[0].line, 12);
  EXPECT_EQ(v->diag.problems[0].text,
            "\"nthr=3\" after wide threshold 2, which ends the list (nthr=1000000): only blanks and "
            "line ends may follow it");
}

TEST(Wide, UsethisthrChoosesTheDirection) {
  struct Case {
    int use;
    int printed0, printed1;  // the "T=" lines
    int kdp0, kdp1;          // table entries 4001, 4002 afterwards
  } cases[] = {
      {0, 42, -7, 42, -7},  // the table's entries replace the file's values
      {1, 7, -2, 7, -2},    // the file's values, truncated toward zero, go to the table
  };
  for (const Case& k : cases) {
    auto w = clean();
    Table& tab = w->tab;
    // Both entries differ from the file's values, so the result shows which side won. They must be
    // set before the read, because with usethisthr=0 they are the values that get printed.
    tab.kdp[4001] = 42;
    tab.kdp[4002] = -7;
    InFolder f;
    f.file(header(k.use, 2) + group(1, {{0, 30}}, "7.9") + group(2, {{0, 31}}, "-2.5"));
    test::Capture cap(w->out);
    read(*w);
    auto& c = cap.finish();
    std::string t0 = "ninf=1\nnk=0  n=30\nT=" + std::to_string(k.printed0) + "\n";
    std::string t1 = "ninf=1\nnk=0  n=31\nT=" + std::to_string(k.printed1) + "\n";
    EXPECT_NE(c.rep.find(t0), std::string::npos) << "usethisthr=" << k.use;
    EXPECT_NE(c.rep.find(t1), std::string::npos) << "usethisthr=" << k.use;
    EXPECT_EQ(tab.kdp[4001], k.kdp0) << "usethisthr=" << k.use;
    EXPECT_EQ(tab.kdp[4002], k.kdp1) << "usethisthr=" << k.use;
  }
}

TEST(Wide, ParameterPrintAndStatisticReport) {
  auto w = clean();
  InFolder f;
  // With clean()'s taps, (0, 6) reaches (0, 6), (1, 1) and (2, 4); its other delays exceed 6. (1,
  // 13) with delay 7 gives (0, 6) again, which cancels and leaves the two elements printed below.
  f.file(header(1, 1) + group(1, {{0, 6}, {1, 13}}, "3"));
  test::Capture cap(w->out);
  read(*w);
  auto& c = cap.finish();
  const std::string params =
      "\n\n-------------  wide threshold parameters --------------------\n"
      "wide threshold count=1\n"
      "\nnthr=1\n"
      "thr position=13\n"
      "ninf=2\n"
      "nk=0  n=6\n"
      "nk=1  n=13\n"
      "T=3\n"
      "\nSyndrome elements for wide threshold number 1\n"
      "Quantity of syndrome elements =2\n"
      "nr=1  n=1\n"
      "nr=2  n=4\n";
  EXPECT_EQ(c.rep, params);
  EXPECT_EQ(c.con, params);

  // Four different counts make a swapped pair of report lines show up. The reference stays on the
  // stored threshold, so the reset can be checked through it after the report.
  WideThreshold& t = w->wide.thr.at(0);
  t.goodcorr = 1;
  t.errcorr = 2;
  t.inerr = 3;
  t.outerr = 4;
  test::Capture cap2(w->out);
  wide_stat_report(w->wide, w->out);
  auto& s = cap2.finish();
  const std::string body_head =
      "\n\nstatistic for wide threshold 1\n"
      "ninf=2\n";
  const std::string body_tail =
      "nk=0  n=6\n"
      "nk=1  n=13\n"
      "T=3\n"
      "\nSyndrome elements for wide threshold number 1\n"
      "Quantity of syndrome elements =2\n"
      "nr=1  n=1\n"
      "nr=2  n=4\n"
      "good correction=1\n"
      "error correction=2\n"
      "input errors in inf simbols=3\n"
      "output errors in inf simbols=4\n";
  const std::string open = "\n*****************wide thresholds statistic****************\n";
  const std::string close = "****************************************************\n\n";
  // The report file carries the "thr position" line and the console does not, which is why the
  // body is split into a head and a tail.
  EXPECT_EQ(s.rep, open + body_head + "thr position=13\n" + body_tail + close);
  EXPECT_EQ(s.con, open + body_head + body_tail + close);
  EXPECT_EQ(t.goodcorr + t.errcorr + t.inerr + t.outerr, 0) << "the report ends with the reset";
}

TEST(Wide, NegativeCountPrintsOnlyTheFrames) {
  auto w = clean();
  InFolder f;
  // The negative count is printed as it stands, and both loops over the thresholds then have
  // nothing to do.
  f.file(header(1, -2));
  test::Capture cap(w->out);
  read(*w);
  auto& c = cap.finish();
  EXPECT_EQ(c.con,
            "\n\n-------------  wide threshold parameters --------------------\n"
            "wide threshold count=-2\n");
  test::Capture cap2(w->out);
  wide_stat_report(w->wide, w->out);
  EXPECT_EQ(cap2.finish().rep,
            "\n*****************wide thresholds statistic****************\n"
            "****************************************************\n\n");
}

// Only a missing file means no wide thresholds: one that is there but cannot be read is
// refused, or the run would quietly go without the thresholds it was given.
TEST(Wide, UnreadableFileIsRefused) {
  auto w = clean();
  InFolder f;
  // A directory of that name exists but cannot be read as a file, which separates this case from a
  // missing one.
  fs::create_directory(f.dir / "threshold.c");
  testing::internal::CaptureStderr();
  check(*w);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(w->diag.problems.size(), 1u);
  EXPECT_TRUE(w->diag.problems[0].error);
  EXPECT_EQ(w->diag.problems[0].file, "threshold.c");
  EXPECT_NE(w->diag.problems[0].text.find("cannot be read: Is a directory"), std::string::npos)
      << w->diag.problems[0].text;
}

TEST(Wide, MissingFileMeansNoWideThresholds) {
  auto w = clean();
  InFolder f;
  testing::internal::CaptureStderr();
  check(*w);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("threshold.c"), std::string::npos);
  // The check gives a single line of notice on stderr and records no problem. The read that
  // follows must stay silent, so the user is not told twice.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_TRUE(w->diag.problems.empty());

  testing::internal::CaptureStderr();
  test::Capture cap(w->out);
  read(*w);
  auto& c = cap.finish();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(c.con + c.rep, "");
  EXPECT_EQ(w->wide.thresholdcount, 0);
  EXPECT_TRUE(w->wide.thr.empty());
}

TEST(Wide, ReadOnlyOnce) {
  auto w = clean();
  InFolder f;
  f.file(header(1, 1) + group(1, {{0, 6}}));
  read_quietly(*w);
  // The rewritten file announces two thresholds, so a second reading would show up both in the
  // count and in the console text.
  f.file(header(1, 2) + group(1, {{0, 6}}) + group(2, {{0, 7}}));
  test::Capture cap(w->out);
  read(*w);
  EXPECT_EQ(cap.finish().con, "");
  EXPECT_EQ(w->wide.thresholdcount, 1);
  EXPECT_EQ(w->wide.thr.size(), 1u);
}

// Symbols are spread over the four branches at positions from 10 up. With 100 of them, 25 fall on
// branch 0 with at most 6 elements each and 25 on branch 1 with at most one, so the limit of 500
// elements stays out of reach and the symbol limit is tested by itself.
std::string many_symbols(int n) {
  std::vector<std::pair<int, int>> syms;
  for (int j = 0; j < n; ++j) syms.push_back({j % 4, 10 + j});
  return header(1, 1) + group(1, syms);
}

std::string many_groups(int n, bool marker_at_limit) {
  std::string s = header(1, n);
  for (int t = 1; t <= n; ++t) {
    s += group(marker_at_limit && t == 4000 ? 1000000 : t, {}, "0");
    if (marker_at_limit && t == 4000) break;  // the marker ends the file
  }
  return s;
}

// Eight symbols of branch 0 far apart, with 16 taps to every check branch (set in `code`):
// 512 elements.
std::string many_elements(Code& code) {
  // Replaces the taps clean() gave branch 0. The symbols stand 100 apart and the delays reach 15,
  // so no two elements coincide and cancel: 8 symbols * 4 check branches * 16 taps = 512.
  for (size_t k = 0; k < 4; ++k) {
    std::vector<int> d;
    for (int s = 0; s < 16; ++s) d.push_back(s);
    poly(code, 0, k, d);
  }
  std::vector<std::pair<int, int>> syms;
  for (int j = 1; j <= 8; ++j) syms.push_back({0, 100 * j});
  return header(1, 1) + group(1, syms);
}

TEST(Wide, CheckRefusesLimitsExceeded) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and receive the code as an
    // argument, which lets many_elements change the taps along with the text.
    std::string (*text)(Code&);
    // Limits on a whole threshold are reported at its "nthr=" line, faults in one item at that
    // item's own line.
    int line;         // 0: no error expected
    const char* says;
  } cases[] = {
      {"101 symbols", [](Code&) { return many_symbols(101); }, 4, "wide threshold 1 has 101 symbols; at most 100"},
      {"100 symbols", [](Code&) { return many_symbols(100); }, 0, ""},
      {"branch 4", [](Code&) { return header(1, 1) + group(1, {{0, 3}, {4, 3}}); }, 7,
       "wide threshold 1, symbol 2: branch nk=4 is outside 0..3"},
      {"branch -1", [](Code&) { return header(1, 2) + group(1, {}) + group(2, {{-1, 3}}); }, 9,
       "wide threshold 2, symbol 1: branch nk=-1 is outside 0..3"},
      {"4001 thresholds", [](Code&) { return many_groups(4001, false); }, 12004, "more than 4000 wide thresholds"},
      {"4001 announced, marker at 4000", [](Code&) { return many_groups(4001, true); }, 0, ""},
      {"512 syndrome elements", many_elements, 4, "wide threshold 1 has more than 500 syndrome elements"},
      {"T too large for the table", [](Code&) { return header(1, 1) + group(1, {}, "3e10"); }, 6,
       "wide threshold 1: T="},
      // A symbol's position counts blocks behind the newest one: the window holds 0..68300.
      {"position -1", [](Code&) { return header(1, 1) + group(1, {{0, 3}, {1, -1}}); }, 7,
       "wide threshold 1, symbol 2: position n=-1 is outside 0..68300"},
      {"position -2^31", [](Code&) { return header(1, 1) + group(1, {{2, INT32_MIN}}); }, 6,
       "wide threshold 1, symbol 1: position n=-2147483648 is outside 0..68300"},
      {"position 68301", [](Code&) { return header(1, 1) + group(1, {{0, 68301}}); }, 6,
       "wide threshold 1, symbol 1: position n=68301 is outside 0..68300"},
      {"position 68300", [](Code&) { return header(1, 1) + group(1, {{0, 68300}}); }, 0, ""},
      // Numbers are whole or refused, named by their item and threshold.
      {"a count in hex", [](Code&) { return "systemcode=1\nusethisthr=1\nthresholdcount=0x10\n" + group(1000000, {{0, 3}}); },
       3, "thresholdcount: \"0x10\" is not a whole number"},
      {"a letter in a position", [](Code&) { return header(1, 2) + group(1, {}) + "nthr=2\nninf=1\nnk=0 n=3o\nT=5\n"; },
       9, "n (wide threshold 2, symbol 1): \"3o\" is not a whole number"},
      {"T with a stray character", [](Code&) { return header(1, 1) + group(1, {{0, 3}}, "5;"); }, 7,
       "T (wide threshold 1): \"5;\" is not a number"},
      // Nothing may follow the last threshold read, and the file may not end inside a number.
      {"more thresholds than counted", [](Code&) { return header(1, 1) + group(1, {{0, 3}}) + group(2, {{0, 4}}); },
       8, "\"nthr=2\" after wide threshold 1, the last of thresholdcount=1"},
      {"thresholds after a count of 0", [](Code&) { return header(1, 0) + group(1, {{0, 3}}); }, 4,
       "\"nthr=1\" after thresholdcount=0, which reads no wide threshold"},
      {"cut in its last number",
       [](Code&) {
         // Dropping the line end and the 5 leaves "T=2", which would pass as a valid number if the
         // missing line end were not noticed.
         std::string t = header(1, 1) + group(1, {{0, 3}}, "25");
         t.resize(t.size() - 2);
         return t;
       },
       7, "the file ends inside the value of T (wide threshold 1), \"2\" (cut?)"},
      {"blanks after the last threshold", [](Code&) { return header(1, 1) + group(1, {{0, 3}}) + " \n\t\n"; }, 0, ""},
  };
  for (const Case& k : cases) {
    auto w = clean();
    InFolder f;
    // Builds the text before the check runs, because doing so may also set taps that the check
    // counts elements with.
    f.file(k.text(w->code));
    check(*w);
    if (k.line == 0) {
      EXPECT_FALSE(w->diag.any_error()) << k.what;
    } else {
      ASSERT_EQ(w->diag.problems.size(), 1u) << k.what;
      const Problem& p = w->diag.problems[0];
      EXPECT_TRUE(p.error) << k.what;
      EXPECT_EQ(p.file, "threshold.c") << k.what;
      EXPECT_EQ(p.line, k.line) << k.what;
      EXPECT_NE(p.text.find(k.says), std::string::npos) << k.what << ": " << p.text;
    }
    // Holds for accepted files as well as refused ones, so a check can be followed by a read in
    // the same world.
    EXPECT_EQ(w->wide.thresholdcount, 0) << k.what << ": the check keeps nothing";
    EXPECT_TRUE(w->wide.thr.empty()) << k.what;
    EXPECT_FALSE(w->wide.read_done) << k.what;
    EXPECT_EQ(w->tab.kdp[4001], 0) << k.what;
  }
}

TEST(Wide, BundledExampleReadsCleanly) {
  auto w = clean();
  InFolder f;
  // The example is copied into the temporary folder, since the reader looks for the file in the
  // working directory. It is read with clean()'s taps.
  f.file(e2e::slurp(fs::path(KVT_EXAMPLES) / "first-search" / "threshold.c"));
  check(*w);
  EXPECT_TRUE(w->diag.problems.empty());
  read_quietly(*w);
  EXPECT_EQ(w->wide.thresholdcount, 3);
  ASSERT_EQ(w->wide.thr.size(), 3u);
  EXPECT_EQ(w->wide.thr[2].ninf, 4);
  EXPECT_EQ(w->tab.kdp[4003], 8);
}

TEST(WideStop, ReadingPastALimitStopsTheRun) {
  auto w = clean();
  InFolder f;
  f.file(many_symbols(101));
  try {
    // Reads without a check first: a limit that the check records as a problem makes the read
    // throw RunStop, with status 1 and the same kind of message.
    read(*w);
    ADD_FAILURE() << "the file was taken";
  } catch (const RunStop& s) {
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.message.find("101 symbols"), std::string::npos) << s.message;
  }
}

}  // namespace
