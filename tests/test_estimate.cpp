// A run's size worked out before it starts: the itert of every search as the driver's loops
// make them, the tries of the searches, and the warning about a run too long to finish.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/startup.h"
#include "fixture_text.h"
#include "search/estimate.h"
#include "support.h"

namespace {

using Overrides = std::map<std::string, std::string>;

// Both input files read and checked as a run's start-up does; the problems stay in r.diag.
std::unique_ptr<test::World> started(const Overrides& o, const fx::Control& c = {}) {
  auto w = test::make();
  w->diag.echo_warnings = false;
  in::Source pf = fx::source_of("KVT5151d.c", fx::param_file(o));
  in::Source cf = fx::source_of("KVT5151pd.c", fx::control_file(c));
  read_and_check(*w, pf, cf);
  w->out.discard();
  return w;
}

std::string list(const SearchPlan::Iterts& v, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) {
    if (k > 0) s += ' ';
    s += std::to_string(v[static_cast<size_t>(k)]);
  }
  return s;
}

std::string problems(const Diag& d) {
  std::string s;
  for (const Problem& p : d.problems) s += p.file + ":" + std::to_string(p.line) + ": " + p.text + "\n";
  return s;
}

// The kind-5 entries of the last two of `itert` iterations, both groups: the positions a first
// search walks with shirdiap = 2.
fx::Control last_two_open(int itert, int nstep) {
  fx::Control c;
  c.nstep = nstep;
  for (int e : {500 + itert - 1, 500 + itert, 600 + itert - 1, 600 + itert}) c.kdpsw[e] = 1;
  return c;
}

struct PlanCase {
  const char* name;
  Overrides o;
  const char* first;  // itert of the first pass's searches
  const char* later;  // of every later pass
  int64_t passes;
};

// The fixture sweeps nan 400, 350, 300.
const PlanCase kPlans[] = {
    {"plain sweep", {}, "8", "8", 3},
    {"itert walks up from minmpd at the first rate only",
     {{"dindp", "1"}, {"totsee", "1"}, {"minmpd", "3"}, {"itert", "5"}}, "3 4 5", "5", 3},
    {"per-iteration second search: its sequence is not begun again",
     {{"dindp", "1"}, {"vbdp", "2"}, {"itert", "4"}}, "1 2 3 4", "4", 3},
    {"random variants: the search start puts itert back to the value read",
     {{"dindp", "1"}, {"longv", "2"}, {"minmpd", "4"}, {"itert", "6"}}, "6", "6", 3},
    {"random variants that walk up from minmpd",
     {{"dindp", "1"}, {"totsee", "1"}, {"longv", "2"}, {"minmpd", "4"}, {"itert", "6"}}, "4 5 6",
     "4 5 6", 3},
    {"single tries: the first pass at the value read, the variants from minmpd",
     {{"dindp", "2"}, {"vbdp", "2"}, {"longv", "2"}, {"minmpd", "4"}, {"itert", "6"}}, "6", "4 5 6", 3},
    {"a rate above the end of the sweep still makes its pass", {{"nan", "250"}}, "8", "8", 1},
};

TEST(Estimate, SearchesFollowTheDriversLoops) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.name);
    auto w = started(c.o);
    ASSERT_FALSE(w->diag.any_error()) << problems(w->diag);
    const SearchPlan p = plan_searches(w->par);
    EXPECT_EQ(list(p.first, p.first_count), c.first);
    EXPECT_EQ(list(p.later, p.later_count), c.later);
    EXPECT_EQ(p.passes, c.passes);
  }
}

struct TriesCase {
  const char* name;
  Overrides o;
  fx::Control c;
  double tries;
};

const TriesCase kTries[] = {
    {"plain: one try a pass", {}, {}, 3},
    // A reference try, two probes of each of the 4 positions in each of nstep rounds, a final try.
    {"first search", {{"dindp", "1"}, {"itert", "6"}, {"nlan", "350"}, {"nlan2", "350"}},
     last_two_open(6, 1000000), 2 * (2 + 2 * 4 * 1e6)},
    {"first search without an open position probes its start position",
     {{"dindp", "1"}, {"nan", "400"}, {"nlan", "400"}, {"nlan2", "400"}}, {.nstep = 3}, 2 + 2 * 3},
    // Two entries walked, a final try and the window's last try; 25 pairs a window.
    {"second search", {{"dindp", "1"}, {"vbdp", "2"}, {"itert", "4"}, {"nlan", "400"}, {"nlan2", "400"}},
     {.nstep = 5}, 4 * (3 + 4 * 5) + 4 * 25},
    {"second search: a pair is tried once in the whole run, of 100 x 100",
     {{"dindp", "1"}, {"vbdp", "2"}, {"itert", "4"}, {"shirdiap", "1000"}}, {.nstep = 5},
     (4 + 2) * (3 + 4 * 5) + 10000},
};

TEST(Estimate, TriesOfTheSearches) {
  for (const TriesCase& c : kTries) {
    SCOPED_TRACE(c.name);
    auto w = started(c.o, c.c);
    ASSERT_FALSE(w->diag.any_error()) << problems(w->diag);
    EXPECT_EQ(size_of(shape_of(w->par, w->tab)).tries, c.tries);
  }
}

struct LongRun {
  const char* name;
  Overrides o;
  fx::Control c;
  const char* says;  // the warning, FILE:LINE first; "" for none
};

// The fixture's code holds up to 28 million blocks a try.
const LongRun kLongRuns[] = {
    {"a first search with nstep at the top of its range", {{"dindp", "1"}, {"itert", "6"}},
     last_two_open(6, 1000000),
     "KVT5151pd.c:1: nstep=1000000 makes about 24 million tries of 200 blocks (about 115 s at 4 ns "
     "a block-iteration) and about 59 GB of console text and report"},
    {"the same with nstep=2", {{"dindp", "1"}, {"itert", "6"}}, last_two_open(6, 2), ""},
    {"most positions open: the first open switch is named",
     {{"dindp", "1"}, {"nan", "450"}, {"nlan2", "300"}, {"ndlan2", "50"}},
     {.nstep = 3, .kdpsw_all = 1}, "KVT5151pd.c:84: kdpsw, with 4065 positions open to the first search, makes about 98 thousand tries"},
    {"a day of blocks", {{"dindp", "1"}, {"ndkdd", "28000000"}}, last_two_open(8, 5000),
     "KVT5151d.c:18: ndkdd=28000000 makes about 120 thousand tries of 28000000 blocks (about 30 "
     "hours at 4 ns a block-iteration) and about 297 MB of console text and report"},
    {"a million random variants", {{"dindp", "1"}, {"longv", "1000000"}}, {},
     "KVT5151d.c:31: longv=1000000 makes about 6.0 million tries"},
    {"window dumps at every block", {{"mbmod", "2"}, {"ndkdd", "1000000"}}, {},
     "KVT5151d.c:49: mbmod=2, with a window dump at every iteration of every block, makes about 3 "
     "tries of 1000000 blocks"},
    {"a line at every iteration of every block", {{"sprt", "2"}, {"ndkdd", "28000000"}}, {},
     "KVT5151d.c:21: sprt=2, with a line at every iteration of every block, makes"},
    {"a plain sweep of every rate", {{"nan", "1000"}, {"nlan", "0"}, {"nlan2", "0"}, {"ndlan2", "1"},
     {"itert", "97"}, {"decp", fx::list(std::vector<int>(100, 100))}, {"ndkdd", "28000000"}}, {}, ""},
};

TEST(Estimate, RunsTooLongToFinishAreWarnedAbout) {
  for (const LongRun& c : kLongRuns) {
    SCOPED_TRACE(c.name);
    auto w = started(c.o, c.c);
    ASSERT_FALSE(w->diag.any_error()) << problems(w->diag);
    const std::string got = problems(w->diag);
    if (*c.says == 0) {
      EXPECT_EQ(got, "");
      continue;
    }
    ASSERT_EQ(w->diag.problems.size(), 1u) << got;
    EXPECT_FALSE(w->diag.problems[0].error);
    EXPECT_NE(got.find(c.says), std::string::npos) << got;
    EXPECT_NE(got.find("; the run may never end in practice"), std::string::npos) << got;
  }
}

}  // namespace
