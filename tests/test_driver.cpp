// Pieces of the run driver that can be checked without a run.
#include <gtest/gtest.h>

#include <vector>

#include "run/driver.h"
#include "support.h"

namespace {

struct GapCase {
  int codelen, md2l;
  std::vector<int32_t> in, out;  // first entries of decp before and after the bound
};

const GapCase kGaps[] = {
    // G = 56: the second entry is bounded to 66, the third then compared with 66.
    {50, 4, {10, 100, 200}, {10, 66, 122}},
    {50, 4, {10, 100, 110}, {10, 66, 110}},
    // A gap of exactly G is bounded too (the test is >= G); G - 1 is kept.
    {50, 4, {0, 56, 111}, {0, 56, 111}},
    {50, 4, {0, 57, 200}, {0, 56, 112}},
    // A falling list is left alone.
    {10, 0, {500, 20, 10}, {500, 20, 10}},
};

TEST(DecpGapBound, Cascades) {
  for (const GapCase& c : kGaps) {
    test::reset_state();
    code::codelen = c.codelen;
    par::md2l = c.md2l;
    std::array<int32_t, 101> d{};
    d[0] = 77;  // decp[-1] becomes 1
    for (size_t k = 0; k < c.in.size(); ++k) d[k + 1] = c.in[k];
    // The rest of the list repeats the last value, so it never reaches the bound.
    for (size_t k = c.in.size(); k < 100; ++k) d[k + 1] = c.in.back() + 0;
    bound_decp_gaps(d.data() + 1);
    EXPECT_EQ(d[0], 1);
    for (size_t k = 0; k < c.out.size(); ++k) EXPECT_EQ(d[k + 1], c.out[k]) << "entry " << k;
  }
}

TEST(DecpGapBound, LastEntryNeverChanged) {
  test::reset_state();
  code::codelen = 1;
  par::md2l = 0;  // G = 3
  std::array<int32_t, 101> d{};
  for (int k = 0; k < 100; ++k) d[static_cast<size_t>(k + 1)] = 10 * k;
  bound_decp_gaps(d.data() + 1);
  EXPECT_EQ(d[1], 0);
  EXPECT_EQ(d[2], 3);
  EXPECT_EQ(d[99], 3 * 98);  // entry 98 is bounded ...
  EXPECT_EQ(d[100], 990);    // ... entry 99 is not
}

}  // namespace
