// The window: clearing at try start, the newest row, the shift and what survives it.
#include <gtest/gtest.h>

#include "code/window.h"
#include "core_support.h"

namespace {

// Marks the newest row the way a block would, with a value that tells the blocks apart.
void write_block(int16_t v) {
  const auto r = static_cast<size_t>(win::newrow);
  win::infrx[r][0] = v;
  win::synd[r][1] = v;
  win::difreg[r][2] = v;
  win::md2mark[r] = v;
}

TEST(Window, ClearKeepsMd2markAndSetsNewrow) {
  test::reset_state();
  win::slidelen = 5;
  win::infrx[68301][3] = 1;
  win::synd[0][0] = 7;
  win::difreg[100][1] = 1;
  win::infsym[2][2] = 1;
  win::chksym[3][3] = 1;
  win::md2mark[4] = 3;
  win::infrx[68302][0] = 5;  // beyond the cleared rows
  clear_window();
  EXPECT_EQ(win::newrow, 5);
  EXPECT_EQ(win::infrx[68301][3], 0);
  EXPECT_EQ(win::synd[0][0], 0);
  EXPECT_EQ(win::difreg[100][1], 0);
  EXPECT_EQ(win::infsym[2][2], 0);
  EXPECT_EQ(win::chksym[3][3], 0);
  EXPECT_EQ(win::md2mark[4], 3);
  EXPECT_EQ(win::infrx[68302][0], 5);
}

TEST(Window, SlideFiveShiftsAfterTheSixthBlock) {
  test::reset_state();
  win::slidelen = 5;
  clear_window();
  std::vector<int> rows;
  for (int16_t b = 1; b <= 6; ++b) {
    rows.push_back(win::newrow);
    write_block(b);
    advance_window();
  }
  EXPECT_EQ(rows, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(win::newrow, 5);
  // Block 6 (written at row 0) now stands directly behind the newest row; block 1 at row 11.
  EXPECT_EQ(win::infrx[6][0], 6);
  EXPECT_EQ(win::synd[6][1], 6);
  EXPECT_EQ(win::difreg[6][2], 6);
  EXPECT_EQ(win::md2mark[6], 6);
  EXPECT_EQ(win::infrx[11][0], 1);
  // Rows 0..5 keep their old content until the channel rewrites them.
  EXPECT_EQ(win::infrx[0][0], 6);
  EXPECT_EQ(win::difreg[5][2], 1);
}

TEST(Window, OldestRowsLeaveAndTheLastRowIsFilled) {
  test::reset_state();
  win::slidelen = 5;
  clear_window();
  win::infrx[68294][1] = 9;  // moves to 68300
  win::infrx[68295][1] = 8;  // leaves the window
  win::newrow = 0;
  advance_window();
  EXPECT_EQ(win::infrx[68300][1], 9);
  EXPECT_EQ(win::newrow, 5);
}

TEST(Window, SlideAboveLimitCopiesNothing) {
  test::reset_state();
  win::slidelen = 68300;
  win::newrow = 0;
  win::infrx[0][0] = 1;
  advance_window();
  EXPECT_EQ(win::newrow, 68300);
  EXPECT_EQ(win::infrx[68301][0], 0);
  EXPECT_EQ(win::infrx[0][0], 1);
}

}  // namespace
