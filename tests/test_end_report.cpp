#include <gtest/gtest.h>

#include <string>

#include "report/end_report.h"
#include "support.h"

namespace {

// A finished try of 8 iterations at nan 400: 8000 symbols sent, 822 errors left; 7620
// symbols reached the last decoding row (decp[7] = 95).
void finished_try() {
  test::reset_state();
  par::nk = par::nr = 4;
  par::nan = 400;
  par::itert = run::itertmax = 8;
  for (int w = 0; w < 8; ++w) par::decp[w] = 25 + 10 * w;
  stats::mc4[0] = 8000;
  stats::mc4[1] = 3184;
  stats::mc4[2] = 3137;
  stats::mc4[10] = 822;
  tab::kdp[99] = 77;
  run::stopflag = 99;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(EndReport, StageOneDerivesRatesAndWritesTheHeader) {
  finished_try();
  test::Capture cap;
  report_stage1();
  auto& c = cap.finish();

  EXPECT_FLOAT_EQ(rpt::pinf, 0.398f);
  EXPECT_FLOAT_EQ(rpt::pchk, 0.392125f);
  EXPECT_EQ(rpt::ndec, 7620);
  EXPECT_EQ(rpt::p_dec, 822.0f / 7620.0f);
  // The "final p_dec" line shows the erasure rate of the information flow.
  EXPECT_EQ(c.rep,
            "\n -=-=-=-=- final print nan=400  -=- itert=8  -=--"
            "\n -=-=-=-=- before=10000000  -=- new result=822  -=- "
            "\n -=-=-=-=- final p_dec=0.398000  -=- itert=8  -=- "
            "\n - decoder with  8   iterations");
  EXPECT_EQ(c.con, "");
  EXPECT_EQ(run::resprint, 1);
}

TEST(EndReport, RatesWithoutDenominatorAreZero) {
  struct Case {
    int sent;
    const char* what;
  } cases[] = {{0, "nothing sent"}, {-5, "negative count"}, {300, "no symbol reached the last row"}};
  for (const Case& k : cases) {
    finished_try();
    stats::mc4[0] = k.sent;
    test::Capture cap;
    report_stage1();
    auto& c = cap.finish();
    EXPECT_EQ(rpt::p_dec, 0.0f) << k.what;
    if (k.sent <= 0) {
      EXPECT_EQ(rpt::pinf, 0.0f) << k.what;
      EXPECT_EQ(rpt::pchk, 0.0f) << k.what;
      EXPECT_TRUE(has(c.rep, "final p_dec=0.000000")) << k.what;
    }
  }
}

TEST(EndReport, VariantSearchDecidesResprintAndBestLines) {
  struct Case {
    int dindp, longv, itert, besterr, resprint_before;
    int resprint_after;
    bool best_lines;
  } cases[] = {
      {0, 3, 8, 10000000, 1, 1, false},  // plain simulation: never V
      {1, 0, 8, 10000000, 0, 0, false},  // no variants: resprint keeps its value
      {1, 3, 7, 10000000, 1, 1, false},  // below full iteration count
      {1, 3, 8, 823, 0, 1, true},        // improves on the best
      {1, 3, 8, 822, 1, 0, false},       // only equals the best
      {1, 3, 8, 500, 1, 0, false},       // worse than the best
  };
  for (const Case& k : cases) {
    finished_try();
    par::dindp = k.dindp;
    par::longv = k.longv;
    par::itert = k.itert;
    stats::mc4[static_cast<size_t>(k.itert + 2)] = 822;
    run::besterr = k.besterr;
    run::resprint = k.resprint_before;
    run::variantno = 2;
    test::Capture cap;
    report_stage1();
    auto& c = cap.finish();
    std::string where = "dindp=" + std::to_string(k.dindp) + " longv=" + std::to_string(k.longv) +
                        " itert=" + std::to_string(k.itert) + " besterr=" + std::to_string(k.besterr);
    EXPECT_EQ(run::resprint, k.resprint_after) << where;
    EXPECT_EQ(run::besterr, k.besterr) << where;
    if (k.best_lines) {
      EXPECT_TRUE(has(c.rep,
                      "\n - decoder with  8   iterations"
                      "\n -=-=-=-=======================================  "
                      "\n -=-=-=-   last  best result -  N=2  errN=822 ----p_dec=0.107874 -------="
                      "\n -=-=-=-=======================================  "))
          << where;
      EXPECT_EQ(c.graft,
                "\n -=-=-=-=======================================  "
                "\n -=-=   last  best result -  N=2  errN=822 ----p_dec=0.107874 ------======="
                "\n -=-=-=-=======================================  ")
          << where;
      EXPECT_EQ(c.nkdpt, "\n -=-=   last  best result -  N=2  errN=822 ----p_dec=0.107874 ------=======")
          << where;
    } else {
      EXPECT_FALSE(has(c.rep, "best result")) << where;
      EXPECT_EQ(c.graft, "") << where;
      EXPECT_EQ(c.nkdpt, "") << where;
    }
  }
}

TEST(EndReport, StageTwoFollowsStopflagResprintAndWideThresholds) {
  struct Case {
    int stopflag, resprint, thresholdcount;
    bool results_line, block, wide;
  } cases[] = {
      {99, 1, 0, true, true, false},
      {-3, 1, 0, false, true, false},   // key stop: no results line, block still written
      {99, 0, 0, true, false, false},   // resprint off: no block
      {-4, 0, 1, false, false, true},   // wide statistics even without the block
      {99, 1, -1, true, true, true},    // a negative count still gets the frame
  };
  for (const Case& k : cases) {
    finished_try();
    run::stopflag = k.stopflag;
    run::resprint = k.resprint;
    wide::thresholdcount = k.thresholdcount;
    test::Capture cap;
    report_stage2();
    auto& c = cap.finish();
    std::string where = "stopflag=" + std::to_string(k.stopflag) + " resprint=" +
                        std::to_string(k.resprint) + " count=" + std::to_string(k.thresholdcount);
    EXPECT_EQ(c.rep.rfind("\n ===--------results----------------====", 0) == 0, k.results_line) << where;
    EXPECT_EQ(has(c.rep, "-2-CHANGES POL RESULTS -2-"), k.block) << where;
    EXPECT_EQ(has(c.graft, "new!!->"), k.block) << where;
    EXPECT_EQ(has(c.rep, "wide thresholds statistic"), k.wide) << where;
    EXPECT_EQ(has(c.con, "wide thresholds statistic"), k.wide) << where;
  }
}

TEST(EndReport, StageThreeHeading) {
  finished_try();
  test::Capture cap;
  report_stage3();
  EXPECT_EQ(cap.finish().rep, "\n  -   detailed  inn symbol distribution");
}

TEST(EndReport, FinalPrintShowsItertAsQInBothStreams) {
  finished_try();
  {
    test::Capture quiet;
    report_stage1();
  }
  test::Capture cap;
  final_print();
  auto& c = cap.finish();
  const std::string rep_head =
      "\n            "
      "\n threshold total work- 0"
      "\n last threshold errors = 822 модем - = - 77"
      "\n decoder result   p = 1.078740e-01    Q=8";
  const std::string con_head =
      "\n            "
      "\n  final  dp2  print    "
      "\n threshold total work - 0"
      "\n last threshold errors = 822"
      "\n decoder result   p = 1.078740e-01  MQ=8";
  const std::string rep_tail =
      "\n ------------------------------------------\n ------------------------------------------";
  const std::string con_tail = "\n -------------==============----------";
  EXPECT_EQ(c.rep.substr(0, rep_head.size()), rep_head);
  EXPECT_EQ(c.con.substr(0, con_head.size()), con_head);
  ASSERT_GE(c.rep.size(), rep_tail.size());
  ASSERT_GE(c.con.size(), con_tail.size());
  EXPECT_EQ(c.rep.substr(c.rep.size() - rep_tail.size()), rep_tail);
  EXPECT_EQ(c.con.substr(c.con.size() - con_tail.size()), con_tail);
}

}  // namespace
