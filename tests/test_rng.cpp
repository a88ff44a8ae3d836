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

// The units against noisegen stepped call by call: before and after the recurrence takes over
// (unit 52), from seeds with high low-word bits (a negative kst), and at the edges of nan.
TEST(Rng, UnitsMatchSteppedCalls) {
  for (uint32_t seed : {1u, 0xFFFFFFF0u, 12345u})
    for (int32_t nan : {0, 1, 300, 999, 1000, 1001}) {
      rng::Gen g{seed, 7799};
      rng::CallUnits units;
      rng::start_units(units, g);
      std::vector<uint64_t> erased(rng::kUnitWords), rejected(rng::kUnitWords);
      for (int u = 0; u < 60; ++u) {
        rng::next_unit(units, nan, erased.data(), rejected.data());
        for (int c = 0; c < rng::kUnitCalls; ++c) {
          rng::noisegen(g);
          const int32_t v = rng::drawtab[g.lo & 1023u];
          const auto w = size_t(c / 64), j = size_t(c % 64);
          // Whether a rejected value counts as erased does not matter: it is drawn again.
          if (v <= 999) {
            ASSERT_EQ(erased[w] >> j & 1, v < nan ? 1u : 0u) << seed << " " << nan << " unit " << u << " call " << c;
          }
          ASSERT_EQ(rejected[w] >> j & 1, v > 999 ? 1u : 0u) << seed << " " << nan << " unit " << u << " call " << c;
        }
      }
    }
}

// The first calls from seed 1 give the values 841, 466, 620, 736, 187, 342, 417, 386: below 500
// at calls 2, 5, 6, 7 (counted from 1); the first value above 999 comes at call 59.
TEST(Rng, FirstUnitFromSeedOne) {
  rng::CallUnits units;
  rng::start_units(units, rng::Gen{1, 7799});
  uint64_t erased[rng::kUnitWords], rejected[rng::kUnitWords];
  rng::next_unit(units, 500, erased, rejected);
  EXPECT_EQ(erased[0] & 0xFF, 0xF2u);
  EXPECT_EQ(rejected[0], uint64_t{1} << 58);
}

TEST(Rng, JumpsAddUp) {
  const rng::Gen g{0xFFFFFFF0u, 7799};
  for (uint64_t a : {uint64_t{0}, uint64_t{1}, uint64_t{6} << 40, ~uint64_t{0} >> 3})
    for (uint64_t b : {uint64_t{5}, uint64_t{123456789}, uint64_t{1} << 57}) {
      const rng::Gen x = rng::after_steps(rng::after_steps(g, a), b);
      const rng::Gen y = rng::after_steps(rng::after_steps(g, b), a);
      EXPECT_EQ(x.lo, y.lo) << a << " " << b;
      EXPECT_EQ(x.hi, y.hi) << a << " " << b;
      if (a + b >= a) {
        const rng::Gen z = rng::after_steps(g, a + b);
        EXPECT_EQ(x.lo, z.lo) << a << " " << b;
        EXPECT_EQ(x.hi, z.hi) << a << " " << b;
      }
    }
}

}  // namespace
