// The first search variant: decision rows, the advance with its mark test and wrap, the step
// growth and the end, driven with a fake objective instead of simulated tries.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "search/first_search.h"
#include "search/search_variant.h"
#include "search/try_result.h"
#include "support.h"

namespace {

constexpr int32_t kItert = 4;  // with shirdiap 2, iterations 3 and 4 are active

using Rows = std::vector<std::vector<int32_t>>;

class FirstSearchTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();

  // Driver's view of a first search: itert 4, shirdiap 2, the given positions switched on,
  // the search start at `start`.
  void setup(int32_t nstep, std::initializer_list<int32_t> open, int32_t start) {
    w = test::make();
    Params& par = w->par;
    Table& tab = w->tab;
    Search& srch = w->srch;
    w->now.itert = kItert;
    par.shirdiap = 2;
    par.nk = 4;
    par.vardist = 1;
    par.dindp = 1;
    par.vbdp = 1;
    par.itertmax = kItert;
    par.mode = run_mode(par);
    w->search = search_variant(par.mode);
    for (size_t e = 1; e <= 8000; ++e)
      tab.kdpit[e] = static_cast<int32_t>(e % 100 == 0 ? e : e % 100);
    tab.nstep = nstep;
    for (int32_t p : open) tab.kdpsw[static_cast<size_t>(p + 1)] = 1;

    srch.inm = start;
    start_search(w->search, par, w->run.iterseq, w->now.itert, tab, srch, w->sec);
  }

  int32_t& kdp_of(int32_t pos) { return w->tab.kdp[static_cast<size_t>(pos + 1)]; }

  // One try with the given objective and the search step after it, in the driver's order.
  void try_with(int32_t sum) {
    ::Run& r = *w;
    r.ts.stats.mc4[Stats::slot(kItert - 1)] = sum;
    try_result(r.par, r.now.itert, r.ts.stats, r.tab, r.srch, r.out);
    try_result_startsum(r.par, r.srch);
    first_search_step(r.par, r.now, r.ts.stats, r.run.variantno, r.tab, r.srch, r.out);
  }

  bool walk() { return walk_step(Walk::first, w->par, w->now.itert, w->tab, w->srch); }

  // Runs tries until the search ends, each evaluated by `f` on the table as the search left
  // it; returns the values of the watched positions at every try.
  Rows run_search(const std::function<int32_t()>& f, std::initializer_list<int32_t> watch,
                  int max_tries = 200) {
    Rows seen;
    while (w->srch.dpend < 0 && static_cast<int>(seen.size()) < max_tries) {
      std::vector<int32_t> row;
      for (int32_t p : watch) row.push_back(kdp_of(p));
      seen.push_back(row);
      try_with(f());
    }
    return seen;
  }
};

using FirstSearchDecision = FirstSearchTest;
using FirstSearch = FirstSearchTest;
using FirstSearchReport = FirstSearchTest;

// ---------------------------------------------------------------------------------------
// Decision rows. Position 502 is under probe (its walk began at 10), 503 is the next active
// position (value 20), the mark is at 502 so the advance does not meet it.

struct RowCase {
  const char* row;
  int32_t nfst, nph, nnmb, ntstep, value, sum;  // state before; sst is 100
  int32_t e_nph, e_nnmb, e_value, e_inm, e_next, e_sst, e_dpend;
};

const RowCase kRows[] = {
    // row  nfst nph nnmb step val  sum   nph nnmb  val  inm  next  sst  dpend
    {"T1", 1, 3, 0, 1, 11, 120, 3, 0, 11, 502, 20, 120, 3},
    {"T2", 0, 0, 0, 1, 10, 120, 1, 0, 11, 502, 20, 120, -3},
    {"T3", 1, 1, 0, 2, 12, 90, 1, 1, 13, 502, 20, 90, -3},
    {"T4", 1, 1, 0, 2, 12, 100, 2, 0, 8, 502, 20, 100, -3},   // equal to sst fails
    {"T5", 1, 1, 2, 1, 13, 101, 1, 0, 12, 503, 21, 100, -3},  // undo one step only
    {"T6", 1, 2, 0, 2, 8, 99, 2, 1, 7, 502, 20, 99, -3},
    {"T7", 1, 2, 0, 2, 8, 100, 1, 0, 10, 503, 22, 100, -3},   // back to where the walk began
    {"T8", 1, 2, 3, 2, 7, 100, 1, 0, 8, 503, 22, 100, -3},
    {"T9", 1, 0, 0, 1, 10, 50, 0, 0, 10, 503, 21, 100, -3},
};

TEST_F(FirstSearchDecision, Rows) {
  for (const RowCase& c : kRows) {
    setup(5, {502, 503}, 502);
    w->srch.nfst = c.nfst;
    w->srch.nph = c.nph;
    w->srch.nnmb = c.nnmb;
    w->srch.ntstep = c.ntstep;
    w->srch.sst = 100;
    kdp_of(502) = c.value;
    kdp_of(503) = 20;
    w->srch.sum = c.sum;
    walk();
    SCOPED_TRACE(c.row);
    EXPECT_EQ(w->srch.nph, c.e_nph);
    EXPECT_EQ(w->srch.nnmb, c.e_nnmb);
    EXPECT_EQ(kdp_of(502), c.e_value);
    EXPECT_EQ(w->srch.inm, c.e_inm);
    EXPECT_EQ(kdp_of(503), c.e_next);
    EXPECT_EQ(w->srch.sst, c.e_sst);
    EXPECT_EQ(w->srch.dpend, c.e_dpend);
  }
}

TEST_F(FirstSearchDecision, ImprovementMarksTheEntryAndResetsTheStep) {
  setup(5, {502, 503}, 502);
  w->srch.nfst = 1;
  w->srch.nph = 1;
  w->srch.ntstep = 3;
  w->srch.nmark = 77;
  w->srch.sst = 100;
  w->srch.secpar = 41;
  kdp_of(502) = 13;
  w->srch.sum = 90;
  walk();
  EXPECT_EQ(w->srch.nmark, 502);
  EXPECT_EQ(w->srch.kdpbest, 13);
  EXPECT_EQ(w->srch.ntstep, 1);
  EXPECT_EQ(w->srch.secpar22, 41);
}

// ---------------------------------------------------------------------------------------
// Whole searches.

TEST_F(FirstSearch, ImprovementAtTheFirstProbeThenFailureKeepsOneStep) {
  setup(2, {502}, 502);
  kdp_of(502) = 10;
  // Best value 11: the probe 11 improves, 12 fails and goes back to 11 only.
  const Rows seen = run_search([this] { return 50 + 10 * std::abs(kdp_of(502) - 11); }, {502});
  const Rows want = {{10}, {11}, {12},
                     // T5 restored 11; the advance came back to the improved mark at once:
                     // step 2 probes 13 and 9 around it, then step 3 ends the search.
                     {13}, {9}, {11}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(kdp_of(502), 11);
  EXPECT_EQ(w->srch.dpend, 3);
  EXPECT_EQ(w->srch.sst, 50);
}

struct WalkCase {
  const char* what;
  int32_t nstep;
  std::vector<int32_t> open;
  int32_t start;
  Rows tried;  // the watched values (positions 502 and 503) at each try, final try included
};

// A flat objective: no probe ever improves, so every return to the mark raises the step.
const WalkCase kFlatWalks[] = {
    {"nstep 1: one circuit, +1 then -1 at each active position",
     1, {502, 503}, 502,
     {{10, 20}, {11, 20}, {9, 20}, {10, 21}, {10, 19}, {10, 20}}},
    {"nstep 0 ends like nstep 1",
     0, {502, 503}, 502,
     {{10, 20}, {11, 20}, {9, 20}, {10, 21}, {10, 19}, {10, 20}}},
    {"nstep 2: a second circuit with step 2",
     2, {502, 503}, 502,
     {{10, 20}, {11, 20}, {9, 20}, {10, 21}, {10, 19},
      {12, 20}, {8, 20}, {10, 22}, {10, 18}, {10, 20}}},
    {"a single active position: every advance wraps back to it",
     2, {502}, 502,
     {{10, 20}, {11, 20}, {9, 20}, {12, 20}, {8, 20}, {10, 20}}},
    {"the start position need not be active; passing it still counts as the mark",
     1, {503}, 500,
     {{10, 20}, {10, 20}, {10, 20}, {10, 21}, {10, 19}, {10, 20}}},
};

TEST_F(FirstSearch, FlatObjectiveWalks) {
  for (const WalkCase& c : kFlatWalks) {
    setup(c.nstep, {}, c.start);
    for (int32_t p : c.open) w->tab.kdpsw[static_cast<size_t>(p + 1)] = 1;
    kdp_of(502) = 10;
    kdp_of(503) = 20;
    SCOPED_TRACE(c.what);
    const Rows seen = run_search([] { return 100; }, {502, 503});
    EXPECT_EQ(seen, c.tried);
    EXPECT_EQ(w->srch.dpend, 3);
    EXPECT_EQ(w->srch.ntry, static_cast<int32_t>(c.tried.size()));
  }
}

TEST_F(FirstSearch, FirstProbeAtAnInactiveStartPosition) {
  setup(1, {503}, 500);  // position 500 is iteration 1: outside the window
  kdp_of(500) = 4;
  try_with(100);  // T2 probes the start position anyway
  EXPECT_EQ(kdp_of(500), 5);
  try_with(100);  // T4
  EXPECT_EQ(kdp_of(500), 3);
  try_with(100);  // T7, then the advance skips 501 and 502 and probes 503
  EXPECT_EQ(kdp_of(500), 4);
  EXPECT_EQ(w->srch.inm, 503);
}

TEST_F(FirstSearch, WalkWrapsAt8000AndNeverProbesPosition8000) {
  setup(1, {7999, 3}, 7999);
  w->tab.kdpsw[8001] = 1;  // position 8000 is switched on but lies beyond the wrap
  kdp_of(7999) = 5;
  kdp_of(8000) = 6;
  kdp_of(3) = 7;
  const Rows seen = run_search([] { return 100; }, {7999, 3});
  const Rows want = {{5, 7}, {6, 7}, {4, 7}, {5, 8}, {5, 6}, {5, 7}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(kdp_of(8000), 6);
}

TEST_F(FirstSearch, ZeroObjectiveEndsAtTheNextAdvance) {
  setup(3, {502, 503}, 502);
  kdp_of(502) = 10;
  kdp_of(503) = 20;
  const Rows seen = run_search(
      [this] { return kdp_of(502) == 11 ? 0 : 100; }, {502, 503});
  // 11 gives 0 (T3 probes on to 12), 12 fails (T5 back to 11), the advance moves to 503
  // and, with finreq set, ends without probing it; the final try repeats the table.
  const Rows want = {{10, 20}, {11, 20}, {12, 20}, {11, 20}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(w->srch.finreq, 5);
  EXPECT_EQ(w->srch.inm, 503);
  EXPECT_EQ(w->srch.nmark, 503);
  EXPECT_EQ(w->srch.sst, 0);
  EXPECT_EQ(w->srch.startsum, 0);  // T1 takes the final sum as the start sum
}

TEST_F(FirstSearch, FinreqFromAnEarlierSearchEndsTheNextOneAtItsFirstAdvance) {
  setup(3, {502, 503}, 502);
  w->srch.finreq = 9;  // a key stop, never reset
  kdp_of(502) = 10;
  const Rows seen = run_search([] { return 100; }, {502});
  EXPECT_EQ(seen, (Rows{{10}, {11}, {9}, {10}}));
}

TEST_F(FirstSearch, FindsTheMinimumOfTwoEntries) {
  setup(2, {502, 503}, 502);
  kdp_of(502) = 0;
  kdp_of(503) = 0;
  run_search([this] {
    const int32_t a = kdp_of(502) - 4, b = kdp_of(503) + 3;
    return 1000 + a * a + 2 * b * b;
  }, {});
  EXPECT_EQ(w->srch.dpend, 3);
  EXPECT_EQ(kdp_of(502), 4);
  EXPECT_EQ(kdp_of(503), -3);
  EXPECT_EQ(w->srch.sst, 1000);
}

TEST_F(FirstSearch, MarkOutsideTheWalkStillEnds) {
  // A start position beyond 8000 is never met again; each wrap counts as passing it.
  setup(2, {502}, 502);
  w->srch.inm = w->srch.nmark = 8100;
  const Rows seen = run_search([] { return 100; }, {502}, 1000);
  EXPECT_EQ(w->srch.dpend, 3);
  EXPECT_LT(seen.size(), 20u);
}

// ---------------------------------------------------------------------------------------
// Report lines.

TEST_F(FirstSearchReport, RatesOverTheSymbolsThatReachedTheLastRow) {
  setup(2, {502}, 502);
  w->now.decp[kItert - 1] = 55;  // ndec = 4000 - 4 * 55 = 3780
  w->ts.stats.mc4[0] = 4000;
  w->ts.stats.wdist = 20400;
  w->run.variantno = 6;
  kdp_of(502) = 1;
  test::Capture cap(w->out);
  try_with(1564);
  const Out::Capture& c = cap.finish();
  // The state line ends with the driver's count of random variants.
  EXPECT_NE(c.rep.find("1-st dp     currsearch=6\n ====="), std::string::npos);
  EXPECT_NE(c.rep.find("\n 1 - din prog work   ntry=1   itert=4  cv4(i+2)=1564.000000  "
                       "best P-dec= 0.413757"),
            std::string::npos);
  EXPECT_NE(c.con.find("\n cv3-5=>  4000.0000 -=- 1564.0000 -=-  0.4138 "), std::string::npos);
  EXPECT_NE(c.con.find("best p dec= 0.4138    4000      0      0      0      0      0   1564"
                       "      0 - decoder errors\n  1 - din prog work   ntry=1   itert=4  "
                       "cv4(i+2)=6680000.0 P-dec= 0.414"),
            std::string::npos);
  EXPECT_NE(c.rep.find("\n    current func ssd=1564   W=20400   err=1564  "), std::string::npos);
  EXPECT_NE(c.con.find("\n    current func ssd=1564   W=20400   err=1564  "), std::string::npos);
}

TEST_F(FirstSearchReport, NoSymbolReachedTheLastRow) {
  // A try stopped very early: ndec <= 0 prints the rates as 0 rather than dividing.
  setup(2, {502}, 502);
  w->now.decp[kItert - 1] = 55;
  w->ts.stats.mc4[0] = 100;  // ndec = 100 - 220
  test::Capture cap(w->out);
  try_with(7);
  const Out::Capture& c = cap.finish();
  EXPECT_NE(c.rep.find("cv4(i+2)= 7.000000  best P-dec= 0.000000"), std::string::npos);
  EXPECT_NE(c.con.find("p_best=0.0000e+00"), std::string::npos);
  EXPECT_EQ(c.con.find("inf"), std::string::npos);
  EXPECT_EQ(c.con.find("nan"), std::string::npos);
}

TEST_F(FirstSearchReport, FirstTryOfTheSearchOnly) {
  setup(2, {502}, 502);
  w->ts.stats.wdist = 33;
  try_with(9);
  EXPECT_EQ(w->srch.nw, 33);
  EXPECT_EQ(w->srch.nnee, 9);
  w->ts.stats.wdist = 44;
  test::Capture cap(w->out);
  try_with(8);  // nfst is 1 now: no "current func" line, nw and nnee kept
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(c.con.find("current func"), std::string::npos);
  EXPECT_EQ(c.rep.find("current func"), std::string::npos);
  EXPECT_NE(c.rep.find("\n -=- start sum=9  startsec12=0 nw=33  nnee=9 AN=  0.00  "),
            std::string::npos);
  // The state line shows the state from before the decision.
  EXPECT_NE(c.rep.find("\n nfst=1 nph=1 nnmb=0 sst=9 - p_best="), std::string::npos);
}

}  // namespace
