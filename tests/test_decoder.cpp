// The decoding step, its statistics and the error places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core_support.h"
#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "decoder/stats.h"

namespace {

size_t u(int32_t v) { return static_cast<size_t>(v); }
size_t u(int64_t v) { return static_cast<size_t>(v); }

class DecoderLoops : public core::BothLoops {};
INSTANTIATE_TEST_SUITE_P(Core, DecoderLoops, ::testing::Values(false, true), core::loop_name);

// A world whose window has the newest row at 100, nothing erased, and an empty code.
std::unique_ptr<test::World> blank(int itert) {
  auto w = test::make();
  core::configure(*w, Loop::reference, itert, 0, 0);
  core::set_code(w->code, {});
  w->ts.win->newrow = 100;
  return w;
}

// The iterations of one block on the window as it stands.
bool decode(Run& r) { return decode_block(r.par, r.now, r.code, r.tab, r.ts, r.sys, r.out); }

// The error log step of the world's decoder.
void outcome(Run& r, int W, int i, int e) {
  log_outcome(r.par, r.now.itert, r.code.codelen, r.ts.stats, W, i, e, r.out);
}

TEST(Decoder, LoneErasureResolvedThroughDelayZeroTap) {
  const auto w = blank(1);
  Window& win = *w->ts.win;
  const Stats& stats = w->ts.stats;
  w->now.decp[0] = 0;
  core::set_code(w->code, {{0, 0, {0, 3}}});
  win.infrx[100][0] = 1;
  win.synd[100][0] = 1;
  win.synd[97][0] = 5;  // newer than the newest block: not received, never read or changed
  ASSERT_TRUE(decode(*w));
  EXPECT_EQ(win.infrx[100][0], 0);
  EXPECT_EQ(win.synd[100][0], 0);
  EXPECT_EQ(win.synd[97][0], 5);
  EXPECT_EQ(win.difreg[100][0], 1);
  EXPECT_EQ(stats.mcinv[3], 1);
  EXPECT_EQ(stats.mcgood[3], 1);
  EXPECT_EQ(stats.mcgood[0], 1);
  EXPECT_EQ(stats.mc4[3], 0);
  EXPECT_EQ(stats.mcflow[3], 1);  // a channel erasure counts in mcflow before and after
  EXPECT_EQ(stats.mcrc[3], 1);
}

TEST(Decoder, FirstResolutionLetsTheSecondBranchResolveInTheSameIteration) {
  const int32_t x = 110;
  {
    const auto w = blank(1);
    Window& win = *w->ts.win;
    w->now.decp[0] = 10;
    // Branch 0: own check (j = 0, delay 2) with nothing else; shares check j = 1 at delay 4
    // with branch 1, whose only check that one is.
    core::set_code(w->code, {{0, 0, {2}}, {0, 1, {4}}, {1, 1, {4}}});
    win.infrx[u(x)][0] = 1;
    win.infrx[u(x)][1] = 1;
    win.synd[u(x - 2)][0] = 1;
    win.synd[u(x - 4)][1] = 2;
    ASSERT_TRUE(decode(*w));
    EXPECT_EQ(win.infrx[u(x)], (Window::Row{0, 0, 0, 0}));
    EXPECT_EQ(win.synd[u(x - 4)][1], 0);
    EXPECT_EQ(w->ts.stats.mcinv[3], 2);
    EXPECT_EQ(w->ts.stats.mcrc[3], 2);
  }
  // Branch 1 first would not have resolved: the order of the branches matters.
  const auto w = blank(1);
  Window& win = *w->ts.win;
  w->now.decp[0] = 10;
  core::set_code(w->code, {{1, 0, {2}}, {1, 1, {4}}, {0, 1, {4}}});
  win.infrx[u(x)][0] = 1;
  win.infrx[u(x)][1] = 1;
  win.synd[u(x - 2)][0] = 1;
  win.synd[u(x - 4)][1] = 2;
  decode(*w);
  EXPECT_EQ(win.infrx[u(x)], (Window::Row{1, 0, 0, 0}));
  EXPECT_EQ(w->ts.stats.mc4[3], 1);
}

TEST(Decoder, KindFiveEntryLimitsTheChecksOfAGroup) {
  struct Case {
    int32_t entry;
    bool resolves;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {9, false}, {-5, true}};
  for (const Case& c : cases) {
    const auto w = blank(1);
    Window& win = *w->ts.win;
    w->now.decp[0] = 5;
    // Branch 2 (group 1) is alone in check 2 only: left out when the entry leaves out 2 checks.
    core::set_code(w->code, {{2, 0, {1}}, {2, 1, {1}}, {2, 2, {1}}});
    win.infrx[105][2] = 1;
    win.synd[104] = {3, 3, 1, 0};
    w->tab.kdp[u(dec::kind5_entry(w->par, 0, 2))] = c.entry;
    decode(*w);
    EXPECT_EQ(win.infrx[105][2], c.resolves ? 0 : 1) << "entry " << c.entry;
    // A resolution leaves every equation, the left-out ones included.
    if (c.resolves) {
      EXPECT_EQ(win.synd[104], (Window::Row{2, 2, 0, 0})) << "entry " << c.entry;
    }
  }
  // Entry numbering: 1 + W + 100 Y + 5 ndlt; group 0 entries are apart from group 1.
  const auto w = blank(3);
  w->par.ndlt = 7;
  EXPECT_EQ(dec::kind5_entry(w->par, 2, 0), 1 + 2 + 35);
  EXPECT_EQ(dec::kind5_entry(w->par, 2, 3), 1 + 2 + 100 + 35);
}

TEST_P(DecoderLoops, BlockedGroupResolvesNothing) {
  // With the entry at nr for group 0 at every iteration, branches 0 and 1 keep every erasure
  // while group 1 resolves. All iterations decide the same row, so they see the same symbols.
  core::configure(*w, loop(), 3, 300, 400);
  for (int W = 0; W < 3; ++W) {
    w->now.decp[u(W)] = 20;
    w->tab.kdp[u(dec::kind5_entry(w->par, W, 0))] = 4;
  }
  core::run_try(*w);
  const Stats& stats = w->ts.stats;
  for (int W = 1; W < 3; ++W)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(stats.mcline[u(W + 3)][u(i)], stats.mcline[3][u(i)]);
  EXPECT_GT(stats.mcline[3][0], 0);
  EXPECT_LT(stats.mcline[5][2], stats.mc4[1]);
  EXPECT_GT(stats.mcinv[3], 0);
}

TEST(Decoder, OpenSymbolIsNotExaminedAndCountsItsRegister) {
  const auto w = blank(1);
  Window& win = *w->ts.win;
  const Stats& stats = w->ts.stats;
  w->now.decp[0] = 0;
  core::set_code(w->code, {{0, 0, {0}}});
  win.difreg[100][0] = 1;
  win.synd[100][0] = 1;
  decode(*w);
  EXPECT_EQ(win.synd[100][0], 1);
  EXPECT_EQ(win.difreg[100][0], 1);
  EXPECT_EQ(stats.mcinv[3], 0);
  EXPECT_EQ(stats.mcflow[3], 1);
  EXPECT_EQ(stats.mcrc[3], 1);
  EXPECT_EQ(stats.mcsw[3], 1);
}

TEST(Decoder, LaterIterationResolvesWhatAnEarlierOneCouldNot) {
  const auto w = blank(2);
  Window& win = *w->ts.win;
  const Stats& stats = w->ts.stats;
  w->now.decp[0] = 5;
  w->now.decp[1] = 5;
  // Branch 0 at row 105: its check (delay 1, j = 0) holds 2 erasures; branch 1's only check
  // (delay 0, j = 0 at row 105) holds branch 1 alone and branch 1 also sits in row 104's check.
  core::set_code(w->code, {{0, 0, {1}}, {1, 0, {0, 1}}});
  win.infrx[105][0] = 1;
  win.infrx[105][1] = 1;
  win.synd[104][0] = 2;
  win.synd[105][0] = 1;
  win.difreg[105][0] = 1;  // left over: a resolution toggles it back to 0
  decode(*w);
  // W = 0: branch 0 sees 2 and stays; branch 1 sees 1 and resolves, leaving 1 in row 104.
  // W = 1 decides the same row again: branch 0 now resolves.
  EXPECT_EQ(stats.mcinv[3], 1);
  EXPECT_EQ(stats.mcinv[4], 1);
  EXPECT_EQ(stats.mc4[3], 1);
  EXPECT_EQ(stats.mc4[4], 0);
  EXPECT_EQ(win.difreg[105][0], 0);
  EXPECT_EQ(win.synd[104][0], 0);
}

TEST(Decoder, NoIterationWithItertZero) {
  const auto w = blank(0);
  Window& win = *w->ts.win;
  win.infrx[100][0] = 1;
  win.synd[100][0] = 1;
  EXPECT_TRUE(decode(*w));
  EXPECT_EQ(win.infrx[100][0], 1);
  EXPECT_EQ(w->ts.stats.mcsw, Stats::Iter{});
  EXPECT_EQ(w->ts.stats.wdist, 0);
}

TEST(Decoder, TraceLineAndDump) {
  const auto w = blank(1);
  Window& win = *w->ts.win;
  w->par.sprt = 2;
  w->par.mbmod = 2;
  core::settle(*w);
  w->par.md2l = 2;
  w->now.decp[0] = 0;
  win.newrow = 1;  // the dump's rows -1..2 are cut to 0..2
  w->ts.stats.mc4[0] = 8;
  win.md2mark[0] = 7;
  win.md2mark[1] = 1;
  win.md2mark[2] = 2;
  win.difreg[2][3] = 1;
  win.synd[0][1] = 4;
  test::Capture cap(w->out);
  decode(*w);
  const Out::Capture& c = cap.finish();
  const std::string rows =
      "\n   7 1 2"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 1"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 0"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 0"
      "\n   0 0 0\n   4 0 0\n   0 0 0\n   0 0 0";
  EXPECT_EQ(c.con, "\n iter=1   mc40=8\n ========>  mc4[0]= 8" + rows);
  EXPECT_EQ(c.rep, "\n iter=1  mc40=8\n  =========>  mc4[0]= 8" + rows);
}

// The keyboard of the poll tests: the platform takes plain functions, so the script lives here.
int key_seq_pos = 0;
bool key_always() { return true; }
int key_x_then_e() { return "xe"[key_seq_pos++ % 2]; }

TEST_P(DecoderLoops, KeyboardPollEvery1001IterationSteps) {
  core::configure(*w, loop(), 4, 300, 1000);
  core::set_dindp(*w, 0);
  w->sys.key_waiting = key_always;
  w->sys.read_key = key_x_then_e;
  key_seq_pos = 0;
  test::Capture cap(w->out);
  // The try start sets kbpoll to 0 and polls nothing. Step 1001 is iteration W = 0 of block
  // 250 (250 * 4 + 1): blocks 0..249 finish.
  EXPECT_EQ(core::run_try(*w), TryEnd::keystop);
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(w->ts.stats.mc4[0], 251 * 4);
  // The driver's flags of a key stop in the decoder.
  EXPECT_EQ(w->run.stopflag, -4);
  EXPECT_EQ(w->run.seqflag, 99);
  EXPECT_EQ(w->srch.finreq, 9);
  EXPECT_EQ(w->run.endmark, 889911);
  EXPECT_EQ(c.rep, c.rep.substr(0, c.rep.size() - 13) + "\n I go to end");
  EXPECT_NE(c.con.find("\n wait for sign\n I go to end"), std::string::npos);
  EXPECT_EQ(w->ts.kbpoll, 0);
}

TEST_P(DecoderLoops, NoPollWithSearchOnOrFewSteps) {
  for (int dindp : {1, 0}) {
    const auto r = test::make();
    core::configure(*r, loop(), 2, 300, dindp == 1 ? 1000 : 500);
    core::set_dindp(*r, dindp);
    r->sys.key_waiting = key_always;
    r->sys.read_key = key_x_then_e;
    EXPECT_EQ(core::run_try(*r), TryEnd::done) << dindp;
    EXPECT_EQ(r->ts.kbpoll, dindp == 1 ? 0 : 1000);
  }
}

TEST(Decoder, KeyStopLeavesTheFlagsToTheDriver) {
  // The decoder's own part of a key stop: the lines and the answer; the stop flags are the
  // driver's, set when the block loop reports the stop.
  const auto w = blank(1);
  core::set_dindp(*w, 0);
  w->ts.kbpoll = 1000;
  w->sys.key_waiting = key_always;
  w->sys.read_key = key_x_then_e;
  key_seq_pos = 0;
  test::Capture cap(w->out);
  EXPECT_FALSE(decode(*w));
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(c.con, "\n wait for sign\n I go to end");
  EXPECT_EQ(c.rep, "\n I go to end");
  EXPECT_EQ(w->ts.kbpoll, 0);
  EXPECT_EQ(w->run.stopflag, 0);
  EXPECT_EQ(w->run.seqflag, 0);
  EXPECT_EQ(w->srch.finreq, 0);
  EXPECT_EQ(w->run.endmark, -457);
}

// ---- statistics ----

TEST_P(DecoderLoops, RateZeroCountsNothingAndWdistFallsByEight) {
  core::configure(*w, loop(), 5, 0, 300);
  core::run_try(*w);
  const Stats& stats = w->ts.stats;
  for (size_t k = 1; k < 128; ++k) {
    EXPECT_EQ(stats.mc4[k], 0);
    EXPECT_EQ(stats.mcinv[k], 0);
    EXPECT_EQ(stats.mcsw[k], 0);
    EXPECT_EQ(stats.mcflow[k], 0);
    EXPECT_EQ(stats.mcrc[k], 0);
  }
  EXPECT_EQ(stats.wdist, -8 * 300);
}

TEST_P(DecoderLoops, RateThousandResolvesNothing) {
  core::configure(*w, loop(), 3, 1000, 300);
  core::run_try(*w);
  const Stats& stats = w->ts.stats;
  for (int W = 0; W < 3; ++W) {
    const int passed = 4 * (300 - w->now.decp[u(W)]);
    EXPECT_EQ(stats.mcinv[Stats::slot(W)], 0);
    EXPECT_EQ(stats.mcgood[Stats::slot(W)], 0);
    EXPECT_EQ(stats.errors_after(W), passed);
    EXPECT_EQ(stats.mcflow[Stats::slot(W)], passed);
    EXPECT_EQ(stats.errspec[u(W + 1)][0], passed);
  }
}

TEST_P(DecoderLoops, GoodDecisionsAddUpAndUnusedEntriesStayZero) {
  core::configure(*w, loop(), 6, 350, 2000);
  core::run_try(*w);
  const Stats& stats = w->ts.stats;
  int32_t inv = 0, good = 0;
  for (int W = 0; W < 6; ++W) {
    inv += stats.mcinv[u(W + 3)];
    good += stats.mcgood[u(W + 3)];
    EXPECT_EQ(stats.mcgood[u(W + 3)], stats.mcinv[u(W + 3)]);
  }
  EXPECT_GT(inv, 0);
  EXPECT_EQ(stats.mcgood[0], inv);
  EXPECT_EQ(good, inv);
  for (const Stats::Iter* t : {&stats.mc4, &stats.mcinv, &stats.mcgood, &stats.mcsw,
                               &stats.mcflow, &stats.mcrc})
    EXPECT_EQ((*t)[9], 0);
  EXPECT_EQ(stats.mcinv[0] + stats.mcinv[1] + stats.mcinv[2], 0);
  EXPECT_EQ(stats.mcsw[0] + stats.mcsw[1], 0);
  EXPECT_EQ(stats.mcflow[0] + stats.mcflow[1] + stats.mcflow[2], 0);
  EXPECT_EQ(stats.mcrc[0] + stats.mcrc[1] + stats.mcrc[2], 0);
  EXPECT_EQ(stats.mcgood[1] + stats.mcgood[2], 0);
}

TEST(Stats, FlowCountsLeftoverRegisterOfAnOpenSymbol) {
  const auto w = blank(1);
  Window& win = *w->ts.win;
  const Stats& stats = w->ts.stats;
  w->now.decp[0] = 0;
  win.difreg[100] = {1, 0, 1, 0};
  win.synd[100] = {0, 2, 0, 1};
  decode(*w);
  EXPECT_EQ(stats.mcflow[3], 2);
  EXPECT_EQ(stats.mcrc[3], 2);
  EXPECT_EQ(stats.mcsw[3], 3);
  EXPECT_EQ(stats.wdist, (-1 + 3 - 1 + 1) + (1 - 1 + 1 - 1));
}

TEST(Stats, SlotsOfTheIterations) {
  // Iteration W owns entry W + 3; with one iteration or none the iteration before the last
  // falls on the channel counts.
  Stats s;
  for (size_t k = 0; k < s.mc4.size(); ++k) s.mc4[k] = int32_t(100 + k);
  EXPECT_EQ(Stats::slot(0), 3u);
  EXPECT_EQ(Stats::slot(-1), 2u);
  EXPECT_EQ(s.errors_after(4), 107);
  EXPECT_EQ(s.last_errors(5), 107);
  EXPECT_EQ(s.errors_before_last(5), 106);
  EXPECT_EQ(s.last_errors(0), 102);  // erased checks: the stop test of a try without iterations
  EXPECT_EQ(s.errors_before_last(1), 102);
  EXPECT_EQ(s.errors_before_last(0), 101);
}

// ---- an independent model over block numbers ----

struct Model {
  uint32_t lo, hi;
  std::vector<std::array<int, 4>> er, dif, syn;
  std::array<int32_t, 128> mc4{}, inv{}, sw{}, flow{}, rc{};
  std::array<std::array<int32_t, 4>, 128> line{};
  int32_t wdist = 0;

  void call(int steps) {
    for (int s = 0; s < steps; ++s) {
      const uint32_t t = hi ^ lo;
      lo = hi & 0x1FFFFF;
      hi = ((hi >> 21) ^ (t << 10)) & 0x7FFFFFFF;
    }
  }
  int draw(int lead) {
    call(6 * lead);
    for (;;) {
      const int idx = static_cast<int>(lo & 1023);
      const int v = 32 * (idx % 32) + idx / 32;
      if (v < 1000) return v;
      call(6);
    }
  }

  void run(const Run& r, int blocks) {
    const Params& par = r.par;
    const Code& code = r.code;
    const int itert = r.now.itert;
    const int nan = r.now.nan;
    const auto& decp = r.now.decp;
    lo = static_cast<uint32_t>(par.kst);
    hi = 7799;
    for (int b = 0; b < blocks; ++b) {
      er.push_back({});
      dif.push_back({});
      syn.push_back({});
      for (int i = 0; i < 4; ++i) {
        const int v = draw(3);
        draw(2);
        er[u(b)][u(i)] = v < nan;
        mc4[0] += 1;
        mc4[1] += er[u(b)][u(i)];
      }
      for (int j = 0; j < 4; ++j) {
        const int v = draw(2);
        draw(2);
        syn[u(b)][u(j)] = v < nan;
        mc4[2] += syn[u(b)][u(j)];
      }
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const Poly& p = code.poltap[u(i)][u(j)];
          for (int t = 0; t < p.n; ++t)
            if (b - p.d[u(t)] >= 0) syn[u(b)][u(j)] += er[u(b - p.d[u(t)])][u(i)];
        }
      for (int j = 0; j < 4; ++j) sw[2] += syn[u(b)][u(j)] > 0;
      for (int W = 0; W < itert; ++W) {
        const int k = b - decp[u(W)];
        std::array<int, 4> s{}, d{}, e{};
        if (k >= 0) {
          for (int i = 0; i < 4; ++i) {
            if (er[u(k)][u(i)]) {
              const int L = 4 - r.tab.kdp[u(1 + W + 100 * par.branches[u(i)] + 5 * par.ndlt)];
              int m = 4567;
              for (int j = 0; j < 4 && j < L; ++j) {
                const Poly& p = code.poltap[u(i)][u(j)];
                for (int t = 0; t < p.n; ++t)
                  if (k + p.d[u(t)] <= b) m = std::min(m, syn[u(k + p.d[u(t)])][u(j)]);
              }
              if (m == 1) {
                er[u(k)][u(i)] = 0;
                dif[u(k)][u(i)] ^= 1;
                inv[u(W + 3)] += 1;
                for (int j = 0; j < 4; ++j) {
                  const Poly& p = code.poltap[u(i)][u(j)];
                  for (int t = 0; t < p.n; ++t)
                    if (k + p.d[u(t)] <= b) syn[u(k + p.d[u(t)])][u(j)] -= 1;
                }
              }
            }
            e[u(i)] = er[u(k)][u(i)];
            d[u(i)] = dif[u(k)][u(i)];
          }
          s = syn[u(k)];
        }
        for (int i = 0; i < 4; ++i) {
          mc4[u(W + 3)] += e[u(i)];
          line[u(W + 3)][u(i)] += e[u(i)];
          flow[u(W + 3)] += d[u(i)] != e[u(i)];
          rc[u(W + 3)] += d[u(i)];
        }
        for (int j = 0; j < 4; ++j) sw[u(W + 3)] += s[u(j)];
        if (W == itert - 1)
          for (int q = 0; q < 4; ++q) wdist += 2 * s[u(q)] - 1 + 2 * d[u(q)] - 1;
      }
    }
  }
};

TEST_P(DecoderLoops, MatchAnIndependentModel) {
  struct Case {
    int nan, itert;
    std::vector<int> decp;
    std::vector<std::pair<int, int>> kdp;  // (iteration, entry value) for group 1
  } cases[] = {
      {300, 4, {0, 12, 30, 45}, {}},
      {420, 6, {20, 25, 25, 40, 60, 60}, {{1, 2}, {3, 4}}},
      {480, 5, {3, 8, 8, 30, 31}, {{0, -1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    const auto r = test::make();
    core::configure(*r, loop(), c.itert, c.nan, 600);
    for (size_t k = 0; k < c.decp.size(); ++k) r->now.decp[k] = c.decp[k];
    for (auto [W, v] : c.kdp) r->tab.kdp[u(dec::kind5_entry(r->par, W, 3))] = v;
    core::run_try(*r);
    Model m;
    m.run(*r, 600);
    const Stats& stats = r->ts.stats;
    const auto n = u(c.itert + 4);
    auto head = [&](const auto& t) { return std::vector<int32_t>(t.begin(), t.begin() + static_cast<long>(n)); };
    EXPECT_EQ(head(stats.mc4), head(m.mc4)) << c.nan;
    EXPECT_EQ(head(stats.mcinv), head(m.inv)) << c.nan;
    EXPECT_EQ(head(stats.mcsw), head(m.sw)) << c.nan;
    EXPECT_EQ(head(stats.mcflow), head(m.flow)) << c.nan;
    EXPECT_EQ(head(stats.mcrc), head(m.rc)) << c.nan;
    EXPECT_EQ(stats.wdist, m.wdist) << c.nan;
    for (int W = 0; W < c.itert; ++W) {
      EXPECT_EQ(stats.errspec[u(W + 1)][0], m.mc4[u(W + 3)]);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(stats.mcline[u(W + 3)][u(i)], m.line[u(W + 3)][u(i)]);
    }
    EXPECT_GT(m.inv[3], 0);
    if (c.nan > 400) {
      EXPECT_GT(m.mc4[u(c.itert + 2)], 0);
    }
  }
}

// ---- error places ----

TEST(ErrLog, FirstErrorGoesToSlotTwoAndTheRingWraps) {
  const auto w = blank(2);
  Stats& stats = w->ts.stats;
  w->par.wcp = 1;
  core::settle(*w);
  std::vector<int32_t> places;
  for (int n = 1; n <= 1000; ++n) {
    stats.mc4[0] = 4 * n;
    outcome(*w, 1, n % 4, 1);
    places.push_back(4 * n - 4 + n % 4);
    if (n == 1) {
      EXPECT_EQ(stats.errpos, 2);
      EXPECT_EQ(stats.errplace[2], places[0]);
      EXPECT_EQ(stats.errdist[2], places[0]);
    }
  }
  // The 999th error wraps to slot 1 and is measured from slot 0; the 1000th goes to slot 2.
  EXPECT_EQ(stats.errplace[1], places[998]);
  EXPECT_EQ(stats.errdist[1], places[998]);
  EXPECT_EQ(stats.errplace[2], places[999]);
  EXPECT_EQ(stats.errdist[2], places[999] - places[998]);
  EXPECT_EQ(stats.errpos, 2);
  EXPECT_EQ(stats.errplace[0], 0);
}

TEST(ErrLog, OnlyTheLastIterationFillsTheRing) {
  const auto w = blank(3);
  outcome(*w, 1, 0, 1);
  outcome(*w, 2, 0, 0);
  EXPECT_EQ(w->ts.stats.errpos, 1);
  outcome(*w, 2, 3, 1);
  EXPECT_EQ(w->ts.stats.errpos, 2);
}

TEST(ErrLog, ErrorLines) {
  const auto w = blank(3);
  Stats& stats = w->ts.stats;
  w->par.wcp = 0;
  core::set_dindp(*w, 0);
  w->code.codelen = 20;
  test::Capture cap(w->out);
  stats.mc4[0] = 40;
  stats.mc4[5] = 1;  // counts of iteration itert-1 include the error being logged
  outcome(*w, 2, 1, 1);
  stats.mc4[5] = 2;
  outcome(*w, 2, 3, 1);  // same block: distance 0
  stats.mc4[0] = 48;
  stats.mc4[4] = 7;
  outcome(*w, 1, 2, 1);
  core::set_dindp(*w, -1);  // the preliminary line then goes to the console only
  outcome(*w, 1, 0, 1);
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(c.con,
            "\n1 - branch, place=1  error-40  distance=40"
            "\n3 - branch, place=2  error-40  distance=0"
            "\n2 -branch,place=7 preliminary error-148   distance=48"
            "\n0 -branch,place=7 preliminary error-148   distance=0");
  EXPECT_EQ(c.rep,
            "\n1 - branch,place=1  error-40  distance=40"
            "\n3 - branch,place=2  error-40  distance=0"
            "\n2 - branch,place=7 preliminary error-148   distance=48");
  EXPECT_EQ(stats.errplace[2], 37);
  EXPECT_EQ(stats.errplace[3], 39);
  EXPECT_EQ(stats.errdist[3], 2);
}

TEST(ErrLog, NoLinesWithCurrentPrintOffOrOneIteration) {
  const auto w = blank(2);
  w->par.wcp = 1;
  core::settle(*w);
  test::Capture cap(w->out);
  w->ts.stats.mc4[0] = 4;
  outcome(*w, 1, 0, 1);
  outcome(*w, 0, 0, 1);
  w->par.wcp = 0;
  core::settle(*w);
  w->now.itert = 1;
  outcome(*w, 0, 0, 1);  // the last iteration: an error line, no preliminary line
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(c.con, "\n0 - branch, place=0  error-4  distance=4");
  EXPECT_EQ(w->ts.stats.errpos, 3);
}

TEST(ErrLog, ListRing) {
  const auto w = blank(1);
  Stats& stats = w->ts.stats;
  {
    test::Capture cap(w->out);
    list_ring(stats, w->out);
    const Out::Capture& c = cap.finish();
    std::string zeros;
    for (int k = 0; k < 40; ++k) zeros += " 0";
    EXPECT_EQ(c.rep, "\n -- error places ----------------------\n  " + zeros +
                         "\n -- error distances----------------------\n  " + zeros);
    EXPECT_EQ(c.con, "\n  " + zeros + "\n  " + zeros);
  }
  for (int n = 1; n <= 39; ++n) {
    stats.mc4[0] = 4 * n;
    outcome(*w, 0, 0, 1);
  }
  EXPECT_EQ(stats.errpos, 40);
  test::Capture cap(w->out);
  list_ring(stats, w->out);
  const Out::Capture& c = cap.finish();
  EXPECT_EQ(std::count(c.con.begin(), c.con.end(), '\n'), 4);
  EXPECT_NE(c.rep.find("\n   0 0 4 8 12"), std::string::npos);
  EXPECT_NE(c.rep.find("places ----------------------\n   0 0 4"), std::string::npos);
  EXPECT_NE(c.rep.find("distances----------------------\n   0 0 4 4 4"), std::string::npos);
}

}  // namespace
