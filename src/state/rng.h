// The two shift-register generators and the draw table. Owned by src/code/rng.cpp.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace rng {

struct Gen {
  uint32_t lo;  // the word users read
  uint32_t hi;
};

inline Gen noise{0, 7799};
inline Gen aux{0, 7799};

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
