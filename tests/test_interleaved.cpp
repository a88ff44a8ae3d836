// Tries of several runs interleaved in one process give what each run gives alone: a run's
// state is its own value, and nothing of one try (the fast loop's tables included) leaks into
// the tries of another.
#include <gtest/gtest.h>

#include <vector>

#include "core_support.h"
#include "decoder/decoder.h"

namespace {

using std::size_t;

// One run's configuration; the worlds differ in code, itert, nan, seed, slide and loop.
struct Config {
  Loop loop;
  int itert, nan, blocks, step, slide;
  int32_t kst;
  bool other_code;
};

void prepare(Run& r, const Config& s) {
  core::configure(r, s.loop, s.itert, s.nan, s.blocks, s.step, s.slide);
  r.par.kst = s.kst;
  r.par.wcp = 0;    // error lines and progress prints
  core::set_dindp(r, 0);  // preliminary lines in the report too, and the decoder's keyboard count
  r.par.prtper = s.blocks / 3;
  if (s.other_code)
    core::set_code(r.code, {{0, 0, {0, 9}},  {0, 2, {3}},     {1, 1, {0, 4, 13}}, {1, 3, {6}},
                            {2, 2, {0, 2}},  {2, 0, {11}},    {3, 3, {0, 5}},     {3, 1, {8, 15}}});
}

// What the searches change between tries: an entry of the threshold table.
void change_table(Run& r, int t) {
  const int W = t % r.now.itert;
  r.tab.kdp[size_t(dec::kind5_entry(r.par, W, t % 4))] = 1 + t % 3;
}

template <class T>
uint64_t digest(const T& buf) {
  uint64_t h = 1469598103934665603ull;
  const auto* p = reinterpret_cast<const unsigned char*>(buf.data());
  for (size_t k = 0; k < sizeof buf; ++k) h = (h ^ p[k]) * 1099511628211ull;
  return h;
}

// Everything a try leaves that someone may look at.
struct Result {
  TryEnd end;
  Stats stats;
  rng::Gen noise, aux;
  int32_t kst1, md2cnt, prtcnt, kbpoll, newrow;
  uint64_t infrx, synd, difreg, md2mark;
  std::string con, rep;
};

std::unique_ptr<Result> record_try(Run& r) {
  auto res = std::make_unique<Result>();
  test::Capture cap(r.out);
  res->end = core::run_try(r);
  const Out::Capture& text = cap.finish();
  res->con = text.con;
  res->rep = text.rep;
  core::sync_window(r);
  const Window& win = *r.ts.win;
  res->stats = r.ts.stats;
  res->noise = r.ts.gens.noise, res->aux = r.ts.gens.aux, res->kst1 = r.ts.gens.kst1;
  res->md2cnt = r.ts.md2cnt, res->prtcnt = r.ts.prtcnt, res->kbpoll = r.ts.kbpoll;
  res->newrow = win.newrow;
  res->infrx = digest(win.infrx), res->synd = digest(win.synd), res->difreg = digest(win.difreg);
  res->md2mark = digest(win.md2mark);
  return res;
}

// First difference between two results, or "".
std::string differ(const Result& a, const Result& b) {
#define KVT_SAME(x) \
  if (!(a.x == b.x)) return #x;
  KVT_SAME(end)
  KVT_SAME(stats.mc4) KVT_SAME(stats.mcinv) KVT_SAME(stats.mcgood) KVT_SAME(stats.mcsw)
  KVT_SAME(stats.mcflow) KVT_SAME(stats.mcrc) KVT_SAME(stats.mcline) KVT_SAME(stats.errspec)
  KVT_SAME(stats.wdist) KVT_SAME(stats.errplace) KVT_SAME(stats.errdist) KVT_SAME(stats.errpos)
  KVT_SAME(stats.lasterr) KVT_SAME(stats.lastpre)
  KVT_SAME(noise.lo) KVT_SAME(noise.hi) KVT_SAME(aux.lo) KVT_SAME(aux.hi) KVT_SAME(kst1)
  KVT_SAME(md2cnt) KVT_SAME(prtcnt) KVT_SAME(kbpoll) KVT_SAME(newrow)
  KVT_SAME(infrx) KVT_SAME(synd) KVT_SAME(difreg) KVT_SAME(md2mark)
  KVT_SAME(con) KVT_SAME(rep)
#undef KVT_SAME
  return "";
}

TEST(Interleaved, TriesOfSeveralRunsGiveWhatEachRunGivesAlone) {
  const Config setups[] = {
      {Loop::fast, 5, 400, 700, 10, -1, 1, false},
      {Loop::fast, 3, 450, 500, 7, 150, 5, true},   // shifts the window
      {Loop::reference, 4, 350, 600, 12, 200, 3, false},
  };
  constexpr int kTries = 2;
  const size_t n = std::size(setups);

  // Each run alone, its tries one after the other in a fresh world.
  std::vector<std::vector<std::unique_ptr<Result>>> alone(n);
  for (size_t k = 0; k < n; ++k) {
    const auto w = test::make();
    prepare(*w, setups[k]);
    for (int t = 0; t < kTries; ++t) {
      if (t > 0) change_table(*w, t);
      alone[k].push_back(record_try(*w));
    }
  }

  // The same runs side by side: A1, B1, C1, A2, B2, C2.
  std::vector<std::unique_ptr<test::World>> worlds;
  for (size_t k = 0; k < n; ++k) {
    worlds.push_back(test::make());
    prepare(*worlds[k], setups[k]);
  }
  for (int t = 0; t < kTries; ++t)
    for (size_t k = 0; k < n; ++k) {
      if (t > 0) change_table(*worlds[k], t);
      const std::unique_ptr<Result> r = record_try(*worlds[k]);
      EXPECT_EQ(differ(*r, *alone[k][size_t(t)]), "") << "run " << k << ", try " << t;
    }

  // The runs are far enough apart for the comparison to mean something.
  for (size_t k = 1; k < n; ++k) {
    EXPECT_NE(alone[k][0]->stats.mc4, alone[0][0]->stats.mc4);
    EXPECT_NE(alone[k][0]->con, alone[0][0]->con);
  }
  for (size_t k = 0; k < n; ++k) {
    EXPECT_NE(alone[k][0]->stats.mcinv, alone[k][1]->stats.mcinv) << "run " << k;
    EXPECT_GT(alone[k][1]->stats.errpos, 1) << "run " << k;
  }
}

}  // namespace
