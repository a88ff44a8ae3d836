// What the three files of the fast block loop share: the encoding of its rows and the calls
// from the loop into the kept draws and the plan. Not for use outside fast_*.cpp.
#pragma once
#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "code/random.h"
#include "decoder/fast_tables.h"

struct Code;
struct Current;
struct Params;
struct Table;

namespace fast {

constexpr uint64_t kLaneOnes = 0x0001000100010001ull;  // 1 in each check's 16-bit lane
constexpr uint64_t kLaneHigh = 0x8000800080008000ull;
constexpr uint64_t kCount = 0x00FF00FF00FF00FFull;     // the counts of a check word's lanes
constexpr int kIdShift = 8;                            // where a lane's XOR of tap numbers starts
constexpr int kAlone = 16;                             // first "alone in a check" bit of a state word

constexpr std::array<uint8_t, 16> pop4 = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// ---- kept draws (fast_draws.cpp) ----

inline rng::Gen as_gen(uint64_t w) { return {uint32_t(w), uint32_t(w >> 32)}; }
inline uint64_t as_word(rng::Gen g) { return g.lo | uint64_t{g.hi} << 32; }

// A block's kept draws in the channel's order (4 information symbols, then 4 checks), with the
// discarded draws made in between, one call at a time.
void draw_block(uint64_t& w, uint16_t* out);
// Keeps the draws of blocks 0..blocks-1 (at most cache_limit of them) of the seed kst.
void extend_cache(Kept& k, int32_t cache_limit, int32_t kst, int32_t blocks);
// noisegen after `blocks` blocks (at most the blocks drawn).
uint64_t noise_after(const Kept& k, int32_t blocks);

// Bits 0..3: information symbols erased; bits 4..7: checks erased.
inline uint32_t erasures(const uint16_t* d, __m128i nan) {
  const __m128i lt = _mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)), nan);
  return uint32_t(_mm_movemask_epi8(_mm_packs_epi16(lt, lt))) & 0xFFu;
}

// ---- the plan (fast_plan.cpp) ----

// The plan of a try with the current itert, decp, taps and kind-5 entries.
void prepare(Plan& P, const Params& par, const Current& now, const Code& code, const Table& tab);

// Groups of (W, i) start at place (W nk + i) kPerStep.
inline std::size_t groups_of(int W, int i) { return std::size_t(W * lim::kNk + i) * kPerStep; }

// First pass, counted from the start of iteration w, of a row a blocks old: the place of the
// first (decp, W) not below (a, w); itert when there is none.
inline int32_t pass_from(const Plan& P, int32_t a, int w) {
  if (a > P.dmax) return P.itert;
  int32_t r = P.first_at[std::size_t(a)];
  while (r < P.itert && P.d_at[std::size_t(r)] == a && P.w_at[std::size_t(r)] < w) ++r;
  return r;
}

}  // namespace fast
