// The two shift-register generators and the uniform draw.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace rng {

struct Gen {
  uint32_t lo;  // the word users read
  uint32_t hi;
};

constexpr uint32_t kLowMask = 0x1FFFFF;
constexpr uint32_t kHighMask = 0x7FFFFFFF;
constexpr uint32_t kHighSeed = 7799;
constexpr int kNoiseSteps = 6;
constexpr int kAuxSteps = 3;

// drawtab[j]: the ten-bit index j with its two five-bit halves exchanged (a 32 x 32 transposition).
constexpr std::array<int32_t, 1024> drawtab = [] {
  std::array<int32_t, 1024> t{};
  for (int j = 0; j < 1024; ++j) t[static_cast<std::size_t>(j)] = j;
  for (int r = 1; r < 32; ++r)
    for (int c = 0; c < r; ++c) {
      auto a = static_cast<std::size_t>(32 * r + c), b = static_cast<std::size_t>(32 * c + r);
      int32_t x = t[a];
      t[a] = t[b];
      t[b] = x;
    }
  return t;
}();
static_assert(drawtab[31] == 992 && drawtab[287] == 1000 && drawtab[1023] == 1023);
static_assert(drawtab[1] == 32 && drawtab[32] == 1);

}  // namespace rng

// The generators of a run: part of the try state. kst1 starts at the file's value and walks on
// over every try.
struct Gens {
  rng::Gen noise{0, rng::kHighSeed};
  rng::Gen aux{0, rng::kHighSeed};
  int32_t kst1 = 0;
};

namespace rng {

// One step of the recurrence on a generator.
void step(Gen& g);
// One call of the noise generator (6 steps) and of the auxiliary one (3 steps).
void noisegen(Gen& noise);
void auxgen(Gen& aux);
// Uniform draw in 0..999: n calls of noisegen on g, then one more per rejected look-up.
int32_t udraw(Gen& g, int n);
// Try start: noise from kst; kst1 += vartotssc; aux from the new kst1.
void reseed(Gens& gens, int32_t kst, int32_t vartotssc);

// The noise generator as one word (lo | hi << 32), advanced by whole calls through byte tables:
// the same draw as udraw, several times faster, for drawing many blocks ahead.
int32_t udraw_word(uint64_t& w, int n);

// Draw-table indices (low 10 bits of the low word) after each of n consecutive noisegen calls from
// the word w, into out[0..n-1]; w moves on by n calls. Several stretches of the sequence are made
// side by side, each from its start found by a jump, which is several times faster than one.
void call_indices(uint64_t& w, uint16_t* out, std::size_t n);

// The state n steps after g. The recurrence is linear over GF(2), so this costs a few matrix
// products instead of n steps.
Gen after_steps(Gen g, uint64_t n);

}  // namespace rng
