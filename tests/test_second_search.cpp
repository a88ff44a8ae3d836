// The second search variant: set-up, the one-dimensional phase, the window step over value
// pairs and the final try, driven with a fake objective instead of simulated tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "search/search_variant.h"
#include "search/second_search.h"
#include "search/try_result.h"
#include "support.h"

namespace {

using Pair = std::pair<int32_t, int32_t>;

constexpr int32_t kIter = 3;  // the search works on entries 3, 103 and 203

struct Trace {
  std::vector<Pair> pairs;  // (kdp[k], kdp[k + 200]) at every try
  std::vector<int32_t> mid;  // kdp[k + 100] at every try
  bool ended_now = false;    // the last search step ended the search itself
};

class SecondSearchTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();

  int32_t& kdp(int32_t e) { return w->tab.kdp[static_cast<size_t>(e)]; }

  // A search start as the driver makes it for the per-iteration search of `iterseq`.
  void search_start(int32_t iterseq, int32_t shirdiap, int32_t nstep, int32_t vardist = 1) {
    w = test::make();
    Params& par = w->par;
    Search& srch = w->srch;
    Second& sec = w->sec;
    par.dindp = 1;
    par.vbdp = 2;
    par.vardist = vardist;
    par.shirdiap = shirdiap;
    w->tab.nstep = nstep;
    w->run.iterseq = iterseq;
    par.itertmax = 20;
    par.mode = run_mode(par);
    w->search = search_variant(par.mode);
    start_search(w->search, par, iterseq, w->now.itert, w->tab, srch, sec);
  }

  bool step() { return second_search_step(w->par, w->now.itert, w->tab, w->srch, w->sec, w->out); }

  // Tries until the search ends, in the driver's order, each evaluated by `f` on the pair.
  Trace run_search(const std::function<int32_t(Pair)>& f, int max_tries = 200) {
    ::Run& r = *w;
    Trace t;
    const int32_t k = r.sec.itdp2;
    while (static_cast<int>(t.pairs.size()) < max_tries) {
      const Pair p{kdp(k), kdp(k + 200)};
      t.pairs.push_back(p);
      t.mid.push_back(kdp(k + 100));
      const int32_t v = f(p);
      r.ts.stats.mc4[Stats::slot(r.now.itert - 1)] = r.par.vardist == 0 ? 1 : v;
      r.ts.stats.wdist = r.par.vardist == 0 ? v : 0;
      try_result(r.par, r.now.itert, r.ts.stats, r.tab, r.srch, r.out);
      const AfterTry next = search_after_try(
          r.search, {r.par, r.now, r.ts.stats, r.run.variantno, r.tab, r.code, r.srch, r.sec, r.out});
      if (next == AfterTry::window_ends) {
        t.ended_now = true;
        break;
      }
      if (next != AfterTry::another) break;
    }
    return t;
  }
};

using SecondSearchSetup = SecondSearchTest;
using SecondSearch = SecondSearchTest;
using SecondSearchWindow = SecondSearchTest;
using SecondSearchReport = SecondSearchTest;

TEST_F(SecondSearchSetup, OnlyTheIterationsTwoEntriesAreSwitchedOn) {
  search_start(kIter, 1, 1);
  w->tab.kdpsw[4000] = 5;
  w->sec.ind2t = 2;
  // The next iteration of the sequence: the switches of the one before go too.
  second_setup(kIter + 1, w->tab, w->sec);
  EXPECT_EQ(w->sec.itdp2, kIter + 1);
  EXPECT_EQ(w->sec.ind2t, 0);
  int32_t on = 0;
  for (int32_t s : w->tab.kdpsw) on += s != 0;
  EXPECT_EQ(on, 2);
  EXPECT_EQ(w->tab.kdpsw[kIter + 1], 1);
  EXPECT_EQ(w->tab.kdpsw[kIter + 101], 1);
}

TEST_F(SecondSearchSetup, KeepsTheResultsOfEarlierSearches) {
  search_start(kIter, 1, 1);
  w->sec.dp2res[4][5] = 17;
  w->sec.dp2tried[4][5] = true;
  w->sec.nap1 = 8;
  second_setup(kIter, w->tab, w->sec);
  EXPECT_EQ(w->sec.dp2res[4][5], 17);
  EXPECT_TRUE(pair_tried(w->sec, 4, 5));
  EXPECT_EQ(w->sec.nap1, 8);
}

TEST_F(SecondSearch, NarrowWindowEndsAtOnceAndRepeatsTheCentre) {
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
  EXPECT_EQ(w->srch.dpend, 7);
  EXPECT_EQ(w->sec.nap1, 5);
  EXPECT_EQ(w->sec.nap2, 9);
  EXPECT_EQ(w->sec.sstc, 100);
}

TEST_F(SecondSearch, ZeroObjectiveInTheFirstPhaseEndsAtOnce) {
  search_start(kIter, 1, 1);
  kdp(kIter) = 5;
  const Trace t = run_search([](Pair p) { return p.first == 6 ? 0 : 100; });
  EXPECT_EQ(t.pairs.size(), 2u);
  EXPECT_TRUE(t.ended_now);
  EXPECT_EQ(w->sec.ind2t, 0);
}

TEST_F(SecondSearch, WindowFollowsTheImprovingCells) {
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
  EXPECT_EQ(w->srch.sst, 100);
  // The first phase takes entry 3 from 20 to 23 in 8 tries; after it, every pair is tried
  // once, the final try aside.
  ASSERT_GT(t.pairs.size(), 9u);
  EXPECT_EQ(t.pairs[7], Pair(23, 20));
  std::vector<Pair> window(t.pairs.begin() + 8, t.pairs.end() - 1);
  std::sort(window.begin(), window.end());
  EXPECT_EQ(std::adjacent_find(window.begin(), window.end()), window.end());
}

TEST_F(SecondSearch, ZeroObjectiveBelowANegativeBestNoLongerLoops) {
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
  EXPECT_EQ(w->srch.sst, -3);
  EXPECT_EQ(w->sec.dp2res[4][4], 0);
  EXPECT_EQ(w->sec.dp2res[4][5], -1);
}

TEST_F(SecondSearch, IterationZeroStaysInsideTheTablesAndEnds) {
  search_start(0, 1, 1);
  EXPECT_EQ(w->tab.kdpsw[0], 1);
  EXPECT_EQ(w->tab.kdpsw[100], 1);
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

TEST_F(SecondSearchWindow, Step) {
  for (const WindowCase& c : kWindows) {
    search_start(kIter, c.shirdiap, 1, c.vardist);
    w->sec.ind2t = 2;
    w->srch.nfst = 1;
    w->srch.nph = 3;
    w->sec.sstcflag = 2;
    w->sec.nap1 = c.centre.first;
    w->sec.nap2 = c.centre.second;
    w->srch.sst = w->sec.sstc = c.sst;
    w->sec.dpcode = -550;
    for (const Pair& p : c.tried) {
      w->sec.dp2res[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)] = 1;
      w->sec.dp2tried[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)] = true;
    }
    w->sec.ntr1 = c.cell.first;
    w->sec.ntr2 = c.cell.second;
    kdp(kIter) = c.cell.first;
    kdp(kIter + 200) = c.cell.second;
    w->srch.sum = c.sum;

    SCOPED_TRACE(c.what);
    EXPECT_FALSE(step());
    EXPECT_TRUE(pair_tried(w->sec, c.cell.first, c.cell.second));
    EXPECT_EQ(Pair(w->sec.nap1, w->sec.nap2), c.e_centre);
    EXPECT_EQ(w->srch.sst, c.e_sst);
    EXPECT_EQ(w->sec.sstcflag, c.e_sstcflag);
    EXPECT_EQ(Pair(kdp(kIter), kdp(kIter + 200)), c.e_next);
    EXPECT_EQ(w->sec.dpcode, c.e_final ? 7 : -550);
    EXPECT_EQ(w->srch.dpend, c.e_final ? 7 : -3);
    if (!c.e_final) {
      EXPECT_EQ(Pair(w->sec.ntr1, w->sec.ntr2), c.e_next);
    }

    // The final try ends the search without storing anything.
    if (c.e_final) {
      w->srch.sum = 1;
      EXPECT_TRUE(step());
    }
  }
}

TEST_F(SecondSearchWindow, PairsOutsideTheTableAreNeverStored) {
  search_start(kIter, 1, 1);
  kdp(kIter) = -1;
  kdp(kIter + 200) = 5;
  w->srch.sum = 30;
  step();  // first phase: stores the pair (-1, 5)
  for (const auto& row : w->sec.dp2tried)
    for (bool b : row) ASSERT_FALSE(b);
  for (const auto& row : w->sec.dp2res)
    for (int32_t v : row) ASSERT_EQ(v, 0);
}

// ---------------------------------------------------------------------------------------
// Report lines.

TEST_F(SecondSearchReport, FirstPhaseStep) {
  search_start(kIter, 1, 1);
  kdp(kIter) = 5;
  kdp(kIter + 200) = 9;
  w->srch.nlast = 1;
  w->srch.sum = 40;
  test::Capture cap(w->out);
  step();
  const Out::Capture& c = cap.finish();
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

TEST_F(SecondSearchReport, WindowStepShowsTheWindowBeforeTheDecision) {
  search_start(kIter, 2, 1);
  w->sec.ind2t = 2;
  w->srch.nfst = 1;
  w->sec.sstcflag = 2;
  w->sec.nap1 = 10;
  w->sec.nap2 = 20;
  w->sec.nx1 = 8;
  w->sec.nx2 = 12;
  w->sec.nx3 = 18;
  w->sec.nx4 = 22;
  w->srch.sst = w->sec.sstc = 50;
  w->sec.ntr1 = kdp(kIter) = 8;
  w->sec.ntr2 = kdp(kIter + 200) = 18;
  w->srch.sum = 60;
  test::Capture cap(w->out);
  step();
  const Out::Capture& c = cap.finish();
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
