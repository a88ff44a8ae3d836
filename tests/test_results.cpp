#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/results.h"
#include "support.h"

namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A search of one iteration at nan 400: two taps per polynomial, except polynomial (0, 3)
// which has none; the check form of W = 0 has two non-empty lists.
class Results : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();
  Rates rates;
  int32_t inm = 502;

  void SetUp() override {
    Params& par = w->par;
    Code& code = w->code;
    Stats& stats = w->ts.stats;
    par.nk = par.nr = 4;
    w->now.nan = 400;
    w->now.itert = 1;
    par.decp[0] = 31;  // as read; the block shows the places in force
    w->now.decp[0] = 25;
    par.md2l = 4;
    par.N2 = 16;
    par.arate = 0.5f;
    par.c1 = par.ANinf = -3.0103;
    par.ANver = par.ANver_delta = 1.760913;
    for (size_t i = 0; i < 4; ++i) {
      for (size_t j = 0; j < 4; ++j) code.poltap[i][j].n = 2;
      code.infweight[i] = 8;
      code.jcount[0][i] = static_cast<int32_t>(i) + 1;
      code.jcount[3][i] = 8;
    }
    code.poltap[0][3].n = 0;
    code.jbform[0][0][0] = {2, {25, 18}};
    code.jbform[0][3][2] = {1, {7}};
    stats.mc4[0] = 8000;
    stats.mc4[1] = 3184;
    stats.mc4[2] = 3137;
    stats.mc4[3] = 900;
    stats.mcinv[3] = 239;
    stats.mcgood[0] = 239;
    stats.mcgood[3] = 239;
    stats.mcsw[2] = 3974;
    stats.mcsw[3] = 14959;
    stats.mcflow[3] = 1785;
    stats.mcrc[3] = 106;
    for (size_t i = 0; i < 4; ++i) stats.mcline[3][i] = 225;
    stats.errspec[1][0] = 900;
    stats.wdist = -12;
    rates.pinf = 0.398f;
    rates.pchk = 0.392125f;
    rates.p_dec = 0.1181f;
    w->tab.kdp[99] = 77;
  }

  Out::Capture block() {
    test::Capture cap(w->out);
    results_block(w->par, w->now, w->code, w->tab, w->ts.stats, inm, rates, w->out);
    return cap.finish();
  }
};

// The line of `text` that starts with `head`.
std::string line_starting(const std::string& text, const std::string& head) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(head, 0) == 0) return line;
  return "";
}

size_t fields(const std::string& line) {
  std::istringstream in(line);
  std::string w;
  size_t n = 0;
  while (in >> w) ++n;
  return n;
}

TEST_F(Results, SectionsComeInOrder) {
  auto c = block();
  const std::vector<std::string> rep = {
      "\n -2-CHANGES POL RESULTS -2- ",
      "\n -22-CHANGES POL RESULTS -22- ",
      "\n \n ------------KPR weghts end-----------AN=0.000000--------\n",
      "\n \n -----------------KDP spectre end--------------------AN=0.000000--------\n",
      "\n L code parity control  N2 = 16    md2 code loses = -0.280287   ",
      "\n channel  J  sequence form",
      "\n everage    nan=400   \n  arate=0.500000 times  c1=-3.010300 dB",
      "\n channel error in inf flow  p = 3.980000e-01   ANinf=-3.010300",
      "\n  ANvdel_delta=1.760913 ",
      "\n channel error in check flow  p = 3.921250e-01  ANver=1.760913   total inf 1- 0",
      "\n decoder result   p = 1.181000e-01     ----======---- last threshold errors = 900 модем =>=> 77",
      "\n iteration number=>      1",
      "\n  -====--  Decoder Line results     --===============-------        \n     ",
      "\n +XX+--- kpr result pol choose ----++",
      "\n -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400",
      "\n -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-",
      "\n -=- nan=400 -- \n  iteration number=>      1",
      " - decoder places",
      " - rc values",
      " - errflow",
      " - decoder errors",
      " - threshold inversions",
      " - good decisions",
      " - пакет до",
      " - пакет после",
      " -  own packet work ",
      " - syndrom weights",
      " - curr inf before  md2 work ",
      " - end result after  md2 work ",
      "\n delta errores==> 478   -=-  decoder result    p = 1.181000e-01   nan=400",
      "\n - 555 -   0.00 1.181e-01 8000 3137 900  wdist=-12 ",
      "\n -------------===================---------------",
  };
  size_t at = 0;
  for (const std::string& s : rep) {
    size_t p = c.rep.find(s, at);
    ASSERT_NE(p, std::string::npos) << "report misses or misplaces: " << s;
    at = p + s.size();
  }
  EXPECT_EQ(at, c.rep.size());

  const std::vector<std::string> con = {
      "\n L code parity control  N2 = 16   \n channel error   p = 3.980000e-01",
      "\n everage    nan=400   \n  arate=0.500000  times   c1=-3.010300  dB",
      "\n channel error in inf flow  p = 3.980000e-01  ANinf=-3.010300",
      "\n   ANvdel_delta=1.760913 ",
      "\n channel error in check flow  p = 3.921250e-01  ANver=1.760913   total inf 1- 0",
      "\n decoder result   p = 1.181000e-01    last threshold errors = 900      1",
      "\n +XX+--- kpr result pol choose  ----++\n CHANGES REZ",
      " --------- i=4 ======new W=8      1   8000   3184   3137    900      0 - decoder errors\n",
      "      0      0      0    239      0-threshold inversions\n",
      "    239      0      0    239      0 - good decisions\n",
      "      0      0   3974  14959      0 - syndrom weights\n\n\n\n decoder result   p = 1.181000e-01",
      "\n delta errores==> 478   -=-  decoder result    p = 1.181000e-01   AN=0.000000",
      "\n   - 777 -  0.00 1.181e-01 8000 3137 900  wdist=-12 ",
  };
  at = 0;
  for (const std::string& s : con) {
    size_t p = c.con.find(s, at);
    ASSERT_NE(p, std::string::npos) << "console misses or misplaces: " << s;
    at = p + s.size();
  }
  EXPECT_EQ(at, c.con.size());
}

TEST_F(Results, ItertOneRowsHoldFiveValues) {
  auto c = block();
  EXPECT_TRUE(has(c.rep, "\n   8000   3184   3137    900      0 - decoder errors"));
  EXPECT_TRUE(has(c.rep, "\n    239      0      0    239      0 - good decisions"));
  EXPECT_TRUE(has(c.rep, "\n      0      0      0      0      0 - пакет до"));
  EXPECT_TRUE(has(c.rep, "\n      0      0      0   1785      0 - errflow"));
  EXPECT_TRUE(has(c.rep, "\n        0      0      0    225      0 - Line - 4"));
  EXPECT_TRUE(has(c.rep, "\n                          25 - decoder places"
                         "\n                         106 - rc values"));
}

TEST_F(Results, JcountRowsStartWithTheBranchNumber) {
  auto c = block();
  const std::string rows =
      "\n channel  J  sequence form"
      "\n      1      0      0      8      0"
      "\n      2      0      0      8      0"
      "\n      3      0      0      8      0"
      "\n      4      0      0      8      0";
  size_t first = c.rep.find(rows);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(c.rep.find(rows, first + rows.size()), std::string::npos) << "listed twice";
}

TEST_F(Results, JcountRowPastTheTableIsEmpty) {
  w->now.itert = lim::kMaxItert;  // the listing's last column is row 100 of a 100-row table
  for (int W = 0; W < w->now.itert; ++W) w->now.decp[static_cast<size_t>(W)] = 25 + W;
  auto c = block();
  std::string row = line_starting(c.rep, "      1      0      0");
  EXPECT_EQ(fields(row), static_cast<size_t>(lim::kMaxItert + 4));
}

TEST_F(Results, ChangesRezOnlyForWeightPositions) {
  struct Case {
    int inm;
    bool in_report;
  } cases[] = {{2999, false}, {3000, true}, {3989, true}, {3990, false}, {502, false}};
  for (const Case& k : cases) {
    inm = k.inm;
    auto c = block();
    EXPECT_EQ(has(c.rep, "\n CHANGES REZ "), k.in_report) << "inm=" << k.inm;
    EXPECT_TRUE(has(c.con, "\n CHANGES REZ\n ")) << "inm=" << k.inm;
  }
}

TEST_F(Results, ErrorSpectrumHas27Columns) {
  auto c = block();
  std::string head = line_starting(c.rep, "    0   1   2");
  EXPECT_EQ(fields(head), 27u);
  EXPECT_EQ(head.substr(head.size() - 4), "  26");
  std::string row = line_starting(c.rep, "  900   0");
  EXPECT_EQ(fields(row), 27u);
  EXPECT_TRUE(has(c.rep, "\n\n    0   0   0"));
}

TEST_F(Results, WeightsInForceBesideStartWeights) {
  auto c = block();
  // Branch 1 lost the taps of polynomial (0, 3): 6 in force, 8 as read.
  EXPECT_TRUE(has(c.rep, "\n ------ i=1 ======new W=6   == start W=8 "));
  EXPECT_TRUE(has(c.con, "\n  --------- i=1 ======new W=6"));
  EXPECT_TRUE(has(c.rep, "\n -22-CHANGES POL RESULTS -22- \n  2 2 2 2\n  2 2 2 2\n  2 2 2 2\n  0 2 2 2"));
  EXPECT_TRUE(has(c.rep, "\n  0  2  2  2 "));
  EXPECT_TRUE(has(c.con, "\n  0  2  2  2 "));
}

TEST_F(Results, SideReports) {
  auto c = block();
  EXPECT_EQ(c.graft, "\n new!!->  400 1.181e-01 8000 3137 900  wdist=-12  itert=1");
  EXPECT_EQ(c.graftt,
            "\n ----------- itert=0  ---place=25  -------- "
            "\n  i=0  v=0    2   25   18  "
            "\n  i=3  v=2    1   7  "
            "\n  0.00 1.181e-01 8000 3137 900  wdist=-12 ");
  EXPECT_EQ(c.nkdpt,
            "\n \n -----------------KDP spectre end-----------------nan=400--------\n"
            "\n \n -----------------KPR weghts start-----------------nan=400--------\n"
            "\n CHANGES POL RESULTS "
            "\n  2 2 2 2\n  2 2 2 2\n  2 2 2 2\n  0 2 2 2"
            "\n \n -----------------kpr spectre  new start-----------------AN=0.000000--------\n");
}

}  // namespace
