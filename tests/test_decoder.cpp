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

class DecoderLoops : public core::BothLoops {};
INSTANTIATE_TEST_SUITE_P(Core, DecoderLoops, ::testing::Values(false, true), core::loop_name);

// A window with the newest row at 100, nothing erased, and an empty code.
void blank(int itert) {
  core::configure(itert, 0, 0);
  core::set_code({});
  win::newrow = 100;
}

TEST(Decoder, LoneErasureResolvedThroughDelayZeroTap) {
  blank(1);
  par::decp[0] = 0;
  core::set_code({{0, 0, {0, 3}}});
  win::infrx[100][0] = 1;
  win::synd[100][0] = 1;
  win::synd[97][0] = 5;  // newer than the newest block: not received, never read or changed
  ASSERT_TRUE(decode_block());
  EXPECT_EQ(win::infrx[100][0], 0);
  EXPECT_EQ(win::synd[100][0], 0);
  EXPECT_EQ(win::synd[97][0], 5);
  EXPECT_EQ(win::difreg[100][0], 1);
  EXPECT_EQ(stats::mcinv[3], 1);
  EXPECT_EQ(stats::mcgood[3], 1);
  EXPECT_EQ(stats::mcgood[0], 1);
  EXPECT_EQ(stats::mc4[3], 0);
  EXPECT_EQ(stats::mcflow[3], 1);  // a channel erasure counts in mcflow before and after
  EXPECT_EQ(stats::mcrc[3], 1);
}

TEST(Decoder, FirstResolutionLetsTheSecondBranchResolveInTheSameIteration) {
  blank(1);
  par::decp[0] = 10;
  // Branch 0: own check (j = 0, delay 2) with nothing else; shares check j = 1 at delay 4 with
  // branch 1, whose only check that one is.
  core::set_code({{0, 0, {2}}, {0, 1, {4}}, {1, 1, {4}}});
  const int32_t x = 110;
  win::infrx[u(x)][0] = 1;
  win::infrx[u(x)][1] = 1;
  win::synd[u(x - 2)][0] = 1;
  win::synd[u(x - 4)][1] = 2;
  ASSERT_TRUE(decode_block());
  EXPECT_EQ(win::infrx[u(x)], (win::Row{0, 0, 0, 0}));
  EXPECT_EQ(win::synd[u(x - 4)][1], 0);
  EXPECT_EQ(stats::mcinv[3], 2);
  EXPECT_EQ(stats::mcrc[3], 2);
  // Branch 1 first would not have resolved: the order of the branches matters.
  blank(1);
  par::decp[0] = 10;
  core::set_code({{1, 0, {2}}, {1, 1, {4}}, {0, 1, {4}}});
  win::infrx[u(x)][0] = 1;
  win::infrx[u(x)][1] = 1;
  win::synd[u(x - 2)][0] = 1;
  win::synd[u(x - 4)][1] = 2;
  decode_block();
  EXPECT_EQ(win::infrx[u(x)], (win::Row{1, 0, 0, 0}));
  EXPECT_EQ(stats::mc4[3], 1);
}

TEST(Decoder, KindFiveEntryLimitsTheChecksOfAGroup) {
  struct Case {
    int32_t entry;
    bool resolves;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {9, false}, {-5, true}};
  for (const Case& c : cases) {
    blank(1);
    par::decp[0] = 5;
    // Branch 2 (group 1) is alone in check 2 only: left out when the entry leaves out 2 checks.
    core::set_code({{2, 0, {1}}, {2, 1, {1}}, {2, 2, {1}}});
    win::infrx[105][2] = 1;
    win::synd[104] = {3, 3, 1, 0};
    tab::kdp[u(static_cast<int32_t>(dec::kind5_entry(0, 2)))] = c.entry;
    decode_block();
    EXPECT_EQ(win::infrx[105][2], c.resolves ? 0 : 1) << "entry " << c.entry;
    // A resolution leaves every equation, the left-out ones included.
    if (c.resolves) {
      EXPECT_EQ(win::synd[104], (win::Row{2, 2, 0, 0})) << "entry " << c.entry;
    }
  }
  // Entry numbering: 1 + W + 100 Y + 5 ndlt; group 0 entries are apart from group 1.
  blank(3);
  par::ndlt = 7;
  EXPECT_EQ(dec::kind5_entry(2, 0), 1 + 2 + 35);
  EXPECT_EQ(dec::kind5_entry(2, 3), 1 + 2 + 100 + 35);
}

TEST_P(DecoderLoops, BlockedGroupResolvesNothing) {
  // With the entry at nr for group 0 at every iteration, branches 0 and 1 keep every erasure
  // while group 1 resolves. All iterations decide the same row, so they see the same symbols.
  core::configure(3, 300, 400);
  for (int W = 0; W < 3; ++W) {
    par::decp[W] = 20;
    tab::kdp[u(static_cast<int32_t>(dec::kind5_entry(W, 0)))] = 4;
  }
  chan::try_start();
  chan::run_blocks();
  for (int W = 1; W < 3; ++W)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(stats::mcline[u(W + 3)][u(i)], stats::mcline[3][u(i)]);
  EXPECT_GT(stats::mcline[3][0], 0);
  EXPECT_LT(stats::mcline[5][2], stats::mc4[1]);
  EXPECT_GT(stats::mcinv[3], 0);
}

TEST(Decoder, OpenSymbolIsNotExaminedAndCountsItsRegister) {
  blank(1);
  par::decp[0] = 0;
  core::set_code({{0, 0, {0}}});
  win::difreg[100][0] = 1;
  win::synd[100][0] = 1;
  decode_block();
  EXPECT_EQ(win::synd[100][0], 1);
  EXPECT_EQ(win::difreg[100][0], 1);
  EXPECT_EQ(stats::mcinv[3], 0);
  EXPECT_EQ(stats::mcflow[3], 1);
  EXPECT_EQ(stats::mcrc[3], 1);
  EXPECT_EQ(stats::mcsw[3], 1);
}

TEST(Decoder, LaterIterationResolvesWhatAnEarlierOneCouldNot) {
  blank(2);
  par::decp[0] = 5;
  par::decp[1] = 5;
  // Branch 0 at row 105: its check (delay 1, j = 0) holds 2 erasures; branch 1's only check
  // (delay 0, j = 0 at row 105) holds branch 1 alone and branch 1 also sits in row 104's check.
  core::set_code({{0, 0, {1}}, {1, 0, {0, 1}}});
  win::infrx[105][0] = 1;
  win::infrx[105][1] = 1;
  win::synd[104][0] = 2;
  win::synd[105][0] = 1;
  win::difreg[105][0] = 1;  // left over: a resolution toggles it back to 0
  decode_block();
  // W = 0: branch 0 sees 2 and stays; branch 1 sees 1 and resolves, leaving 1 in row 104.
  // W = 1 decides the same row again: branch 0 now resolves.
  EXPECT_EQ(stats::mcinv[3], 1);
  EXPECT_EQ(stats::mcinv[4], 1);
  EXPECT_EQ(stats::mc4[3], 1);
  EXPECT_EQ(stats::mc4[4], 0);
  EXPECT_EQ(win::difreg[105][0], 0);
  EXPECT_EQ(win::synd[104][0], 0);
}

TEST(Decoder, NoIterationWithItertZero) {
  blank(0);
  win::infrx[100][0] = 1;
  win::synd[100][0] = 1;
  EXPECT_TRUE(decode_block());
  EXPECT_EQ(win::infrx[100][0], 1);
  EXPECT_EQ(stats::mcsw, stats::Iter{});
  EXPECT_EQ(stats::wdist, 0);
}

TEST(Decoder, TraceLineAndDump) {
  blank(1);
  par::sprt = 2;
  par::mbmod = 2;
  par::md2l = 2;
  par::decp[0] = 0;
  win::newrow = 1;  // the dump's rows -1..2 are cut to 0..2
  stats::mc4[0] = 8;
  win::md2mark[0] = 7;
  win::md2mark[1] = 1;
  win::md2mark[2] = 2;
  win::difreg[2][3] = 1;
  win::synd[0][1] = 4;
  test::Capture cap;
  decode_block();
  const out::Capture& c = cap.finish();
  const std::string rows =
      "\n   7 1 2"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 1"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 0"
      "\n   0 0 0\n   0 0 0\n   0 0 0\n   0 0 0"
      "\n   0 0 0\n   4 0 0\n   0 0 0\n   0 0 0";
  EXPECT_EQ(c.con, "\n iter=1   mc40=8\n ========>  mc4[0]= 8" + rows);
  EXPECT_EQ(c.rep, "\n iter=1  mc40=8\n  =========>  mc4[0]= 8" + rows);
}

int key_seq_pos = 0;
bool key_always() { return true; }
int key_x_then_e() { return "xe"[key_seq_pos++ % 2]; }

TEST_P(DecoderLoops, KeyboardPollEvery1001IterationSteps) {
  core::configure(4, 300, 1000);
  par::dindp = 0;
  chan::try_start();
  run::kbpoll = 0;
  plat::sys.key_waiting = key_always;
  plat::sys.read_key = key_x_then_e;
  key_seq_pos = 0;
  test::Capture cap;
  // Step 1001 is iteration W = 0 of block 250 (250 * 4 + 1): blocks 0..249 finish.
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::keystop);
  const out::Capture& c = cap.finish();
  EXPECT_EQ(stats::mc4[0], 251 * 4);
  EXPECT_EQ(run::stopflag, -4);
  EXPECT_EQ(run::seqflag, 99);
  EXPECT_EQ(run::finreq, 9);
  EXPECT_EQ(run::endmark, 889911);
  EXPECT_EQ(c.rep, c.rep.substr(0, c.rep.size() - 13) + "\n I go to end");
  EXPECT_NE(c.con.find("\n wait for sign\n I go to end"), std::string::npos);
  EXPECT_EQ(run::kbpoll, 0);
}

TEST_P(DecoderLoops, NoPollWithSearchOnOrFewSteps) {
  for (int dindp : {1, 0}) {
    core::configure(2, 300, dindp == 1 ? 1000 : 500);
    par::dindp = dindp;
    plat::sys.key_waiting = key_always;
    plat::sys.read_key = key_x_then_e;
    chan::try_start();
    EXPECT_EQ(chan::run_blocks(), chan::TryEnd::done) << dindp;
    EXPECT_EQ(run::kbpoll, dindp == 1 ? 0 : 1000);
  }
}

// ---- statistics ----

TEST_P(DecoderLoops, RateZeroCountsNothingAndWdistFallsByEight) {
  core::configure(5, 0, 300);
  chan::try_start();
  chan::run_blocks();
  for (int k = 1; k < 128; ++k) {
    EXPECT_EQ(stats::mc4[u(k)], 0);
    EXPECT_EQ(stats::mcinv[u(k)], 0);
    EXPECT_EQ(stats::mcsw[u(k)], 0);
    EXPECT_EQ(stats::mcflow[u(k)], 0);
    EXPECT_EQ(stats::mcrc[u(k)], 0);
  }
  EXPECT_EQ(stats::wdist, -8 * 300);
}

TEST_P(DecoderLoops, RateThousandResolvesNothing) {
  core::configure(3, 1000, 300);
  chan::try_start();
  chan::run_blocks();
  for (int W = 0; W < 3; ++W) {
    const int passed = 4 * (300 - par::decp[W]);
    EXPECT_EQ(stats::mcinv[u(W + 3)], 0);
    EXPECT_EQ(stats::mcgood[u(W + 3)], 0);
    EXPECT_EQ(stats::mc4[u(W + 3)], passed);
    EXPECT_EQ(stats::mcflow[u(W + 3)], passed);
    EXPECT_EQ(stats::errspec[u(W + 1)][0], passed);
  }
}

TEST_P(DecoderLoops, GoodDecisionsAddUpAndUnusedEntriesStayZero) {
  core::configure(6, 350, 2000);
  chan::try_start();
  chan::run_blocks();
  int32_t inv = 0, good = 0;
  for (int W = 0; W < 6; ++W) {
    inv += stats::mcinv[u(W + 3)];
    good += stats::mcgood[u(W + 3)];
    EXPECT_EQ(stats::mcgood[u(W + 3)], stats::mcinv[u(W + 3)]);
  }
  EXPECT_GT(inv, 0);
  EXPECT_EQ(stats::mcgood[0], inv);
  EXPECT_EQ(good, inv);
  for (const stats::Iter* t : {&stats::mc4, &stats::mcinv, &stats::mcgood, &stats::mcsw,
                               &stats::mcflow, &stats::mcrc})
    EXPECT_EQ((*t)[9], 0);
  EXPECT_EQ(stats::mcinv[0] + stats::mcinv[1] + stats::mcinv[2], 0);
  EXPECT_EQ(stats::mcsw[0] + stats::mcsw[1], 0);
  EXPECT_EQ(stats::mcflow[0] + stats::mcflow[1] + stats::mcflow[2], 0);
  EXPECT_EQ(stats::mcrc[0] + stats::mcrc[1] + stats::mcrc[2], 0);
  EXPECT_EQ(stats::mcgood[1] + stats::mcgood[2], 0);
}

TEST(Stats, FlowCountsLeftoverRegisterOfAnOpenSymbol) {
  blank(1);
  par::decp[0] = 0;
  win::difreg[100] = {1, 0, 1, 0};
  win::synd[100] = {0, 2, 0, 1};
  decode_block();
  EXPECT_EQ(stats::mcflow[3], 2);
  EXPECT_EQ(stats::mcrc[3], 2);
  EXPECT_EQ(stats::mcsw[3], 3);
  EXPECT_EQ(stats::wdist, (-1 + 3 - 1 + 1) + (1 - 1 + 1 - 1));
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

  void run(int blocks) {
    const int itert = par::itert;
    lo = static_cast<uint32_t>(par::kst);
    hi = 7799;
    for (int b = 0; b < blocks; ++b) {
      er.push_back({});
      dif.push_back({});
      syn.push_back({});
      for (int i = 0; i < 4; ++i) {
        const int v = draw(3);
        draw(2);
        er[u(b)][u(i)] = v < par::nan;
        mc4[0] += 1;
        mc4[1] += er[u(b)][u(i)];
      }
      for (int j = 0; j < 4; ++j) {
        const int v = draw(2);
        draw(2);
        syn[u(b)][u(j)] = v < par::nan;
        mc4[2] += syn[u(b)][u(j)];
      }
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const code::Poly& p = code::poltap[u(i)][u(j)];
          for (int t = 0; t < p.n; ++t)
            if (b - p.d[u(t)] >= 0) syn[u(b)][u(j)] += er[u(b - p.d[u(t)])][u(i)];
        }
      for (int j = 0; j < 4; ++j) sw[2] += syn[u(b)][u(j)] > 0;
      for (int W = 0; W < itert; ++W) {
        const int k = b - par::decp[W];
        std::array<int, 4> s{}, d{}, e{};
        if (k >= 0) {
          for (int i = 0; i < 4; ++i) {
            if (er[u(k)][u(i)]) {
              const int L = 4 - tab::kdp[u(1 + W + 100 * par::branches[u(i)] + 5 * par::ndlt)];
              int m = 4567;
              for (int j = 0; j < 4 && j < L; ++j) {
                const code::Poly& p = code::poltap[u(i)][u(j)];
                for (int t = 0; t < p.n; ++t)
                  if (k + p.d[u(t)] <= b) m = std::min(m, syn[u(k + p.d[u(t)])][u(j)]);
              }
              if (m == 1) {
                er[u(k)][u(i)] = 0;
                dif[u(k)][u(i)] ^= 1;
                inv[u(W + 3)] += 1;
                for (int j = 0; j < 4; ++j) {
                  const code::Poly& p = code::poltap[u(i)][u(j)];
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
    core::configure(c.itert, c.nan, 600);
    for (size_t w = 0; w < c.decp.size(); ++w) par::decp[w] = c.decp[w];
    for (auto [w, v] : c.kdp) tab::kdp[u(static_cast<int32_t>(dec::kind5_entry(w, 3)))] = v;
    chan::try_start();
    chan::run_blocks();
    Model m;
    m.run(600);
    const auto n = u(c.itert + 4);
    auto head = [&](const auto& t) { return std::vector<int32_t>(t.begin(), t.begin() + static_cast<long>(n)); };
    EXPECT_EQ(head(stats::mc4), head(m.mc4)) << c.nan;
    EXPECT_EQ(head(stats::mcinv), head(m.inv)) << c.nan;
    EXPECT_EQ(head(stats::mcsw), head(m.sw)) << c.nan;
    EXPECT_EQ(head(stats::mcflow), head(m.flow)) << c.nan;
    EXPECT_EQ(head(stats::mcrc), head(m.rc)) << c.nan;
    EXPECT_EQ(stats::wdist, m.wdist) << c.nan;
    for (int W = 0; W < c.itert; ++W) {
      EXPECT_EQ(stats::errspec[u(W + 1)][0], m.mc4[u(W + 3)]);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(stats::mcline[u(W + 3)][u(i)], m.line[u(W + 3)][u(i)]);
    }
    EXPECT_GT(m.inv[3], 0);
    if (c.nan > 400) {
      EXPECT_GT(m.mc4[u(c.itert + 2)], 0);
    }
  }
}

// ---- error places ----

TEST(ErrLog, FirstErrorGoesToSlotTwoAndTheRingWraps) {
  blank(2);
  par::wcp = 1;
  std::vector<int32_t> places;
  for (int n = 1; n <= 1000; ++n) {
    stats::mc4[0] = 4 * n;
    log_outcome(1, n % 4, 1);
    places.push_back(4 * n - 4 + n % 4);
    if (n == 1) {
      EXPECT_EQ(stats::errpos, 2);
      EXPECT_EQ(stats::errplace[2], places[0]);
      EXPECT_EQ(stats::errdist[2], places[0]);
    }
  }
  // The 999th error wraps to slot 1 and is measured from slot 0; the 1000th goes to slot 2.
  EXPECT_EQ(stats::errplace[1], places[998]);
  EXPECT_EQ(stats::errdist[1], places[998]);
  EXPECT_EQ(stats::errplace[2], places[999]);
  EXPECT_EQ(stats::errdist[2], places[999] - places[998]);
  EXPECT_EQ(stats::errpos, 2);
  EXPECT_EQ(stats::errplace[0], 0);
}

TEST(ErrLog, OnlyTheLastIterationFillsTheRing) {
  blank(3);
  log_outcome(1, 0, 1);
  log_outcome(2, 0, 0);
  EXPECT_EQ(stats::errpos, 1);
  log_outcome(2, 3, 1);
  EXPECT_EQ(stats::errpos, 2);
}

TEST(ErrLog, ErrorLines) {
  blank(3);
  par::wcp = 0;
  par::dindp = 0;
  code::codelen = 20;
  test::Capture cap;
  stats::mc4[0] = 40;
  stats::mc4[5] = 1;  // counts of iteration itert-1 include the error being logged
  log_outcome(2, 1, 1);
  stats::mc4[5] = 2;
  log_outcome(2, 3, 1);  // same block: distance 0
  stats::mc4[0] = 48;
  stats::mc4[4] = 7;
  log_outcome(1, 2, 1);
  par::dindp = -1;  // the preliminary line then goes to the console only
  log_outcome(1, 0, 1);
  const out::Capture& c = cap.finish();
  EXPECT_EQ(c.con,
            "\n1 - branch, place=1  error-40  distance=40"
            "\n3 - branch, place=2  error-40  distance=0"
            "\n2 -branch,place=7 preliminary error-148   distance=48"
            "\n0 -branch,place=7 preliminary error-148   distance=0");
  EXPECT_EQ(c.rep,
            "\n1 - branch,place=1  error-40  distance=40"
            "\n3 - branch,place=2  error-40  distance=0"
            "\n2 - branch,place=7 preliminary error-148   distance=48");
  EXPECT_EQ(stats::errplace[2], 37);
  EXPECT_EQ(stats::errplace[3], 39);
  EXPECT_EQ(stats::errdist[3], 2);
}

TEST(ErrLog, NoLinesWithCurrentPrintOffOrOneIteration) {
  blank(2);
  par::wcp = 1;
  test::Capture cap;
  stats::mc4[0] = 4;
  log_outcome(1, 0, 1);
  log_outcome(0, 0, 1);
  par::wcp = 0;
  par::itert = 1;
  log_outcome(0, 0, 1);  // the last iteration: an error line, no preliminary line
  const out::Capture& c = cap.finish();
  EXPECT_EQ(c.con, "\n0 - branch, place=0  error-4  distance=4");
  EXPECT_EQ(stats::errpos, 3);
}

TEST(ErrLog, ListRing) {
  blank(1);
  {
    test::Capture cap;
    list_ring();
    const out::Capture& c = cap.finish();
    std::string zeros;
    for (int k = 0; k < 40; ++k) zeros += " 0";
    EXPECT_EQ(c.rep, "\n -- error places ----------------------\n  " + zeros +
                         "\n -- error distances----------------------\n  " + zeros);
    EXPECT_EQ(c.con, "\n  " + zeros + "\n  " + zeros);
  }
  for (int n = 1; n <= 39; ++n) {
    stats::mc4[0] = 4 * n;
    log_outcome(0, 0, 1);
  }
  EXPECT_EQ(stats::errpos, 40);
  test::Capture cap;
  list_ring();
  const out::Capture& c = cap.finish();
  EXPECT_EQ(std::count(c.con.begin(), c.con.end(), '\n'), 4);
  EXPECT_NE(c.rep.find("\n   0 0 4 8 12"), std::string::npos);
  EXPECT_NE(c.rep.find("places ----------------------\n   0 0 4"), std::string::npos);
  EXPECT_NE(c.rep.find("distances----------------------\n   0 0 4 4 4"), std::string::npos);
}

}  // namespace
