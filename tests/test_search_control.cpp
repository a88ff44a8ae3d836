// The search-control file and the threshold table: special switches, the start position, the
// active rule, the two listings and the pass reset.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "code/table.h"
#include "fixture_text.h"
#include "io/params.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// A fresh run that has read both files, and what reading the search-control file wrote.
struct Read {
  std::unique_ptr<test::World> w = test::make();
  Out::Capture o;
  Table& tab() { return w->tab; }
  // The itert the run starts with, under which the listings close its first try.
  int32_t itert() const { return start_of_run(w->par).itert; }
  // The refusals recorded while reading (the lenient reading's warnings are not looked at).
  std::vector<Problem> errors() const {
    std::vector<Problem> e;
    for (const Problem& p : w->diag.problems)
      if (p.error) e.push_back(p);
    return e;
  }
};

// Reads a default parameter file (with the overrides) and the given search-control file.
Read read(const fx::Control& k, const Overrides& o = {}, const fx::Code& c = fx::default_code()) {
  Read r;
  Run& w = *r.w;
  w.diag.echo_warnings = false;
  in::Source p = fx::source_of("KVT5151d.c", fx::param_file(o, c));
  p.diag = &w.diag;
  read_params(p, w.par, w.lines);
  echo_params(w.par, w.out);
  read_code(p, w.par, w.code);
  echo_code(w.par, w.code, w.out);
  in::Source s = fx::source_of("KVT5151pd.c", fx::control_file(k));
  s.diag = &w.diag;
  test::Capture cap(w.out);
  read_search_control(s, w.par, w.code, w.tab);
  echo_search_control(w.tab, w.out);
  r.o = cap.finish();
  return r;
}

TEST(SearchControl, ReadingAndEcho) {
  fx::Control k;
  k.nstep = 3;
  k.inmst = 506;
  k.controln = 17;
  k.kdp = {{1, 11}, {99, 42}, {507, 5}, {8001, 13}};
  k.kdpsw = {{1, 1}, {507, 1}, {8001, 2}};
  Read r = read(k);
  const Table& tab = r.tab();
  const Out::Capture& o = r.o;
  EXPECT_EQ(tab.nstep, 3);
  EXPECT_EQ(tab.inmst, 506);
  EXPECT_EQ(tab.controln, 17);
  EXPECT_EQ(tab.kdp[1], 11);
  EXPECT_EQ(tab.kdp[99], 42);  // kept as read
  EXPECT_EQ(tab.kdp[507], 5);
  EXPECT_EQ(tab.kdp[8001], 13);
  EXPECT_EQ(tab.kdpsw[1], 1);
  EXPECT_EQ(tab.kdpsw[2], -1);
  EXPECT_EQ(tab.kdpsw[8001], 2);
  EXPECT_EQ(o.rep,
            " \n control width     nstep=3  \n  start  DP   inmst=506 \n ====================="
            "\n ===========---    inmst=506   ----=====start place  for optimization ===="
            "\n ===========--- nstep=3  --ширина динамического поиска--========="
            " \n      ===== old var inm start- inmst=506 ====================="
            " \n  controln=17 ");
  EXPECT_EQ(o.con, " \n      ===== old var inm start- inmst=506 =====================");
  EXPECT_TRUE(r.errors().empty());
}

// A value with a letter after it is refused, named after its entry: the table's values carry
// no label, so the entry number is what finds the place.
TEST(SearchControl, ValuesAreNamedInMessages) {
  const struct {
    int line, word;  // the value: word `word` of line `line` of the generated file
    const char* name;
  } cases[] = {
      {1, 0, "nstep"},
      {2, 0, "inmst"},
      {3, 0, "kdp entry 1"},
      {4, 49, "kdp entry 150"},
      {83, 0, "kdp entry 8001"},
      {84, 0, "kdpsw entry 1"},
      {164, 0, "kdpsw entry 8001"},
      {165, 0, "controln"},
  };
  const std::string text = fx::control_file();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fx::Lettered lettered = fx::letter_after(text, c.line, c.word);
    const std::string& broken = lettered.text;
    auto w = test::make();
    w->diag.echo_warnings = false;
    in::Source p = fx::source_of("KVT5151d.c", fx::param_file(), &w->diag);
    read_params(p, w->par, w->lines);
    echo_params(w->par, w->out);
    read_code(p, w->par, w->code);
    echo_code(w->par, w->code, w->out);
    in::Source k = fx::source_of("KVT5151pd.c", broken, &w->diag);
    test::Capture cap(w->out);
    read_search_control(k, w->par, w->code, w->tab);
    echo_search_control(w->tab, w->out);
    std::string value = lettered.word;
    if (const size_t eq = value.find('='); eq != std::string::npos) value.erase(0, eq + 1);
    ASSERT_EQ(w->diag.problems.size(), 1u);
    EXPECT_EQ(w->diag.problems[0].file, "KVT5151pd.c");
    EXPECT_EQ(w->diag.problems[0].line, c.line);
    EXPECT_EQ(w->diag.problems[0].text, std::string(c.name) + ": \"" + value + "\" is not a whole number");
  }
}

TEST(SearchControl, IterationOfEachEntry) {
  Read r = read({});
  const std::pair<int, int> cases[] = {{1, 1},     {7, 7},     {99, 99},     {100, 100}, {101, 1},
                                       {250, 50},  {3001, 1},  {3000, 3000}, {7999, 99}, {8000, 8000}};
  for (auto [e, it] : cases) EXPECT_EQ(r.tab().kdpit[size_t(e)], it) << e;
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
    Read r = read(s.k, s.o);
    EXPECT_EQ(r.tab().inmst, s.inmst) << s.what;
    EXPECT_TRUE(r.errors().empty()) << s.what;
  }
  // Found before the switches of the later steps were set.
  EXPECT_EQ(read({.inmst = 2300, .kdpsw = {{2307, 1}}}, {{"bnd1", "5"}}).tab().kdpsw[2307], -6);
  EXPECT_EQ(read({.inmst = 3000, .kdpsw = {{3007, 5}}}).tab().kdpsw[3007], -8);
}

TEST(SearchControl, StartOutsideTheTableIsRefused) {
  struct {
    int inmst;
    bool refused;
  } cases[] = {{-1, true}, {8000, true}, {100000, true}, {0, false}, {7999, false}};
  for (const auto& c : cases) {
    Read r = read({.inmst = c.inmst});
    const std::vector<Problem> e = r.errors();
    SCOPED_TRACE(c.inmst);
    if (!c.refused) {
      EXPECT_TRUE(e.empty());
      continue;
    }
    EXPECT_EQ(r.tab().inmst, c.inmst);  // no search was made
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].file, "KVT5151pd.c");
    EXPECT_EQ(e[0].line, 2);
    EXPECT_EQ(e[0].text.rfind("inmst=" + std::to_string(c.inmst) + " is outside 0..7999", 0), 0u)
        << e[0].text;
  }
}

TEST(SearchControl, SpecialSwitches) {
  // Every switch in the file is 4, so a changed one stands out.
  for (const char* bnd1 : {"4", "5"}) {
    Read r = read({.kdpsw_all = 4}, {{"bnd1", bnd1}});
    const Table& tab = r.tab();
    const int32_t five = bnd1[0] == '5' ? -5 : 4, six = bnd1[0] == '5' ? -6 : 4;
    SCOPED_TRACE(bnd1);
    for (int e : {101, 198, 301, 1901, 1998}) EXPECT_EQ(tab.kdpsw[size_t(e)], five) << e;
    for (int e : {2301, 2398, 2501, 2701, 2901, 2998}) EXPECT_EQ(tab.kdpsw[size_t(e)], six) << e;
    for (int e : {100, 199, 200, 2001, 2101, 2198, 2300, 2399, 3000})
      EXPECT_EQ(tab.kdpsw[size_t(e)], 4) << e;
    EXPECT_EQ(tab.kdpsw[99], -2);
    EXPECT_EQ(tab.kdpsw[3001], -8);
    EXPECT_EQ(tab.kdpsw[3996], -8);
    EXPECT_EQ(tab.kdpsw[3997], 4);
  }
  // In jcheck mode the weight entries of check branches 0..19 hold the limits of jarr.
  fx::Code c = fx::default_code();
  c.jarr[1][0] = 5;
  c.jarr[39][19] = 9;
  c.jarr[0][20] = 7;
  Read r = read({.kdpsw_all = 4}, {{"jcheck", "1"}}, c);
  const Table& tab = r.tab();
  EXPECT_EQ(tab.kdpsw[3001], 2);
  EXPECT_EQ(tab.kdpsw[3002], 5);
  EXPECT_EQ(tab.kdpsw[3005], 0);
  EXPECT_EQ(tab.kdpsw[3800], 9);
  EXPECT_EQ(tab.kdpsw[3801], 4);  // check branch 20 keeps the file's switch
  EXPECT_EQ(tab.kdpsw[3996], 4);
}

TEST(SearchControl, ActiveRule) {
  Read r = read({.kdpsw_all = 1});
  Table& tab = r.tab();
  Params& par = r.w->par;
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
    par.shirdiap = c.shirdiap;
    if (c.pos >= 0 && c.pos <= 8000) tab.kdpsw[size_t(c.pos + 1)] = c.sw;
    EXPECT_EQ(active(tab, par, c.itert, c.pos), c.active) << "itert=" << c.itert << " shirdiap=" << c.shirdiap
                                       << " i=" << c.pos << " switch=" << c.sw;
  }
}

TEST(SearchControl, Listings) {
  Read r = read({});
  ::Run& w = *r.w;
  const int32_t itert = r.itert();
  ASSERT_EQ(itert, 8);
  w.tab.kdpsw = {};
  for (int i : {6, 7, 206, 3000, 3020, 3040, 3099, 3400, 3440, 8000}) w.tab.kdpsw[size_t(i + 1)] = 1;
  w.tab.kdp[7] = 3;
  w.tab.kdp[3001] = 2;
  // Breaks come before positions 99, 199, ... and only after a line; the report also starts
  // the lines of positions 3000, 3040, ..., 3400 anew.
  {
    test::Capture cap(w.out);
    list_active_report(w.tab, w.par, itert, w.out);
    const Out::Capture& o = cap.finish();
    EXPECT_EQ(o.con, "");
    EXPECT_EQ(o.rep, std::string("!!!! i=6 <> kdp=3  !!!! i=7 <> kdp=0  ") + " \n " +
                         "!!!! i=206 <> kdp=0  " + " \n " +
                         "\n !!!! i=3000 <> kdp=2  !!!! i=3020 <> kdp=0  \n !!!! i=3040 <> kdp=0  " +
                         " \n " + "!!!! i=3099 <> kdp=0  " + " \n " +
                         "\n !!!! i=3400 <> kdp=0  !!!! i=3440 <> kdp=0  " + " \n " +
                         "!!!! i=8000 <> kdp=0  ");
  }
  {
    test::Capture cap(w.out);
    list_active_console(w.tab, w.par, itert, w.out);
    const Out::Capture& o = cap.finish();
    EXPECT_EQ(o.rep, "");
    EXPECT_EQ(o.con, std::string("|||  i=6 kdp=3 |||  i=7 kdp=0 ") + " \n " + "|||  i=206 kdp=0 " +
                         " \n " + "|||  i=3000 kdp=2 |||  i=3020 kdp=0 |||  i=3040 kdp=0 " + " \n " +
                         "|||  i=3099 kdp=0 " + " \n " + "|||  i=3400 kdp=0 |||  i=3440 kdp=0 " +
                         " \n " + "|||  i=8000 kdp=0 ");
  }
}

TEST(SearchControl, PassReset) {
  for (int wvar2 : {0, 1}) {
    Read r = read({.kdp_all = 9}, {{"wvar2", std::to_string(wvar2)}});
    const Table& tab = r.tab();
    pass_reset(r.w->par, r.tab());
    const int32_t first = wvar2 == 0 ? 0 : 9;
    EXPECT_EQ(tab.kdp[1], first);
    EXPECT_EQ(tab.kdp[200], first);
    EXPECT_EQ(tab.kdp[201], 9);
    EXPECT_EQ(tab.kdp[0], 0);
  }
}

}  // namespace
