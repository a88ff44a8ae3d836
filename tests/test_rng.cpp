// The generators, the draw table and the uniform draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "code/random.h"

namespace {

// Calls of noisegen that lead from `from` to `to` (up to 20), or -1.
int calls_between(rng::Gen from, rng::Gen to) {
  for (int c = 0; c <= 20; ++c) {
    if (from.lo == to.lo && from.hi == to.hi) return c;
    for (int s = 0; s < rng::kNoiseSteps; ++s) rng::step(from);
  }
  return -1;
}

struct BlockDraws {
  int inf[4], chk[4];
  int calls[16];  // noisegen calls of each of the 16 draws, in draw order
};

// The draws of one block in the channel's order; kept values and calls per draw.
BlockDraws draw_block(Gens& gens) {
  BlockDraws r{};
  int k = 0;
  auto draw = [&](int lead) {
    const rng::Gen before = gens.noise;
    const int v = rng::udraw(gens.noise, lead);
    r.calls[k++] = calls_between(before, gens.noise);
    return v;
  };
  for (int i = 0; i < 4; ++i) {
    rng::auxgen(gens.aux);
    r.inf[i] = draw(3);
    draw(2);
  }
  for (int j = 0; j < 4; ++j) {
    r.chk[j] = draw(2);
    draw(2);
  }
  return r;
}

TEST(Rng, StepExamples) {
  rng::Gen noise{12345, 7799};
  rng::noisegen(noise);
  EXPECT_EQ(noise.lo, 844089u);
  EXPECT_EQ(noise.hi, 26515346u);

  rng::Gen aux{1, 7799};
  rng::auxgen(aux);
  EXPECT_EQ(aux.lo, 1694723u);
  EXPECT_EQ(aux.hi, 1052472u);
  EXPECT_EQ(aux.lo & 1, 1u);
  rng::auxgen(aux);
  EXPECT_EQ(aux.lo, 844090u);
  EXPECT_EQ(aux.lo & 1, 0u);
  noise = {1, 7799};
  rng::noisegen(noise);
  EXPECT_EQ(noise.lo, 844090u);
}


TEST(Rng, HighWordStaysBelowBit31AndLowWordIn21Bits) {
  rng::Gen g{0xFFFFFFFFu, 7799};
  for (int s = 0; s < 10000; ++s) {
    rng::step(g);
    ASSERT_EQ(g.hi & 0x80000000u, 0u);
    ASSERT_EQ(g.lo & ~0x1FFFFFu, 0u);
  }
}

TEST(Rng, DrawTable) {
  EXPECT_EQ(rng::drawtab[31], 992);
  EXPECT_EQ(rng::drawtab[287], 1000);
  EXPECT_EQ(rng::drawtab[1023], 1023);
  EXPECT_EQ(rng::drawtab[0], 0);
  EXPECT_EQ(rng::drawtab[1], 32);
  EXPECT_EQ(rng::drawtab[32], 1);
  std::set<int> seen(rng::drawtab.begin(), rng::drawtab.end());
  EXPECT_EQ(seen.size(), 1024u);
  std::set<int> above;
  for (int j = 0; j < 1024; ++j)
    if (rng::drawtab[static_cast<size_t>(j)] > 999) above.insert(j);
  std::set<int> expected;
  for (int q = 8; q <= 31; ++q) expected.insert(32 * q + 31);
  EXPECT_EQ(above, expected);
}

TEST(Rng, FirstTwoBlocksFromSeedOne) {
  Gens gens;
  gens.kst1 = 7;
  rng::reseed(gens, 1, 13);
  const BlockDraws b1 = draw_block(gens);
  EXPECT_EQ(std::vector<int>(b1.inf, b1.inf + 4), (std::vector<int>{620, 386, 868, 498}));
  EXPECT_EQ(std::vector<int>(b1.chk, b1.chk + 4), (std::vector<int>{224, 583, 411, 703}));
  const BlockDraws b2 = draw_block(gens);
  EXPECT_EQ(std::vector<int>(b2.inf, b2.inf + 4), (std::vector<int>{480, 563, 43, 179}));
  EXPECT_EQ(std::vector<int>(b2.chk, b2.chk + 4), (std::vector<int>{851, 529, 61, 485}));
  // Lead-ins 3, 2 for information symbols and 2, 2 for checks; one rejection in the second
  // block, on the discarded draw of the fourth check.
  const int plain[16] = {3, 2, 3, 2, 3, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(b1.calls[k], plain[k]) << "first block, draw " << k;
    EXPECT_EQ(b2.calls[k], plain[k] + (k == 15 ? 1 : 0)) << "second block, draw " << k;
  }
}

TEST(Rng, OnlyTheLow21BitsOfTheSeedMatter) {
  std::vector<int> first;
  for (int32_t seed : {1, 2097153, -2097151}) {
    rng::Gen noise{static_cast<uint32_t>(seed), 7799};
    std::vector<int> v;
    for (int k = 0; k < 50; ++k) v.push_back(rng::udraw(noise, 2));
    if (first.empty()) first = v;
    EXPECT_EQ(v, first) << "seed " << seed;
  }
}

TEST(Rng, ReseedMovesKst1OnAndRestartsNoise) {
  Gens gens;
  gens.kst1 = 7;
  gens.noise = {99, 99};
  gens.aux = {98, 98};
  rng::reseed(gens, 1, 13);
  EXPECT_EQ(gens.noise.lo, 1u);
  EXPECT_EQ(gens.noise.hi, 7799u);
  EXPECT_EQ(gens.kst1, 20);
  EXPECT_EQ(gens.aux.lo, 20u);
  EXPECT_EQ(gens.aux.hi, 7799u);
  rng::reseed(gens, 1, 13);
  EXPECT_EQ(gens.kst1, 33);
  EXPECT_EQ(gens.aux.lo, 33u);
  // The walking seed wraps like the 32-bit word it is.
  gens.kst1 = INT32_MAX;
  rng::reseed(gens, -5, 2);
  EXPECT_EQ(gens.kst1, INT32_MIN + 1);
  EXPECT_EQ(gens.aux.lo, uint32_t(INT32_MIN) + 1);
  EXPECT_EQ(gens.noise.lo, uint32_t(-5));
}

}  // namespace

namespace {

TEST(Rng, BulkCallsAndJumpsMatchSteppedCalls) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{5}, size_t{17}, size_t{1000}}) {
    rng::Gen g{0xFFFFFFF0u, 7799};  // a seed with high low-word bits, as a negative kst gives
    uint64_t w = g.lo | uint64_t{g.hi} << 32;
    std::vector<uint16_t> bulk(n);
    rng::call_indices(w, bulk.data(), n);
    for (size_t k = 0; k < n; ++k) {
      for (int s = 0; s < rng::kNoiseSteps; ++s) rng::step(g);
      ASSERT_EQ(bulk[k], g.lo & 1023u) << "n " << n << ", call " << k;
    }
    EXPECT_EQ(w, g.lo | uint64_t{g.hi} << 32) << n;
  }
  // udraw_word is udraw on a word.
  rng::Gen noise{77, 7799};
  uint64_t w = 77 | uint64_t{7799} << 32;
  for (int k = 0; k < 300; ++k) ASSERT_EQ(rng::udraw_word(w, 2 + k % 2), rng::udraw(noise, 2 + k % 2)) << k;
}

}  // namespace
