#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "report/wide.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

// Works in a fresh folder, where "threshold.c" is written by the test.
struct InFolder {
  e2e::TempDir dir;
  fs::path old = fs::current_path();
  InFolder() { fs::current_path(dir.path); }
  ~InFolder() { fs::current_path(old); }
  void file(const std::string& text) const { dir.write("threshold.c", text); }
};

void poly(int i, int k, std::vector<int> delays) {
  code::poltap[i][k].n = static_cast<int32_t>(delays.size());
  for (size_t s = 0; s < delays.size(); ++s) code::poltap[i][k].d[s] = delays[s];
}

// Branch 0 has taps to every check branch; branch 1 only to check branch 0, at delay 7.
void clean() {
  test::reset_state();
  for (int t = 0; t < 8; ++t) wide::thr[static_cast<size_t>(t)] = {};
  par::nk = par::nr = 4;
  poly(0, 0, {0, 7});
  poly(0, 1, {5});
  poly(0, 2, {2, 29});
  poly(0, 3, {11});
  poly(1, 0, {7});
}

std::string header(int use, int count) {
  return "systemcode=1\nusethisthr=" + std::to_string(use) + "\nthresholdcount=" + std::to_string(count) +
         "\n";
}

std::string group(int nthr, std::vector<std::pair<int, int>> syms, const char* T = "5") {
  std::string s = "nthr=" + std::to_string(nthr) + "\nninf=" + std::to_string(syms.size()) + "\n";
  for (auto [b, p] : syms) s += "nk=" + std::to_string(b) + " n=" + std::to_string(p) + "\n";
  return s + "T=" + T + "\n";
}

using Elems = std::vector<std::pair<int, int>>;

Elems elems(int t) {
  const wide::Threshold& w = wide::thr[static_cast<size_t>(t)];
  Elems e;
  for (int q = 0; q < w.nsynelem; ++q) e.push_back({w.elem[static_cast<size_t>(q)].branch, w.elem[static_cast<size_t>(q)].pos});
  return e;
}

void read_quietly() {
  test::Capture cap;
  read_wide();
}

TEST(Wide, SyndromeElements) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> syms;
    Elems expected;
    int thrpos;
  } cases[] = {
      {"one symbol: an element per tap", {{0, 30}}, {{0, 30}, {0, 23}, {1, 25}, {2, 28}, {2, 1}, {3, 19}}, 30},
      {"one symbol: only delays up to its position", {{0, 5}}, {{0, 5}, {1, 0}, {2, 3}}, 5},
      {"two identical symbols cancel", {{0, 30}, {0, 30}}, {}, 30},
      {"a shared check cancels, the rest close up", {{0, 30}, {1, 37}}, {{0, 23}, {1, 25}, {2, 28}, {2, 1}, {3, 19}}, 37},
      {"no symbols", {}, {}, 0},
  };
  for (const Case& k : cases) {
    clean();
    InFolder f;
    f.file(header(1, 1) + group(1, k.syms));
    read_quietly();
    ASSERT_EQ(wide::thresholdcount, 1) << k.what;
    EXPECT_EQ(elems(0), k.expected) << k.what;
    EXPECT_EQ(wide::thr[0].thrpos, k.thrpos) << k.what;
  }
}

TEST(Wide, EndMarkerEndsTheListEarly) {
  clean();
  InFolder f;
  f.file(header(1, 5) + group(1, {{0, 30}}, "4") + group(1000000, {{0, 31}}, "6") +
         group(3, {{0, 32}}, "9"));
  read_quietly();
  EXPECT_EQ(wide::thresholdcount, 2);
  EXPECT_EQ(tab::kdp[4002], 6);
  EXPECT_EQ(tab::kdp[4003], 0) << "nothing after the marker is read";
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
    clean();
    tab::kdp[4001] = 42;
    tab::kdp[4002] = -7;
    InFolder f;
    f.file(header(k.use, 2) + group(1, {{0, 30}}, "7.9") + group(2, {{0, 31}}, "-2.5"));
    test::Capture cap;
    read_wide();
    auto& c = cap.finish();
    std::string t0 = "ninf=1\nnk=0  n=30\nT=" + std::to_string(k.printed0) + "\n";
    std::string t1 = "ninf=1\nnk=0  n=31\nT=" + std::to_string(k.printed1) + "\n";
    EXPECT_NE(c.rep.find(t0), std::string::npos) << "usethisthr=" << k.use;
    EXPECT_NE(c.rep.find(t1), std::string::npos) << "usethisthr=" << k.use;
    EXPECT_EQ(tab::kdp[4001], k.kdp0) << "usethisthr=" << k.use;
    EXPECT_EQ(tab::kdp[4002], k.kdp1) << "usethisthr=" << k.use;
  }
}

TEST(Wide, ParameterPrintAndStatisticReport) {
  clean();
  InFolder f;
  f.file(header(1, 1) + group(1, {{0, 6}, {1, 13}}, "3"));
  test::Capture cap;
  read_wide();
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

  wide::thr[0].goodcorr = 1;
  wide::thr[0].errcorr = 2;
  wide::thr[0].inerr = 3;
  wide::thr[0].outerr = 4;
  test::Capture cap2;
  wide_stat_report();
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
  EXPECT_EQ(s.rep, open + body_head + "thr position=13\n" + body_tail + close);
  EXPECT_EQ(s.con, open + body_head + body_tail + close);
  const wide::Threshold& w = wide::thr[0];
  EXPECT_EQ(w.goodcorr + w.errcorr + w.inerr + w.outerr, 0) << "the report ends with the reset";
}

TEST(Wide, NegativeCountPrintsOnlyTheFrames) {
  clean();
  InFolder f;
  f.file(header(1, -2) + group(1, {{0, 6}}));
  test::Capture cap;
  read_wide();
  auto& c = cap.finish();
  EXPECT_EQ(c.con,
            "\n\n-------------  wide threshold parameters --------------------\n"
            "wide threshold count=-2\n");
  test::Capture cap2;
  wide_stat_report();
  EXPECT_EQ(cap2.finish().rep,
            "\n*****************wide thresholds statistic****************\n"
            "****************************************************\n\n");
}

TEST(Wide, MissingFileMeansNoWideThresholds) {
  clean();
  InFolder f;
  testing::internal::CaptureStderr();
  check_wide();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("threshold.c"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_FALSE(diag::any_error());

  testing::internal::CaptureStderr();
  test::Capture cap;
  read_wide();
  auto& c = cap.finish();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(c.con + c.rep, "");
  EXPECT_EQ(wide::thresholdcount, 0);
}

TEST(Wide, ReadOnlyOnce) {
  clean();
  InFolder f;
  f.file(header(1, 1) + group(1, {{0, 6}}));
  read_quietly();
  f.file(header(1, 2) + group(1, {{0, 6}}) + group(2, {{0, 7}}));
  test::Capture cap;
  read_wide();
  EXPECT_EQ(cap.finish().con, "");
  EXPECT_EQ(wide::thresholdcount, 1);
}

std::string many_symbols(int n) {
  std::vector<std::pair<int, int>> syms;
  for (int j = 0; j < n; ++j) syms.push_back({j % 4, 10 + j});
  return header(1, 1) + group(1, syms);
}

std::string many_groups(int n, bool marker_at_limit) {
  std::string s = header(1, n);
  for (int t = 1; t <= n; ++t)
    s += group(marker_at_limit && t == 4000 ? 1000000 : t, {}, "0");
  return s;
}

// Eight symbols of branch 0 far apart, with 16 taps to every check branch: 512 elements.
std::string many_elements() {
  for (int k = 0; k < 4; ++k) {
    std::vector<int> d;
    for (int s = 0; s < 16; ++s) d.push_back(s);
    poly(0, k, d);
  }
  std::vector<std::pair<int, int>> syms;
  for (int j = 1; j <= 8; ++j) syms.push_back({0, 100 * j});
  return header(1, 1) + group(1, syms);
}

TEST(Wide, CheckRefusesLimitsExceeded) {
  struct Case {
    const char* what;
    std::string (*text)();
    int line;         // 0: no error expected
    const char* says;
  } cases[] = {
      {"101 symbols", [] { return many_symbols(101); }, 4, "wide threshold 1 has 101 symbols; at most 100"},
      {"100 symbols", [] { return many_symbols(100); }, 0, ""},
      {"branch 4", [] { return header(1, 1) + group(1, {{0, 3}, {4, 3}}); }, 7,
       "wide threshold 1, symbol 2: branch nk=4 is outside 0..3"},
      {"branch -1", [] { return header(1, 2) + group(1, {}) + group(2, {{-1, 3}}); }, 9,
       "wide threshold 2, symbol 1: branch nk=-1 is outside 0..3"},
      {"4001 thresholds", [] { return many_groups(4001, false); }, 12004, "more than 4000 wide thresholds"},
      {"4001 announced, marker at 4000", [] { return many_groups(4001, true); }, 0, ""},
      {"512 syndrome elements", many_elements, 4, "wide threshold 1 has more than 500 syndrome elements"},
      {"T too large for the table", [] { return header(1, 1) + group(1, {}, "3e10"); }, 6,
       "wide threshold 1: T="},
  };
  for (const Case& k : cases) {
    clean();
    InFolder f;
    f.file(k.text());
    check_wide();
    if (k.line == 0) {
      EXPECT_FALSE(diag::any_error()) << k.what;
    } else {
      ASSERT_EQ(diag::problems.size(), 1u) << k.what;
      const diag::Problem& p = diag::problems[0];
      EXPECT_TRUE(p.error) << k.what;
      EXPECT_EQ(p.file, "threshold.c") << k.what;
      EXPECT_EQ(p.line, k.line) << k.what;
      EXPECT_NE(p.text.find(k.says), std::string::npos) << k.what << ": " << p.text;
    }
    EXPECT_EQ(wide::thresholdcount, 0) << k.what << ": the check keeps nothing";
    EXPECT_EQ(tab::kdp[4001], 0) << k.what;
    EXPECT_EQ(wide::thr[0].ninf, 0) << k.what;
  }
}

TEST(Wide, BundledExampleReadsCleanly) {
  clean();
  InFolder f;
  f.file(e2e::slurp(fs::path(KVT_EXAMPLES) / "first-search" / "threshold.c"));
  check_wide();
  EXPECT_TRUE(diag::problems.empty());
  read_quietly();
  EXPECT_EQ(wide::thresholdcount, 3);
  EXPECT_EQ(wide::thr[2].ninf, 4);
  EXPECT_EQ(tab::kdp[4003], 8);
}

TEST(WideDeathTest, ReadingPastALimitStopsTheRun) {
  clean();
  InFolder f;
  f.file(many_symbols(101));
  EXPECT_EXIT(read_wide(), testing::ExitedWithCode(1), "101 symbols");
}

}  // namespace
