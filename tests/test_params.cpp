// The parameter file: echo lines, overrides, derived values, lenient reading, the parameter
// table behind them (--help params, line numbers) and the range checks made before a run starts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/checks.h"
#include "code/code_desc.h"
#include "fixture_text.h"
#include "io/params.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// One reading of a parameter file (with its code description): the run's state it filled and
// what was printed. Problems go to the run's list without being shown.
struct Read {
  std::unique_ptr<test::World> w = test::make();
  Out::Capture c;
  const Params& par() const { return w->par; }
};

Read read(const std::string& text, const std::string& name = "KVT5151d.c") {
  Read r;
  r.w->diag.echo_warnings = false;
  in::Source s = fx::source_of(name, text);
  s.diag = &r.w->diag;
  test::Capture cap(r.w->out);
  read_params(s, r.w->par, r.w->lines);
  echo_params(r.w->par, r.w->out);
  read_code(s, r.w->par, r.w->code);
  echo_code(r.w->par, r.w->code, r.w->out);
  r.c = cap.finish();
  return r;
}

Read read(const Overrides& o = {}) { return read(fx::param_file(o)); }

#define EXPECT_HAS(hay, needle) \
  EXPECT_NE((hay).find(needle), std::string::npos) << "missing: [" << (needle) << "]\nin: [" << (hay) << "]"

TEST(Params, EchoLinesOfTheReport) {
  const Out::Capture c = read().c;
  // The comment line goes out unchanged, its line end included.
  const std::string head =
      "\n  ----------------  code=5151  -----------------------"
      "\n ===========================================================\n"
      "test run: plain simulation, itert 8\n"
      "\n ==========================================================="
      "\n  kst=1 \n  kst1=7 \n  arate=0.500000 times";
  EXPECT_EQ(c.rep.substr(0, head.size()), head);
  EXPECT_HAS(c.rep, "\n  erts=0    var erasure \n  nporpls=0    dop por right place ");
  EXPECT_HAS(c.rep, "\n  nmccd =0 -number  of ouputing file\n  wvar2=1  All kdp =0 if wvar2=0");
  EXPECT_HAS(c.rep, "\n   ndkdd=200   errlim=100000000 \n   ndlt=100 realm for kdp "
                    "\n  1-99 kdp - weights \n   sprt=0 print erasures if =2 "
                    "\n  print erasures if =2 \n   dindp=0     ======>  rcminuse=0  \n   nvshir=0 "
                    "    nvdlta=0     totsee=0 \n   vbdp=1    minmpd=4    shirdiap=2    vartotssc=13 "
                    "\n   longv=0 \n   amplch=1 ");
  EXPECT_HAS(c.rep, "\n   addJw=0 \n   ======================================"
                    "\n  start variants looked for    -=-   longv=0 \n  itert=8 \n  strp=0 \n  bnd1=2 "
                    "\n   curprt   wcp=1 (if=0-curprint err  last  and  before)         rkk=0 "
                    "\n    nptc(if=1 - form tests)=0   \n nk= 4, nr=4, R=4/8, "
                    "\n branches=>   0  0  1  1    --------------===========  \n  nan=400 ");
  EXPECT_HAS(c.rep, "\n  ndlan=100 \n  c1=-3.010300 dB\n  ANinf=-3.010300  dB"
                    "\n  ANver_delta=1.760913 \n  ANver=1.760913 \n  lan=0 \n  ndlan=50   dindc=0 "
                    "  mbmod=0   md2l=4 \n L code parity control  N2 = 16   \n  decp= 25 35 45 55 65 "
                    "\n  75 85 95 105 115 \n  125 ");
  EXPECT_HAS(c.rep, "\n  975 985 995 1005 1015 \n  kpr40=0 ");
}

TEST(Params, EchoLinesOfTheConsole) {
  const Out::Capture c = read().c;
  const std::string head = "\n  code=5151 \n  kst=1 \n  kst1=7 \n  arate=0.500000 times";
  EXPECT_EQ(c.con.substr(0, head.size()), head);
  EXPECT_HAS(c.con, "\n   erts=0   var erasure  \n  nporpls=0  dop por right place  ");
  EXPECT_HAS(c.con, "\n  nmccd =0 \n  wvar2=1   All kdp =0 if wvar2=0\n  infind =0 \n  nabc=1   nopt=1 "
                    "  vardist=1 \n   ndkdd=200   errlim=100000000 ");
  EXPECT_HAS(c.con, "\n  print erasures if =2    dindp=0    rcminuse=0    nvshir=0    nvdlta=0 "
                    "   totsee=0 \n   vbdp=1    minmpd=4    shirdiap=2    vartotssc=13    longv=0 "
                    "   amplch=1    jcheck=0    mincheck=0    addJw=0 n  itert=8 n  strp=0 n  bnd1=2 "
                    "\n   wcp=1 (if=0-curprint)\n    rkk=0 \n  nptc=(if=1 - form tests)0 \n"
                    " nk= 4, nr=4, R=4/8, \n   nan=400 \n   nlan=300 \n   ndlan=100 ");
  EXPECT_HAS(c.con, "\n   c1=-3.010300  dB\n   ANinf=-3.010300 dB\n   ANver_delta=1.760913 "
                    "\n   ANver=1.760913 \n   nlan=300 \n   dlan=300 \n   dindc=0   mbmod=0   md2l=4 "
                    "\n L code parity control  N2 = 16   \n decp= 25 35 45 55 65 \n  75 ");
  EXPECT_HAS(c.con, "\n  975 985 995 1005 1015 \n ");
  // The branches and the items read only for the report stay off the console.
  EXPECT_EQ(c.con.find("branches"), std::string::npos);
  EXPECT_EQ(c.con.find("kpr40"), std::string::npos);
}

TEST(Params, ValuesReadInFileOrder) {
  const Read r = read({{"kst", "11"}, {"kst1", "12"}, {"ndkdd", "1000"}, {"nan", "450"}, {"nlan", "350"},
                       {"shirdiap", "3"}, {"wcp", "0"}, {"md2l", "5"}, {"vardist", "0"}, {"wvar2", "0"}});
  const Params& par = r.par();
  EXPECT_EQ(par.code, 5151);
  EXPECT_EQ(par.kst, 11);
  EXPECT_EQ(par.kst1, 12);
  EXPECT_FLOAT_EQ(par.arate, 0.5f);
  EXPECT_EQ(par.ndkdd, 1000);
  EXPECT_EQ(par.nan, 450);
  EXPECT_EQ(par.nlan, 350);
  EXPECT_EQ(par.shirdiap, 3);
  EXPECT_EQ(par.wcp, 0);
  EXPECT_EQ(par.md2l, 5);
  EXPECT_EQ(par.vardist, 0);
  EXPECT_EQ(par.wvar2, 0);
  EXPECT_STREQ(par.comment.data(), "test run: plain simulation, itert 8\n");
  for (size_t k = 0; k < 100; ++k) EXPECT_EQ(par.decp[k], 25 + 10 * int(k)) << k;
  EXPECT_EQ(r.w->code.codelen, 21);  // the code description was found where the list ended
  EXPECT_TRUE(r.w->diag.problems.empty());
  // The run starts at the rate and the places read.
  const Current now = start_of_run(par);
  EXPECT_EQ(now.nan, 450);
  EXPECT_EQ(now.decp, par.decp);
  EXPECT_EQ(now.slidelen, 0);
}

TEST(Params, RateIsAlwaysFourOverEight) {
  const Read r = read({{"nk", "2"}, {"nr", "3"}});
  EXPECT_EQ(r.par().nk, 4);
  EXPECT_EQ(r.par().nr, 4);
  EXPECT_HAS(r.c.rep, " nk= 4, nr=4, R=4/8, ");
  EXPECT_HAS(r.c.con, " nk= 4, nr=4, R=4/8, ");
}

TEST(Params, ErrorLimitUnderASearch) {
  struct {
    const char* dindp;
    int32_t errlim;
  } cases[] = {{"1", 100000000}, {"2", 100000000}, {"0", 5}, {"-1", 5}};
  for (const auto& k : cases) {
    const Read r = read({{"dindp", k.dindp}, {"errlim", "5"}});
    EXPECT_EQ(r.par().errlim, k.errlim) << k.dindp;
    EXPECT_HAS(r.c.rep, "  errlim=5 ");  // the echo shows the file's value
  }
}

TEST(Params, ItertWalkStartsAtMinmpd) {
  struct {
    const char *totsee, *dindp, *vbdp;
    int32_t itert;
  } cases[] = {
      {"1", "1", "1", 8},  {"0", "1", "1", 20}, {"1", "0", "1", 20},
      {"1", "1", "2", 20}, {"1", "2", "1", 20},
  };
  for (const auto& k : cases) {
    const Read r = read({{"totsee", k.totsee}, {"dindp", k.dindp}, {"vbdp", k.vbdp},
                         {"itert", "20"}, {"minmpd", "8"}});
    SCOPED_TRACE(std::string(k.totsee) + k.dindp + k.vbdp);
    EXPECT_EQ(r.par().itertmax, 20);
    EXPECT_EQ(start_of_run(r.par()).itert, k.itert);
    EXPECT_HAS(r.c.rep, "\n  itert=20 ");
    EXPECT_HAS(r.c.con, "n  itert=20 ");
  }
}

TEST(Params, SecondNdlanIsTheStepAndSecondNlanIsUnused) {
  const Read r = read({{"nlan", "300"}, {"ndlan", "100"}, {"nlan2", "123"}, {"ndlan2", "50"}});
  EXPECT_EQ(r.par().ndlan, 50);
  EXPECT_EQ(r.par().nlan, 300);
  EXPECT_EQ(r.par().nlan2, 123);
  EXPECT_HAS(r.c.rep, "\n  ndlan=100 ");
  EXPECT_HAS(r.c.rep, "\n  lan=0 \n  ndlan=50 ");
  EXPECT_HAS(r.c.con, "\n   ndlan=100 ");
  EXPECT_HAS(r.c.con, "\n   nlan=300 \n   dlan=123 ");
}

TEST(Params, Branches) {
  struct {
    const char* bnd1;
    int first1;  // first k with branches[k] = 1 (101: none)
    const char* shown;
  } cases[] = {
      {"2", 2, " 0  0  1  1 "}, {"4", 4, " 0  0  0  0 "}, {"0", 0, " 1  1  1  1 "},
      {"100", 100, " 0  0  0  0 "}, {"101", 101, " 0  0  0  0 "}, {"500", 101, " 0  0  0  0 "},
  };
  for (const auto& k : cases) {
    const Read r = read({{"bnd1", k.bnd1}});
    for (int b = 0; b <= 100; ++b)
      EXPECT_EQ(r.par().branches[size_t(b)], b < k.first1 ? 0 : 1) << k.bnd1;
    EXPECT_HAS(r.c.rep, std::string("\n branches=>  ") + k.shown + "   ---");
  }
}

TEST(Params, DerivedValues) {
  const Read r = read();
  const Params& par = r.par();
  EXPECT_NEAR(par.c1, -3.0103, 1e-4);
  EXPECT_EQ(par.ANinf, double(float(par.c1)));
  EXPECT_NEAR(par.ANver_delta, 1.760913, 1e-6);
  EXPECT_EQ(par.ANver, par.ANver_delta);
  EXPECT_EQ(par.N2, 16);

  struct {
    const char* ndkdd;
    int32_t prtper;
  } periods[] = {{"12", 2}, {"4", 0}, {"5", 1}, {"-12", -2}, {"2000", 400}};
  for (const auto& k : periods) EXPECT_EQ(read({{"ndkdd", k.ndkdd}}).par().prtper, k.prtper) << k.ndkdd;
}

TEST(Params, RateOutsideZeroToTwoPrintsWhatTheRuntimePrints) {
  const Read r = read({{"arate", "2"}});
  EXPECT_TRUE(std::isinf(r.par().ANver_delta));
  EXPECT_HAS(r.c.rep, "\n  ANver_delta=-inf ");
}

TEST(Params, CommentOnTheCodeLine) {
  std::string p = fx::param_file({{"=code", "  code=5151 the comment follows the value"},
                                  {"-comment", ""}});
  const Read r = read(p);
  EXPECT_STREQ(r.par().comment.data(), "the comment follows the value\n");
  EXPECT_EQ(r.par().kst, 1);
  EXPECT_EQ(r.par().md2l, 4);
}

TEST(Params, OverlongCommentSpoilsTheRest) {
  const Read r = read({{"comment", std::string(85, 'c')}});
  EXPECT_EQ(std::string(r.par().comment.data()), std::string(79, 'c'));
  EXPECT_EQ(r.par().kst, 0);
  EXPECT_EQ(r.par().md2l, 0);
  EXPECT_EQ(r.par().decp[0], 0);
  // A warning for the comment, then the error where the reading got stuck refuses the file.
  ASSERT_EQ(r.w->diag.problems.size(), 2u);
  EXPECT_HAS(r.w->diag.problems[0].text, "longer than 79 characters");
  EXPECT_EQ(r.w->diag.problems[0].line, 2);
  EXPECT_FALSE(r.w->diag.problems[0].error);
  EXPECT_HAS(r.w->diag.problems[1].text, "\"kst=\" expected");
  EXPECT_TRUE(r.w->diag.any_error());
}

TEST(Params, WhiteSpaceBetweenItemsIsFree) {
  const std::string plain = fx::param_file();
  const Read want = read(plain);
  auto same_code = [&want](const Code& got) {
    const Code& c = want.w->code;
    for (size_t i = 0; i < 40; ++i)
      for (size_t j = 0; j < 40; ++j)
        if (got.poltap[i][j].n != c.poltap[i][j].n || got.poltap[i][j].d != c.poltap[i][j].d)
          return false;
    return got.massJw == c.massJw && got.limmart == c.limmart;
  };
  // Everything after the comment on one line, or spread with tabs and empty lines.
  const size_t after = plain.find("  kst=");
  for (const char* sep : {" ", "\t\n\n   \t"}) {
    std::string p = plain.substr(0, after);
    for (size_t k = after; k < plain.size(); ++k) {
      if (plain[k] == '\n') p += sep;
      else p += plain[k];
    }
    const Read r = read(p);
    EXPECT_EQ(r.par().md2l, want.par().md2l);
    EXPECT_EQ(r.par().itertmax, want.par().itertmax);
    EXPECT_EQ(r.par().decp[99], 1015);
    EXPECT_TRUE(same_code(r.w->code));
    EXPECT_TRUE(r.w->diag.problems.empty());
  }
  // Blanks inside a label with blanks may be other white space.
  const Read r = read({{"=nptc", "nptc(if=1\t-\nform   tests)=6"}});
  EXPECT_EQ(r.par().nptc, 6);
  EXPECT_EQ(r.par().nk, 4);
  EXPECT_EQ(r.par().nan, 400);
}

TEST(Params, LeftOutItems) {
  // The next label does not begin like the missing one: only the missing item is lost.
  {
    const Read r = read({{"-erts", ""}, {"nporpls", "3"}});
    EXPECT_EQ(r.par().erts, 0);
    EXPECT_EQ(r.par().nporpls, 3);
    EXPECT_EQ(r.par().md2l, 4);
  }
  // kst1 begins like kst: leaving kst out spoils kst1 and every later item.
  const Read r = read({{"-kst", ""}});
  EXPECT_EQ(r.par().kst, 0);
  EXPECT_EQ(r.par().kst1, 0);
  EXPECT_EQ(r.par().md2l, 0);
  EXPECT_EQ(r.w->code.codelen, 0);
}

TEST(Params, NumberMissingStopsTheReading) {
  const Read r = read({{"itert", "eight"}});
  const Params& par = r.par();
  EXPECT_EQ(par.totsee, 0);
  EXPECT_EQ(par.addJw, 0);
  EXPECT_EQ(par.itertmax, 0);
  EXPECT_EQ(par.bnd1, 0);
  EXPECT_EQ(par.nan, 0);
  EXPECT_EQ(par.decp[0], 0);
  EXPECT_EQ(r.w->code.poltap[0][0].n, 0);
  EXPECT_EQ(par.vbdp, 1);  // items before it are read
  EXPECT_EQ(par.nk, 4);    // the fixed rate still applies
  // One warning, at the item that stopped the reading.
  ASSERT_EQ(r.w->diag.problems.size(), 1u);
  EXPECT_EQ(r.w->diag.problems[0].line, 36);
  EXPECT_HAS(r.w->diag.problems[0].text, "a number after \"itert=\" expected, found \"eight\"");
}

// A number with other text than white space after it is refused as a whole, and the message
// names the item by the word its label begins with, or by its place in the decp list.
TEST(Params, NumberNotWholeIsRefusedWithItsItem) {
  std::string places = fx::list(fx::default_decp());
  const std::string last_place = places.substr(0, places.rfind(' ')) + " 1015;";
  places.replace(places.find(" 35 "), 4, " 35x ");
  const struct {
    Overrides o;
    int line;
    const char* says;
  } cases[] = {
      {{{"kst", "1.5"}}, 3, "kst: \"1.5\" is not a whole number"},
      {{{"arate", "0.5x"}}, 5, "arate: \"0.5x\" is not a number"},
      {{{"ndkdd", "50k"}}, 18, "ndkdd: \"50k\" is not a whole number"},
      {{{"wcp", "0x1"}}, 39, "wcp: \"0x1\" is not a whole number"},
      {{{"nptc", "1e2"}}, 41, "nptc: \"1e2\" is not a whole number"},
      {{{"nk", "4a"}}, 42, "nk: \"4a\" is not a whole number"},
      {{{"nr", "4,"}}, 42, "nr: \"4,\" is not a whole number"},
      {{{"nlan2", "300."}}, 46, "nlan: \"300.\" is not a whole number"},
      {{{"decp", places}}, 52, "decp[1]: \"35x\" is not a whole number"},
      {{{"decp", last_place}}, 52, "decp[99]: \"1015;\" is not a whole number"},
  };
  for (const auto& c : cases) {
    const Read r = read(c.o);
    ASSERT_EQ(r.w->diag.problems.size(), 1u) << c.says;
    EXPECT_EQ(r.w->diag.problems[0].line, c.line) << c.says;
    EXPECT_EQ(r.w->diag.problems[0].text, c.says);
  }
}

// ---- The parameter table

// One line of --help params per row, in the table's order: item, allowed values, meaning.
TEST(ParamTable, HelpListsEveryRowInFileOrderWithItsRange) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  ASSERT_NE(f, nullptr);
  print_param_help(f);
  std::fclose(f);
  const std::string help(buf, len);
  std::free(buf);

  auto range = [](const ParamRow& p) -> std::string {
    if (p.format == nullptr) return "text";
    if (p.lo == INT32_MIN && p.hi == INT32_MAX) return "any";
    if (p.hi == INT32_MAX) return std::to_string(p.lo) + " or more";
    return std::to_string(p.lo) + ".." + std::to_string(p.hi);
  };
  size_t at = 0;
  for (const ParamRow& p : param_table()) {
    const std::string name = std::string(p.name) + (std::string(p.name) == "decp" ? "[0..99]" : "");
    SCOPED_TRACE(name);
    const size_t line = help.find("\n  " + name + " ", at);
    ASSERT_NE(line, std::string::npos) << "not listed after the item before it:\n" << help;
    const size_t end = help.find('\n', line + 1);
    const std::string row = help.substr(line + 1, end - line - 1);
    // Name, range and meaning, in this order, on the row's one line.
    const size_t allowed = row.find(" " + range(p) + " ", 2 + name.size());
    EXPECT_NE(allowed, std::string::npos) << row;
    ASSERT_GE(row.size(), std::strlen(p.meaning));
    EXPECT_LT(allowed, row.size() - std::strlen(p.meaning)) << row;
    const std::string meaning =
        std::string(p.meaning) + (p.when != nullptr ? std::string(" (range ") + p.when + ")" : "");
    EXPECT_EQ(row.substr(row.size() - meaning.size()), meaning) << row;
    EXPECT_GT(std::strlen(p.meaning), 10u);
    at = end;
  }
}

// The ranges the start-up checks refuse values by.
TEST(ParamTable, Ranges) {
  struct {
    const char* name;
    int32_t lo, hi;
  } cases[] = {
      {"itert", 0, lim::kMaxItert}, {"minmpd", 0, lim::kMaxItert}, {"bnd1", 0, INT32_MAX},
      {"vbdp", 1, 2},               {"decp", 0, INT32_MAX},        {"kst", INT32_MIN, INT32_MAX},
      {"ndlt", INT32_MIN, INT32_MAX}, {"md2l", INT32_MIN, INT32_MAX},
  };
  for (const auto& c : cases) {
    const ParamRow* p = param_row(c.name);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_STREQ(p->name, c.name);
    EXPECT_EQ(p->lo, c.lo) << c.name;
    EXPECT_EQ(p->hi, c.hi) << c.name;
  }
  EXPECT_EQ(param_row("no-such-item"), nullptr);
  EXPECT_EQ(ParamLines{}.line("no-such-item"), 0);
}

// The label the reader matches for a row: its format up to the number, blanks trimmed.
std::string label_of(const ParamRow& p) {
  std::string l = p.format;
  l = l.substr(0, l.find('%'));
  l.erase(0, l.find_first_not_of(' '));
  l.erase(l.find_last_not_of(' ') + 1);
  return l;
}

// A bundled file gives one item a line in the order of the table: every row must be read on
// a later line than the row before it, and on the line that carries its label.
TEST(ParamTable, RowsInTheOrderTheReaderReads) {
  std::ifstream in(std::string(KVT_EXAMPLES) + "/plain-sweep/KVT5151d.c", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::ostringstream text;
  text << in.rdbuf();
  const Read r = read(text.str());
  EXPECT_TRUE(r.w->diag.problems.empty());
  std::vector<std::string> file_lines(1);  // 1-based
  std::istringstream split(text.str());
  for (std::string l; std::getline(split, l);) file_lines.push_back(l);

  const ParamLines& lines = r.w->lines;
  const auto rows = param_table();
  int before = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(rows[k].name);
    const int line = lines.by_row[k];
    EXPECT_GT(line, before);
    EXPECT_EQ(lines.line(rows[k].name), line);
    ASSERT_LT(size_t(line), file_lines.size());
    if (rows[k].format != nullptr) {
      EXPECT_NE(file_lines[size_t(line)].find(label_of(rows[k])), std::string::npos)
          << file_lines[size_t(line)];
    }
    before = line;
  }
  // The decp values follow their label, in order.
  for (size_t w = 0; w < lines.decp.size(); ++w) {
    EXPECT_GT(lines.decp[w], lines.line("decp")) << w;
    if (w > 0) {
      EXPECT_GE(lines.decp[w], lines.decp[w - 1]) << w;
    }
  }
  EXPECT_EQ(lines.file, "KVT5151d.c");
}

// ---- Range checks made after the readers

struct Refusal {
  Overrides o;
  const char* says;  // "" when no error is expected
  int line;          // line the error points at
};

// One item per line: item k of the file is on line k up to nptc (41); nk and nr share line 42,
// so the decp label is on line 51 and its values on line 52.
const Refusal kRefusals[] = {
    {{}, "", 0},
    {{{"itert", "97"}}, "", 0},
    {{{"itert", "0"}}, "", 0},
    {{{"itert", "98"}}, "itert=98 is outside 0..97 (the iteration tables hold 97 iterations)", 36},
    {{{"itert", "-1"}}, "itert=-1 is outside 0..97", 36},
    // minmpd is checked only where it becomes itert.
    {{{"minmpd", "98"}}, "", 0},
    {{{"minmpd", "98"}, {"dindp", "1"}, {"totsee", "1"}}, "minmpd=98 is outside 0..97", 28},
    {{{"minmpd", "-1"}, {"dindp", "1"}, {"longv", "2"}}, "minmpd=-1 is outside 0..97", 28},
    {{{"minmpd", "98"}, {"dindp", "1"}, {"totsee", "1"}, {"vbdp", "2"}}, "", 0},
    {{{"bnd1", "-1"}}, "bnd1=-1 is below 0", 38},
    // Only the decoder places of the iterations in use.
    {{{"decp", "25 35 45 -5 " + fx::list(std::vector<int>(96, 100))}},
     "decp[3]=-5 is below 0", 52},
    {{{"decp", fx::list(std::vector<int>(99, 100)) + " -5"}}, "", 0},
    // The kind-5 entries 1 + W + 100 Y + 5 ndlt, W < 8, must stay in 1..8001.
    {{{"ndlt", "1578"}}, "", 0},
    {{{"ndlt", "1579"}}, "ndlt=1579 puts the decoder's threshold entries at 7896..8003", 20},
    {{{"ndlt", "-1"}}, "ndlt=-1 puts the decoder's threshold entries at -4..", 20},
    {{{"ndlt", "0"}}, "", 0},
    {{{"ndlt", "2000000000"}}, "ndlt=2000000000 puts", 20},
    {{{"dindp", "1"}, {"vbdp", "3"}}, "vbdp=3 with dindp=1 is outside 1..2", 27},
    {{{"dindp", "1"}, {"vbdp", "2"}}, "", 0},
    {{{"dindp", "0"}, {"vbdp", "3"}}, "", 0},
};

// The file of case `c` read and judged by `check`: no problem, or the one expected.
void expect_refusal(const Refusal& c, void (*check)(Run&)) {
  std::string name;
  for (const auto& [k, v] : c.o) name += k + "=" + v.substr(0, 20) + " ";
  SCOPED_TRACE(name);
  Read r = read(c.o);
  check(*r.w);
  const Diag& diag = r.w->diag;
  if (*c.says == 0) {
    EXPECT_FALSE(diag.any_error());
    for (const auto& p : diag.problems) ADD_FAILURE() << p.text;
    return;
  }
  ASSERT_EQ(diag.problems.size(), 1u);
  const Problem& p = diag.problems[0];
  EXPECT_TRUE(p.error);
  EXPECT_EQ(p.file, "KVT5151d.c");
  EXPECT_EQ(p.line, c.line);
  EXPECT_HAS(p.text, c.says);
}

TEST(Params, RangeChecks) {
  for (const Refusal& c : kRefusals) expect_refusal(c, check_params);
}

// The decoder places 25, 35, 60, 40, 50 and on: the third iteration decides farthest back.
std::string places_3_farthest() { return "25 35 60 40 50 " + fx::list(std::vector<int>(95, 60)); }
// The eighth place 500, which the gap bound codelen + md2l + 2 = 21 + 4 + 2 lowers to 85 + 27.
std::string place_8_beyond_gap() {
  return "25 35 45 55 65 75 85 500 " + fx::list(std::vector<int>(92, 140));
}

// The results block divides by the symbols that reached the last iteration's decoder place:
// every itert the run decodes with needs a block past that place, at the places in force. The
// error limit in force must let a try run on past its first block.
const Refusal kUndecided[] = {
    {{{"ndkdd", "95"}},
     "ndkdd=95 is too few blocks: iteration 8 decides at decoder place 95, so a try decides "
     "nothing below ndkdd=96",
     18},
    {{{"ndkdd", "96"}}, "", 0},
    {{{"decp", place_8_beyond_gap()}, {"ndkdd", "112"}},
     "ndkdd=112 is too few blocks: iteration 8 decides at decoder place 112 (decp[7]=500, lowered "
     "by the gap bound codelen + md2l + 2 = 27), so a try decides nothing below ndkdd=113",
     18},
    {{{"decp", place_8_beyond_gap()}, {"ndkdd", "113"}}, "", 0},
    // Every itert the run decodes with counts, and only those.
    {{{"dindp", "1"}, {"totsee", "1"}, {"minmpd", "3"}, {"itert", "5"}, {"decp", places_3_farthest()},
      {"ndkdd", "60"}},
     "ndkdd=60 is too few blocks: with itert=3 iteration 3 decides at decoder place 60, so a try "
     "decides nothing below ndkdd=61",
     18},
    {{{"dindp", "1"}, {"vbdp", "2"}, {"itert", "5"}, {"decp", places_3_farthest()}, {"ndkdd", "60"}},
     "with itert=3 iteration 3 decides at decoder place 60", 18},
    {{{"dindp", "1"}, {"itert", "5"}, {"decp", places_3_farthest()}, {"ndkdd", "60"}}, "", 0},
    {{{"dindp", "1"}, {"longv", "2"}, {"minmpd", "3"}, {"itert", "5"}, {"decp", places_3_farthest()},
      {"ndkdd", "60"}},
     "", 0},
    {{{"itert", "0"}, {"ndkdd", "1"}},
     "ndkdd=1 is too few blocks: with itert=0 a try's result is taken at decoder place 1, so a try "
     "decides nothing below ndkdd=2",
     18},
    {{{"itert", "0"}, {"ndkdd", "2"}}, "", 0},
    {{{"errlim", "-1"}},
     "errlim=-1 stops every try before its first block (a try stops at the first block that finds "
     "more errors than errlim, and it starts with none); the least that works is errlim=0",
     19},
    {{{"errlim", "0"}}, "", 0},
    {{{"errlim", "-1"}, {"dindp", "1"}}, "", 0},  // a search runs its tries in full
    // Without an iteration a try's "errors" are its erased check symbols.
    {{{"itert", "0"}, {"errlim", "3"}},
     "errlim=3 can stop a try after its first block, before any symbol reaches decoder place 1 "
     "(with itert=0 a try's errors are its erased check symbols, up to 4 a block); the least that "
     "works is errlim=4",
     19},
    {{{"itert", "0"}, {"errlim", "4"}}, "", 0},
    {{{"itert", "0"}, {"errlim", "0"}, {"nan", "0"}, {"nlan", "0"}, {"nlan2", "0"}}, "", 0},
};

TEST(Params, TriesThatDecideNothing) {
  for (const Refusal& c : kUndecided) expect_refusal(c, check_tries_decide);
}

}  // namespace
