// The search-control file and the threshold table: special switches, the start position, the
// active rule, the two listings and the pass reset.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture_text.h"
#include "run/checks.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// Reads a default parameter file (with the overrides) and the given search-control file.
out::Capture read(const fx::Control& k, const Overrides& o = {}, const fx::Code& c = fx::default_code()) {
  test::reset_state();
  in::Source p = fx::source_of("KVT5151d.c", fx::param_file(o, c));
  read_params(p);
  read_code(p);
  in::Source s = fx::source_of("KVT5151pd.c", fx::control_file(k));
  test::Capture cap;
  read_search_control(s);
  return cap.finish();
}

TEST(SearchControl, ReadingAndEcho) {
  fx::Control k;
  k.nstep = 3;
  k.inmst = 506;
  k.controln = 17;
  k.kdp = {{1, 11}, {99, 42}, {507, 5}, {8001, 13}};
  k.kdpsw = {{1, 1}, {507, 1}, {8001, 2}};
  out::Capture o = read(k);
  EXPECT_EQ(tab::nstep, 3);
  EXPECT_EQ(tab::inmst, 506);
  EXPECT_EQ(tab::controln, 17);
  EXPECT_EQ(tab::kdp[1], 11);
  EXPECT_EQ(tab::kdp[99], 42);  // kept as read
  EXPECT_EQ(tab::kdp[507], 5);
  EXPECT_EQ(tab::kdp[8001], 13);
  EXPECT_EQ(tab::kdpsw[1], 1);
  EXPECT_EQ(tab::kdpsw[2], -1);
  EXPECT_EQ(tab::kdpsw[8001], 2);
  EXPECT_EQ(o.rep,
            " \n control width     nstep=3  \n  start  DP   inmst=506 \n ====================="
            "\n ===========---    inmst=506   ----=====start place  for optimization ===="
            "\n ===========--- nstep=3  --ширина динамического поиска--========="
            " \n      ===== old var inm start- inmst=506 ====================="
            " \n  controln=17 ");
  EXPECT_EQ(o.con, " \n      ===== old var inm start- inmst=506 =====================");
  EXPECT_TRUE(diag::problems.empty());
}

TEST(SearchControl, IterationOfEachEntry) {
  read({});
  const std::pair<int, int> cases[] = {{1, 1},     {7, 7},     {99, 99},     {100, 100}, {101, 1},
                                       {250, 50},  {3001, 1},  {3000, 3000}, {7999, 99}, {8000, 8000}};
  for (auto [e, it] : cases) EXPECT_EQ(tab::kdpit[size_t(e)], it) << e;
}

struct Start {
  const char* what;
  Overrides o;
  fx::Control k;
  int32_t inmst;
};

// Default parameters: itert 8, shirdiap 2, so the window holds iterations 7 and 8.
const Start kStarts[] = {
    {"no usable switch", {}, {.inmst = 502}, 7899},
    {"a switch of 0 is usable", {}, {.inmst = 502, .kdpsw = {{507, 0}}}, 506},
    {"the start itself", {}, {.inmst = 506, .kdpsw = {{507, 1}}}, 506},
    {"outside the iteration window", {}, {.inmst = 502, .kdpsw = {{503, 1}, {508, 1}}}, 507},
    {"bounded by itertmax, not itert",
     {{"totsee", "1"}, {"dindp", "1"}, {"vbdp", "1"}, {"itert", "20"}, {"minmpd", "8"}},
     {.inmst = 510, .kdpsw = {{515, 1}}}, 514},
    {"the same file without the walk",
     {{"itert", "20"}, {"minmpd", "8"}}, {.inmst = 510, .kdpsw = {{515, 1}}}, 7899},
    {"the window applies from 3000 on", {}, {.inmst = 3000, .kdpsw = {{3001, 5}, {3007, 5}}}, 3006},
    {"the -5 switches are seen", {{"bnd1", "5"}}, {.inmst = 100, .kdpsw = {{107, 1}, {207, 1}}}, 206},
    {"no -5 switches with bnd1 = nk", {{"bnd1", "4"}}, {.inmst = 100, .kdpsw = {{107, 1}, {207, 1}}}, 106},
    {"the -6 switches are not seen yet", {{"bnd1", "5"}}, {.inmst = 2300, .kdpsw = {{2307, 1}}}, 2306},
    {"a start past the end of the walk", {}, {.inmst = 7950}, 7951},
};

TEST(SearchControl, StartPosition) {
  for (const Start& s : kStarts) {
    read(s.k, s.o);
    EXPECT_EQ(tab::inmst, s.inmst) << s.what;
    EXPECT_TRUE(diag::problems.empty()) << s.what;
  }
  // Found before the switches of the later steps were set.
  read({.inmst = 2300, .kdpsw = {{2307, 1}}}, {{"bnd1", "5"}});
  EXPECT_EQ(tab::kdpsw[2307], -6);
  read({.inmst = 3000, .kdpsw = {{3007, 5}}});
  EXPECT_EQ(tab::kdpsw[3007], -8);
}

TEST(SearchControl, StartOutsideTheTableIsRefused) {
  struct {
    int inmst;
    bool refused;
  } cases[] = {{-1, true}, {8000, true}, {100000, true}, {0, false}, {7999, false}};
  for (const auto& c : cases) {
    read({.inmst = c.inmst});
    SCOPED_TRACE(c.inmst);
    if (!c.refused) {
      EXPECT_TRUE(diag::problems.empty());
      continue;
    }
    EXPECT_EQ(tab::inmst, c.inmst);  // no search was made
    ASSERT_EQ(diag::problems.size(), 1u);
    EXPECT_TRUE(diag::problems[0].error);
    EXPECT_EQ(diag::problems[0].file, "KVT5151pd.c");
    EXPECT_EQ(diag::problems[0].line, 2);
    EXPECT_EQ(diag::problems[0].text.rfind("inmst=" + std::to_string(c.inmst) + " is outside 0..7999", 0), 0u)
        << diag::problems[0].text;
  }
}

TEST(SearchControl, SpecialSwitches) {
  // Every switch in the file is 4, so a changed one stands out.
  for (const char* bnd1 : {"4", "5"}) {
    read({.kdpsw_all = 4}, {{"bnd1", bnd1}});
    const int32_t five = bnd1[0] == '5' ? -5 : 4, six = bnd1[0] == '5' ? -6 : 4;
    SCOPED_TRACE(bnd1);
    for (int e : {101, 198, 301, 1901, 1998}) EXPECT_EQ(tab::kdpsw[size_t(e)], five) << e;
    for (int e : {2301, 2398, 2501, 2701, 2901, 2998}) EXPECT_EQ(tab::kdpsw[size_t(e)], six) << e;
    for (int e : {100, 199, 200, 2001, 2101, 2198, 2300, 2399, 3000})
      EXPECT_EQ(tab::kdpsw[size_t(e)], 4) << e;
    EXPECT_EQ(tab::kdpsw[99], -2);
    EXPECT_EQ(tab::kdpsw[3001], -8);
    EXPECT_EQ(tab::kdpsw[3996], -8);
    EXPECT_EQ(tab::kdpsw[3997], 4);
  }
  // In jcheck mode the weight entries of check branches 0..19 hold the limits of jarr.
  fx::Code c = fx::default_code();
  c.jarr[1][0] = 5;
  c.jarr[39][19] = 9;
  c.jarr[0][20] = 7;
  read({.kdpsw_all = 4}, {{"jcheck", "1"}}, c);
  EXPECT_EQ(tab::kdpsw[3001], 2);
  EXPECT_EQ(tab::kdpsw[3002], 5);
  EXPECT_EQ(tab::kdpsw[3005], 0);
  EXPECT_EQ(tab::kdpsw[3800], 9);
  EXPECT_EQ(tab::kdpsw[3801], 4);  // check branch 20 keeps the file's switch
  EXPECT_EQ(tab::kdpsw[3996], 4);
}

TEST(SearchControl, ActiveRule) {
  read({.kdpsw_all = 1});
  struct {
    int32_t itert, shirdiap, pos, sw;
    bool active;
  } cases[] = {
      {8, 2, 6, 1, true},   {8, 2, 7, 1, true},     {8, 2, 5, 1, false},  {8, 2, 8, 1, false},
      {8, 2, 106, 1, true}, {8, 2, 6, 0, false},    {8, 2, 6, -1, false}, {8, 0, 7, 1, false},
      {8, 100, 0, 1, true}, {97, 100, 99, 1, false},  // entry 100 carries iteration 100
      {8, 2, 3000, 1, true}, {8, 2, 3000, 0, false}, {8, 0, 5000, 1, true}, {8, 2, 8000, 1, true},
      {8, 2, 2906, 1, true}, {20, 2, 2906, 1, false}, {8, 2, -1, 1, false}, {8, 2, 8001, 1, false},
  };
  for (const auto& c : cases) {
    par::itert = c.itert;
    par::shirdiap = c.shirdiap;
    if (c.pos >= 0 && c.pos <= 8000) tab::kdpsw[size_t(c.pos + 1)] = c.sw;
    EXPECT_EQ(active(c.pos), c.active) << "itert=" << c.itert << " shirdiap=" << c.shirdiap
                                       << " i=" << c.pos << " switch=" << c.sw;
  }
}

TEST(SearchControl, Listings) {
  read({});
  tab::kdpsw = {};
  for (int i : {6, 7, 206, 3000, 3020, 3040, 3099, 3400, 3440, 8000}) tab::kdpsw[size_t(i + 1)] = 1;
  tab::kdp[7] = 3;
  tab::kdp[3001] = 2;
  // Breaks come before positions 99, 199, ... and only after a line; the report also starts
  // the lines of positions 3000, 3040, ..., 3400 anew.
  {
    test::Capture cap;
    list_active_report();
    out::Capture& o = cap.finish();
    EXPECT_EQ(o.con, "");
    EXPECT_EQ(o.rep, std::string("!!!! i=6 <> kdp=3  !!!! i=7 <> kdp=0  ") + " \n " +
                         "!!!! i=206 <> kdp=0  " + " \n " +
                         "\n !!!! i=3000 <> kdp=2  !!!! i=3020 <> kdp=0  \n !!!! i=3040 <> kdp=0  " +
                         " \n " + "!!!! i=3099 <> kdp=0  " + " \n " +
                         "\n !!!! i=3400 <> kdp=0  !!!! i=3440 <> kdp=0  " + " \n " +
                         "!!!! i=8000 <> kdp=0  ");
  }
  {
    test::Capture cap;
    list_active_console();
    out::Capture& o = cap.finish();
    EXPECT_EQ(o.rep, "");
    EXPECT_EQ(o.con, std::string("|||  i=6 kdp=3 |||  i=7 kdp=0 ") + " \n " + "|||  i=206 kdp=0 " +
                         " \n " + "|||  i=3000 kdp=2 |||  i=3020 kdp=0 |||  i=3040 kdp=0 " + " \n " +
                         "|||  i=3099 kdp=0 " + " \n " + "|||  i=3400 kdp=0 |||  i=3440 kdp=0 " +
                         " \n " + "|||  i=8000 kdp=0 ");
  }
}

TEST(SearchControl, PassReset) {
  for (int wvar2 : {0, 1}) {
    read({.kdp_all = 9}, {{"wvar2", std::to_string(wvar2)}});
    pass_reset();
    const int32_t first = wvar2 == 0 ? 0 : 9;
    EXPECT_EQ(tab::kdp[1], first);
    EXPECT_EQ(tab::kdp[200], first);
    EXPECT_EQ(tab::kdp[201], 9);
    EXPECT_EQ(tab::kdp[0], 0);
  }
}

}  // namespace
