// The result formed after every try: objective, bookkeeping around sst, result lines.
#include <gtest/gtest.h>

#include "search/try_result.h"
#include "support.h"

namespace {

constexpr int32_t kItert = 4;

void set_try(int32_t errs, int32_t wdist) {
  par::itert = kItert;
  stats::mc4[kItert + 2] = errs;
  stats::wdist = wdist;
}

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

TEST(TryResult, ObjectiveByVardist) {
  for (const ObjectiveCase& c : kObjectives) {
    test::reset_state();
    par::vardist = c.vardist;
    srch::secpar = 99;
    set_try(40, -7);
    try_result();
    EXPECT_EQ(srch::sum, c.sum) << "vardist " << c.vardist;
    EXPECT_EQ(srch::secpar, c.secpar) << "vardist " << c.vardist;
  }
}

TEST(TryResult, NlastCountsTriesSinceTheLastImprovement) {
  test::reset_state();
  par::vardist = 1;
  srch::sst = 50;
  srch::nlast = 6;
  srch::ssterr = 3;

  set_try(50, 0);  // equal: not an improvement
  try_result();
  EXPECT_EQ(srch::nlast, 7);
  EXPECT_EQ(srch::ssterr, 3);

  set_try(49, 0);  // the try that improves counts itself
  try_result();
  EXPECT_EQ(srch::nlast, 1);
  EXPECT_EQ(srch::ssterr, 49);
}

TEST(TryResult, SsterrIsTheErrorCountEvenWhenWdistIsTheObjective) {
  test::reset_state();
  par::vardist = 0;
  srch::sst = 6680000;
  set_try(12, 300);
  try_result();
  EXPECT_EQ(srch::sum, 300);
  EXPECT_EQ(srch::ssterr, 12);
}

TEST(TryResult, ZeroObjectiveRequestsTheEnd) {
  test::reset_state();
  par::vardist = 1;
  set_try(3, 0);
  try_result();
  EXPECT_EQ(run::finreq, 0);

  par::vardist = 0;  // wdist 0 is an objective of 0 even with errors left
  try_result();
  EXPECT_EQ(run::finreq, 5);
}

TEST(TryResult, Lines) {
  test::reset_state();
  par::vardist = 1;
  srch::inm = 502;
  srch::ntstep = 2;
  tab::kdp[503] = 7;
  set_try(1564, 20400);
  test::Capture cap;
  try_result();
  const out::Capture& c = cap.finish();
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

TEST(TryResult, StartsumTakesTheFirstErrorCount) {
  for (const StartsumCase& c : kStartsums) {
    test::reset_state();
    par::vardist = c.vardist;
    srch::startsum = c.before;
    srch::sum = c.sum;
    try_result_startsum();
    EXPECT_EQ(srch::startsum, c.after) << "vardist " << c.vardist << " before " << c.before;
  }
}

}  // namespace
