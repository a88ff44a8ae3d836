// The try start and the block loop: erasures, syndromes, the stop test, the progress print.
#include <gtest/gtest.h>

#include "code/random.h"
#include "core_support.h"
#include "decoder/decoder.h"
#include "io/stop.h"

namespace {

// Milliseconds: the print divides by 1000, so this clock shows as 5 s.
long clock_5s() { return 5000; }

// Each TEST_P on this fixture runs twice, once per parameter value, and loop() hands the chosen
// loop to the run. An expectation written here therefore has to hold for both loops.
class ChannelLoops : public core::BothLoops {};
INSTANTIATE_TEST_SUITE_P(Core, ChannelLoops, ::testing::Values(false, true), core::loop_name);

TEST_P(ChannelLoops, TryStartPrintsAndResets) {
  core::configure(*w, loop(), 3, 450, 300);
  core::run_try(*w);  // leaves erasures, counts and marks in the window
  Stats& stats = w->ts.stats;
  Window& win = *w->ts.win;
  // Blocks fill the window downwards from slidelen, so the last of the 300 blocks sits in row
  // slidelen - 299.
  const auto marked = size_t(w->now.slidelen - 299);
  const int32_t mark = win.md2mark[marked];
  w->sys.clock_ms = clock_5s;
  // The print shows the time since tprev and then the time now: 5 - 2 gives the 3 s in the
  // expected text, followed by 5 s.
  w->ts.tprev = 2;
  w->now.nan = 300;
  // The printed label is one below the entry that is read: i=7899 shows kdp[7900], and i=7999
  // shows kdp[8000]. That is why the two entries below are set to distinct values.
  w->srch.inm = 7899;
  w->tab.kdp[7900] = 4;
  w->tab.kdp[8000] = -1;
  w->tab.nstep = 2;
  w->tab.inmst = 7899;
  stats.mcline[3][85] = 1;  // beyond the cleared columns
  stats.errpos = 17;
  w->run.stopflag = -3;
  w->ts.kbpoll = 44;
  // These asserts prove that the first try left something behind. Without them the zero checks
  // after the second try could pass on counters that were never filled.
  ASSERT_NE(stats.mc4[5], 0);
  ASSERT_NE(stats.mcline[3][0] + stats.mcline[3][84], 0);
  ASSERT_NE(stats.errspec[1][0], 0);
  ASSERT_NE(stats.wdist, 0);
  ASSERT_NE(w->ts.md2cnt, 0);

  // A try without blocks shows the try start alone.
  w->par.ndkdd = 0;
  test::Capture cap(w->out);
  EXPECT_EQ(core::run_try(*w), TryEnd::done);
  const Out::Capture& c = cap.finish();

  // The whole console text is compared, so a change of a single blank fails here. The report below
  // carries the same values in its own layout, plus the inm lines that the console lacks.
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
  EXPECT_EQ(w->ts.tprev, 5);
  EXPECT_EQ(stats.mc4[5], 0);
  EXPECT_EQ(stats.mcline[3][0] + stats.mcline[3][84], 0);
  // Column 84 is cleared and column 85 is not: the value planted before the try survives.
  EXPECT_EQ(stats.mcline[3][85], 1);
  EXPECT_EQ(stats.errspec[1][0], 0);
  EXPECT_EQ(stats.errpos, 1);
  EXPECT_EQ(stats.wdist, 0);
  EXPECT_EQ(w->run.stopflag, 99);
  EXPECT_EQ(w->ts.kbpoll, 0);
  EXPECT_EQ(w->ts.md2cnt, 0);
  // 7 + 2 * 13 = 33, the same number that aux.lo holds as its seed two lines further down.
  EXPECT_EQ(w->ts.gens.kst1, 7 + 2 * 13);
  EXPECT_EQ(w->ts.gens.noise.lo, 1u);
  EXPECT_EQ(w->ts.gens.aux.lo, 33u);
  EXPECT_EQ(win.newrow, w->now.slidelen);
  // The tests here call this before they read infrx, synd or difreg. The checks on newrow and
  // md2mark also work without it.
  core::sync_window(*w);
  for (size_t r = 0; r < size_t(lim::kClearRows); ++r) {
    ASSERT_EQ(win.infrx[r], Window::Row{}) << r;
    ASSERT_EQ(win.synd[r], Window::Row{}) << r;
    ASSERT_EQ(win.difreg[r], Window::Row{}) << r;
  }
  // Guards the next check: a mark of 0 would make "kept" and "cleared" look alike.
  EXPECT_NE(mark, 0);
  EXPECT_EQ(win.md2mark[marked], mark);  // kept
}

TEST_P(ChannelLoops, BeginTryResetsWhatATryWrites) {
  // The resets alone, on a try state that a try has filled: the statistics and the error ring,
  // the keyboard count, the window (newrow = slidelen), the md2 counter and the generators;
  // md2mark, prtcnt and tprev carry over.
  core::configure(*w, loop(), 3, 450, 300);
  w->par.wcp = 0;
  core::settle(*w);
  // With a print every 7 blocks, 300 blocks make 42 full periods and leave 6, so prtcnt is nonzero
  // and its carrying over can be seen.
  w->par.prtper = 7;
  core::run_try(*w);
  TryState& ts = w->ts;
  ts.kbpoll = 12;
  ts.tprev = 9;
  const int32_t prtcnt = ts.prtcnt;
  ASSERT_GT(ts.stats.errpos, 1);
  ASSERT_NE(ts.md2cnt, 0);
  ASSERT_NE(prtcnt, 0);
  // Moves the start row so that newrow must be taken from the current slidelen, not from the value
  // of the earlier try.
  w->now.slidelen -= 5;
  // Called directly, without the prints of the try start; tprev therefore keeps its 9, whereas a
  // full try start moves it to the current time.
  begin_try(w->par, w->now, ts, loop());
  Stats fresh;
  EXPECT_EQ(ts.stats.mc4, fresh.mc4);
  EXPECT_EQ(ts.stats.mcinv, fresh.mcinv);
  EXPECT_EQ(ts.stats.mcline, fresh.mcline);
  EXPECT_EQ(ts.stats.errplace, fresh.errplace);
  EXPECT_EQ(ts.stats.errpos, 1);
  EXPECT_EQ(ts.stats.lasterr, 0);
  EXPECT_EQ(ts.stats.lastpre, 0);
  EXPECT_EQ(ts.kbpoll, 0);
  EXPECT_EQ(ts.md2cnt, 0);
  EXPECT_EQ(ts.prtcnt, prtcnt);
  EXPECT_EQ(ts.tprev, 9);
  EXPECT_EQ(ts.win->newrow, w->now.slidelen);
  EXPECT_EQ(ts.gens.kst1, 7 + 2 * 13);
  EXPECT_EQ(ts.gens.noise.lo, 1u);
  EXPECT_EQ(ts.gens.noise.hi, rng::kHighSeed);
  EXPECT_EQ(ts.gens.aux.lo, 33u);
  // slidelen was lowered by 5, so slidelen + 5 is the row of the earlier try's first block, whose
  // mark must still be there.
  EXPECT_NE(ts.win->md2mark[size_t(w->now.slidelen + 5)], 0);
}

TEST(TryStart, SecondSearchLines) {
  const auto w = test::make();
  core::configure(*w, Loop::fast, 3, 300, 10);
  w->par.vbdp = 2;
  core::settle(*w);
  w->srch.ntry = 6;
  w->sec.ind2t = 2;
  w->sec.nap1 = 1, w->sec.nap2 = 2, w->sec.nx1 = 3, w->sec.nx2 = 4, w->sec.nx3 = 5, w->sec.nx4 = 6;
  w->sec.sstc = 77;
  w->srch.inm = 7999;  // entry 8101 lies beyond the table and shows as 0
  test::Capture cap(w->out);
  core::run_try(*w);
  const Out::Capture& c = cap.finish();
  // The searched text stops at "time is", so the result does not depend on the clock.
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
  core::configure(*w, loop(), 0, 500, 1);
  // An empty code has no taps, so each syndrome shows the erasure of its own check symbol alone
  // and the expected rows can be read straight off the channel.
  core::set_code(w->code, {});
  const int32_t row = w->now.slidelen;  // the try start puts the newest row there
  EXPECT_EQ(core::run_try(*w), TryEnd::done);
  core::sync_window(*w);
  const Window& win = *w->ts.win;
  const Stats& stats = w->ts.stats;
  const auto r = static_cast<size_t>(row);
  EXPECT_EQ(win.infrx[r], (Window::Row{0, 1, 0, 1}));
  // Two checks are erased, matching mc4[2] = 2. The two erased information symbols in infrx do not
  // show up here because no tap links them to a check.
  EXPECT_EQ(win.synd[r], (Window::Row{1, 0, 1, 0}));
  EXPECT_EQ(stats.mc4[0], 4);
  EXPECT_EQ(stats.mc4[1], 2);
  EXPECT_EQ(stats.mc4[2], 2);
  EXPECT_EQ(stats.mcsw[2], 2);
  EXPECT_EQ(win.md2mark[r], 1);
  EXPECT_EQ(win.newrow, row - 1);
}

TEST_P(ChannelLoops, RateZeroErasesNothing) {
  core::configure(*w, loop(), 2, 0, 300);
  const int32_t first = w->now.slidelen;
  core::run_try(*w);
  core::sync_window(*w);
  const Window& win = *w->ts.win;
  // Four information symbols a block: 4 * 300 = 1200.
  EXPECT_EQ(w->ts.stats.mc4[0], 1200);
  EXPECT_EQ(w->ts.stats.mc4[1], 0);
  EXPECT_EQ(w->ts.stats.mc4[2], 0);
  // newrow is the row the next block would take, so the rows used by the try are newrow + 1 up to
  // first.
  for (int32_t r = win.newrow + 1; r <= first; ++r)
    EXPECT_EQ(win.synd[static_cast<size_t>(r)], Window::Row{}) << r;
}

TEST_P(ChannelLoops, RateThousandCountsEveryOpenTap) {
  // No iteration runs, so nothing is resolved: each check counts itself and every tap whose
  // row holds an erasure, and rows before the try are empty.
  core::configure(*w, loop(), 0, 1000, 30);
  const int32_t first = w->now.slidelen;
  core::run_try(*w);
  core::sync_window(*w);
  const Window& win = *w->ts.win;
  for (int b = 0; b < 30; ++b) {
    const auto r = static_cast<size_t>(first - b);
    for (int j = 0; j < 4; ++j) {
      // The 1 is the erasure of the check symbol itself.
      int expect = 1;
      for (int i = 0; i < 4; ++i) {
        const Poly& p = w->code.poltap[static_cast<size_t>(i)][static_cast<size_t>(j)];
        // A tap of delay d looks at the row of block b - d, which exists in this try only when d
        // <= b. In block 5 a tap of delay 4 adds one, while a tap of delay 9 reaches an empty row
        // and adds nothing.
        for (int t = 0; t < p.n; ++t) expect += p.d[static_cast<size_t>(t)] <= b ? 1 : 0;
      }
      EXPECT_EQ(win.synd[r][static_cast<size_t>(j)], expect) << "block " << b << " check " << j;
    }
  }
  EXPECT_EQ(w->ts.stats.mc4[1], 120);
  EXPECT_EQ(w->ts.stats.mc4[2], 120);
}

TEST_P(ChannelLoops, TriesOfOnePassSeeTheSameErasures) {
  core::configure(*w, loop(), 4, 400, 500);
  const Stats& stats = w->ts.stats;
  core::run_try(*w);
  // These must be copies: stats refers to the live counters, which the next try resets and fills
  // again.
  const Stats::Iter first4 = stats.mc4, firstinv = stats.mcinv;
  const int32_t wd = stats.wdist;
  core::run_try(*w);
  EXPECT_EQ(stats.mc4, first4);
  EXPECT_EQ(stats.mcinv, firstinv);
  EXPECT_EQ(stats.wdist, wd);
  // A different threshold table changes the decoding, not the channel.
  w->tab.kdp[static_cast<size_t>(dec::kind5_entry(w->par, 0, 0))] = 2;
  core::run_try(*w);
  EXPECT_EQ(stats.mc4[1], first4[1]);
  EXPECT_EQ(stats.mc4[2], first4[2]);
  EXPECT_NE(stats.mcinv, firstinv);
}

TEST_P(ChannelLoops, AuxiliaryGeneratorAdvancesFourCallsPerBlock) {
  core::configure(*w, loop(), 2, 300, 37);
  core::run_try(*w);
  // The try start seeds auxgen from the walked-on kst1.
  rng::Gen expect{static_cast<uint32_t>(w->ts.gens.kst1), rng::kHighSeed};
  // Four calls for each of the 37 blocks make 148 calls, each worth kAuxSteps steps. The count
  // does not depend on how many symbols were erased.
  for (int c = 0; c < 4 * 37 * rng::kAuxSteps; ++c) rng::step(expect);
  EXPECT_EQ(w->ts.gens.aux.lo, expect.lo);
  EXPECT_EQ(w->ts.gens.aux.hi, expect.hi);
}

TEST_P(ChannelLoops, ErrorLimitEndsTheTryBeforeTheNextBlock) {
  core::configure(*w, loop(), 1, 700, 2000);
  w->par.errlim = 5;
  const int32_t first = w->now.slidelen;
  EXPECT_EQ(core::run_try(*w), TryEnd::errlimit);
  const Window& win = *w->ts.win;
  // mc4[0] grows by 4 with each block sent, so this is the number of complete blocks. It has to
  // stay below the 2000 requested, or the limit would never be met.
  const int32_t blocks = w->ts.stats.mc4[0] / 4;
  EXPECT_GT(w->ts.stats.mc4[3], 5);
  // The block that found the limit marked its row but sent nothing.
  EXPECT_EQ(win.newrow, first - blocks);
  // The marks run 1, 2, 3, 4 and start again. After 6 complete blocks, for instance, the stopping
  // block is the seventh and gets 6 % 4 + 1 = 3.
  EXPECT_EQ(win.md2mark[static_cast<size_t>(win.newrow)], blocks % 4 + 1);
  // The block before still saw at most 5 errors: run again one block shorter.
  const auto r = test::make();
  // The same seeds give the same channel, so this run ends in the state the longer run had when
  // its last complete block passed the stop test.
  core::configure(*r, loop(), 1, 700, blocks - 1);
  r->par.errlim = 5;
  EXPECT_EQ(core::run_try(*r), TryEnd::done);
  EXPECT_LE(r->ts.stats.mc4[3], 5);
}

TEST_P(ChannelLoops, NegativeErrorLimitStopsAtBlockZero) {
  core::configure(*w, loop(), 1, 300, 10);
  w->par.errlim = -1;
  // The try stops when the error count is greater than the limit. Zero errors already exceed -1,
  // so nothing is sent, while a limit of 5 still lets 5 errors pass.
  EXPECT_EQ(core::run_try(*w), TryEnd::errlimit);
  EXPECT_EQ(w->ts.stats.mc4[0], 0);
}

TEST_P(ChannelLoops, Md2CounterCyclesAndSmallMd2lGivesOne) {
  core::configure(*w, loop(), 0, 300, 7);
  w->par.md2l = 3;
  const int32_t first = w->now.slidelen;
  core::run_try(*w);
  std::vector<int> marks;
  for (int b = 0; b < 7; ++b) marks.push_back(w->ts.win->md2mark[static_cast<size_t>(first - b)]);
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  const auto r = test::make();
  core::configure(*r, loop(), 0, 300, 3);
  r->par.md2l = 0;
  core::run_try(*r);
  // newrow + 1 is the row of the third and last block; its mark is still 1, so the counter does
  // not climb when md2l is 0.
  EXPECT_EQ(r->ts.win->md2mark[static_cast<size_t>(r->ts.win->newrow + 1)], 1);
}

TEST_P(ChannelLoops, ProgressPrintKeepsItsCadenceAcrossTries) {
  core::configure(*w, loop(), 1, 300, 3);
  w->par.wcp = 0;
  core::settle(*w);
  w->par.prtper = 2;
  w->now.decp[0] = 50;  // nothing reaches the iteration, so no error line comes between
  w->now.slidelen = 1000;
  test::Capture cap(w->out);
  core::run_try(*w);  // prints after block 2; prtcnt is 1 at the end
  EXPECT_EQ(w->ts.prtcnt, 1);
  core::run_try(*w);  // prints after block 1, then prtcnt = 2 at block 3, prints again
  const Out::Capture& c = cap.finish();
  size_t n = 0;
  for (size_t p = c.con.find("- decoder errors"); p != std::string::npos;
       p = c.con.find("- decoder errors", p + 1))
    ++n;
  // prtcnt runs on through the 6 blocks of both tries, and a print every 2 blocks gives 3.
  // Restarting the count with each try would give only 2.
  EXPECT_EQ(n, 3u);
  // The progress print goes to the console alone.
  EXPECT_EQ(c.rep.find("decoder errors"), std::string::npos);
  // The first print of the second try comes after its first block.
  EXPECT_NE(c.con.find("\n 4 "), std::string::npos);
}

TEST_P(ChannelLoops, ProgressPrintFormat) {
  core::configure(*w, loop(), 1, 0, 1);
  w->par.wcp = 0;
  core::settle(*w);
  w->par.prtper = 0;
  test::Capture cap(w->out);
  core::run_try(*w);
  const Out::Capture& c = cap.finish();
  // Takes everything from the print to the end, so nothing may follow it on the console. If the
  // print is missing, find returns npos and substr throws, which fails the test.
  const std::string tail = c.con.substr(c.con.find("\n 4 0 0"));
  EXPECT_EQ(tail,
            "\n 4 0 0 0 0 - decoder errors"
            "\n 0 0 0 0 0-threshold inversions"
            "\n 0 0 0 0 0 - good decisions"
            "\n 0 0 0 0 0 - syndrom weights"
            "\n ------------------------------------------");
}

TEST_P(ChannelLoops, NoBlockWhenNdkddNotPositive) {
  core::configure(*w, loop(), 1, 300, 0);
  const int32_t row = w->now.slidelen;
  EXPECT_EQ(core::run_try(*w), TryEnd::done);
  EXPECT_EQ(w->ts.stats.mc4[0], 0);
  EXPECT_EQ(w->ts.win->newrow, row);
}

TEST(Channel, BoundsProblems) {
  struct Case {
    const char* what;
    // The leading :: is needed because a test body is a member of a class derived from
    // testing::Test, where plain Run names that class's own member function.
    void (*spoil)(::Run& r);
  } cases[] = {
      {"slide length -1", [](::Run& r) { r.now.slidelen = -1; }},
      {"slide length", [](::Run& r) { r.now.slidelen = 68300; }},
      {"decp[1]=-2", [](::Run& r) { r.now.decp[1] = -2; }},
      {"reaches outside", [](::Run& r) { r.now.decp[2] = 68300; }},
      {"17 taps", [](::Run& r) { r.code.poltap[1][2].n = 17; }},
      {"is -3", [](::Run& r) { r.code.poltap[3][3].d[0] = -3; }},
      {"threshold entry", [](::Run& r) { r.par.ndlt = 1600; }},
      {"itert=98", [](::Run& r) { r.now.itert = 98; }},
  };
  const auto problem = [](const ::Run& r) { return try_bounds_problem(r.par, r.now, r.code); };
  {
    const auto w = test::make();
    core::configure(*w, Loop::fast, 3, 300, 10);
    // The configured run must be accepted as it is; otherwise a problem reported below could not
    // be blamed on the one value each case spoils.
    EXPECT_EQ(problem(*w), "");
  }
  for (const Case& k : cases) {
    const auto w = test::make();
    core::configure(*w, Loop::fast, 3, 300, 10);
    k.spoil(*w);
    EXPECT_NE(problem(*w).find(k.what), std::string::npos) << k.what << ": " << problem(*w);
  }
  // A tap beyond the count in use is never read.
  const auto w = test::make();
  core::configure(*w, Loop::fast, 3, 300, 10);
  w->code.poltap[0][0].d[5] = -1;
  EXPECT_EQ(problem(*w), "");
}

}  // namespace

namespace {

TEST(ChannelStop, TryOutsideTheWindowStopsTheRun) {
  for (Loop loop : {Loop::fast, Loop::reference}) {
    const auto w = test::make();
    core::configure(*w, loop, 2, 300, 10);
    w->now.decp[1] = -4;
    try {
      // decode_blocks is called directly to show that it checks the bounds itself and reports a
      // bad try by throwing RunStop. The failure on the next line is reached only if it returns.
      decode_blocks(w->par, w->now, w->code, w->tab, w->ts, w->sys, w->out, loop);
      ADD_FAILURE() << "the try ran";
    } catch (const RunStop& s) {
      EXPECT_EQ(s.status, 1);
      EXPECT_NE(s.message.find("cannot run the try: decp[1]=-4"), std::string::npos) << s.message;
    }
  }
}

}  // namespace
