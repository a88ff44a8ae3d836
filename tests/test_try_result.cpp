// The result formed after every try: objective, bookkeeping around sst, result lines.
#include <gtest/gtest.h>

#include "search/try_result.h"
#include "support.h"

namespace {

constexpr int32_t kItert = 4;

// A run's state with a finished try of kItert iterations.
class TryResult : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();

  void set_try(int32_t errs, int32_t wdist) {
    w->now.itert = kItert;
    w->ts.stats.mc4[Stats::slot(kItert - 1)] = errs;
    w->ts.stats.wdist = wdist;
  }
  void result() { try_result(w->par, w->now.itert, w->ts.stats, w->tab, w->srch, w->out); }
};

struct ObjectiveCase {
  int32_t vardist;
  int32_t sum, secpar;  // expected, with errs = 40, wdist = -7 and secpar 99 before
};

const ObjectiveCase kObjectives[] = {
    {1, 40, -7},
    {0, -7, 40},  // wdist is the objective and may be negative
    {2, 40, 99},  // any other value: errors, secondary value left alone
    {-1, 40, 99},
};

TEST_F(TryResult, ObjectiveByVardist) {
  for (const ObjectiveCase& c : kObjectives) {
    w = test::make();
    w->par.vardist = c.vardist;
    w->srch.secpar = 99;
    set_try(40, -7);
    result();
    EXPECT_EQ(w->srch.sum, c.sum) << "vardist " << c.vardist;
    EXPECT_EQ(w->srch.secpar, c.secpar) << "vardist " << c.vardist;
  }
}

TEST_F(TryResult, NlastCountsTriesSinceTheLastImprovement) {
  w->par.vardist = 1;
  w->srch.sst = 50;
  w->srch.nlast = 6;
  w->srch.ssterr = 3;

  set_try(50, 0);  // equal: not an improvement
  result();
  EXPECT_EQ(w->srch.nlast, 7);
  EXPECT_EQ(w->srch.ssterr, 3);

  set_try(49, 0);  // the try that improves counts itself
  result();
  EXPECT_EQ(w->srch.nlast, 1);
  EXPECT_EQ(w->srch.ssterr, 49);
}

TEST_F(TryResult, SsterrIsTheErrorCountEvenWhenWdistIsTheObjective) {
  w->par.vardist = 0;
  w->srch.sst = 6680000;
  set_try(12, 300);
  result();
  EXPECT_EQ(w->srch.sum, 300);
  EXPECT_EQ(w->srch.ssterr, 12);
}

TEST_F(TryResult, ZeroObjectiveRequestsTheEnd) {
  w->par.vardist = 1;
  set_try(3, 0);
  result();
  EXPECT_EQ(w->srch.finreq, 0);

  w->par.vardist = 0;  // wdist 0 is an objective of 0 even with errors left
  result();
  EXPECT_EQ(w->srch.finreq, 5);
}

TEST_F(TryResult, Lines) {
  w->par.vardist = 1;
  w->srch.inm = 502;
  w->srch.ntstep = 2;
  w->tab.kdp[503] = 7;
  set_try(1564, 20400);
  test::Capture cap(w->out);
  result();
  const Out::Capture& c = cap.finish();
  // No entry is active, so both listings are empty.
  EXPECT_EQ(c.con,
            "\n  sum=1564   A/n=0.000000  err_dec=1564 "
            " \n +++  func=1564 n(kdp)=502 kdp[inm]=7            ntstep=2"
            " \n ");
  EXPECT_EQ(c.rep,
            "\n sum=1564   A/n=0.000000"
            " \n func=1564 -=n(kdp)=502 kdp[inm]=7 ntstep=2"
            " \n "
            " \n +++ func=1564 n(kdp)=502 kdp[inm]=7 ntstep=2"
            "\n ----------------------------------------------   ");
}

struct StartsumCase {
  int32_t vardist, before, sum, after;
};

const StartsumCase kStartsums[] = {
    {1, -3451, 80, 80},  // the first sum of the run
    {1, 12, 80, 12},     // already set
    {0, -3451, 80, -3451},
    {2, -3451, 80, -3451},
};

TEST_F(TryResult, StartsumTakesTheFirstErrorCount) {
  for (const StartsumCase& c : kStartsums) {
    w = test::make();
    w->par.vardist = c.vardist;
    w->srch.startsum = c.before;
    w->srch.sum = c.sum;
    try_result_startsum(w->par, w->srch);
    EXPECT_EQ(w->srch.startsum, c.after) << "vardist " << c.vardist << " before " << c.before;
  }
}

}  // namespace
