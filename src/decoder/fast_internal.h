// What the three files of the fast block loop share: the encoding of its rows and the calls
// from the loop into the kept draws and the plan. Not for use outside fast_*.cpp.
#pragma once
#include <emmintrin.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// ---- kept erasures (fast_draws.cpp) ----

inline rng::Gen as_gen(uint64_t w) { return {uint32_t(w), uint32_t(w >> 32)}; }
inline uint64_t as_word(rng::Gen g) { return g.lo | uint64_t{g.hi} << 32; }

// Makes the erasure bytes of consecutive blocks: the calls' erased and rejected bits come a
// unit of 512 calls at a time (rng::next_unit) into a buffer, which each block walks.
struct Maker {
  static constexpr std::size_t kWords = 17 * rng::kUnitWords;  // 16 units and the word in use
  rng::CallUnits units;
  std::array<uint64_t, kWords> erased, rejected;  // bit k: call first + k
  uint64_t first;  // the first call in the buffer (calls counted from the seed, from 0)
  uint64_t end;    // and the call after its last one
  uint64_t calls;  // calls made by the blocks so far
  int32_t nan;
};

// One try's erasure bytes: the kept ones (made here, or on the helper when one is lent), then
// those past the kept ones, made in chunks as the loop comes to them. The loop's thread waits
// only when it catches up with the helper. Waits for the helper when the try ends, however it
// ends (a stop mid-try is fine: the kept bytes go on from where it stopped; a RunStop thrown
// through the loop waits for it on the way out).
class Feed {
 public:
  // `external`: the kept bytes still to make are left to the later part of a split try
  // (make_kept), which the caller waits for before the Feed goes.
  Feed(Tables& t, int32_t kst, int32_t nan, int32_t blocks, bool external = false);
  ~Feed();
  Feed(const Feed&) = delete;
  Feed& operator=(const Feed&) = delete;

  // Block b's erasure byte; blocks come in order 0, 1, 2, ...
  uint32_t at(int32_t b) { return b < ready_ ? bytes_[b] : later(b); }
  // noisegen after `blocks` blocks (at most the blocks asked for so far, plus one), as
  // lo | hi << 32.
  uint64_t noise_after(int32_t blocks) const;
  // Blocks kept for this try.
  int32_t kept() const { return want_; }

 private:
  uint32_t later(int32_t b);

  Kept& k_;
  const uint8_t* bytes_;
  int32_t ready_;  // bytes_[0..ready_) are made
  int32_t want_;   // blocks kept for this try
  int32_t chunk_first_ = 0, chunk_end_ = 0;  // blocks of chunk_ (past the kept ones)
  uint64_t chunk_calls_ = 0;                 // calls before chunk_first_
  std::array<uint8_t, kCheckEvery> chunk_{};
};

// Makes the kept bytes of a Feed made with `external` up to `want`, publishing them as it goes;
// stops early when `stop` is set. Then, once it has ended, adopt_made.
void make_kept(Kept& k, int32_t want, const std::atomic<bool>& stop);
void adopt_made(Kept& k);

// ---- dense sends (fast_dense.cpp) ----

// Whether this machine runs send_dense.
bool dense_sends_available();

// The sends of a newest row nr with erasure flags `info` (Plan::dense), and its checks collected
// ahead cleared. The stretches lie on fixed 8-row boundaries of the rows ahead, so a block reads
// its stretches as the block before wrote them, whole, and the store is handed on to the load.
// Written with vector types: a caller built for 512-bit vectors takes each stretch in single
// instructions (send_dense, plain_blocks, tail_blocks).
inline void dense_stretches(uint64_t* chk, const Plan& P, uint32_t info, int32_t nr) {
  typedef uint64_t Stretch __attribute__((vector_size(64)));
  const std::ptrdiff_t top = kAheadAt + nr;  // the newest row's place in chk
  // Down to the stretch of the row maxd before the newest: 6 or 7 stretches of 8 for a maxd of
  // 40, in a pattern that repeats every 8 blocks, which the branch predictor learns.
  const std::ptrdiff_t low = (top - P.maxd) & ~std::ptrdiff_t{7};
  // add[q - top]: the entry of chk[q], row top - q before the newest.
  const uint64_t* const add = P.dense_add[info].data() + P.dense_m;
  const uint64_t* const ids = P.dense_ids[info].data() + P.dense_m;
  Stretch keep;  // the newest row's own starts again from nothing
  std::memcpy(&keep, P.dense_keep[std::size_t(top & 7)].data(), sizeof keep);
  for (std::ptrdiff_t q = top & ~std::ptrdiff_t{7}; q >= low; q -= 8) {
    Stretch a, t, u;
    std::memcpy(&a, chk + q, sizeof a);
    std::memcpy(&t, add + (q - top), sizeof t);
    std::memcpy(&u, ids + (q - top), sizeof u);
    a = ((a + t) & keep) ^ u;
    std::memcpy(chk + q, &a, sizeof a);
    keep = ~Stretch{};
  }
}

// dense_stretches built for 512-bit vectors, for callers that are not.
void send_dense(uint64_t* chk, const Plan& P, uint32_t info, int32_t nr);

// ---- the plan (fast_plan.cpp) ----

// The plan of a try with the current itert, decp, taps and kind-5 entries; `dense`: dense sends
// may be taken (Plan::dense).
void prepare(Plan& P, const Params& par, const Current& now, const Code& code, const Table& tab, bool dense);

// Groups of (W, i) start at place (W nk + i) n, n groups to each (W, i).
inline std::size_t groups_of(int W, int i, uint32_t n) { return std::size_t(W * lim::kNk + i) * n; }

// First pass, counted from the start of iteration w, of a row a blocks old: the place of the
// first (decp, W) not below (a, w); itert when there is none.
inline int32_t pass_from(const Plan& P, int32_t a, int w) {
  if (a > P.dmax) return P.itert;
  int32_t r = P.first_at[std::size_t(a)];
  while (r < P.itert && P.d_at[std::size_t(r)] == a && P.w_at[std::size_t(r)] < w) ++r;
  return r;
}

}  // namespace fast
