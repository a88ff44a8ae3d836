// The parameter file: echo lines, overrides, derived values, lenient reading and the range
// checks made before a run starts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "fixture_text.h"
#include "run/checks.h"
#include "run/readers.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// Reads a parameter file (with its code description) and returns what was printed.
out::Capture read(const std::string& text) {
  test::reset_state();
  in::Source s = fx::source_of("KVT5151d.c", text);
  test::Capture cap;
  read_params(s);
  read_code(s);
  return cap.finish();
}

out::Capture read(const Overrides& o = {}) { return read(fx::param_file(o)); }

#define EXPECT_HAS(hay, needle) \
  EXPECT_NE((hay).find(needle), std::string::npos) << "missing: [" << (needle) << "]\nin: [" << (hay) << "]"

TEST(Params, EchoLinesOfTheReport) {
  out::Capture c = read();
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
  out::Capture c = read();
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
  read({{"kst", "11"}, {"kst1", "12"}, {"ndkdd", "1000"}, {"nan", "450"}, {"nlan", "350"},
        {"shirdiap", "3"}, {"wcp", "0"}, {"md2l", "5"}, {"vardist", "0"}, {"wvar2", "0"}});
  EXPECT_EQ(par::code, 5151);
  EXPECT_EQ(par::kst, 11);
  EXPECT_EQ(par::kst1, 12);
  EXPECT_FLOAT_EQ(par::arate, 0.5f);
  EXPECT_EQ(par::ndkdd, 1000);
  EXPECT_EQ(par::nan, 450);
  EXPECT_EQ(par::nlan, 350);
  EXPECT_EQ(par::shirdiap, 3);
  EXPECT_EQ(par::wcp, 0);
  EXPECT_EQ(par::md2l, 5);
  EXPECT_EQ(par::vardist, 0);
  EXPECT_EQ(par::wvar2, 0);
  EXPECT_STREQ(par::comment.data(), "test run: plain simulation, itert 8\n");
  for (int k = 0; k < 100; ++k) EXPECT_EQ(par::decp[k], 25 + 10 * k) << k;
  EXPECT_EQ(par::decpx[0], 0);  // decp[-1] is the pass start's
  EXPECT_EQ(code::codelen, 21);  // the code description was found where the list ended
}

TEST(Params, RateIsAlwaysFourOverEight) {
  out::Capture c = read({{"nk", "2"}, {"nr", "3"}});
  EXPECT_EQ(par::nk, 4);
  EXPECT_EQ(par::nr, 4);
  EXPECT_HAS(c.rep, " nk= 4, nr=4, R=4/8, ");
  EXPECT_HAS(c.con, " nk= 4, nr=4, R=4/8, ");
}

TEST(Params, ErrorLimitUnderASearch) {
  struct {
    const char* dindp;
    int32_t errlim;
  } cases[] = {{"1", 100000000}, {"2", 100000000}, {"0", 5}, {"-1", 5}};
  for (const auto& k : cases) {
    out::Capture c = read({{"dindp", k.dindp}, {"errlim", "5"}});
    EXPECT_EQ(par::errlim, k.errlim) << k.dindp;
    EXPECT_HAS(c.rep, "  errlim=5 ");  // the echo shows the file's value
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
    out::Capture c = read({{"totsee", k.totsee}, {"dindp", k.dindp}, {"vbdp", k.vbdp},
                           {"itert", "20"}, {"minmpd", "8"}});
    SCOPED_TRACE(std::string(k.totsee) + k.dindp + k.vbdp);
    EXPECT_EQ(run::itertmax, 20);
    EXPECT_EQ(par::itert, k.itert);
    EXPECT_HAS(c.rep, "\n  itert=20 ");
    EXPECT_HAS(c.con, "n  itert=20 ");
  }
}

TEST(Params, SecondNdlanIsTheStepAndSecondNlanIsUnused) {
  out::Capture c = read({{"nlan", "300"}, {"ndlan", "100"}, {"nlan2", "123"}, {"ndlan2", "50"}});
  EXPECT_EQ(par::ndlan, 50);
  EXPECT_EQ(par::nlan, 300);
  EXPECT_EQ(par::nlan2, 123);
  EXPECT_HAS(c.rep, "\n  ndlan=100 ");
  EXPECT_HAS(c.rep, "\n  lan=0 \n  ndlan=50 ");
  EXPECT_HAS(c.con, "\n   ndlan=100 ");
  EXPECT_HAS(c.con, "\n   nlan=300 \n   dlan=123 ");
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
    out::Capture c = read({{"bnd1", k.bnd1}});
    for (int b = 0; b <= 100; ++b) EXPECT_EQ(par::branches[size_t(b)], b < k.first1 ? 0 : 1) << k.bnd1;
    EXPECT_HAS(c.rep, std::string("\n branches=>  ") + k.shown + "   ---");
  }
}

TEST(Params, DerivedValues) {
  read();
  EXPECT_NEAR(par::c1, -3.0103, 1e-4);
  EXPECT_EQ(par::ANinf, double(float(par::c1)));
  EXPECT_NEAR(par::ANver_delta, 1.760913, 1e-6);
  EXPECT_EQ(par::ANver, par::ANver_delta);
  EXPECT_EQ(par::N2, 16);

  struct {
    const char* ndkdd;
    int32_t prtper;
  } periods[] = {{"12", 2}, {"4", 0}, {"5", 1}, {"-12", -2}, {"2000", 400}};
  for (const auto& k : periods) {
    read({{"ndkdd", k.ndkdd}});
    EXPECT_EQ(par::prtper, k.prtper) << k.ndkdd;
  }
}

TEST(Params, RateOutsideZeroToTwoPrintsWhatTheRuntimePrints) {
  out::Capture c = read({{"arate", "2"}});
  EXPECT_TRUE(std::isinf(par::ANver_delta));
  EXPECT_HAS(c.rep, "\n  ANver_delta=-inf ");
}

TEST(Params, CommentOnTheCodeLine) {
  std::string p = fx::param_file({{"=code", "  code=5151 the comment follows the value"},
                                  {"-comment", ""}});
  read(p);
  EXPECT_STREQ(par::comment.data(), "the comment follows the value\n");
  EXPECT_EQ(par::kst, 1);
  EXPECT_EQ(par::md2l, 4);
}

TEST(Params, OverlongCommentSpoilsTheRest) {
  read({{"comment", std::string(85, 'c')}});
  EXPECT_EQ(std::string(par::comment.data()), std::string(79, 'c'));
  EXPECT_EQ(par::kst, 0);
  EXPECT_EQ(par::md2l, 0);
  EXPECT_EQ(par::decp[0], 0);
}

TEST(Params, WhiteSpaceBetweenItemsIsFree) {
  const std::string plain = fx::param_file();
  read(plain);
  auto same_taps = [want = code::poltap] {
    for (size_t i = 0; i < 40; ++i)
      for (size_t j = 0; j < 40; ++j)
        if (code::poltap[i][j].n != want[i][j].n || code::poltap[i][j].d != want[i][j].d) return false;
    return true;
  };
  const auto want_massJw = code::massJw;
  const int32_t want_md2l = par::md2l, want_lim = code::limmart, want_itert = par::itert;
  // Everything after the comment on one line, or spread with tabs and empty lines.
  const size_t after = plain.find("  kst=");
  for (const char* sep : {" ", "\t\n\n   \t"}) {
    std::string p = plain.substr(0, after);
    for (size_t k = after; k < plain.size(); ++k) {
      if (plain[k] == '\n') p += sep;
      else p += plain[k];
    }
    read(p);
    EXPECT_EQ(par::md2l, want_md2l);
    EXPECT_EQ(par::itert, want_itert);
    EXPECT_EQ(par::decp[99], 1015);
    EXPECT_TRUE(same_taps());
    EXPECT_EQ(code::massJw, want_massJw);
    EXPECT_EQ(code::limmart, want_lim);
  }
  // Blanks inside a label with blanks may be other white space.
  read({{"=nptc", "nptc(if=1\t-\nform   tests)=6"}});
  EXPECT_EQ(par::nptc, 6);
  EXPECT_EQ(par::nk, 4);
  EXPECT_EQ(par::nan, 400);
}

TEST(Params, LeftOutItems) {
  // The next label does not begin like the missing one: only the missing item is lost.
  read({{"-erts", ""}, {"nporpls", "3"}});
  EXPECT_EQ(par::erts, 0);
  EXPECT_EQ(par::nporpls, 3);
  EXPECT_EQ(par::md2l, 4);
  // kst1 begins like kst: leaving kst out spoils kst1 and every later item.
  read({{"-kst", ""}});
  EXPECT_EQ(par::kst, 0);
  EXPECT_EQ(par::kst1, 0);
  EXPECT_EQ(par::md2l, 0);
  EXPECT_EQ(code::codelen, 0);
}

TEST(Params, NumberMissingStopsTheReading) {
  read({{"itert", "eight"}});
  EXPECT_EQ(par::totsee, 0);
  EXPECT_EQ(par::addJw, 0);
  EXPECT_EQ(par::itert, 0);
  EXPECT_EQ(par::bnd1, 0);
  EXPECT_EQ(par::nan, 0);
  EXPECT_EQ(par::decp[0], 0);
  EXPECT_EQ(code::poltap[0][0].n, 0);
  EXPECT_EQ(par::vbdp, 1);  // items before it are read
  EXPECT_EQ(par::nk, 4);    // the fixed rate still applies
}

// ---- Range checks made after the readers ----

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

TEST(Params, RangeChecks) {
  for (const Refusal& r : kRefusals) {
    std::string name;
    for (const auto& [k, v] : r.o) name += k + "=" + v.substr(0, 20) + " ";
    SCOPED_TRACE(name);
    read(r.o);
    diag::check_params();
    if (*r.says == 0) {
      EXPECT_FALSE(diag::any_error());
      for (const auto& p : diag::problems) ADD_FAILURE() << p.text;
      continue;
    }
    ASSERT_EQ(diag::problems.size(), 1u);
    const diag::Problem& p = diag::problems[0];
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.file, "KVT5151d.c");
    EXPECT_EQ(p.line, r.line);
    EXPECT_HAS(p.text, r.says);
  }
}

}  // namespace
