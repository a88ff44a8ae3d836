// The window: clearing at try start, the newest row, the shift and what survives it; the
// geometry that keeps a search inside it; and the channel step that writes the newest row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "code/channel.h"
#include "code/window.h"
#include "core_support.h"
#include "io/zero_pages.h"

namespace {

// Marks the newest row the way a block would, with a value that tells the blocks apart.
void write_block(Window& win, int16_t v) {
  const auto r = static_cast<size_t>(win.newrow);
  win.infrx[r][0] = v;
  win.synd[r][1] = v;
  win.difreg[r][2] = v;
  win.md2mark[r] = v;
}

TEST(Window, ClearKeepsMd2markAndSetsNewrow) {
  ZeroPages<Window> w;
  Window& win = *w;
  win.infrx[68301][3] = 1;
  win.synd[0][0] = 7;
  win.difreg[100][1] = 1;
  win.infsym[2][2] = 1;
  win.chksym[3][3] = 1;
  win.md2mark[4] = 3;
  win.infrx[68302][0] = 5;  // beyond the cleared rows
  clear_window(win, 5);
  EXPECT_EQ(win.newrow, 5);
  EXPECT_EQ(win.infrx[68301][3], 0);
  EXPECT_EQ(win.synd[0][0], 0);
  EXPECT_EQ(win.difreg[100][1], 0);
  EXPECT_EQ(win.infsym[2][2], 0);
  EXPECT_EQ(win.chksym[3][3], 0);
  EXPECT_EQ(win.md2mark[4], 3);
  EXPECT_EQ(win.infrx[68302][0], 5);
}

TEST(Window, SlideFiveShiftsAfterTheSixthBlock) {
  ZeroPages<Window> w;
  Window& win = *w;
  clear_window(win, 5);
  std::vector<int> rows;
  for (int16_t b = 1; b <= 6; ++b) {
    rows.push_back(win.newrow);
    write_block(win, b);
    advance_window(win, 5);
  }
  EXPECT_EQ(rows, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(win.newrow, 5);
  // Block 6 (written at row 0) now stands directly behind the newest row; block 1 at row 11.
  EXPECT_EQ(win.infrx[6][0], 6);
  EXPECT_EQ(win.synd[6][1], 6);
  EXPECT_EQ(win.difreg[6][2], 6);
  EXPECT_EQ(win.md2mark[6], 6);
  EXPECT_EQ(win.infrx[11][0], 1);
  // Rows 0..5 keep their old content until the channel rewrites them.
  EXPECT_EQ(win.infrx[0][0], 6);
  EXPECT_EQ(win.difreg[5][2], 1);
}

TEST(Window, OldestRowsLeaveAndTheLastRowIsFilled) {
  ZeroPages<Window> w;
  Window& win = *w;
  clear_window(win, 5);
  win.infrx[68294][1] = 9;  // moves to 68300
  win.infrx[68295][1] = 8;  // leaves the window
  win.newrow = 0;
  advance_window(win, 5);
  EXPECT_EQ(win.infrx[68300][1], 9);
  EXPECT_EQ(win.newrow, 5);
}

TEST(Window, SlideAboveLimitCopiesNothing) {
  ZeroPages<Window> w;
  Window& win = *w;
  win.newrow = 0;
  win.infrx[0][0] = 1;
  advance_window(win, 68300);
  EXPECT_EQ(win.newrow, 68300);
  EXPECT_EQ(win.infrx[68301][0], 0);
  EXPECT_EQ(win.infrx[0][0], 1);
}

TEST(WindowGeometry, SlideLengthAndFarthestRow) {
  Current now;
  now.decp[0] = 25;
  now.decp[1] = 35;
  now.decp[2] = 15;
  struct {
    int32_t itert, codelen;
    int64_t slide;
  } slides[] = {
      {3, 21, 68147},  // 2 (34102 - 21) less the last decoding row, decp[2]
      {2, 21, 68127},
      {2, 0, 68169},
      {0, 21, 68161},  // no iteration: the last row is decp[-1], which is always 1
  };
  for (const auto& c : slides)
    EXPECT_EQ(slide_for(now, c.itert, c.codelen), c.slide)
        << "itert=" << c.itert << " codelen=" << c.codelen;

  struct {
    int32_t itert, maxdelay;
    int64_t far;
  } reads[] = {
      {3, 19, 35},  // the oldest decoding row need not be the last one
      {3, 40, 40},  // a tap reaching further back
      {1, 19, 25},
      {0, 19, 19},  // no iteration: only the taps
  };
  for (const auto& c : reads)
    EXPECT_EQ(farthest_read(now.decp.data(), c.itert, c.maxdelay), c.far)
        << "itert=" << c.itert << " maxdelay=" << c.maxdelay;
}

TEST(WindowGeometry, LongestDelayOfTheTapsThatCanComeIntoUse) {
  struct {
    const char* what;
    int32_t n, massJw, jarr, jcheck;
    int32_t longest;
  } cases[] = {
      {"the taps in force", 2, 2, 4, 0, 30},
      {"the start weight reaches further", 2, 3, 4, 0, 80},
      {"jarr counts in jcheck mode", 2, 2, 4, 1, 99},
      {"an overlong count stops at the 16 stored delays", 40, 0, 0, 0, 120},
      {"a negative count reads nothing", -3, 0, 0, 0, 9},
  };
  for (const auto& c : cases) {
    auto code = std::make_unique<Code>();
    Params par;
    par.jcheck = c.jcheck;
    Poly& p = code->poltap[1][2];
    p.n = c.n;
    p.d = {5, 30, 80, 99};
    p.d[15] = 120;
    code->massJw[1][2] = c.massJw;
    code->jarr[1][2] = c.jarr;
    code->poltap[0][0] = {1, {9}};
    code->poltap[5][0] = {1, {500}};  // outside the block in use
    EXPECT_EQ(longest_delay(*code, par), c.longest) << c.what;
  }
}

// The channel step of one block: its counts are those of the row it writes, and it makes the
// channel's draws in their order (one auxiliary call per information symbol; then udraw(3),
// udraw(2) per information symbol and udraw(2), udraw(2) per check).
TEST(NewestRow, CountsAreThoseOfTheRowWritten) {
  auto code = std::make_unique<Code>();
  core::default_code(*code);
  constexpr size_t kRow = 40;
  struct {
    int32_t nan;
    int32_t info_erased, chk_erased;  // seed 1: information draws 620 386 868 498, checks 224 583 411 703
  } cases[] = {{0, 0, 0}, {500, 2, 2}, {1000, 4, 4}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.nan);
    ZeroPages<Window> w;
    Window& win = *w;
    win.newrow = kRow;
    // Older rows hold the erasures the decoder has left; the code's taps reach 19 rows back.
    for (size_t r = kRow + 1; r <= kRow + 19; r += 3) win.infrx[r] = {1, 0, 1, 1};
    win.infsym[kRow] = {7, 7, 7, 7};
    win.chksym[kRow] = {7, 7, 7, 7};
    Gens gens;
    gens.kst1 = 7;
    rng::reseed(gens, 1, 13);
    Gens replay = gens;

    const Sent sent = send_newest_row(*code, k.nan, win, gens);

    std::array<int, 4> chk{};
    for (int i = 0; i < 4; ++i) rng::auxgen(replay.aux);
    for (size_t i = 0; i < 4; ++i) {
      const int32_t v = rng::udraw(replay.noise, 3);
      rng::udraw(replay.noise, 2);
      EXPECT_EQ(win.infrx[kRow][i], v < k.nan ? 1 : 0) << "information symbol " << i;
    }
    for (size_t j = 0; j < 4; ++j) {
      const int32_t v = rng::udraw(replay.noise, 2);
      rng::udraw(replay.noise, 2);
      chk[j] = v < k.nan ? 1 : 0;
    }
    EXPECT_EQ(gens.noise.lo, replay.noise.lo);
    EXPECT_EQ(gens.noise.hi, replay.noise.hi);
    EXPECT_EQ(gens.aux.lo, replay.aux.lo);
    EXPECT_EQ(gens.aux.hi, replay.aux.hi);
    EXPECT_EQ(gens.kst1, 20);

    EXPECT_EQ(win.infsym[kRow], Window::Row{});
    EXPECT_EQ(win.chksym[kRow], Window::Row{});
    const Window::Row& rx = win.infrx[kRow];
    EXPECT_EQ(sent.info, 4);
    EXPECT_EQ(sent.info_erased, rx[0] + rx[1] + rx[2] + rx[3]);
    EXPECT_EQ(sent.info_erased, k.info_erased);
    EXPECT_EQ(sent.chk_erased, chk[0] + chk[1] + chk[2] + chk[3]);
    EXPECT_EQ(sent.chk_erased, k.chk_erased);
    // Each check counts its own erasure and every erased symbol its taps cover, this row's
    // included; the rows that hold one are counted.
    int32_t rows = 0;
    for (size_t j = 0; j < 4; ++j) {
      int expect = chk[j];
      for (size_t i = 0; i < 4; ++i) {
        const Poly& p = code->poltap[i][j];
        for (size_t t = 0; t < static_cast<size_t>(p.n); ++t)
          expect += win.infrx[kRow + static_cast<size_t>(p.d[t])][i];
      }
      EXPECT_EQ(win.synd[kRow][j], expect) << "check " << j;
      rows += expect > 0 ? 1 : 0;
    }
    EXPECT_GT(rows, 0);
    EXPECT_EQ(sent.chk_rows, rows);
  }
}

}  // namespace
