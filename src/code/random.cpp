// The two shift-register generators and the uniform draw. The generators are the caller's
// (Gens, part of the try state); nothing here keeps state of its own.
#include "code/random.h"

#include <array>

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

// A 64 x 64 matrix over GF(2) acting on the state word lo | hi << 32; col[k] is the image of bit k.
struct Mat {
  std::array<uint64_t, 64> col;
  uint64_t apply(uint64_t v) const {
    uint64_t r = 0;
    for (int k = 0; v != 0; ++k, v >>= 1)
      if (v & 1) r ^= col[static_cast<std::size_t>(k)];
    return r;
  }
  Mat times(const Mat& b) const {
    Mat c{};
    for (std::size_t k = 0; k < 64; ++k) c.col[k] = apply(b.col[k]);
    return c;
  }
};

uint64_t word(Gen g) { return g.lo | uint64_t{g.hi} << 32; }
Gen gen(uint64_t w) { return {static_cast<uint32_t>(w), static_cast<uint32_t>(w >> 32)}; }

// pow2[k] = one step raised to the power 2^k.
const std::array<Mat, 64>& step_powers() {
  static const std::array<Mat, 64> pow2 = [] {
    std::array<Mat, 64> p{};
    for (std::size_t k = 0; k < 64; ++k) {
      Gen g = gen(uint64_t{1} << k);
      step(g);
      p[0].col[k] = word(g);
    }
    for (std::size_t e = 1; e < 64; ++e) p[e] = p[e - 1].times(p[e - 1]);
    return p;
  }();
  return pow2;
}

// The jump of n noisegen calls (n = 1, 2, 3) as eight tables, one per byte of the state word:
// the image of a word is the XOR of its bytes' images.
struct CallJump {
  std::array<std::array<uint64_t, 256>, 8> byte;
  uint64_t apply(uint64_t w) const {
    uint64_t r = 0;
    for (std::size_t k = 0; k < 8; ++k) r ^= byte[k][(w >> (8 * k)) & 255];
    return r;
  }
};

const std::array<CallJump, 4>& call_jumps() {
  static const std::array<CallJump, 4> jumps = [] {
    std::array<CallJump, 4> j{};
    for (std::size_t n = 1; n <= 3; ++n)
      for (std::size_t k = 0; k < 8; ++k)
        for (std::size_t v = 0; v < 256; ++v)
          j[n].byte[k][v] = word(after_steps(gen(uint64_t{v} << (8 * k)), n * kNoiseSteps));
    return j;
  }();
  return jumps;
}

}  // namespace

int32_t udraw_word(uint64_t& w, int n) {
  const auto& jump = call_jumps();
  w = n >= 1 && n <= 3 ? jump[static_cast<std::size_t>(n)].apply(w) : word(after_steps(gen(w), uint64_t(n) * kNoiseSteps));
  int32_t v = drawtab[w & 1023u];
  while (v > 999) {
    w = jump[1].apply(w);
    v = drawtab[w & 1023u];
  }
  return v;
}

void call_indices(uint64_t& w, uint16_t* out, std::size_t n) {
  constexpr std::size_t kWays = 4;  // stretches made side by side
  const CallJump& one = call_jumps()[1];
  const std::size_t q = n / kWays;
  std::array<uint64_t, kWays> s{};
  s[0] = w;
  for (std::size_t k = 1; k < kWays; ++k) s[k] = word(after_steps(gen(s[k - 1]), q * kNoiseSteps));
  for (std::size_t t = 0; t < q; ++t)
    for (std::size_t k = 0; k < kWays; ++k) {
      s[k] = one.apply(s[k]);
      out[k * q + t] = static_cast<uint16_t>(s[k] & 1023u);
    }
  uint64_t last = q > 0 ? s[kWays - 1] : w;
  for (std::size_t t = kWays * q; t < n; ++t) {
    last = one.apply(last);
    out[t] = static_cast<uint16_t>(last & 1023u);
  }
  w = last;
}

Gen after_steps(Gen g, uint64_t n) {
  const auto& pow2 = step_powers();
  uint64_t w = word(g);
  for (std::size_t e = 0; n != 0; ++e, n >>= 1)
    if (n & 1) w = pow2[e].apply(w);
  return gen(w);
}

}  // namespace rng
