// The try start and the block loop: erasures, syndromes, the stop test, the progress print.
#include <gtest/gtest.h>

#include "code/random.h"
#include "core_support.h"
#include "decoder/decoder.h"

namespace {

long clock_5s() { return 5000; }

class ChannelLoops : public core::BothLoops {};
INSTANTIATE_TEST_SUITE_P(Core, ChannelLoops, ::testing::Values(false, true), core::loop_name);

TEST_P(ChannelLoops, TryStartPrintsAndResets) {
  core::configure(3, 450, 300);
  chan::try_start();
  chan::run_blocks();  // leaves erasures, counts and marks in the window
  const auto marked = size_t(win::slidelen - 299);
  const int32_t mark = win::md2mark[marked];
  plat::sys.clock_ms = clock_5s;
  run::tprev = 2;
  par::nan = 300;
  srch::inm = 7899;
  tab::kdp[7900] = 4;
  tab::kdp[8000] = -1;
  tab::nstep = 2;
  tab::inmst = 7899;
  stats::mcline[3][85] = 1;  // beyond the cleared columns
  stats::errpos = 17;
  run::stopflag = -3;
  run::kbpoll = 44;
  ASSERT_NE(stats::mc4[5], 0);
  ASSERT_NE(stats::mcline[3][0] + stats::mcline[3][84], 0);
  ASSERT_NE(stats::errspec[1][0], 0);
  ASSERT_NE(stats::wdist, 0);
  ASSERT_NE(chan::md2cnt, 0);

  test::Capture cap;
  chan::try_start();
  const out::Capture& c = cap.finish();

  EXPECT_EQ(c.con,
            "\n ---------==========----------  itert=3 i=7899 kdp=4   i=7999 kdp=-1  "
            " \n  time is    3 s   5 s  nan=300  "
            "\n -------------====== start  time ========----------"
            "\n   Current time: Mon Jan  1 00:00:00\n"
            " \n  time is       5 s    ");
  EXPECT_EQ(c.rep,
            "\n ------==============----- itert=3\n i=7899 kdp=4   i=7999 kdp=-1  "
            " \n  time is       3 s    5 s   nan=300   "
            "\n -------------=======start  time=======----------"
            "\n   Current time: Mon Jan  1 00:00:00\n"
            "\n  time is       5 s    "
            "\n =======start  time2========="
            " \n      begin work inm start- inm =7899 ===========nstep=2=========="
            "\n   =========new var inm start- inmst=7899 ========");
  EXPECT_EQ(run::tprev, 5);
  EXPECT_EQ(stats::mc4[5], 0);
  EXPECT_EQ(stats::mcline[3][0] + stats::mcline[3][84], 0);
  EXPECT_EQ(stats::mcline[3][85], 1);
  EXPECT_EQ(stats::errspec[1][0], 0);
  EXPECT_EQ(stats::errpos, 1);
  EXPECT_EQ(stats::wdist, 0);
  EXPECT_EQ(run::stopflag, 99);
  EXPECT_EQ(run::kbpoll, 0);
  EXPECT_EQ(chan::md2cnt, 0);
  EXPECT_EQ(par::kst1, 7 + 2 * 13);
  EXPECT_EQ(rng::noise.lo, 1u);
  EXPECT_EQ(rng::aux.lo, 33u);
  EXPECT_EQ(win::newrow, win::slidelen);
  core::sync_window();
  for (size_t r = 0; r < size_t(lim::kClearRows); ++r) {
    ASSERT_EQ(win::infrx[r], win::Row{}) << r;
    ASSERT_EQ(win::synd[r], win::Row{}) << r;
    ASSERT_EQ(win::difreg[r], win::Row{}) << r;
  }
  EXPECT_NE(mark, 0);
  EXPECT_EQ(win::md2mark[marked], mark);  // kept
}

TEST(TryStart, SecondSearchLines) {
  core::configure(3, 300, 10);
  par::vbdp = 2;
  srch::ntry = 6;
  srch::ind2t = 2;
  srch::nap1 = 1, srch::nap2 = 2, srch::nx1 = 3, srch::nx2 = 4, srch::nx3 = 5, srch::nx4 = 6;
  srch::sstc = 77;
  srch::inm = 7999;  // entry 8101 lies beyond the table and shows as 0
  test::Capture cap;
  chan::try_start();
  const out::Capture& c = cap.finish();
  EXPECT_NE(c.con.find("itert=3\n  new step ======> 2-nd  din  prog  work   ntry=6 varW=2 i=7999 kdp=0"
                       "   i=8099 kdp=0   \n -NS->> {nap1=1 - nap2=2} (nx1=3--nx2=4) (nx3=5 - nx4=6) "
                       "sstc=77 \n  time is"),
            std::string::npos)
      << c.con;
  EXPECT_NE(c.rep.find("itert=3 \n  new step ======>  2-nd vardin prog work   ntry=6 varW=2\n i=7999"
                       " kdp=0   i=8099 kdp=0   \n  new S-->  (nap1=1-nap2=2)  (nx1=3 nx2=4)  "
                       "(nx3=5-x4=6)  sstc=77 \n  time is"),
            std::string::npos)
      << c.rep;
}

TEST_P(ChannelLoops, FirstBlockOfSeedOneAtRate500) {
  core::configure(0, 500, 1);
  core::set_code({});
  chan::try_start();
  const int32_t row = win::newrow;
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::done);
  core::sync_window();
  const auto r = static_cast<size_t>(row);
  EXPECT_EQ(win::infrx[r], (win::Row{0, 1, 0, 1}));
  EXPECT_EQ(win::synd[r], (win::Row{1, 0, 1, 0}));
  EXPECT_EQ(stats::mc4[0], 4);
  EXPECT_EQ(stats::mc4[1], 2);
  EXPECT_EQ(stats::mc4[2], 2);
  EXPECT_EQ(stats::mcsw[2], 2);
  EXPECT_EQ(win::md2mark[r], 1);
  EXPECT_EQ(win::newrow, row - 1);
}

TEST_P(ChannelLoops, RateZeroErasesNothing) {
  core::configure(2, 0, 300);
  chan::try_start();
  const int32_t first = win::newrow;
  chan::run_blocks();
  core::sync_window();
  EXPECT_EQ(stats::mc4[0], 1200);
  EXPECT_EQ(stats::mc4[1], 0);
  EXPECT_EQ(stats::mc4[2], 0);
  for (int32_t r = win::newrow + 1; r <= first; ++r)
    EXPECT_EQ(win::synd[static_cast<size_t>(r)], win::Row{}) << r;
}

TEST_P(ChannelLoops, RateThousandCountsEveryOpenTap) {
  // No iteration runs, so nothing is resolved: each check counts itself and every tap whose
  // row holds an erasure, and rows before the try are empty.
  core::configure(0, 1000, 30);
  chan::try_start();
  const int32_t first = win::newrow;
  chan::run_blocks();
  core::sync_window();
  for (int b = 0; b < 30; ++b) {
    const auto r = static_cast<size_t>(first - b);
    for (int j = 0; j < 4; ++j) {
      int expect = 1;
      for (int i = 0; i < 4; ++i) {
        const code::Poly& p = code::poltap[static_cast<size_t>(i)][static_cast<size_t>(j)];
        for (int t = 0; t < p.n; ++t) expect += p.d[static_cast<size_t>(t)] <= b ? 1 : 0;
      }
      EXPECT_EQ(win::synd[r][static_cast<size_t>(j)], expect) << "block " << b << " check " << j;
    }
  }
  EXPECT_EQ(stats::mc4[1], 120);
  EXPECT_EQ(stats::mc4[2], 120);
}

TEST_P(ChannelLoops, TriesOfOnePassSeeTheSameErasures) {
  core::configure(4, 400, 500);
  chan::try_start();
  chan::run_blocks();
  const stats::Iter first4 = stats::mc4, firstinv = stats::mcinv;
  const int32_t wd = stats::wdist;
  chan::try_start();
  chan::run_blocks();
  EXPECT_EQ(stats::mc4, first4);
  EXPECT_EQ(stats::mcinv, firstinv);
  EXPECT_EQ(stats::wdist, wd);
  // A different threshold table changes the decoding, not the channel.
  tab::kdp[static_cast<size_t>(dec::kind5_entry(0, 0))] = 2;
  chan::try_start();
  chan::run_blocks();
  EXPECT_EQ(stats::mc4[1], first4[1]);
  EXPECT_EQ(stats::mc4[2], first4[2]);
  EXPECT_NE(stats::mcinv, firstinv);
}

TEST_P(ChannelLoops, AuxiliaryGeneratorAdvancesFourCallsPerBlock) {
  core::configure(2, 300, 37);
  chan::try_start();
  rng::Gen expect = rng::aux;
  for (int c = 0; c < 4 * 37 * rng::kAuxSteps; ++c) rng::step(expect);
  chan::run_blocks();
  EXPECT_EQ(rng::aux.lo, expect.lo);
  EXPECT_EQ(rng::aux.hi, expect.hi);
}

TEST_P(ChannelLoops, ErrorLimitEndsTheTryBeforeTheNextBlock) {
  core::configure(1, 700, 2000);
  par::errlim = 5;
  chan::try_start();
  const int32_t first = win::newrow;
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::errlimit);
  const int32_t blocks = stats::mc4[0] / 4;
  EXPECT_GT(stats::mc4[3], 5);
  // The block that found the limit marked its row but sent nothing.
  EXPECT_EQ(win::newrow, first - blocks);
  EXPECT_EQ(win::md2mark[static_cast<size_t>(win::newrow)], blocks % 4 + 1);
  // The block before still saw at most 5 errors: run again one block shorter.
  core::configure(1, 700, blocks - 1);
  chan::try_start();
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::done);
  EXPECT_LE(stats::mc4[3], 5);
}

TEST_P(ChannelLoops, NegativeErrorLimitStopsAtBlockZero) {
  core::configure(1, 300, 10);
  par::errlim = -1;
  chan::try_start();
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::errlimit);
  EXPECT_EQ(stats::mc4[0], 0);
}

TEST_P(ChannelLoops, Md2CounterCyclesAndSmallMd2lGivesOne) {
  core::configure(0, 300, 7);
  par::md2l = 3;
  chan::try_start();
  const int32_t first = win::newrow;
  chan::run_blocks();
  std::vector<int> marks;
  for (int b = 0; b < 7; ++b) marks.push_back(win::md2mark[static_cast<size_t>(first - b)]);
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  core::configure(0, 300, 3);
  par::md2l = 0;
  chan::try_start();
  chan::run_blocks();
  EXPECT_EQ(win::md2mark[static_cast<size_t>(win::newrow + 1)], 1);
}

TEST_P(ChannelLoops, ProgressPrintKeepsItsCadenceAcrossTries) {
  core::configure(1, 300, 3);
  par::wcp = 0;
  par::prtper = 2;
  par::decp[0] = 50;  // nothing reaches the iteration, so no error line comes between
  win::slidelen = 1000;
  test::Capture cap;
  chan::try_start();
  chan::run_blocks();  // prints after block 2; prtcnt is 1 at the end
  EXPECT_EQ(chan::prtcnt, 1);
  chan::try_start();
  chan::run_blocks();  // prints after block 1, then prtcnt = 2 at block 3, prints again
  const out::Capture& c = cap.finish();
  size_t n = 0;
  for (size_t p = c.con.find("- decoder errors"); p != std::string::npos;
       p = c.con.find("- decoder errors", p + 1))
    ++n;
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(c.rep.find("decoder errors"), std::string::npos);
  // The first print of the second try comes after its first block.
  EXPECT_NE(c.con.find("\n 4 "), std::string::npos);
}

TEST_P(ChannelLoops, ProgressPrintFormat) {
  core::configure(1, 0, 1);
  par::wcp = 0;
  par::prtper = 0;
  test::Capture cap;
  chan::try_start();
  chan::run_blocks();
  const out::Capture& c = cap.finish();
  const std::string tail = c.con.substr(c.con.find("\n 4 0 0"));
  EXPECT_EQ(tail,
            "\n 4 0 0 0 0 - decoder errors"
            "\n 0 0 0 0 0-threshold inversions"
            "\n 0 0 0 0 0 - good decisions"
            "\n 0 0 0 0 0 - syndrom weights"
            "\n ------------------------------------------");
}

TEST_P(ChannelLoops, NoBlockWhenNdkddNotPositive) {
  core::configure(1, 300, 0);
  chan::try_start();
  const int32_t row = win::newrow;
  EXPECT_EQ(chan::run_blocks(), chan::TryEnd::done);
  EXPECT_EQ(stats::mc4[0], 0);
  EXPECT_EQ(win::newrow, row);
}

TEST(Channel, BoundsProblems) {
  struct Case {
    const char* what;
    void (*spoil)();
  } cases[] = {
      {"slide length -1", [] { win::slidelen = -1; }},
      {"slide length", [] { win::slidelen = 68300; }},
      {"decp[1]=-2", [] { par::decp[1] = -2; }},
      {"reaches outside", [] { par::decp[2] = 68300; }},
      {"17 taps", [] { code::poltap[1][2].n = 17; }},
      {"is -3", [] { code::poltap[3][3].d[0] = -3; }},
      {"threshold entry", [] { par::ndlt = 1600; }},
      {"itert=98", [] { par::itert = 98; }},
  };
  core::configure(3, 300, 10);
  EXPECT_EQ(chan::try_bounds_problem(), "");
  for (const Case& k : cases) {
    core::configure(3, 300, 10);
    k.spoil();
    EXPECT_NE(chan::try_bounds_problem().find(k.what), std::string::npos)
        << k.what << ": " << chan::try_bounds_problem();
  }
  // A tap beyond the count in use is never read.
  core::configure(3, 300, 10);
  code::poltap[0][0].d[5] = -1;
  EXPECT_EQ(chan::try_bounds_problem(), "");
}

}  // namespace

namespace {

TEST(ChannelDeath, TryOutsideTheWindowStopsTheRun) {
  for (bool reference : {false, true}) {
    core::configure(2, 300, 10);
    chan::use_reference = reference;
    par::decp[1] = -4;
    EXPECT_EXIT(chan::run_blocks(), ::testing::ExitedWithCode(1), "cannot run the try: decp\\[1\\]=-4");
  }
}

}  // namespace
