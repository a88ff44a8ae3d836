// The two shift-register generators and the uniform draw.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Functions built for several instruction sets, the best chosen when the program loads. Not under
// the sanitizers, whose run-time is not ready when the choice is made.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVT_NO_TARGET_CLONES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KVT_NO_TARGET_CLONES
#endif
#if defined(__x86_64__) && defined(__linux__) && !defined(KVT_NO_TARGET_CLONES)
#define KVT_TARGET_CLONES(...) __attribute__((target_clones(__VA_ARGS__)))
#else
#define KVT_TARGET_CLONES(...)
#endif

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

// The state n steps after g. The recurrence is linear over GF(2): n steps are a polynomial of
// degree at most 52 in the step (x^n modulo one the step satisfies, from squares made at compile
// time), so this costs some 53 steps instead of n.
Gen after_steps(Gen g, uint64_t n);

// ---- The draw-table indices of many noisegen calls at once ----
//
// Bit b of the index after call c (lo & 1023) is a linear function of the seed, and as c runs it
// obeys the recurrence of six steps' characteristic polynomial q: z[c] = XOR of z[c - k] over
// the lags k of q. Over GF(2), q(x)^512 = q(x^512), so z[c] is also the XOR of z[c - 512 k]:
// with 512 consecutive calls in one 512-bit unit, a unit is the XOR of earlier whole units, one
// such XOR per index bit, with no shifting at all. Ten bit planes of 512 calls cost some 110
// vector XORs, well under one operation per call.
constexpr int kUnitCalls = 512;
constexpr std::size_t kUnitWords = kUnitCalls / 64;
constexpr std::size_t kIndexBits = 10;
// The lags of q, the characteristic polynomial of six steps (deg 52: the state's 21 + 31 bits).
constexpr std::array<uint8_t, 18> kCallLags = {12, 16, 17, 21, 22, 24, 26, 28, 29,
                                               31, 33, 34, 35, 36, 47, 48, 51, 52};
constexpr std::size_t kUnitsKept = 52;  // the longest lag
// Seven pairs of neighbouring lags (p, p + 1) are one term of the differences d[u] = z[u] ^ z[u - 1]
// (taken a unit apart), which leaves 11 terms instead of 18.
constexpr std::array<uint8_t, 4> kSingleLags = {12, 24, 26, 31};
constexpr std::array<uint8_t, 7> kPairLags = {16, 21, 28, 33, 35, 47, 51};

struct CallUnits {
  using Unit = std::array<std::array<uint64_t, kUnitWords>, kIndexBits>;
  // planes[u % 52][b]: bit b of the index after each call of unit u; bit j of word w is call
  // 64 w + j of the unit. diffs[u % 52]: planes of unit u XOR those of unit u - 1.
  alignas(64) std::array<Unit, kUnitsKept> planes;
  alignas(64) std::array<Unit, kUnitsKept> diffs;
  uint64_t made;  // units handed out
};

// Unit 0 starts with the first call after g: its first 52 units are stepped out one call at a
// time, the recurrence makes the rest.
void start_units(CallUnits& u, Gen g);
// The next unit's calls as bitmaps (bit j of word w: call 64 w + j of the unit): erased, the
// table value is below nan (for the values accepted); rejected, it is above 999 and the draw is
// made again.
void next_unit(CallUnits& u, int32_t nan, uint64_t* erased, uint64_t* rejected);

}  // namespace rng
