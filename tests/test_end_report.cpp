/*
 * Checks the text and figures printed at the end of a decoder try. A fixture fills one world with
 * a finished try, derive_rates turns its counters into rates, and the report functions take those
 * rates and write to the world's output streams. Tests that look at text open a Capture before the
 * call and read the separate streams from finish() afterwards, so they also show which stream a
 * line belongs to. Whole-string comparisons pin spacing and line breaks, while substring checks
 * cover the longer results output.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/end_report.h"
#include "support.h"

namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class EndReport : public ::testing::Test {
 protected:
  // Must stay declared before stats, which binds to a member of this world; members are
  // initialised in declaration order.
  std::unique_ptr<test::World> w = test::make();
  Stats& stats = w->ts.stats;

  // A finished try of 8 iterations at nan 400: 8000 symbols sent, 822 errors left; 7620
  // symbols reached the last decoding row (decp[7] = 95).
  void SetUp() override {
    // With 4 here and decp[7] = 95, the decided symbols come to 8000 - 4 * 95 = 7620, the ndec the
    // tests expect.
    w->par.nk = w->par.nr = 4;
    w->now.nan = 400;
    w->now.itert = w->par.itertmax = 8;
    for (size_t W = 0; W < 8; ++W) w->now.decp[W] = 25 + 10 * static_cast<int32_t>(W);
    stats.mc4[0] = 8000;
    // Counters 1 and 2 over the 8000 sent give pinf = 3184 / 8000 = 0.398 and pchk = 3137 / 8000 =
    // 0.392125.
    stats.mc4[1] = 3184;
    stats.mc4[2] = 3137;
    // The errors left after an iteration sit at index 2 + itert, so 8 iterations read index 10.
    stats.mc4[10] = 822;
    w->tab.kdp[99] = 77;
  }

  Rates rates() const { return derive_rates(w->par, w->now, stats); }
};

TEST_F(EndReport, DerivedRatesAndTheHeader) {
  const Rates r = rates();
  EXPECT_FLOAT_EQ(r.pinf, 0.398f);
  EXPECT_FLOAT_EQ(r.pchk, 0.392125f);
  EXPECT_EQ(r.ndec, 7620);
  EXPECT_EQ(r.p_dec, 822.0f / 7620.0f);
  EXPECT_EQ(r.AN, 0.0);

  test::Capture cap(w->out);
  report_head(w->now, r, 10000000, 822, w->out);
  auto& c = cap.finish();
  // The "final p_dec" line shows the erasure rate of the information flow.
  EXPECT_EQ(c.rep,
            "\n -=-=-=-=- final print nan=400  -=- itert=8  -=--"
            "\n -=-=-=-=- before=10000000  -=- new result=822  -=- "
            "\n -=-=-=-=- final p_dec=0.398000  -=- itert=8  -=- "
            "\n - decoder with  8   iterations");
  EXPECT_EQ(c.con, "");
}

TEST_F(EndReport, RatesReadTheDecoderPlacesInForce) {
  // If derive_rates took this value, ndec would be 8000 - 4 * 5 = 7980 instead of 7620.
  w->par.decp[7] = 5;  // as read; the places in force say 95
  EXPECT_EQ(rates().ndec, 7620);
  // Zero iterations move both lookups: the place counts as 1, giving 8000 - 4 * 1 = 7996, and the
  // errors come from index 2 + 0.
  w->now.itert = 0;    // no iteration: decp[-1] is 1
  stats.mc4[2] = 17;   // errors "after iteration -1"
  const Rates r = rates();
  EXPECT_EQ(r.ndec, 8000 - 4);
  EXPECT_EQ(r.p_dec, 17.0f / 7996.0f);
}

TEST_F(EndReport, RatesWithoutDenominatorAreZero) {
  struct Case {
    int sent;
    const char* what;
  } cases[] = {{0, "nothing sent"}, {-5, "negative count"}, {300, "no symbol reached the last row"}};
  // Only the sent count changes. 300 is positive, yet 300 - 4 * 95 = -80 leaves no denominator for
  // p_dec; its pinf and pchk still have one, so they are checked only for counts of zero or below.
  for (const Case& k : cases) {
    stats.mc4[0] = k.sent;
    const Rates r = rates();
    test::Capture cap(w->out);
    report_head(w->now, r, 10000000, 822, w->out);
    auto& c = cap.finish();
    EXPECT_EQ(r.p_dec, 0.0f) << k.what;
    if (k.sent <= 0) {
      EXPECT_EQ(r.pinf, 0.0f) << k.what;
      EXPECT_EQ(r.pchk, 0.0f) << k.what;
      EXPECT_TRUE(has(c.rep, "final p_dec=0.000000")) << k.what;
    }
  }
}

TEST_F(EndReport, BestResultLines) {
  w->run.variantno = 2;
  test::Capture cap(w->out);
  report_head(w->now, rates(), 823, 822, w->out);
  report_best(w->run.variantno, 822, rates(), w->out);
  auto& c = cap.finish();
  // The match starts at the header's last line, so it also proves that the best-result block
  // follows report_head directly. The rate is 822 / 7620 = 0.107874.
  EXPECT_TRUE(has(c.rep,
                  "\n - decoder with  8   iterations"
                  "\n -=-=-=-=======================================  "
                  "\n -=-=-=-   last  best result -  N=2  errN=822 ----p_dec=0.107874 -------="
                  "\n -=-=-=-=======================================  "));
  // Exact equality here and for nkdpt also shows that report_head adds nothing to these two
  // streams.
  EXPECT_EQ(c.graft,
            "\n -=-=-=-=======================================  "
            "\n -=-=   last  best result -  N=2  errN=822 ----p_dec=0.107874 ------======="
            "\n -=-=-=-=======================================  ");
  EXPECT_EQ(c.nkdpt, "\n -=-=   last  best result -  N=2  errN=822 ----p_dec=0.107874 ------=======");
  EXPECT_EQ(c.con, "");
  EXPECT_EQ(w->run.besterr, 10000000);  // besterr moves at the pass end, not here
}

TEST_F(EndReport, ResultsFollowHeadingBlockAndWideThresholds) {
  struct Case {
    bool heading, block;
    int thresholdcount;
    bool wide;
  } cases[] = {
      {true, true, 0, false},
      {false, true, 0, false},   // key stop: no results line, block still written
      {true, false, 0, false},   // resprint off: no block
      {false, false, 1, true},   // wide statistics even without the block
      {true, true, -1, true},    // a negative count still gets the frame
  };
  for (const Case& k : cases) {
    w->wide.thresholdcount = k.thresholdcount;
    // A negative count must not reach the size_t conversion, where it would become a huge size; it
    // gets an empty list.
    w->wide.thr.assign(k.thresholdcount > 0 ? static_cast<size_t>(k.thresholdcount) : 0, {});
    test::Capture cap(w->out);
    report_results(w->par, w->now, w->code, w->tab, stats, w->srch.inm, rates(), k.heading,
                   k.block, w->wide, w->out);
    auto& c = cap.finish();
    std::string where = std::string("heading=") + (k.heading ? "1" : "0") +
                        " block=" + (k.block ? "1" : "0") +
                        " count=" + std::to_string(k.thresholdcount);
    // rfind with position 0 can match only at the start of the text, so the heading has to be the
    // first thing written.
    EXPECT_EQ(c.rep.rfind("\n ===--------results----------------====", 0) == 0, k.heading) << where;
    EXPECT_EQ(has(c.rep, "-2-CHANGES POL RESULTS -2-"), k.block) << where;
    EXPECT_EQ(has(c.graft, "new!!->"), k.block) << where;
    EXPECT_EQ(has(c.rep, "wide thresholds statistic"), k.wide) << where;
    EXPECT_EQ(has(c.con, "wide thresholds statistic"), k.wide) << where;
    if (k.thresholdcount > 0) {
      EXPECT_TRUE(has(c.rep, "statistic for wide threshold 1")) << where;
    }
  }
}

TEST_F(EndReport, StageThreeHeading) {
  test::Capture cap(w->out);
  report_stage3(w->out);
  EXPECT_EQ(cap.finish().rep, "\n  -   detailed  inn symbol distribution");
}

TEST_F(EndReport, FinalPrintShowsItertAsQInBothStreams) {
  test::Capture cap(w->out);
  final_print(w->now, w->tab, stats, rates(), w->out);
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
  // These size checks must abort the test before the tails are cut out: on a shorter text the
  // unsigned subtraction would wrap and substr would throw.
  ASSERT_GE(c.rep.size(), rep_tail.size());
  ASSERT_GE(c.con.size(), con_tail.size());
  EXPECT_EQ(c.rep.substr(c.rep.size() - rep_tail.size()), rep_tail);
  EXPECT_EQ(c.con.substr(c.con.size() - con_tail.size()), con_tail);
}

}  // namespace
