// The second search variant: set-up, the one-dimensional phase, the window step over value
// pairs and the final try, driven with a fake objective instead of simulated tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "search/second_search.h"
#include "search/try_result.h"
#include "support.h"

namespace {

using Pair = std::pair<int32_t, int32_t>;

constexpr int32_t kIter = 3;  // the search works on entries 3, 103 and 203

int32_t& kdp(int32_t e) { return tab::kdp[static_cast<size_t>(e)]; }

// A search start as the driver makes it for the per-iteration search of `iterseq`.
void search_start(int32_t iterseq, int32_t shirdiap, int32_t nstep, int32_t vardist = 1) {
  test::reset_state();
  par::dindp = 1;
  par::vbdp = 2;
  par::vardist = vardist;
  par::shirdiap = shirdiap;
  tab::nstep = nstep;
  run::iterseq = iterseq;
  run::itertmax = 20;
  srch::sst = 6680000;
  srch::kdpbest = 0;
  srch::ntstep = 1;
  srch::nfst = srch::nph = srch::nnmb = 0;
  srch::dpend = -3;
  srch::dpcode = -51;
  srch::sstc = -567;
  srch::sstcflag = 0;
  srch::ntry = 0;
  srch::inm = iterseq - 1;
  srch::nmark = srch::inm;
  tab::kdpsw[static_cast<size_t>(srch::inm + 1)] = 3;
  second_setup();
}

struct Trace {
  std::vector<Pair> pairs;  // (kdp[k], kdp[k + 200]) at every try
  std::vector<int32_t> mid;  // kdp[k + 100] at every try
  bool ended_now = false;    // the last search step ended the search itself
};

// Tries until the search ends, in the driver's order, each evaluated by `f` on the pair.
Trace run_search(const std::function<int32_t(Pair)>& f, int max_tries = 200) {
  Trace t;
  const int32_t k = srch::itdp2;
  while (static_cast<int>(t.pairs.size()) < max_tries) {
    const Pair p{kdp(k), kdp(k + 200)};
    t.pairs.push_back(p);
    t.mid.push_back(kdp(k + 100));
    const int32_t v = f(p);
    stats::mc4[static_cast<size_t>(par::itert + 2)] = par::vardist == 0 ? 1 : v;
    stats::wdist = par::vardist == 0 ? v : 0;
    try_result();
    try_result_startsum();
    if (second_search_step()) {
      t.ended_now = true;
      break;
    }
    if (srch::dpend < 0 && par::dindp == 1) continue;
    if (srch::dpcode > 0 && par::vbdp == 2) continue;
    break;
  }
  return t;
}

TEST(SecondSearchSetup, OnlyTheIterationsTwoEntriesAreSwitchedOn) {
  search_start(kIter, 1, 1);
  tab::kdpsw[4000] = 5;
  second_setup();
  EXPECT_EQ(par::itert, kIter);
  EXPECT_EQ(srch::itdp2, kIter);
  EXPECT_EQ(srch::ind2t, 0);
  int32_t on = 0;
  for (int32_t s : tab::kdpsw) on += s != 0;
  EXPECT_EQ(on, 2);
  EXPECT_EQ(tab::kdpsw[kIter], 1);
  EXPECT_EQ(tab::kdpsw[kIter + 100], 1);
}

TEST(SecondSearchSetup, KeepsTheResultsOfEarlierSearches) {
  search_start(kIter, 1, 1);
  srch::dp2res[4][5] = 17;
  srch::dp2tried[4][5] = true;
  srch::nap1 = 8;
  second_setup();
  EXPECT_EQ(srch::dp2res[4][5], 17);
  EXPECT_TRUE(pair_tried(4, 5));
  EXPECT_EQ(srch::nap1, 8);
}

TEST(SecondSearch, NarrowWindowEndsAtOnceAndRepeatsTheCentre) {
  // shirdiap 0: the window is the centre alone, already stored by the switching try.
  search_start(kIter, 0, 1);
  kdp(kIter) = 5;
  kdp(kIter + 100) = 7;
  kdp(kIter + 200) = 9;
  const Trace t = run_search([](Pair) { return 100; });
  // One-dimensional phase: entry 3 up and down, entry 103 up and down, the final table;
  // then the final try of the window search.
  const std::vector<Pair> want = {{5, 9}, {6, 9}, {4, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}};
  EXPECT_EQ(t.pairs, want);
  EXPECT_EQ(t.mid, (std::vector<int32_t>{7, 7, 7, 8, 6, 7, 7}));
  EXPECT_TRUE(t.ended_now);
  EXPECT_EQ(srch::dpend, 7);
  EXPECT_EQ(srch::nap1, 5);
  EXPECT_EQ(srch::nap2, 9);
  EXPECT_EQ(srch::sstc, 100);
}

TEST(SecondSearch, ZeroObjectiveInTheFirstPhaseEndsAtOnce) {
  search_start(kIter, 1, 1);
  kdp(kIter) = 5;
  const Trace t = run_search([](Pair p) { return p.first == 6 ? 0 : 100; });
  EXPECT_EQ(t.pairs.size(), 2u);
  EXPECT_TRUE(t.ended_now);
  EXPECT_EQ(srch::ind2t, 0);
}

TEST(SecondSearch, WindowFollowsTheImprovingCells) {
  search_start(kIter, 1, 1);
  kdp(kIter) = 20;
  kdp(kIter + 200) = 20;
  // A bowl around (23, 18); the one-dimensional phase moves entry 3 only.
  const Trace t = run_search([](Pair p) {
    const int32_t a = p.first - 23, b = p.second - 18;
    return 100 + a * a + b * b;
  });
  EXPECT_TRUE(t.ended_now);
  EXPECT_EQ(kdp(kIter), 23);
  EXPECT_EQ(kdp(kIter + 200), 18);
  EXPECT_EQ(srch::sst, 100);
  // The first phase takes entry 3 from 20 to 23 in 8 tries; after it, every pair is tried
  // once, the final try aside.
  ASSERT_GT(t.pairs.size(), 9u);
  EXPECT_EQ(t.pairs[7], Pair(23, 20));
  std::vector<Pair> window(t.pairs.begin() + 8, t.pairs.end() - 1);
  std::sort(window.begin(), window.end());
  EXPECT_EQ(std::adjacent_find(window.begin(), window.end()), window.end());
}

TEST(SecondSearch, ZeroObjectiveBelowANegativeBestNoLongerLoops) {
  // vardist 0: the objective is wdist. The best pair gives -3; the window cells around it
  // give exactly 0, which is not an improvement and used to read as untried, so the window
  // kept choosing its lower corner.
  search_start(kIter, 1, 1, 0);
  kdp(kIter) = 5;
  kdp(kIter + 100) = 7;
  kdp(kIter + 200) = 5;
  const Trace t = run_search([](Pair p) {
    if (p == Pair{5, 5}) return -3;
    return p.second == 5 ? -1 : 0;  // the pairs of the first phase
  });
  const std::vector<Pair> want = {
      {5, 5}, {6, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5},  // first phase and its final table
      {4, 4}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 6},  // the untried cells, once each
      {5, 5}};                                          // the final try
  EXPECT_EQ(t.pairs, want);
  EXPECT_TRUE(t.ended_now);
  EXPECT_EQ(srch::sst, -3);
  EXPECT_EQ(srch::dp2res[4][4], 0);
  EXPECT_EQ(srch::dp2res[4][5], -1);
}

TEST(SecondSearch, IterationZeroStaysInsideTheTablesAndEnds) {
  search_start(0, 1, 1);
  EXPECT_EQ(tab::kdpsw[0], 1);
  EXPECT_EQ(tab::kdpsw[100], 1);
  kdp(0) = 5;
  kdp(200) = 5;
  const Trace t = run_search([](Pair) { return 100; }, 100);
  EXPECT_TRUE(t.ended_now);
  EXPECT_LT(t.pairs.size(), 100u);
}

// ---------------------------------------------------------------------------------------
// One window step after the try of a cell.

struct WindowCase {
  const char* what;
  int32_t vardist, shirdiap;
  Pair centre;
  int32_t sst;
  std::vector<Pair> tried;  // cells stored before
  Pair cell;                // the cell the try was made with
  int32_t sum;
  // Expected.
  Pair e_centre;
  int32_t e_sst, e_sstcflag;
  Pair e_next;  // the next pair in kdp; the centre when the window is exhausted
  bool e_final;
};

const WindowCase kWindows[] = {
    {"an improving cell becomes the centre; next is the new lower corner",
     1, 1, {10, 10}, 50, {{10, 10}, {9, 9}}, {9, 10}, 40,
     {9, 10}, 40, 2, {8, 9}, false},
    {"a tie does not move the centre",
     1, 1, {10, 10}, 50, {{10, 10}, {9, 9}}, {9, 10}, 50,
     {10, 10}, 50, 2, {9, 11}, false},
    {"a negative objective counts as tried",
     0, 1, {10, 10}, -10, {{10, 10}}, {9, 9}, -5,
     {10, 10}, -10, 2, {9, 10}, false},
    {"a zero objective counts as tried",
     0, 1, {10, 10}, -10, {{10, 10}}, {9, 9}, 0,
     {10, 10}, -10, 2, {9, 10}, false},
    {"a window partly outside the table scans only its inside",
     1, 1, {0, 99}, 50, {{0, 99}}, {0, 98}, 60,
     {0, 99}, 50, 2, {1, 98}, false},
    {"a window wholly outside the table ends at once",
     1, 1, {150, 5}, 50, {}, {150, 4}, 60,
     {150, 5}, 50, 2, {150, 5}, true},
    {"an exhausted window restores the centre for the final try",
     1, 1, {10, 10}, 50,
     {{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 10}, {10, 11}, {11, 9}, {11, 10}}, {11, 11}, 70,
     {10, 10}, 50, 2, {10, 10}, true},
    {"shirdiap 0: the centre alone",
     1, 0, {10, 10}, 50, {{10, 10}}, {10, 10}, 50,
     {10, 10}, 50, 2, {10, 10}, true},
};

TEST(SecondSearchWindow, Step) {
  for (const WindowCase& c : kWindows) {
    search_start(kIter, c.shirdiap, 1, c.vardist);
    srch::ind2t = 2;
    srch::nfst = 1;
    srch::nph = 3;
    srch::sstcflag = 2;
    srch::nap1 = c.centre.first;
    srch::nap2 = c.centre.second;
    srch::sst = srch::sstc = c.sst;
    srch::dpcode = -550;
    for (const Pair& p : c.tried) {
      srch::dp2res[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)] = 1;
      srch::dp2tried[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)] = true;
    }
    srch::ntr1 = c.cell.first;
    srch::ntr2 = c.cell.second;
    kdp(kIter) = c.cell.first;
    kdp(kIter + 200) = c.cell.second;
    srch::sum = c.sum;

    SCOPED_TRACE(c.what);
    EXPECT_FALSE(second_search_step());
    EXPECT_TRUE(pair_tried(c.cell.first, c.cell.second));
    EXPECT_EQ(Pair(srch::nap1, srch::nap2), c.e_centre);
    EXPECT_EQ(srch::sst, c.e_sst);
    EXPECT_EQ(srch::sstcflag, c.e_sstcflag);
    EXPECT_EQ(Pair(kdp(kIter), kdp(kIter + 200)), c.e_next);
    EXPECT_EQ(srch::dpcode, c.e_final ? 7 : -550);
    EXPECT_EQ(srch::dpend, c.e_final ? 7 : -3);
    if (!c.e_final) EXPECT_EQ(Pair(srch::ntr1, srch::ntr2), c.e_next);

    // The final try ends the search without storing anything.
    if (c.e_final) {
      srch::sum = 1;
      EXPECT_TRUE(second_search_step());
    }
  }
}

TEST(SecondSearchWindow, PairsOutsideTheTableAreNeverStored) {
  search_start(kIter, 1, 1);
  kdp(kIter) = -1;
  kdp(kIter + 200) = 5;
  srch::sum = 30;
  second_search_step();  // first phase: stores the pair (-1, 5)
  for (const auto& row : srch::dp2tried)
    for (bool b : row) ASSERT_FALSE(b);
  for (const auto& row : srch::dp2res)
    for (int32_t v : row) ASSERT_EQ(v, 0);
}

// ---------------------------------------------------------------------------------------
// Report lines.

TEST(SecondSearchReport, FirstPhaseStep) {
  search_start(kIter, 1, 1);
  kdp(kIter) = 5;
  kdp(kIter + 200) = 9;
  srch::nlast = 1;
  srch::sum = 40;
  test::Capture cap;
  second_search_step();
  const out::Capture& c = cap.finish();
  EXPECT_EQ(c.con,
            "\n  1=>ind2t=0 "
            "\n  2-nd din prog work   ntry=1 "
            " \n 1-nd step of 2-nd var optimizer   W=5  T=9  f=40"
            "\n  start sum=-3451     "
            "\n -+-+ func=40 n(kdp)=2 kdp[inm]=5"
            " \n  -+-+  start sum=-3451     "
            "\n -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var"
            "\n ==============dp23==================================   "
            "\n   ===========-------- ");
  EXPECT_EQ(c.rep,
            "\n 1=>ind2t=0 "
            " \n 2-nd vardin prog work   ntry=1 ==-=="
            " \n 1-nd step of 2-nd var optimizer   W=5  T=9  f=40"
            "\n  -+-+   start sum=-3451     "
            "\n -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var"
            "\n ===============dp23=================================   ");
}

TEST(SecondSearchReport, WindowStepShowsTheWindowBeforeTheDecision) {
  search_start(kIter, 2, 1);
  srch::ind2t = 2;
  srch::nfst = 1;
  srch::sstcflag = 2;
  srch::nap1 = 10;
  srch::nap2 = 20;
  srch::nx1 = 8;
  srch::nx2 = 12;
  srch::nx3 = 18;
  srch::nx4 = 22;
  srch::sst = srch::sstc = 50;
  srch::ntr1 = kdp(kIter) = 8;
  srch::ntr2 = kdp(kIter + 200) = 18;
  srch::sum = 60;
  test::Capture cap;
  second_search_step();
  const out::Capture& c = cap.finish();
  EXPECT_NE(c.con.find("\n  2=>2nd2t=2 \n  2-nd din prog work   ntry=1 "
                       " \n 2-nd step of 2-nd var optimizer   W=8  T=18  f=60"
                       " \n -->> {\tnap1=10 - nap2=20} (nx1=8 - nx2=12 ) [nx3=18-nx4=22]  sstc=50"),
            std::string::npos);
  EXPECT_NE(c.rep.find(" \n ---------  nap1=10 nap2=20    nx1=8 nx2=12    nx3=18 nx4=22    sstc=50"),
            std::string::npos);
  EXPECT_NE(c.rep.find("\n 3=>ind2t=2 "), std::string::npos);
  EXPECT_NE(c.con.find("\n  3=>ind2t=2 \n   ===========-------- "), std::string::npos);
}

}  // namespace
