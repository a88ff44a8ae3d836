#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/platform.h"
#include "io/zero_pages.h"

namespace {

bool all_zero(const unsigned char* p, std::size_t n) {
  return std::all_of(p, p + n, [](unsigned char c) { return c == 0; });
}

// Small mappings and huge-page ones alike: zeroed, apart from each other, and zeroed again after
// everything was given back (freed memory is never handed out with what it held). Sizes on both
// sides of where huge pages begin, and one larger than a huge page.
TEST(PopulatedMemory, ZeroedApartAndZeroedAgain) {
  const std::size_t sizes[] = {498632, 585520, 80, 61440, 40033, 900000, 3 << 20, 4096};
  for (int round = 0; round < 2; ++round) {
    std::vector<unsigned char*> got;
    for (std::size_t n : sizes) {
      auto* p = static_cast<unsigned char*>(plat::populated_memory(n));
      ASSERT_NE(p, nullptr) << n;
      EXPECT_TRUE(all_zero(p, n)) << n << " round " << round;
      std::fill(p, p + n, static_cast<unsigned char>(0xA5));
      got.push_back(p);
    }
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k][0], 0xA5) << sizes[k];  // no later piece overlaps it
      EXPECT_EQ(got[k][sizes[k] - 1], 0xA5) << sizes[k];
    }
    for (std::size_t k = 0; k < got.size(); ++k) plat::release_populated(got[k], sizes[k]);
  }
}

// Made present later (the window at start-up, the later part's pages once a first touch gave
// way), zeroed memory keeps what was written to it, and what was never written reads as zero.
TEST(ZeroPagesMemory, MadePresentKeepsWhatItHolds) {
  const std::size_t n = (std::size_t(5) << 20) + 12345;
  auto* p = static_cast<unsigned char*>(plat::zero_pages(n));
  ASSERT_NE(p, nullptr);
  const std::size_t written[] = {0, 4095, 4096, std::size_t(2) << 20, n - 1};
  for (std::size_t k : written) p[k] = static_cast<unsigned char>(k % 251 + 1);
  plat::make_present(p, n);
  for (std::size_t k : written) EXPECT_EQ(p[k], k % 251 + 1) << k;
  EXPECT_EQ(p[8192], 0);
  EXPECT_EQ(p[(std::size_t(3) << 20) + 1], 0);
  plat::release_zero_pages(p, n);
}

// A size near the top of size_t is no memory to be had, not a small mapping whose size wrapped
// in the rounding to whole pages.
TEST(ZeroPagesMemory, SizesThatWouldWrapAreRefused) {
  for (std::size_t n : {SIZE_MAX, SIZE_MAX - 4096, SIZE_MAX / 2 + 1}) EXPECT_EQ(plat::zero_pages(n), nullptr) << n;
  ZeroArray<std::uint64_t> a;
  for (std::size_t n : {SIZE_MAX / 8 + 1, SIZE_MAX / 16 * 2 + 1, std::size_t(1) << 62}) {
    try {
      a.room(n);
      ADD_FAILURE() << n << " elements of 8 bytes were given";
    } catch (const plat::NoMemory& e) {
      EXPECT_GT(e.bytes, std::size_t(1) << 40) << n;
    }
  }
  EXPECT_NE(a.room(1000), nullptr);  // and it still gives what can be had
}

}  // namespace
