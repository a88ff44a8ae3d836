// The fast block loop against the written-out one: many configurations, several tries in a row,
// and everything a try leaves behind compared.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "code/random.h"
#include "core_support.h"
#include "decoder/decoder.h"
#include "decoder/fast.h"
#include "decoder/fast_internal.h"  // the kept erasures, looked at directly
#include "sched/lane.h"
#include "sched/scheduler.h"

namespace {

using std::size_t;

// Everything a try can leave that someone may look at.
struct After {
  TryEnd end;
  Stats::Iter mc4, mcinv, mcgood, mcsw, mcflow, mcrc;
  decltype(Stats::mcline) mcline;
  decltype(Stats::errspec) errspec;
  int32_t wdist;
  decltype(Stats::errplace) errplace, errdist;
  int32_t errpos, lasterr, lastpre;
  std::string con, rep;
  uint64_t infrx, synd, difreg, md2mark;  // digests of the window buffers
  int32_t newrow;
  rng::Gen noise, aux;
  int32_t kst1, kbpoll, stopflag, md2cnt, prtcnt;
  // Not compared: what the try reached.
  int32_t slide;          // the window shifted when more blocks ran than this
  bool ring_overrun;      // more errors after the last iteration than the error ring holds,
                          // without error lines
  int32_t late_errors;    // errors after the last iteration (0 without iterations)
  bool split = false;     // decoded on two threads: rows the decoder no longer reads may differ
  bool splittable = false;  // the run and the try allowed a split
  bool started = false;     // the later part was handed this try
};

template <class T>
uint64_t digest(const T& buf) {
  static_assert(sizeof buf % 8 == 0);
  uint64_t h = 1469598103934665603ull;
  for (size_t k = 0; k < sizeof buf; k += 8) {
    uint64_t w;
    std::memcpy(&w, reinterpret_cast<const char*>(buf.data()) + k, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  return h;
}

void keep(After& a, Run& r) {
  core::sync_window(r);
  const Stats& s = r.ts.stats;
  const Window& win = *r.ts.win;
  a.mc4 = s.mc4, a.mcinv = s.mcinv, a.mcgood = s.mcgood;
  a.mcsw = s.mcsw, a.mcflow = s.mcflow, a.mcrc = s.mcrc;
  a.mcline = s.mcline, a.errspec = s.errspec, a.wdist = s.wdist;
  a.errplace = s.errplace, a.errdist = s.errdist;
  a.errpos = s.errpos, a.lasterr = s.lasterr, a.lastpre = s.lastpre;
  a.infrx = digest(win.infrx), a.synd = digest(win.synd), a.difreg = digest(win.difreg);
  a.md2mark = digest(win.md2mark);
  a.newrow = win.newrow;
  a.noise = r.ts.gens.noise, a.aux = r.ts.gens.aux;
  a.kst1 = r.ts.gens.kst1, a.kbpoll = r.ts.kbpoll, a.stopflag = r.run.stopflag;
  a.md2cnt = r.ts.md2cnt, a.prtcnt = r.ts.prtcnt;
  a.slide = r.now.slidelen;
  a.late_errors = r.now.itert > 0 ? s.last_errors(r.now.itert) : 0;
  a.ring_overrun = r.par.wcp != 0 && a.late_errors > 1000;
}

// First difference between two results, or "".
std::string differ(const After& f, const After& r) {
#define KVT_SAME(x) \
  if (!(f.x == r.x)) return #x;
  KVT_SAME(end)
  KVT_SAME(mc4) KVT_SAME(mcinv) KVT_SAME(mcgood) KVT_SAME(mcsw) KVT_SAME(mcflow) KVT_SAME(mcrc)
  KVT_SAME(mcline) KVT_SAME(errspec) KVT_SAME(wdist)
  KVT_SAME(errplace) KVT_SAME(errdist) KVT_SAME(errpos) KVT_SAME(lasterr) KVT_SAME(lastpre)
  KVT_SAME(con) KVT_SAME(rep)
  if (!f.split) {
    KVT_SAME(infrx) KVT_SAME(synd) KVT_SAME(difreg)
  }
  KVT_SAME(md2mark)
  KVT_SAME(newrow)
  KVT_SAME(noise.lo) KVT_SAME(noise.hi) KVT_SAME(aux.lo) KVT_SAME(aux.hi)
  KVT_SAME(kst1) KVT_SAME(kbpoll) KVT_SAME(stopflag) KVT_SAME(md2cnt) KVT_SAME(prtcnt)
#undef KVT_SAME
  return "";
}

// One configuration: the start, and what changes before each later try (as the searches, the
// adaptation and the driver change the table, the code, itert and the slide length).
struct Config {
  uint32_t seed;
  int tries;
  int kept;        // draws kept by the fast loop
  int blocks = 0;  // blocks per try when positive, else drawn
  bool to_the_end = false;  // no error limit, key stop or text per block: every block runs
  int nan = -1;             // channel rate when not negative, else drawn
  int threads = 1;          // of the fast loop
  bool split = false;       // tries split between two threads where they may be
  int warm = 0;             // blocks the later part of a split starts early (0: the loop's own)
  int split_at = 0;         // the split block (0: half the blocks; -1: as the threads' pace gives)
  int errlim = -2;          // when not -2: the error limit of every try
  bool dense = true;        // dense sends where the machine has them (else the send lists)
};

// The scripted keyboard: the platform takes plain functions, so its script lives here.
int key_polls = 0;
int stop_at_poll = -1;
bool key_scripted() { return ++key_polls == stop_at_poll; }
int key_e() { return 'e'; }

void random_code(std::mt19937& g, Code& code) {
  std::uniform_int_distribution<int> count(0, 4), delay(0, 40), heavy(0, 9);
  for (auto& row : code.poltap)
    for (auto& p : row) p = {};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j) {
      Poly& p = code.poltap[i][j];
      p.n = heavy(g) == 0 ? 16 : count(g);
      for (size_t t = 0; t < 16; ++t) p.d[t] = delay(g) < 6 ? 0 : delay(g);
      if (heavy(g) == 1 && p.n >= 2) p.d[1] = p.d[0];  // two taps of one delay
    }
}

void random_setup(std::mt19937& g, bool first, Run& r) {
  Params& par = r.par;
  Current& now = r.now;
  std::uniform_int_distribution<int> pct(0, 99);
  if (first || pct(g) < 30) random_code(g, r.code);
  const int rates[] = {0, 120, 300, 350, 400, 450, 520, 650, 1000};
  if (first || pct(g) < 30) now.nan = rates[std::uniform_int_distribution<int>(0, 8)(g)];
  if (first || pct(g) < 30) {
    // Mostly few iterations; sometimes enough that the due iterations need a second word.
    now.itert = pct(g) < 12 ? std::uniform_int_distribution<int>(60, lim::kMaxItert)(g)
                            : std::uniform_int_distribution<int>(0, 12)(g);
    const int kind = pct(g) % 4;
    int d = std::uniform_int_distribution<int>(0, 30)(g);
    for (size_t w = 0; w < 100; ++w) {
      now.decp[w] = d;
      if (kind == 0) d += std::uniform_int_distribution<int>(0, 25)(g);        // rising, repeats
      else if (kind == 1) d = std::uniform_int_distribution<int>(0, 120)(g);  // any order
      else d += 5;
    }
    // A small slide length shifts the window often.
    now.slidelen = pct(g) < 60 ? std::uniform_int_distribution<int>(0, 150)(g) : lim::kMaxSlide;
    par.md2l = std::uniform_int_distribution<int>(-1, 6)(g);
  }
  // Keep every row that the try reads inside the window.
  int reach = 0;
  for (int w = 0; w < now.itert; ++w) reach = std::max(reach, now.decp[size_t(w)]);
  for (const auto& row : r.code.poltap)
    for (const auto& p : row)
      for (int t = 0; t < p.n; ++t) reach = std::max(reach, p.d[size_t(t)]);
  now.slidelen = std::min(now.slidelen, lim::kLastRow - reach);
  // Kind-5 entries: mostly 0, some leaving checks out, some blocking, some negative.
  for (int w = 0; w < 14; ++w)
    for (int y = 0; y < 2; ++y) {
      const int v = pct(g);
      r.tab.kdp[size_t(1 + w + 100 * y + 5 * par.ndlt)] = v < 60 ? 0 : v < 80 ? v % 4 : v < 90 ? 4 + v % 3 : -(v % 3) - 1;
    }
  par.ndkdd = pct(g) < 5 ? 0 : std::uniform_int_distribution<int>(1, 900)(g);
  par.prtper = pct(g) < 70 ? par.ndkdd / 5 : pct(g) % 3;  // statistics read mid-try
  par.wcp = pct(g) < 40 ? 0 : 1;
  par.dindp = pct(g) < 30 ? 0 : pct(g) < 50 ? -1 : 1;
  par.errlim = pct(g) < 20 ? std::uniform_int_distribution<int>(-1, 60)(g) : 100000000;
  par.sprt = pct(g) < 8 ? 2 : 0;
  par.mbmod = pct(g) < 8 ? 2 : 0;
  if (par.sprt == 2 || par.mbmod == 2) par.ndkdd = std::min(par.ndkdd, 200);  // text per iteration
  par.mode = run_mode(par);
  stop_at_poll = pct(g) < 15 ? 1 + pct(g) % 2 : -1;
}

// Runs the configuration's tries in a fresh world with one loop; one result per try.
std::vector<After> run(const Config& c, Loop loop) {
  const auto w = test::make();
  core::configure(*w, loop, 3, 300, 10);
  fast::limit_kept_draws(w->ts.fast, c.kept);
  // The helper the scheduler would lend: it makes the draws, and with c.split decodes later parts.
  w->ts.fast.helper = c.split || c.threads >= 2 ? &w->sched.lane(0) : nullptr;
  w->ts.fast.keys_quiet = c.split;
  w->ts.fast.split_min = 1;
  w->ts.fast.split_warm = c.warm;
  w->ts.fast.dense = c.dense;
  w->sys.key_waiting = key_scripted;
  w->sys.read_key = key_e;
  w->par.kst = int32_t(c.seed % 50) - 10;
  std::mt19937 g(c.seed);
  std::vector<After> out;
  for (int t = 0; t < c.tries; ++t) {
    random_setup(g, t == 0, *w);
    if (c.blocks > 0) w->par.ndkdd = c.blocks;
    if (c.nan >= 0) w->now.nan = c.nan;
    if (c.to_the_end) {
      w->par.errlim = 100000000;
      w->par.wcp = 1;
      w->par.sprt = w->par.mbmod = 0;
      core::settle(*w);
      w->par.prtper = w->par.ndkdd;
      stop_at_poll = -1;
    }
    if (c.split) stop_at_poll = -1;  // no key can reach a run whose tries are split
    // As the scheduler lets them: only tries that print nothing and see no key.
    w->ts.fast.splits = c.split && sched::quiet_tries(w->par, w->ts.fast.keys_quiet);
    if (c.errlim != -2) w->par.errlim = c.errlim;
    w->ts.fast.split_fixed = c.split_at > 0 ? c.split_at : c.split_at < 0 ? 0 : w->par.ndkdd / 2;
    // The run's thread goes on past the split for a while before it waits for the later part.
    w->ts.fast.split_race = int(c.seed % 4) * 700;
    key_polls = 0;
    const int64_t taken = w->ts.fast.split ? w->ts.fast.split->taken : 0;
    const int64_t posted = w->ts.fast.split ? w->ts.fast.split->started : 0;
    const bool splittable = w->now.itert > 0 && fast::may_split(w->par, w->ts.fast);
    test::Capture cap(w->out);
    After a{};
    a.end = core::run_try(*w);
    const Out::Capture& text = cap.finish();
    a.con = text.con;
    a.rep = text.rep;
    keep(a, *w);
    a.split = w->ts.fast.split && w->ts.fast.split->taken != taken;
    a.splittable = splittable;
    a.started = w->ts.fast.split && w->ts.fast.split->started != posted;
    out.push_back(std::move(a));
  }
  return out;
}

TEST(FastLoop, SameAsWrittenOutOnManyConfigurations) {
  int shifted = 0, stopped = 0, errlimited = 0, resolved = 0, overrun = 0;
  for (uint32_t seed = 1; seed <= 70; ++seed) {
    Config c{seed, 3, seed % 3 == 0 ? 100 : 1 << 20};
    const std::vector<After> ref = run(c, Loop::reference);
    const std::vector<After> fast = run(c, Loop::fast);
    c.dense = false;
    const std::vector<After> lists = run(c, Loop::fast);
    for (size_t t = 0; t < ref.size(); ++t) {
      ASSERT_EQ(differ(fast[t], ref[t]), "") << "seed " << seed << ", try " << t;
      ASSERT_EQ(differ(lists[t], ref[t]), "") << "send lists, seed " << seed << ", try " << t;
      shifted += ref[t].mc4[0] / 4 > ref[t].slide + 1;
      stopped += ref[t].end == TryEnd::keystop;
      errlimited += ref[t].end == TryEnd::errlimit;
      resolved += ref[t].mcinv[3] > 0;
      overrun += ref[t].ring_overrun;
    }
  }
  // The configurations reach what they are meant to.
  EXPECT_GT(shifted, 10);
  EXPECT_GT(stopped, 2);
  EXPECT_GT(errlimited, 5);
  EXPECT_GT(resolved, 50);
  EXPECT_GT(overrun, 3);
}

TEST(FastLoop, LongTryWithFewKeptDraws) {
  // Past the kept draws the loop draws as it goes; the generator states must still come out right.
  for (int kept : {0, 256, 1000}) {
    const Config c{777, 3, kept, 2600};
    const std::vector<After> ref = run(c, Loop::reference);
    const std::vector<After> fast = run(c, Loop::fast);
    for (size_t t = 0; t < ref.size(); ++t)
      ASSERT_EQ(differ(fast[t], ref[t]), "") << "kept " << kept << ", try " << t;
  }
}

TEST(FastLoop, ManyErrorsWithoutErrorLines) {
  // Without error lines the last iteration's errors reach the error ring only at the end of the
  // try, from the newest rows with errors; here more rows have errors than the loop keeps (1024).
  const Config c{91, 3, 1 << 20, 3000, true, 650};
  const std::vector<After> ref = run(c, Loop::reference);
  const std::vector<After> fast = run(c, Loop::fast);
  int many = 0;
  for (size_t t = 0; t < ref.size(); ++t) {
    ASSERT_EQ(differ(fast[t], ref[t]), "") << "try " << t;
    many += ref[t].late_errors > 4 * 1024;
  }
  EXPECT_GT(many, 0);
}

// A try longer than the 2^20 blocks whose draws are kept: the blocks after them are drawn as
// they come, and no table of the loop is read past its end (the sanitizer builds check that).
TEST(FastLoop, TryLongerThanTheKeptDraws) {
  const Config c{4242, 1, 1 << 20, (1 << 20) + 3000, true};
  const std::vector<After> ref = run(c, Loop::reference);
  const std::vector<After> fast = run(c, Loop::fast);
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_GT(ref[0].mc4[0] / 4, 1 << 20);
  EXPECT_EQ(differ(fast[0], ref[0]), "");
}

// Tries long enough that a producer thread makes the erasures while the loop runs: ended by the
// error limit or a key while the producer is still going, and running past the kept blocks.
TEST(FastLoop, ProducerThreadGivesTheSameTries) {
  int stopped = 0;
  for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
    const Config c{seed, 3, seed % 2 == 0 ? 3000 : 1 << 20, 9000, false, -1, 2};
    const std::vector<After> ref = run(c, Loop::reference);
    const std::vector<After> fast = run(c, Loop::fast);
    for (size_t t = 0; t < ref.size(); ++t) {
      ASSERT_EQ(differ(fast[t], ref[t]), "") << "seed " << seed << ", try " << t;
      stopped += ref[t].end != TryEnd::done;
    }
  }
  EXPECT_GT(stopped, 2);
}

// The channel as written out: each block's erasure byte and noisegen before it.
struct Channel {
  std::vector<uint8_t> bytes;
  std::vector<rng::Gen> before;
};

Channel channel(int32_t kst, int32_t nan, int32_t blocks) {
  Channel ch;
  rng::Gen g{uint32_t(kst), rng::kHighSeed};
  for (int32_t b = 0; b <= blocks; ++b) {
    ch.before.push_back(g);
    uint32_t e = 0;
    for (int i = 0; i < 4; ++i) {
      e |= uint32_t(rng::udraw(g, 3) < nan) << i;
      rng::udraw(g, 2);
    }
    for (int j = 0; j < 4; ++j) {
      e |= uint32_t(rng::udraw(g, 2) < nan) << (4 + j);
      rng::udraw(g, 2);
    }
    ch.bytes.push_back(uint8_t(e));
  }
  return ch;
}

// The kept erasure bytes and noisegen's state after any block against the channel, in two tries:
// one that stops halfway (with the producer, if any, still going), then a whole one.
TEST(KeptErasures, SameAsTheChannel) {
  struct Case {
    int32_t kst, nan, blocks, kept, threads;
    bool helped;  // the helper made draws
  };
  const Case cases[] = {
      {1, 500, 3000, 1 << 22, 1, false},
      {-7, 0, 700, 1 << 22, 1, false},      // nothing erased
      {-7, 1000, 700, 1 << 22, 1, false},   // everything erased
      {3, 450, 1500, 100, 1, false},        // past the kept blocks, in chunks
      {3, 450, 300, 0, 1, false},           // none kept
      {5, 300, 12000, 1 << 22, 2, true},    // made on a helper
      {5, 300, 12000, 5000, 2, true},       // made on a helper, then chunks
      {5, 300, 1500, 1 << 22, 2, false},    // too few blocks for a helper
  };
  for (const Case& k : cases)
    for (bool portable : {false, true}) {
      const Channel ch = channel(k.kst, k.nan, k.blocks);
      sched::Lane lane;  // outlives the tables, as the scheduler's lanes do
      fast::Tables t;
      t.helper = k.threads >= 2 ? &lane : nullptr;
      t.kept.portable = portable;
      fast::limit_kept_draws(t, k.kept);
      for (int32_t run : {k.blocks / 2, k.blocks}) {
        fast::Feed feed(t, k.kst, k.nan, k.blocks);
        for (int32_t b = 0; b < run; ++b) {
          if (b % 61 == 0 || b % 64 == 0 || b % 64 == 63 || b == k.kept) {
            ASSERT_EQ(feed.noise_after(b), fast::as_word(ch.before[size_t(b)])) << k.kst << " " << k.nan << " block " << b;
          }
          ASSERT_EQ(feed.at(b), ch.bytes[size_t(b)]) << k.kst << " " << k.nan << " block " << b << (portable ? " portable" : "");
        }
        EXPECT_EQ(feed.noise_after(run), fast::as_word(ch.before[size_t(run)])) << k.kst << " " << k.nan;
      }
      lane.wait();
      EXPECT_EQ(lane.done() > 0, k.helped) << k.kst << " " << k.nan << " " << k.blocks;
    }
  // Seed 1 draws 620, 386, 868, 498 | 224, 583, 411, 703 and then 480, 563, 43, 179 |
  // 851, 529, 61, 485: at nan 500, bytes 0x5A and 0xCD.
  const Channel one = channel(1, 500, 2);
  EXPECT_EQ(one.bytes[0], 0x5A);
  EXPECT_EQ(one.bytes[1], 0xCD);
}

TEST(FastLoop, GeneratorJump) {
  rng::Gen g{12345, 7799};
  rng::Gen s = g;
  for (uint64_t n = 0; n < 300; ++n) {
    const rng::Gen j = rng::after_steps(g, n);
    ASSERT_EQ(j.lo, s.lo) << n;
    ASSERT_EQ(j.hi, s.hi) << n;
    rng::step(s);
  }
  rng::Gen far = g;
  for (int k = 0; k < 123457; ++k) rng::step(far);
  EXPECT_EQ(rng::after_steps(g, 123457).lo, far.lo);
  EXPECT_EQ(rng::after_steps(g, 123457).hi, far.hi);
}

}  // namespace

// Tries split between two threads: the later part decoded from an empty window started early,
// taken when the states agree at the split, with its registers put right from its log. Many
// configurations with window shifts (the registers of new rows come from the rows they
// overwrite), error limits crossed after the split, and tries long enough to split.
struct SplitTally {
  int tries = 0, taken = 0, shifted = 0, errlimited = 0;
  int splittable = 0, started = 0;
};

void split_against_reference(const Config& c, SplitTally& n) {
  const std::vector<After> ref = run(c, Loop::reference);
  const std::vector<After> fast = run(c, Loop::fast);
  for (size_t t = 0; t < ref.size(); ++t) {
    EXPECT_EQ(differ(fast[t], ref[t]), "") << "seed " << c.seed << ", try " << t;
    ++n.tries;
    n.splittable += fast[t].splittable;
    n.started += fast[t].started;
    n.taken += fast[t].split;
    n.shifted += fast[t].split && ref[t].mc4[0] / 4 > ref[t].slide + 1;
    n.errlimited += fast[t].split && ref[t].end == TryEnd::errlimit;
  }
}

Config split_config(uint32_t seed, int tries) {
  Config c{seed, tries, 1 << 20, 12000, false, seed % 2 ? 300 : 400};
  c.split = true;
  return c;
}

TEST(SplitTry, SameAsWrittenOut) {
  SplitTally n;
  for (uint32_t seed = 100; seed < 112; ++seed) {
    Config c = split_config(seed, 2);
    c.dense = seed % 3 != 0;
    split_against_reference(c, n);
  }
  EXPECT_GT(n.taken, 4) << "of " << n.tries;
  EXPECT_GT(n.shifted, 2);
}

TEST(SplitTry, ErrorLimitCrossedInTheLaterPart) {
  // The limit at a share of the errors the whole try makes: crossed past the split in some.
  SplitTally n;
  for (uint32_t seed = 200; seed < 210; ++seed) {
    Config c = split_config(seed, 1);
    c.to_the_end = true;
    const std::vector<After> whole = run(c, Loop::reference);
    for (int share : {60, 85}) {
      c.errlim = int(int64_t{whole[0].late_errors} * share / 100);
      split_against_reference(c, n);
    }
  }
  EXPECT_GT(n.errlimited, 0) << "of " << n.taken << " taken";
}

// The split block picked from the threads' pace, as in a run: the later part may start again,
// give up, be seen too late or lose the race; whatever happens, the numbers are the same.
TEST(SplitTry, SplitAtTheThreadsPaceSameAsWrittenOut) {
  SplitTally n;
  for (uint32_t seed = 400; seed < 408; ++seed) {
    Config c = split_config(seed, 2);
    c.split_at = -1;
    split_against_reference(c, n);
  }
  // Whether a later part is taken hangs on the threads' pace; that every try that may be split
  // hands its later part to the second thread does not, and without it the comparison above
  // would only be one thread against the reference.
  EXPECT_EQ(n.tries, 16);
  EXPECT_GT(n.splittable, 0);
  EXPECT_EQ(n.started, n.splittable) << "of " << n.tries << " tries";
  EXPECT_LE(n.taken, n.started);
}

TEST(SplitTry, DifferentStatesAtTheSplitLeaveTheTryToOneThread) {
  // Started one block before the split from an empty window, the later part rarely agrees.
  SplitTally n;
  for (uint32_t seed = 300; seed < 304; ++seed) {
    Config c = split_config(seed, 2);
    c.warm = 1;
    split_against_reference(c, n);
  }
  EXPECT_LT(n.taken, n.tries);
}
