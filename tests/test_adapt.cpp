// Polynomial adaptation from the weight entries of the table, and the random variants.
#include <gtest/gtest.h>

#include <vector>

#include "code/random.h"
#include "search/adapt.h"
#include "support.h"

namespace {

class Adapt : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();

  int32_t& weight_entry(int i, int j) {
    return w->tab.kdp[static_cast<size_t>(3001 + 40 * j + i)];
  }
  int32_t& taps(int i, int j) {
    return w->code.poltap[static_cast<size_t>(i)][static_cast<size_t>(j)].n;
  }
  int32_t& limit(int i, int j) {
    return w->code.jarr[static_cast<size_t>(i)][static_cast<size_t>(j)];
  }

  // Every polynomial proposes its own count, so only what a case sets changes.
  void steady(int32_t n, int32_t lim) {
    w = test::make();
    w->par.nr = 4;
    for (int i = 0; i < 40; ++i)
      for (int j = 0; j < 40; ++j) {
        taps(i, j) = n;
        limit(i, j) = lim;
        weight_entry(i, j) = n;
      }
  }

  void adapt() { adapt_polynomials(w->par, w->tab, w->code); }
};

using AdaptPolynomials = Adapt;

struct RuleCase {
  const char* what;
  int32_t old, limit, proposal, mincheck;
  int32_t want;
};

// Branch 1 has 3 taps on each of its four check branches (total 12); polynomial (1, 2) moves.
const RuleCase kRules[] = {
    {"a proposal equal to the count changes nothing", 3, 9, 3, 100, 3},
    {"a decrease that keeps the total at mincheck is taken", 3, 9, 1, 10, 1},
    {"a decrease below mincheck is refused", 3, 9, 1, 11, 3},
    {"an increase is refused only when the total stays below mincheck", 3, 9, 5, 15, 3},
    {"an increase that reaches mincheck is taken", 3, 9, 5, 14, 5},
    {"a proposal above the limit is cut to it and taken without the test", 3, 6, 8, 100, 6},
    {"a change to exactly the limit is taken without the test", 3, 6, 6, 100, 6},
    {"a decrease to the limit is taken without the test", 8, 6, 6, 100, 6},
    {"a negative proposal gives a negative count", 3, 9, -2, 0, -2},
    {"a negative proposal is refused below mincheck", 3, 9, -2, 8, 3},
};

TEST_F(AdaptPolynomials, Rules) {
  for (const RuleCase& c : kRules) {
    steady(3, 9);
    w->par.mincheck = c.mincheck;
    taps(1, 2) = c.old;
    limit(1, 2) = c.limit;
    weight_entry(1, 2) = c.proposal;
    adapt();
    EXPECT_EQ(taps(1, 2), c.want) << c.what;
    EXPECT_EQ(taps(1, 1), 3) << c.what;
  }
}

TEST_F(AdaptPolynomials, BranchTotalSeesLowerCheckBranchesAlreadyAdapted) {
  steady(3, 9);
  w->par.mincheck = 10;
  weight_entry(0, 0) = 1;  // 1 + 3 + 3 + 3 = 10: taken
  weight_entry(0, 1) = 2;  // 1 + 2 + 3 + 3 = 9: refused, because (0, 0) has already moved
  adapt();
  EXPECT_EQ(taps(0, 0), 1);
  EXPECT_EQ(taps(0, 1), 3);
}

TEST_F(AdaptPolynomials, BranchTotalCountsOnlyTheCheckBranchesInUse) {
  steady(3, 9);
  w->par.mincheck = 12;
  taps(2, 20) = 50;  // outside the four branches in use
  weight_entry(2, 20) = 50;
  weight_entry(2, 3) = 2;  // 3 + 3 + 3 + 2 = 11: refused
  adapt();
  EXPECT_EQ(taps(2, 3), 3);
}

TEST_F(AdaptPolynomials, PolynomialsOutsideTheBranchesInUseFollowTooAndNothingSaved) {
  steady(0, 9);
  weight_entry(30, 25) = 4;
  adapt();
  EXPECT_EQ(taps(30, 25), 4);
  weight_entry(30, 25) = 2;  // the next try starts from the counts the previous one left
  adapt();
  EXPECT_EQ(taps(30, 25), 2);
}

// ---------------------------------------------------------------------------------------
// Random variants.

constexpr int kPositions = 7998;

// The bits a variant drawn from `aux` will use: bit 0 of the auxiliary generator after each of
// the next 7998 calls.
std::vector<bool> upcoming_bits(rng::Gen aux) {
  std::vector<bool> bits;
  for (int p = 0; p < kPositions; ++p) {
    rng::auxgen(aux);
    bits.push_back((aux.lo & 1u) != 0);
  }
  return bits;
}

rng::Gen after_calls(rng::Gen aux, int n) {
  for (int k = 0; k < n; ++k) rng::auxgen(aux);
  return aux;
}

class RandomVariant : public ::testing::Test {
 protected:
  std::unique_ptr<test::World> w = test::make();
  Table& tab = w->tab;
  Gens& gens = w->ts.gens;

  // Iterations 3..9 (1-based) lie in the window: minmpd - shirdiap + 1 = 2 < kdpit <= 9.
  void variant_setup(int32_t amplch) {
    w->par.amplch = amplch;
    w->par.minmpd = 3;
    w->par.shirdiap = 2;
    w->par.itertmax = 8;
    gens.aux = {0x12345u, 7799u};
    for (size_t e = 1; e <= 8000; ++e) {
      tab.kdpit[e] = static_cast<int32_t>(e % 100 == 0 ? e : e % 100);
      tab.kdpsw[e] = 1;
      tab.kdp[e] = 100;
    }
    tab.kdpsw[99] = -2;  // as the reader leaves it
    w->srch.inm = 17;
  }

  void variant() { random_variant(w->par, tab, gens, w->srch); }
};

TEST_F(RandomVariant, MovesEveryEntryInTheWindowByItsBit) {
  variant_setup(3);
  tab.kdpsw[5] = 0;     // iteration 5, switched off
  tab.kdpsw[3005] = 1;  // a weight entry whose kdpit (5) lies in the window
  tab.kdpit[3004] = 2;  // just below the window
  const std::vector<bool> bits = upcoming_bits(gens.aux);
  const rng::Gen end = after_calls(gens.aux, kPositions);
  const Gens before = gens;
  variant();
  for (size_t e = 1; e <= 8000; ++e) {
    const int32_t it = tab.kdpit[e];
    const bool varied = e <= static_cast<size_t>(kPositions) && tab.kdpsw[e] > 0 && it > 2 && it <= 9;
    const int32_t want = varied ? (bits[e - 1] ? 103 : 97) : 100;
    ASSERT_EQ(tab.kdp[e], want) << "entry " << e;
  }
  EXPECT_EQ(tab.kdp[5], 100);
  EXPECT_NE(tab.kdp[3005], 100);
  EXPECT_EQ(tab.kdp[3004], 100);
  EXPECT_EQ(tab.kdp[99], 100);  // its switch is -2
  EXPECT_EQ(tab.kdp[10], 100);  // iteration 10 is above itertmax + 1
  EXPECT_EQ(gens.aux.lo, end.lo);
  EXPECT_EQ(gens.aux.hi, end.hi);
  // Only the auxiliary generator is drawn from.
  EXPECT_EQ(gens.noise.lo, before.noise.lo);
  EXPECT_EQ(gens.noise.hi, before.noise.hi);
  EXPECT_EQ(gens.kst1, before.kst1);
  EXPECT_EQ(w->srch.inm, 7998);
}

TEST_F(RandomVariant, ZeroAmplitudeStillDrawsForEveryPosition) {
  variant_setup(0);
  const rng::Gen end = after_calls(gens.aux, kPositions);
  variant();
  for (size_t e = 1; e <= 8000; ++e) ASSERT_EQ(tab.kdp[e], 100) << "entry " << e;
  EXPECT_EQ(gens.aux.lo, end.lo);
  EXPECT_EQ(gens.aux.hi, end.hi);
  EXPECT_EQ(w->srch.inm, 7998);
}

TEST_F(RandomVariant, Entries7999And8000AreNeverVaried) {
  variant_setup(5);
  tab.kdpit[7999] = 4;
  tab.kdpit[8000] = 4;
  variant();
  EXPECT_EQ(tab.kdp[7999], 100);
  EXPECT_EQ(tab.kdp[8000], 100);
}

}  // namespace
