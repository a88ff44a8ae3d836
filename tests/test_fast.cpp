// The fast block loop against the written-out one: many configurations, several tries in a row,
// and everything a try leaves behind compared.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "code/random.h"
#include "core_support.h"
#include "decoder/decoder.h"
#include "decoder/fast.h"

namespace {

using std::size_t;

// Everything a try can leave that someone may look at.
struct After {
  chan::TryEnd end;
  stats::Iter mc4, mcinv, mcgood, mcsw, mcflow, mcrc;
  decltype(stats::mcline) mcline;
  decltype(stats::errspec) errspec;
  int32_t wdist;
  decltype(stats::errplace) errplace, errdist;
  int32_t errpos, lasterr, lastpre;
  std::string con, rep;
  uint64_t infrx, synd, difreg, md2mark;  // digests of the window buffers
  int32_t newrow;
  rng::Gen noise, aux;
  int32_t kst1, kbpoll, stopflag, md2cnt, prtcnt;
  int32_t slide;  // not compared: tells whether the try shifted the window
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

void keep(After& a) {
  core::sync_window();
  a.mc4 = stats::mc4, a.mcinv = stats::mcinv, a.mcgood = stats::mcgood;
  a.mcsw = stats::mcsw, a.mcflow = stats::mcflow, a.mcrc = stats::mcrc;
  a.mcline = stats::mcline, a.errspec = stats::errspec, a.wdist = stats::wdist;
  a.errplace = stats::errplace, a.errdist = stats::errdist;
  a.errpos = stats::errpos, a.lasterr = stats::lasterr, a.lastpre = stats::lastpre;
  a.infrx = digest(win::infrx), a.synd = digest(win::synd), a.difreg = digest(win::difreg);
  a.md2mark = digest(win::md2mark);
  a.newrow = win::newrow;
  a.noise = rng::noise, a.aux = rng::aux;
  a.kst1 = par::kst1, a.kbpoll = run::kbpoll, a.stopflag = run::stopflag;
  a.md2cnt = chan::md2cnt, a.prtcnt = chan::prtcnt;
  a.slide = win::slidelen;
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
  KVT_SAME(infrx) KVT_SAME(synd) KVT_SAME(difreg) KVT_SAME(md2mark)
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
};

int key_polls = 0;
int stop_at_poll = -1;
bool key_scripted() { return ++key_polls == stop_at_poll; }
int key_e() { return 'e'; }

void random_code(std::mt19937& g) {
  std::uniform_int_distribution<int> count(0, 4), delay(0, 40), heavy(0, 9);
  for (auto& row : code::poltap)
    for (auto& p : row) p = {};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j) {
      code::Poly& p = code::poltap[i][j];
      p.n = heavy(g) == 0 ? 16 : count(g);
      for (size_t t = 0; t < 16; ++t) p.d[t] = delay(g) < 6 ? 0 : delay(g);
      if (heavy(g) == 1 && p.n >= 2) p.d[1] = p.d[0];  // two taps of one delay
    }
}

void random_setup(std::mt19937& g, bool first) {
  std::uniform_int_distribution<int> pct(0, 99);
  if (first || pct(g) < 30) random_code(g);
  const int rates[] = {0, 120, 300, 350, 400, 450, 520, 650, 1000};
  if (first || pct(g) < 30) par::nan = rates[std::uniform_int_distribution<int>(0, 8)(g)];
  if (first || pct(g) < 30) {
    // Mostly few iterations; sometimes enough that the due iterations need a second word.
    par::itert = pct(g) < 12 ? std::uniform_int_distribution<int>(60, lim::kMaxItert)(g)
                             : std::uniform_int_distribution<int>(0, 12)(g);
    const int kind = pct(g) % 4;
    int d = std::uniform_int_distribution<int>(0, 30)(g);
    for (int w = 0; w < 100; ++w) {
      par::decp[w] = d;
      if (kind == 0) d += std::uniform_int_distribution<int>(0, 25)(g);        // rising, repeats
      else if (kind == 1) d = std::uniform_int_distribution<int>(0, 120)(g);  // any order
      else d += 5;
    }
    // A small slide length shifts the window often.
    win::slidelen = pct(g) < 60 ? std::uniform_int_distribution<int>(0, 150)(g) : lim::kMaxSlide;
    par::md2l = std::uniform_int_distribution<int>(-1, 6)(g);
  }
  // Keep every row that the try reads inside the window.
  int reach = 0;
  for (int w = 0; w < par::itert; ++w) reach = std::max(reach, par::decp[w]);
  for (const auto& row : code::poltap)
    for (const auto& p : row)
      for (int t = 0; t < p.n; ++t) reach = std::max(reach, p.d[size_t(t)]);
  win::slidelen = std::min(win::slidelen, lim::kLastRow - reach);
  // Kind-5 entries: mostly 0, some leaving checks out, some blocking, some negative.
  for (int w = 0; w < 14; ++w)
    for (int y = 0; y < 2; ++y) {
      const int v = pct(g);
      tab::kdp[size_t(1 + w + 100 * y + 5 * par::ndlt)] = v < 60 ? 0 : v < 80 ? v % 4 : v < 90 ? 4 + v % 3 : -(v % 3) - 1;
    }
  par::ndkdd = pct(g) < 5 ? 0 : std::uniform_int_distribution<int>(1, 900)(g);
  par::prtper = pct(g) < 70 ? par::ndkdd / 5 : pct(g) % 3;  // statistics read mid-try
  par::wcp = pct(g) < 40 ? 0 : 1;
  par::dindp = pct(g) < 30 ? 0 : pct(g) < 50 ? -1 : 1;
  par::errlim = pct(g) < 20 ? std::uniform_int_distribution<int>(-1, 60)(g) : 100000000;
  par::sprt = pct(g) < 8 ? 2 : 0;
  par::mbmod = pct(g) < 8 ? 2 : 0;
  if (par::sprt == 2 || par::mbmod == 2) par::ndkdd = std::min(par::ndkdd, 200);  // text per iteration
  stop_at_poll = pct(g) < 15 ? 1 + pct(g) % 2 : -1;
}

// Runs the configuration's tries with one loop; one result per try.
std::vector<After> run(const Config& c, bool reference) {
  core::configure(3, 300, 10);
  chan::use_reference = reference;
  fast::limit_kept_draws(c.kept);
  plat::sys.key_waiting = key_scripted;
  plat::sys.read_key = key_e;
  par::kst = int32_t(c.seed % 50) - 10;
  std::mt19937 g(c.seed);
  std::vector<After> out;
  for (int t = 0; t < c.tries; ++t) {
    random_setup(g, t == 0);
    if (c.blocks > 0) par::ndkdd = c.blocks;
    key_polls = 0;
    test::Capture cap;
    chan::try_start();
    After a{};
    a.end = chan::run_blocks();
    const out::Capture& text = cap.finish();
    a.con = text.con;
    a.rep = text.rep;
    keep(a);
    out.push_back(std::move(a));
  }
  return out;
}

TEST(FastLoop, SameAsWrittenOutOnManyConfigurations) {
  int shifted = 0, stopped = 0, errlimited = 0, resolved = 0;
  for (uint32_t seed = 1; seed <= 70; ++seed) {
    const Config c{seed, 3, seed % 3 == 0 ? 100 : 1 << 20};
    const std::vector<After> ref = run(c, true);
    const std::vector<After> fast = run(c, false);
    for (size_t t = 0; t < ref.size(); ++t) {
      ASSERT_EQ(differ(fast[t], ref[t]), "") << "seed " << seed << ", try " << t;
      shifted += ref[t].mc4[0] / 4 > ref[t].slide + 1;
      stopped += ref[t].end == chan::TryEnd::keystop;
      errlimited += ref[t].end == chan::TryEnd::errlimit;
      resolved += ref[t].mcinv[3] > 0;
    }
  }
  // The configurations reach what they are meant to.
  EXPECT_GT(shifted, 10);
  EXPECT_GT(stopped, 2);
  EXPECT_GT(errlimited, 5);
  EXPECT_GT(resolved, 50);
}

TEST(FastLoop, LongTryWithFewKeptDraws) {
  // Past the kept draws the loop draws as it goes; the generator states must still come out right.
  for (int kept : {0, 256, 1000}) {
    const Config c{777, 3, kept, 2600};
    const std::vector<After> ref = run(c, true);
    const std::vector<After> fast = run(c, false);
    for (size_t t = 0; t < ref.size(); ++t)
      ASSERT_EQ(differ(fast[t], ref[t]), "") << "kept " << kept << ", try " << t;
  }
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
