// Tries run ahead on a second thread: a search gives the same tries, the same output and the
// same state with them as without, whether the guess of each try ahead holds or not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "app/driver.h"
#include "app/try_ahead.h"
#include "core_support.h"
#include "decoder/decoder.h"
#include "e2e.h"
#include "search/search_variant.h"
#include "search/try_result.h"
#include "search/try_start.h"
#include "sched/scheduler.h"

namespace {

using std::size_t;

// What a try leaves for the rest of the run. The window's rows are not here: the next try
// start clears them and nothing else reads them (md2mark only for the dump, which runs no try
// ahead).
struct After {
  TryEnd end;
  Stats stats;
  Gens gens;
  int32_t md2cnt, prtcnt, kbpoll, newrow;
};

bool operator==(const After& a, const After& b) {
  static_assert(std::has_unique_object_representations_v<Stats>);
  return a.end == b.end && std::memcmp(&a.stats, &b.stats, sizeof a.stats) == 0 &&
         a.gens.noise.lo == b.gens.noise.lo && a.gens.noise.hi == b.gens.noise.hi &&
         a.gens.aux.lo == b.gens.aux.lo && a.gens.aux.hi == b.gens.aux.hi &&
         a.gens.kst1 == b.gens.kst1 && a.md2cnt == b.md2cnt && a.prtcnt == b.prtcnt &&
         a.kbpoll == b.kbpoll && a.newrow == b.newrow;
}

struct Searched {
  std::vector<std::unique_ptr<After>> tries;
  Out::Capture text;
  std::array<int32_t, lim::kKdp> kdp{};
  int32_t sst = 0, inm = 0, dpend = 0;
  int64_t taken = 0, dropped = 0;
};

struct Case {
  const char* name;
  Guess guess;
  int itert, nan, blocks;
  int32_t start, errlim;
};

// A first search over the kind-5 entries of the last two iterations, driven as the driver drives
// it (try, result, search step), with tries ahead when `ahead`.
std::unique_ptr<Searched> search(const Case& c, bool ahead) {
  const auto w = test::make();
  Run& r = *w;
  core::configure(r, Loop::fast, c.itert, c.nan, c.blocks);
  Params& par = r.par;
  par.vardist = 1;
  par.shirdiap = 2;
  par.errlim = c.errlim;
  r.tab.nstep = 2;
  int32_t first = lim::kKdpPos;
  for (int W = c.itert - 2; W < c.itert; ++W)
    for (int i = 0; i < lim::kNk; ++i) {
      const auto e = size_t(dec::kind5_entry(par, W, i));
      r.tab.kdpsw[e] = 1;
      r.tab.kdpit[e] = W + 1;
      r.tab.kdp[e] = c.start;  // 4 - start check branches
      first = std::min(first, int32_t(e) - 1);
    }
  Search& srch = r.srch;
  srch.inm = first;
  start_search(r.search, par, r.run.iterseq, r.now.itert, r.tab, srch, r.sec);
  if (ahead) {
    r.threads = 2;
    r.sched.begin(par, r.threads, r.loop, r.keys_quiet, r.ts.fast);
    prepare_ahead(r);
    EXPECT_TRUE(r.ahead);
    if (r.ahead) r.ahead->guess = c.guess;
  }

  auto res = std::make_unique<Searched>();
  {
    test::Capture cap(r.out);
    for (int t = 0; t < 60; ++t) {
      const TryEnd end = one_try(r);
      res->tries.push_back(std::make_unique<After>(After{end, r.ts.stats, r.ts.gens, r.ts.md2cnt,
                                                         r.ts.prtcnt, r.ts.kbpoll,
                                                         r.ts.win->newrow}));
      if (end != TryEnd::done) break;
      try_result(par, r.now.itert, r.ts.stats, r.tab, srch, r.out);
      if (search_after_try(r.search, {par, r.now, r.ts.stats, 0, r.tab, r.code, srch, r.sec, r.out}) !=
          AfterTry::another)
        break;
    }
    drop_ahead(r);
    res->text = cap.finish();
  }
  res->kdp = r.tab.kdp;
  res->sst = srch.sst;
  res->inm = srch.inm;
  res->dpend = srch.dpend;
  if (r.ahead) {
    res->taken = r.ahead->taken;
    res->dropped = r.ahead->dropped;
  }
  return res;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TriesAhead : public ::testing::TestWithParam<Case> {};

// The guess that a probe fails holds for most tries and fails after every improvement; the
// opposite guess fails nearly always. Both must leave every try as one thread leaves it.
TEST_P(TriesAhead, SameSearchWithHitsAndMisses) {
  const Case& c = GetParam();
  const auto alone = search(c, false);
  const auto ahead = search(c, true);
  ASSERT_EQ(ahead->tries.size(), alone->tries.size());
  for (size_t t = 0; t < alone->tries.size(); ++t)
    EXPECT_TRUE(*ahead->tries[t] == *alone->tries[t]) << "try " << t;
  EXPECT_EQ(ahead->text.con, alone->text.con);
  EXPECT_EQ(ahead->text.rep, alone->text.rep);
  EXPECT_EQ(ahead->kdp, alone->kdp);
  EXPECT_EQ(ahead->sst, alone->sst);
  EXPECT_EQ(ahead->inm, alone->inm);
  EXPECT_EQ(ahead->dpend, alone->dpend);
  EXPECT_GT(ahead->taken, 0);
  if (c.errlim < 100000) {
    ASSERT_EQ(alone->tries.size(), 2u);
    EXPECT_EQ(alone->tries.back()->end, TryEnd::errlimit);
    return;
  }
  // The search is long enough and its tries differ: hits and misses interleave.
  EXPECT_GE(alone->tries.size(), 20u);
  EXPECT_GT(ahead->dropped, 0);
  EXPECT_NE(alone->tries.front()->stats.mc4, alone->tries.back()->stats.mc4);
}

const Case kCases[] = {
    {"fails", Guess::no_better, 4, 420, 600, 2, 100000000},
    {"improves", Guess::better, 4, 420, 600, 2, 100000000},
    {"fails_five_iterations", Guess::no_better, 5, 450, 400, 2, 100000000},
    // The second try ends at the error limit; it is taken from ahead as it ended.
    {"error_limit", Guess::no_better, 4, 420, 600, 1, 640},
};

INSTANTIATE_TEST_SUITE_P(Cases, TriesAhead, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

// A search world with a try ahead started: the first try's start has been made.
std::unique_ptr<test::World> started_ahead() {
  auto w = test::make();
  Run& r = *w;
  core::configure(r, Loop::fast, 4, 420, 20000);
  start_search(r.search, r.par, r.run.iterseq, r.now.itert, r.tab, r.srch, r.sec);
  r.threads = 2;
  r.ts.fast.split_min = 1 << 30;  // tries this long would be split instead
  r.sched.begin(r.par, r.threads, r.loop, r.keys_quiet, r.ts.fast);
  prepare_ahead(r);
  r.out.capture_begin();
  try_start(r.par, r.now, r.code, r.srch, r.sec, r.tab, r.wide, r.ts, r.sys, r.out, r.loop);
  start_ahead(r, true);
  return w;
}

// Whatever way the run's thread leaves, the owner of the try ahead waits for it as it goes: a
// run dropped while a try runs ahead ends cleanly instead of ending the process.
TEST(TriesAheadEnd, TheRunGoingJoinsTheTryAhead) {
  auto w = started_ahead();
  ASSERT_TRUE(w->ahead && w->ahead->running);
  w.reset();
  SUCCEED();
}

// A signal seen by the try ahead unwinds its thread only: the run's own thread ends the run.
TEST(TriesAheadEnd, SignalOnTheThreadAheadStopsOnlyIt) {
  plat::interrupted = SIGTERM;
  const auto w = started_ahead();
  ASSERT_TRUE(w->ahead && w->ahead->running);
  const bool claimed = claim_ahead(*w);
  plat::interrupted = 0;
  EXPECT_FALSE(claimed);
  EXPECT_TRUE(w->ahead->stopped);
  EXPECT_FALSE(w->ahead->usable);
  // No try runs ahead after that: the state it left is spoiled.
  start_ahead(*w, true);
  EXPECT_FALSE(w->ahead->running);
}

// The bundled first search with long tries, stopped by SIGTERM while tries run ahead: the run
// ends as it does with one thread, its reports closed with whole lines.
TEST(TriesAheadRun, SignalWhileTriesRunAhead) {
  namespace fs = std::filesystem;
  e2e::TempDir d;
  for (const auto& e : fs::directory_iterator(fs::path(KVT_EXAMPLES) / "first-search"))
    fs::copy_file(e.path(), d / e.path().filename().string());
  std::string par = d.read("KVT5151d.c");
  const size_t at = par.find("ndkdd=2000\n");
  ASSERT_NE(at, std::string::npos);
  par.replace(at, 10, "ndkdd=1000000");
  d.write("KVT5151d.c", par);
  // The signal comes in the second pass, once graft.c has the line of the first. timeout passes
  // it on to the run alone (--foreground): sent to the whole group as well, a second SIGTERM
  // would end the run at once while it closes, as it should.
  const std::string cmd = "cd '" + d.path.string() + "' && (timeout --foreground 120 '" KVT_BINARY
                          "' --threads 2 </dev/null >console.txt 2>stderr.txt & pid=$!; "
                          "for i in $(seq 1200); do [ -s graft.c ] && break; sleep 0.05; done; "
                          "kill -TERM $pid; wait $pid)";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 143) << d.read("stderr.txt");
  EXPECT_NE(d.read("stderr.txt").find("kvt5151: stopped by signal 15;"), std::string::npos);
  for (const char* f : {"console.txt", "KVT5151t.c"}) {
    const std::string text = d.read(f);
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << f;
  }
  EXPECT_NE(d.read("KVT5151t.c").find("begin work"), std::string::npos);
}

// What the helpers do, decided once from the run mode and --threads: tries ahead only where
// they write nothing and wait for no key, long tries split instead, and the draws of the run's
// tries on the lane after the tries ahead where there is one.
TEST(TriesAheadWhen, OnlyQuietRuns) {
  Params quiet;
  quiet.wcp = 1;
  quiet.dindp = 1;
  quiet.ndkdd = 2000;
  struct Row {
    const char* what;
    void (*change)(Params&);
    int threads;
    Loop loop;
    bool keys_quiet, ahead, split;
    bool draws_beside;  // a helper makes the run's draws while a try runs ahead
  };
  const Row rows[] = {
      {"quiet", [](Params&) {}, 2, Loop::fast, false, true, false, false},
      {"quiet, three threads", [](Params&) {}, 3, Loop::fast, false, true, false, true},
      {"quiet, four threads", [](Params&) {}, 4, Loop::fast, false, true, false, true},
      {"long tries", [](Params& p) { p.ndkdd = 20000; }, 2, Loop::fast, false, false, true, false},
      {"long tries, four threads", [](Params& p) { p.ndkdd = 20000; }, 4, Loop::fast, false, false, true, false},
      {"one thread", [](Params&) {}, 1, Loop::fast, true, false, false, false},
      {"reference loop", [](Params&) {}, 2, Loop::reference, true, false, false, false},
      {"error lines", [](Params& p) { p.wcp = 0; }, 2, Loop::fast, true, false, false, false},
      {"trace", [](Params& p) { p.sprt = 2; }, 2, Loop::fast, true, false, false, false},
      {"dump", [](Params& p) { p.mbmod = 2; }, 2, Loop::fast, true, false, false, false},
      {"decoder polls a terminal", [](Params& p) { p.dindp = 0; }, 2, Loop::fast, false, false, false, false},
      {"decoder polls no terminal", [](Params& p) { p.dindp = 0; }, 2, Loop::fast, true, true, false, false},
      {"long tries, decoder polls a terminal", [](Params& p) { p.dindp = 0; p.ndkdd = 20000; }, 2,
       Loop::fast, false, false, false, false},
  };
  for (const Row& row : rows) {
    Params p = quiet;
    row.change(p);
    p.mode = run_mode(p);
    sched::Scheduler s;
    fast::Tables t;  // goes first, as the run's tables go before its scheduler
    s.begin(p, row.threads, row.loop, row.keys_quiet, t);
    EXPECT_EQ(s.work().ahead, row.ahead) << row.what;
    EXPECT_EQ(s.work().split, row.split) << row.what;
    EXPECT_EQ(fast::may_split(p, t), row.split) << row.what;
    EXPECT_EQ(s.ahead_lane() != nullptr, row.ahead) << row.what;
    // Draws: on a helper whenever there is one, unless every helper is taken by tries ahead.
    EXPECT_EQ(t.helper != nullptr, row.threads >= 2 && row.loop == Loop::fast) << row.what;
    if (row.ahead) {
      s.lend_draws(t, true);
      EXPECT_EQ(t.helper != nullptr, row.draws_beside) << row.what;
    }
  }
}

// Every output of a run of a bundled example (its inputs changed by `--set` settings), with one
// thread and with two: clock values aside (the seconds of results.csv are process time, which two
// threads spend faster).
std::map<std::string, std::string> outputs(const char* example, const std::string& settings,
                                           int threads) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> got;
  e2e::TempDir d;
  if (settings.empty()) {
    for (const auto& e : fs::directory_iterator(fs::path(KVT_EXAMPLES) / example))
      fs::copy_file(e.path(), d / e.path().filename().string());
  } else {
    const std::string src = (fs::path(KVT_EXAMPLES) / example).string();
    const e2e::Result w = e2e::run(d, "-C '" + src + "' " + settings + " --write '" + (d / ".").string() + "' --force");
    EXPECT_EQ(w.status, 0) << w.errors;
  }
  const e2e::Result r = e2e::run(d, "--threads " + std::to_string(threads));
  EXPECT_EQ(r.status, 0) << r.errors;
  for (const char* name : {"console.txt", "KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c"})
    got[name] = e2e::mask_times(d.read(name));
  got["results.csv"] = e2e::mask_csv(d.read("results.csv"));
  return got;
}

// Every --threads from 2 to 4 (more threads than these machines' two cores included) against one.
void same_with_one_to_four_threads(const char* example, const std::string& settings) {
  const auto one = outputs(example, settings, 1);
  for (int threads = 2; threads <= 4; ++threads) {
    const auto more = outputs(example, settings, threads);
    for (const auto& [name, text] : one) {
      EXPECT_EQ(more.at(name), text) << name << " with " << threads << " threads";
      EXPECT_FALSE(text.empty()) << name;
    }
  }
}

// What the helper did in the same run made in this process with two threads: equal output
// proves nothing if the second thread was never given the work.
struct Helped {
  int64_t parts = 0;  // later parts of split tries handed to the helper
  int64_t ahead = 0;  // tries run ahead and taken
  long jobs = 0;      // jobs the helper ran to their end
};
Helped helped_in_process(const char* example, const std::vector<std::string>& sets) {
  namespace fs = std::filesystem;
  e2e::TempDir d;
  for (const auto& e : fs::directory_iterator(fs::path(KVT_EXAMPLES) / example))
    fs::copy_file(e.path(), d / e.path().filename().string());
  const int fd = plat::open_folder(d.path.c_str());
  std::FILE* const text = std::tmpfile();
  Helped h;
  {
    auto w = test::make();
    Run& r = *w;
    r.threads = 2;
    r.keys_quiet = true;
    r.out.dir = fd;
    r.out.console_to = r.out.messages = r.diag.messages = text;
    EXPECT_EQ(run_main(r, sets), 0);
    if (r.ts.fast.split) h.parts = r.ts.fast.split->started;
    if (r.ahead) h.ahead = r.ahead->taken;
    r.sched.lane(0).wait();
    h.jobs = r.sched.lane(0).done();
  }
  std::fclose(text);
  close(fd);
  return h;
}

TEST(TriesAheadRun, ExampleFirstSearchSameWithOneToFourThreads) {
  same_with_one_to_four_threads("first-search", "");
  const Helped h = helped_in_process("first-search", {});
  EXPECT_GT(h.ahead, 0);
  EXPECT_GT(h.jobs, 0);
}

// Tries long enough to be split between the two threads: a plain simulation at four rates
// without error lines, and a search.
TEST(TriesAheadRun, LongPlainTriesSameWithOneToFourThreads) {
  same_with_one_to_four_threads("plain-sweep", "--set wcp=1 --set ndkdd=70000");
  const Helped h = helped_in_process("plain-sweep", {"wcp=1", "ndkdd=70000"});
  EXPECT_GT(h.parts, 0);
  EXPECT_GE(h.jobs, h.parts);
}
TEST(TriesAheadRun, LongSearchTriesSameWithOneToFourThreads) {
  same_with_one_to_four_threads("first-search", "--set ndkdd=12000");
  const Helped h = helped_in_process("first-search", {"ndkdd=12000"});
  EXPECT_GT(h.parts, 0);
  EXPECT_GE(h.jobs, h.parts);
}

}  // namespace
