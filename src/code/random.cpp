// The two shift-register generators and the uniform draw. The generators are the caller's
// (Gens, part of the try state); nothing here keeps state of its own.
#include "code/random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace rng {

void step(Gen& g) {
  const uint32_t t = g.hi ^ g.lo;
  const uint32_t lo = g.hi & kLowMask;
  g.hi = ((g.hi >> 21) ^ (t << 10)) & kHighMask;
  g.lo = lo;
}

void noisegen(Gen& noise) {
  for (int s = 0; s < kNoiseSteps; ++s) step(noise);
}

void auxgen(Gen& aux) {
  for (int s = 0; s < kAuxSteps; ++s) step(aux);
}

int32_t udraw(Gen& g, int n) {
  auto call = [&g] {
    for (int s = 0; s < kNoiseSteps; ++s) step(g);
  };
  for (int c = 0; c < n; ++c) call();
  int32_t v = drawtab[g.lo & 1023u];
  // 24 of the 1024 table entries lie above 999; those look-ups are drawn again.
  while (v > 999) {
    call();
    v = drawtab[g.lo & 1023u];
  }
  return v;
}

void reseed(Gens& gens, int32_t kst, int32_t vartotssc) {
  gens.noise = {static_cast<uint32_t>(kst), kHighSeed};
  // The seed walks on over every try of the run; wrap like the 32-bit word it is.
  gens.kst1 = static_cast<int32_t>(static_cast<uint32_t>(gens.kst1) +
                                   static_cast<uint32_t>(vartotssc));
  gens.aux = {static_cast<uint32_t>(gens.kst1), kHighSeed};
}

namespace {

constexpr uint64_t word(Gen g) { return g.lo | uint64_t{g.hi} << 32; }
constexpr Gen gen(uint64_t w) { return {static_cast<uint32_t>(w), static_cast<uint32_t>(w >> 32)}; }

constexpr Gen stepped(Gen g) {
  const uint32_t t = g.hi ^ g.lo;
  return {g.hi & kLowMask, ((g.hi >> 21) ^ (t << 10)) & kHighMask};
}

// Six steps: one call.
constexpr Gen called(Gen g) {
  for (int s = 0; s < kNoiseSteps; ++s) g = stepped(g);
  return g;
}

// A step maps every state into the 52 bits of lo & kLowMask and hi & kHighMask, where it obeys
// its characteristic polynomial x^52 + x^21 + x^20 + x^17 + x^16 + x^5 + x^4 + x + 1; so
// m(x) = x times that is zero at the step, and n steps are the step put into x^n mod m(x), a
// polynomial of degree at most 52: that many steps with the right ones added up.
constexpr int kDegree = 53;
constexpr uint64_t kMinPoly = ((uint64_t{1} << 52) | (1u << 21) | (1u << 20) | (1u << 17) | (1u << 16) |
                               (1u << 5) | (1u << 4) | (1u << 1) | 1u) << 1;

// Every state, put into m at the step, gives 0.
static_assert([] {
  for (int k = 0; k < 64; ++k) {
    Gen g = gen(uint64_t{1} << k);
    uint64_t sum = 0;
    for (int i = 0; i <= kDegree; ++i, g = stepped(g))
      if (kMinPoly >> i & 1) sum ^= word(g);
    if (sum != 0) return false;
  }
  return true;
}());

// a b mod m, for a and b of degree below 53.
constexpr uint64_t times_mod(uint64_t a, uint64_t b) {
  uint64_t r = 0;
  for (int i = kDegree - 1; i >= 0; --i) {
    r <<= 1;
    if (r >> kDegree & 1) r ^= kMinPoly;
    if (b >> i & 1) r ^= a;
  }
  return r;
}

// x^(2^k) mod m, made by the compiler, so a run starts with no work.
constexpr std::array<uint64_t, 64> kSquares = [] {
  std::array<uint64_t, 64> s{};
  s[0] = 2;
  for (std::size_t k = 1; k < 64; ++k) s[k] = times_mod(s[k - 1], s[k - 1]);
  return s;
}();

}  // namespace

Gen after_steps(Gen g, uint64_t n) {
  uint64_t r = 1;
  for (std::size_t k = 0; n != 0; ++k, n >>= 1)
    if (n & 1) r = times_mod(r, kSquares[k]);
  uint64_t w = 0;
  for (int i = 0; r >> i != 0; ++i, g = stepped(g))
    if (r >> i & 1) w ^= word(g);
  return gen(w);
}

// The single and paired lags are q's lags.
static_assert([] {
  std::array<int, 64> n{};
  for (int k : kSingleLags) ++n[std::size_t(k)];
  for (int k : kPairLags) ++n[std::size_t(k)], ++n[std::size_t(k + 1)];
  for (int k : kCallLags)
    if (n[std::size_t(k)]-- != 1) return false;
  for (int v : n)
    if (v != 0) return false;
  return true;
}());

void start_units(CallUnits& u, Gen g) {
  u.made = 0;
  // Word n of a bit plane holds calls 64 n .. 64 n + 63. As q(x)^64 = q(x^64), word n is the
  // XOR of the words q's lags before it once the longest lag is reached, so only the first 52
  // words (3328 calls) are stepped out call by call: stepping all 52 units (26624 calls) was the
  // largest part of a short try.
  constexpr std::size_t kStepped = kCallLags.back();
  static_assert(kStepped == kUnitsKept);
  const auto word_of = [&u](std::size_t n, std::size_t b) -> uint64_t& {
    return u.planes[n / kUnitWords][b][n % kUnitWords];
  };
  for (std::size_t n = 0; n < kStepped; ++n) {
    std::array<uint64_t, kIndexBits> w{};
    for (std::size_t j = 0; j < 64; ++j) {
      g = called(g);
      for (std::size_t b = 0; b < kIndexBits; ++b) w[b] |= uint64_t{g.lo >> b & 1u} << j;
    }
    for (std::size_t b = 0; b < kIndexBits; ++b) word_of(n, b) = w[b];
  }
  // Plane by plane in a row of its own, where the lags are fixed offsets.
  constexpr std::size_t kWords = kUnitsKept * kUnitWords;
  for (std::size_t b = 0; b < kIndexBits; ++b) {
    std::array<uint64_t, kWords> z;
    for (std::size_t n = 0; n < kStepped; ++n) z[n] = word_of(n, b);
    for (std::size_t n = kStepped; n < kWords; ++n) {
      uint64_t x = 0;
      for (const uint8_t k : kCallLags) x ^= z[n - k];
      z[n] = x;
    }
    for (std::size_t n = kStepped; n < kWords; ++n) word_of(n, b) = z[n];
  }
  // Unit 0 has no difference (no lag reaches it).
  u.diffs[0] = {};
  for (std::size_t k = 1; k < kUnitsKept; ++k)
    for (std::size_t b = 0; b < kIndexBits; ++b)
      for (std::size_t w = 0; w < kUnitWords; ++w) u.diffs[k][b][w] = u.planes[k][b][w] ^ u.planes[k - 1][b][w];
}

namespace {

using V = uint64_t __attribute__((vector_size(64)));  // one unit: 512 calls
static_assert(sizeof(V) == kUnitWords * 8);

// Through memory: a vector of 512 bits passed by value would depend on the target's ABI.
inline void load(V& v, const std::array<uint64_t, kUnitWords>& a) { std::memcpy(&v, a.data(), sizeof v); }

}  // namespace

// The recurrence is all XORs of whole units: the widest vectors the machine has pay off.
KVT_TARGET_CLONES("avx512f", "avx2", "default")
void next_unit(CallUnits& u, int32_t nan, uint64_t* erased, uint64_t* rejected) {
  const std::size_t slot = u.made % kUnitsKept;
  auto& unit = u.planes[slot];
  V p[kIndexBits];
  if (u.made < kUnitsKept) {
    for (std::size_t b = 0; b < kIndexBits; ++b) load(p[b], unit[b]);
  } else {
    // The slots of unit made - 52 are free: no lag reaches so far.
    std::size_t single[kSingleLags.size()], pair[kPairLags.size()];
    for (std::size_t k = 0; k < kSingleLags.size(); ++k) single[k] = (slot + kUnitsKept - kSingleLags[k]) % kUnitsKept;
    for (std::size_t k = 0; k < kPairLags.size(); ++k) pair[k] = (slot + kUnitsKept - kPairLags[k]) % kUnitsKept;
    const std::size_t before = (slot + kUnitsKept - 1) % kUnitsKept;
    for (std::size_t b = 0; b < kIndexBits; ++b) {
      V x{}, y;
      for (std::size_t s : single) {
        load(y, u.planes[s][b]);
        x ^= y;
      }
      for (std::size_t s : pair) {
        load(y, u.diffs[s][b]);
        x ^= y;
      }
      p[b] = x;
      std::memcpy(unit[b].data(), &x, sizeof x);
      load(y, u.planes[before][b]);
      y ^= x;
      std::memcpy(u.diffs[slot][b].data(), &y, sizeof y);
    }
  }
  ++u.made;
  // The table value exchanges the index's halves: bits 9..5 of the value are index bits 4..0.
  // value < nan, bit by bit from the top.
  // Accepted values lie below 1000, so any nan above is as good as 1000, which fits in ten bits.
  nan = std::clamp(nan, 0, 1000);
  V lt{}, eq = ~V{};
  for (int i = 9; i >= 0; --i) {
    const V& v = i >= 5 ? p[i - 5] : p[i + 5];
    if ((nan >> i) & 1) {
      lt |= eq & ~v;
      eq &= v;
    } else {
      eq &= ~v;
    }
  }
  std::memcpy(erased, &lt, sizeof lt);
  // Above 999: index bits 0..4 all set (value 992 or more) and a high half of 8 or more.
  const V rej = p[0] & p[1] & p[2] & p[3] & p[4] & (p[8] | p[9]);
  std::memcpy(rejected, &rej, sizeof rej);
}

}  // namespace rng
