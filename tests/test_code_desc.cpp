// The code description: layout of the tables in the file, weights, distance and length, the
// start weights, the J-branch check form, and the values refused before a run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "code/code_desc.h"
#include "fixture_text.h"
#include "io/params.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// Lines of the fixture's code description: the parameters take lines 1..52 (decp values on 52),
// then one polynomial a line, kpr40, the 40 jarr rows, nmk82, lim88, nmk9, the massJw rows.
int poly_line(int i, int j) { return 53 + 40 * i + j; }
int jarr_line(int j) { return 1654 + j; }
int massJw_line(int j) { return 1697 + j; }

// A fresh run that has read a parameter file, and what the reading wrote.
struct Read {
  std::unique_ptr<test::World> w = test::make();
  Out::Capture o;
  Code& code() { return w->code; }
};

// Reads a parameter file with the code description `c`. Refusals are recorded; warnings of
// the lenient reading stay quiet and are not looked at.
Read read(const fx::Code& c, const Overrides& o = {}) {
  Read r;
  r.w->diag.echo_warnings = false;
  in::Source s = fx::source_of("KVT5151d.c", fx::param_file(o, c));
  s.diag = &r.w->diag;
  test::Capture cap(r.w->out);
  read_params(s, r.w->par, r.w->lines);
  echo_params(r.w->par, r.w->out);
  read_code(s, r.w->par, r.w->code);
  echo_code(r.w->par, r.w->code, r.w->out);
  r.o = cap.finish();
  return r;
}

std::vector<Problem> errors(const Diag& d) {
  std::vector<Problem> e;
  for (const Problem& p : d.problems)
    if (p.error) e.push_back(p);
  return e;
}

// Both input files and the start state, as the start-up reads them.
void read_inputs(Run& r, const std::string& param, const std::string& control) {
  in::Source p = fx::source_of("KVT5151d.c", param);
  read_params(p, r.par, r.lines);
  echo_params(r.par, r.out);
  read_code(p, r.par, r.code);
  echo_code(r.par, r.code, r.out);
  in::Source k = fx::source_of("KVT5151pd.c", control);
  read_search_control(k, r.par, r.code, r.tab);
  echo_search_control(r.tab, r.out);
  prepare_start_state(r.par, r.par.nan, r.code, r.tab, r.out);
}

// Every polynomial of the block with one tap of delay 0, and nothing else.
fx::Code single_taps() {
  fx::Code c;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      c.set(i, j, 1, {0});
      c.jarr[size_t(i)][size_t(j)] = 1;
      c.massJw[size_t(i)][size_t(j)] = 1;
    }
  return c;
}

#define EXPECT_HAS(hay, needle) \
  EXPECT_NE((hay).find(needle), std::string::npos) << "missing: [" << (needle) << "]\nin: [" << (hay) << "]"

TEST(CodeDesc, LayoutAndEcho) {
  fx::Code c = fx::default_code();
  c.jarr[1][0] = 5;  // jarr rows run over i within one check branch j
  c.jarr[0][1] = 7;
  c.jarr[39][0] = 9;
  c.massJw[1][0] = 1;
  c.massJw[0][1] = 3;
  c.set(39, 38, 4, {1, 2, 3, 4});
  c.kpr40 = 1, c.nmk82 = 2, c.lim88 = 3, c.nmk9 = 4, c.limmart = 5;
  Read r = read(c);
  const Code& code = r.code();
  const Out::Capture& o = r.o;

  EXPECT_EQ(code.poltap[0][1].n, 2);
  EXPECT_EQ(code.poltap[0][1].d[0], 1);
  EXPECT_EQ(code.poltap[0][1].d[1], 10);
  EXPECT_EQ(code.poltap[39][38].n, 4);
  EXPECT_EQ(code.poltap[39][38].d[3], 4);
  EXPECT_EQ(code.jarr[1][0], 5);
  EXPECT_EQ(code.jarr[0][1], 7);
  EXPECT_EQ(code.jarr[39][0], 9);
  EXPECT_EQ(code.massJw[1][0], 1);
  EXPECT_EQ(code.massJw[0][1], 3);
  EXPECT_EQ(code.kpr40, 1);
  EXPECT_EQ(code.nmk82, 2);
  EXPECT_EQ(code.lim88, 3);
  EXPECT_EQ(code.nmk9, 4);
  EXPECT_EQ(code.limmart, 5);

  std::string row0 = "\n 2 5 2 2 ";
  for (int i = 4; i < 39; ++i) row0 += "0 ";
  row0 += "9 ";
  EXPECT_HAS(o.rep, "\n  kpr40=1 \n ====================== \n ++++--- jarr  pol  variations  ----++" + row0 +
                        "\n 7 2 2 2 0 ");
  EXPECT_HAS(o.rep, "\n -=-=1-=-=-  INF  Weight  spectre  -=-=-==1=-=-=-"
                    "\n -=-=-=-=-  INF  start pol branch J    -=-=-===-=-=- nan=400"
                    "\n ------ i=1 ====== W=8\n ------ i=2 ====== W=8\n ------ i=3 ====== W=8"
                    "\n ------ i=4 ====== W=8"
                    "\n ======nmk82=2 ====-1-st   added parameter"
                    "\n =========lim88=3 =======- free parameter "
                    "\n ======nmk9=4 ====-2-nd  added  parameter"
                    "\n ++++--- massJw  start  weights ----++\n 2 1 2 2 \n 3 2 2 2 \n 2 2 2 2 \n 2 2 2 2 "
                    "\n =========limmart=5 =======-3-d free parameter "
                    "\n  code d=9 length=21\n --------------------------------------------- "
                    "\n =====================");
  EXPECT_HAS(o.con, "\n  --------- i=1 ====== W=8\n  --------- i=2 ====== W=8"
                    "\n  --------- i=3 ====== W=8\n  --------- i=4 ====== W=8"
                    "\n nmk82=2-added par\n lim88=3-free par\n nmk9=4-added par  code d=9 length=21"
                    "\n ============== ");
  EXPECT_EQ(o.con.find("jarr"), std::string::npos);
  EXPECT_EQ(o.con.find("limmart"), std::string::npos);
  EXPECT_TRUE(errors(r.w->diag).empty());
}

TEST(CodeDesc, WeightDistanceAndLength) {
  struct Case {
    const char* what;
    void (*edit)(fx::Code&);
    int32_t weight0, dist, len;
  };
  const Case cases[] = {
      {"default code", [](fx::Code&) {}, 8, 9, 21},
      {"branch 0 with counts 3 2 2 1",
       [](fx::Code& c) {
         c.set(0, 0, 3, {0, 4, 9});
         c.set(0, 1, 2, {1, 5});
         c.set(0, 2, 2, {2, 7});
         c.set(0, 3, 1, {3});
       },
       8, 9, 21},
      {"a lighter branch sets the distance; its zero count is left out",
       [](fx::Code& c) {
         c.set(2, 0, 1, {0});
         c.set(2, 1, 1, {1});
         c.set(2, 2, 1, {2});
         c.set(2, 3, 0, {});
       },
       8, 4, 21},
      {"a negative count lowers the weight but not the distance",
       [](fx::Code& c) { c.set(0, 3, -2, {40}); }, 4, 7, 21},
      {"a branch without taps", [](fx::Code& c) {
         for (int j = 0; j < 4; ++j) c.set(3, j, 0, {50});
       }, 8, 1, 20},
      {"polynomials outside the block do not count",
       [](fx::Code& c) { c.set(5, 0, 2, {0, 100}); c.set(0, 7, 2, {0, 100}); }, 8, 9, 21},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fx::Code c = fx::default_code();
    k.edit(c);
    Read r = read(c);
    EXPECT_EQ(r.code().infweight[0], k.weight0);
    EXPECT_EQ(r.code().codedist, k.dist);
    EXPECT_EQ(r.code().codelen, k.len);
    EXPECT_HAS(r.o.rep, "\n ------ i=1 ====== W=" + std::to_string(k.weight0));
  }
}

TEST(CodeDesc, LengthIsTakenAtTheLastTapInUse) {
  struct {
    int n;
    std::initializer_list<int> delays;
    int32_t len;
  } cases[] = {
      {3, {0, 5, 17}, 18},
      {3, {0, 30, 5}, 6},   // taps need not be in order: the last one counts
      {2, {0, 5, 17}, 6},   // delays past the count are not in use
      {0, {0, 5, 17}, 1},   // only the other polynomials' delay 0
  };
  for (const auto& k : cases) {
    fx::Code c = single_taps();
    c.set(1, 2, k.n, k.delays);
    EXPECT_EQ(read(c).code().codelen, k.len) << k.n;
  }
  fx::Code none;
  Read r = read(none);
  EXPECT_EQ(r.code().codelen, 0);
  EXPECT_EQ(r.code().codedist, 1);
}

TEST(CodeDesc, StartWeights) {
  fx::Code c = fx::default_code();
  c.set(0, 0, 3, {0, 4, 12});
  c.massJw[0][0] = 1;
  c.massJw[3][1] = 0;
  Read r = read(c);
  ::Run& w = *r.w;
  test::Capture cap(w.out);
  prepare_start_state(w.par, w.par.nan, w.code, w.tab, w.out);
  const Out::Capture& o = cap.finish();
  EXPECT_EQ(w.code.poltap[0][0].n, 1);
  EXPECT_EQ(w.code.poltap[0][0].d[1], 4);  // the delays stay as read
  EXPECT_EQ(w.code.poltap[3][1].n, 0);
  EXPECT_EQ(w.code.infweight[0], 9);  // weight and distance keep the counts as read
  EXPECT_EQ(w.code.codedist, 9);
  EXPECT_EQ(o.rep,
            "\n \n --w1-------adapted polinomes--w1-- \n ----KPR weghts start corr  --------nan=400--------\n"
            "\n -12=adapted polinomes=21- \n  1 2 2 2\n  2 2 2 0\n  2 2 2 2\n  2 2 2 2");
  EXPECT_EQ(o.con, "");
}

TEST(CodeDesc, StartWeightsEnterTheTableInJcheckMode) {
  for (int jcheck : {0, 1}) {
    fx::Code c = fx::default_code();
    c.massJw[1][0] = 1;
    c.set(5, 0, 7, {0, 1, 2, 3, 4, 5, 6});
    c.set(39, 19, 3, {0, 1, 2});
    c.set(0, 20, 4, {0, 1, 2, 3});
    fx::Control k;
    k.kdp = {{3001, 50}, {3002, 51}, {3006, 52}, {3800, 53}, {3801, 54}};
    auto w = test::make();
    read_inputs(*w, fx::param_file({{"jcheck", std::to_string(jcheck)}}, c), fx::control_file(k));
    const Table& tab = w->tab;
    SCOPED_TRACE(jcheck);
    if (jcheck == 0) {
      EXPECT_EQ(tab.kdp[3001], 50);
      EXPECT_EQ(tab.kdp[3800], 53);
      continue;
    }
    EXPECT_EQ(tab.kdp[3001], 2);   // (0, 0)
    EXPECT_EQ(tab.kdp[3002], 1);   // (1, 0), its start weight
    EXPECT_EQ(tab.kdp[3006], 7);   // (5, 0), the count as read
    EXPECT_EQ(tab.kdp[3800], 3);   // (39, 19)
    EXPECT_EQ(tab.kdp[3801], 54);  // (0, 20) is not copied
  }
}

TEST(CodeDesc, CheckForm) {
  fx::Code c = single_taps();
  c.set(0, 0, 3, {0, 4, 12});
  c.massJw[0][0] = 3;
  for (int j = 1; j < 4; ++j) c.massJw[0][size_t(j)] = 0;
  Read rd = read(c, {{"decp", "10 20 " + fx::list(std::vector<int>(98, 30))}, {"itert", "2"}});
  ::Run& w = *rd.w;
  Code& code = w.code;
  const int32_t* decp = w.par.decp.data();
  prepare_start_state(w.par, w.par.nan, code, w.tab, w.out);
  test::Capture cap(w.out);
  build_jbform(2, decp, code, w.out);
  EXPECT_EQ(cap.finish().rep, " \n ===========  J  branches check form===============");

  const CheckForm& f0 = code.jbform[0][0][0];
  ASSERT_EQ(f0.cnt, 2);  // the check of delay 12 has not come yet
  EXPECT_EQ(f0.r[0], 10);
  EXPECT_EQ(f0.r[1], 6);
  const CheckForm& f1 = code.jbform[1][0][0];
  ASSERT_EQ(f1.cnt, 3);
  EXPECT_EQ(f1.r[2], 8);
  EXPECT_EQ(code.jbform[0][0][1].cnt, 0);
  EXPECT_EQ(code.jbform[0][1][0].cnt, 1);  // a tap of delay 0 sees the decoding row itself
  EXPECT_EQ(code.jbform[0][1][0].r[0], 10);
  EXPECT_EQ(code.jcount[3][0], 2);
  EXPECT_EQ(code.jcount[4][0], 3);
  EXPECT_EQ(code.jcount[3][1], 4);
  EXPECT_EQ(code.jcount[5][0], 0);  // no third iteration
  for (int i = 0; i < 4; ++i) EXPECT_EQ(code.jcount[0][size_t(i)], i + 1);

  // The next search start rebuilds the lists, and the counts, from the taps then in force.
  code.poltap[0][0].n = 1;
  build_jbform(2, decp, code, w.out);
  EXPECT_EQ(code.jbform[0][0][0].cnt, 1);
  EXPECT_EQ(code.jcount[3][0], 1);
  EXPECT_EQ(code.jcount[3][1], 4);

  // No iteration: only row 0 of the counts; the rows of the longer search are gone.
  code.jbform = {};
  build_jbform(0, decp, code, w.out);
  EXPECT_EQ(code.jbform[0][0][0].cnt, 0);
  for (size_t r = 1; r < code.jcount.size(); ++r)
    for (int32_t v : code.jcount[r]) EXPECT_EQ(v, 0);
  EXPECT_EQ(code.jcount[0][3], 4);
}

TEST(CodeDesc, CheckFormStaysInsideItsTables) {
  // Values refused at start-up must not reach past the tables when the form is built anyway.
  auto w = test::make();
  w->code.poltap[0][0].n = 40;
  build_jbform(200, w->now.decp.data(), w->code, w->out);
  EXPECT_EQ(w->code.jbform[0][0][0].cnt, 16);
  EXPECT_EQ(w->code.jcount[3 + lim::kMaxItert - 1][0], 16);
}

struct Refusal {
  const char* what;
  void (*edit)(fx::Code&);
  const char* jcheck;
  const char* says;  // "" when nothing is refused
  int line;
};

const Refusal kRefusals[] = {
    {"count 16", [](fx::Code& c) { c.tap[1][2][0] = 16; }, "0", "", 0},
    {"count 17", [](fx::Code& c) { c.tap[1][2][0] = 17; }, "0",
     "tap count n(1,2)=17 is outside 0..16 (a polynomial holds 16 delays)", poly_line(1, 2)},
    {"count 17 outside the block", [](fx::Code& c) { c.tap[4][0][0] = 17; }, "0", "", 0},
    {"negative delay in use", [](fx::Code& c) { c.set(0, 3, 2, {0, -1}); }, "0",
     "delay d2(0,3)=-1 is below 0", poly_line(0, 3)},
    {"negative delay past the count", [](fx::Code& c) { c.set(0, 3, 2, {0, 1, -1}); }, "0", "", 0},
    {"negative delay within the start weight",
     [](fx::Code& c) { c.set(0, 3, 2, {0, 1, -1}); c.massJw[0][3] = 3; }, "0",
     "delay d3(0,3)=-1 is below 0", poly_line(0, 3)},
    {"negative delay within jarr, jcheck on",
     [](fx::Code& c) { c.set(2, 1, 2, {0, 1, 2, -4}); c.jarr[2][1] = 4; }, "1",
     "delay d4(2,1)=-4 is below 0", poly_line(2, 1)},
    {"negative delay within jarr, jcheck off",
     [](fx::Code& c) { c.set(2, 1, 2, {0, 1, 2, -4}); c.jarr[2][1] = 4; }, "0", "", 0},
    {"negative delay outside the block", [](fx::Code& c) { c.set(4, 4, 2, {-1, -1}); }, "0", "", 0},
    {"start weight 17", [](fx::Code& c) { c.massJw[2][1] = 17; }, "0",
     "massJw[2][1]=17 is outside 0..16", massJw_line(1)},
    {"jarr 17, jcheck on", [](fx::Code& c) { c.jarr[3][2] = 17; }, "1",
     "jarr[3][2]=17 is outside 0..16", jarr_line(2)},
    {"jarr 17, jcheck off", [](fx::Code& c) { c.jarr[3][2] = 17; }, "0", "", 0},
    {"jarr 17 outside the block", [](fx::Code& c) { c.jarr[5][2] = 17; }, "1", "", 0},
};

TEST(CodeDesc, RefusedValues) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.what);
    fx::Code c = fx::default_code();
    r.edit(c);
    const std::vector<Problem> e = errors(read(c, {{"jcheck", r.jcheck}}).w->diag);
    if (*r.says == 0) {
      for (const auto& p : e) ADD_FAILURE() << p.text;
      continue;
    }
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].file, "KVT5151d.c");
    EXPECT_EQ(e[0].line, r.line);
    EXPECT_HAS(e[0].text, r.says);
  }
}

// The values without a label are named in messages after the entry they fill, in the order
// the file gives them (jarr and massJw with i running fastest).
TEST(CodeDesc, ValuesAreNamedInMessages) {
  const int after_jarr = jarr_line(39);
  const struct {
    int line, word;  // the value: word `word` of line `line`
    const char* name;
  } cases[] = {
      {poly_line(0, 0), 0, "tap count n(0,0)"},
      {poly_line(1, 2), 3, "delay d3(1,2)"},
      {poly_line(39, 38), 16, "delay d16(39,38)"},
      {poly_line(39, 39) + 1, 0, "kpr40"},
      {jarr_line(2), 5, "jarr[5][2]"},
      {after_jarr + 1, 0, "nmk82"},
      {after_jarr + 2, 0, "lim88"},
      {after_jarr + 3, 0, "nmk9"},
      {massJw_line(1), 2, "massJw[2][1]"},
      {massJw_line(3) + 1, 0, "limmart"},
  };
  const std::string text = fx::param_file();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fx::Lettered lettered = fx::letter_after(text, c.line, c.word);
    const std::string& broken = lettered.text;
    Read r;
    r.w->diag.echo_warnings = false;
    in::Source s = fx::source_of("KVT5151d.c", broken, &r.w->diag);
    test::Capture cap(r.w->out);
    read_params(s, r.w->par, r.w->lines);
    echo_params(r.w->par, r.w->out);
    read_code(s, r.w->par, r.w->code);
    echo_code(r.w->par, r.w->code, r.w->out);
    std::string value = lettered.word;
    if (const size_t eq = value.find('='); eq != std::string::npos) value.erase(0, eq + 1);
    const std::vector<Problem> e = errors(r.w->diag);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].line, c.line);
    EXPECT_EQ(e[0].text, std::string(c.name) + ": \"" + value + "\" is not a whole number");
  }
}

TEST(CodeDesc, OverlongCountStillGivesALength) {
  fx::Code c = single_taps();
  c.set(1, 1, 40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 33});
  Read r = read(c);
  EXPECT_TRUE(r.w->diag.any_error());
  EXPECT_EQ(r.code().codelen, 34);  // measured on the 16th delay, the last one stored
}

}  // namespace
