// The block loop of a try with far less work per block than the written-out loop, and the same
// numbers. What it saves:
//
// - noisegen restarts from kst at every try, so every try draws the same values. The draws of
//   each block are made once per run and kept; a block's erasures are then one comparison of its
//   eight draws with nan. The generators' states after the try are set at the end: noisegen from
//   a kept checkpoint, auxgen by jumping over its 12 steps per block.
// - A window row is one state word (erasure flags, difference registers, and the marks below)
//   and one word with a 16-bit lane per check, kept in the same rows as the buffers of
//   state/window.h and shifted the same way, so leftovers behave alike.
// - Besides its count of erasures, a check keeps the XOR of the tap numbers of its erased
//   information symbols. When its count falls to one erasure that is not its own, that XOR names
//   the symbol, which is marked as decidable through the check's branch and put on the list of
//   its row's next pass. A decision is then one test of the symbol's marks: the least count of
//   the checks it may use is 1 exactly when one of them is such a check, as every check of an
//   erased symbol counts it. Rows without a marked symbol get no branch steps at all.
// - Checks of blocks that have not arrived yet collect their counts ahead, in a ring: an erasure
//   adds itself to every later check that will cover it, and a resolution takes itself away from
//   checks formed and not yet formed alike. The newest row's checks are then one addition.
// - A row's contribution to a per-iteration statistic changes only at events (its forming, a
//   resolution in it, a check of it losing an erasure). Each change is kept by the first pass of
//   the row that sees it; the tables are summed from these when they are read, so no row needs a
//   visit at every iteration. Only the last two iterations, whose error counts the error lines and
//   the stop test read as they go, look at their row in every block.
//
// Reads what channel.cpp and decoder.cpp read; writes the statistics, the error ring, md2mark,
// newrow, the generators, run::kbpoll and the counters of chan.
#include "decoder/fast.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "code/random.h"
#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "report/out.h"
#include "run/checks.h"
#include "run/params.h"
#include "run/platform.h"
#include "run/progress.h"
#include "state/code.h"
#include "state/run.h"
#include "state/stats.h"
#include "state/table.h"
#include "state/window.h"

namespace fast {
namespace {

using std::size_t;

constexpr uint64_t kLaneOnes = 0x0001000100010001ull;  // 1 in each check's 16-bit lane
constexpr uint64_t kLaneHigh = 0x8000800080008000ull;

// ---- the window ----

// Lane j (bits 16j..16j+15) of a check word: bits 0..7 the count of unresolved erasures, bits
// 8..13 the XOR of the tap numbers of its erased information symbols, bit 15 set when the check
// symbol itself is erased.
constexpr uint64_t kCount = 0x00FF00FF00FF00FFull;
constexpr int kIdShift = 8;

// A row's state: bit i erasure flag and bit 4 + i difference register of information symbol i;
// bit 16 + 4i + j: symbol i is alone in a check of branch j (so it can be decided through it).
std::array<uint32_t, lim::kWinRows> st{};
std::array<uint64_t, lim::kWinRows> sy{};  // the row's four checks
constexpr int kAlone = 16;
int32_t dirty_lo = lim::kWinRows, dirty_hi = -1;  // rows that may hold something

// Check words of blocks not yet received (count and XOR only), indexed by block number modulo
// the ring size, which exceeds every tap delay.
constexpr int kFutRing = 1 << 17;
static_assert(kFutRing > lim::kLastRow, "a tap delay that fits the window fits the ring");
std::array<uint64_t, kFutRing> fut{};
uint32_t fut_mask = 0;
uint32_t due_mask = 0;  // of the ring of due iterations below

// ---- the draws of every block, made once per seed ----

constexpr int32_t kCacheBlocks = 1 << 20;  // 16 MiB of draws; later blocks are drawn as they come
constexpr int32_t kCheckEvery = 256;       // noisegen checkpoints, to set its final state quickly
int32_t cache_limit = kCacheBlocks;
std::array<uint16_t, size_t{kCacheBlocks} * 8> draws{};
std::array<uint64_t, kCacheBlocks / kCheckEvery + 1> checkpoints{};

// The calls of noisegen made in bulk for the kept draws: idx[k] is the draw-table index after
// call base + k + 1 of the run's sequence.
constexpr size_t kBulkCalls = 1 << 14;
struct {
  bool valid = false;
  int32_t kst = 0;
  int32_t n = 0;        // blocks drawn
  uint64_t calls = 0;   // noisegen calls they made
  uint64_t end = 0;     // noisegen after them, as lo | hi << 32
  uint64_t seed = 0;
  std::array<uint16_t, kBulkCalls> idx;
  uint64_t base = 0, filled = 0;
  uint64_t next = 0;    // noisegen after call base + filled
} cache;

rng::Gen as_gen(uint64_t w) { return {uint32_t(w), uint32_t(w >> 32)}; }
uint64_t as_word(rng::Gen g) { return g.lo | uint64_t{g.hi} << 32; }

// A block's kept draws in the channel's order (4 information symbols, then 4 checks), with the
// discarded draws made in between, one call at a time.
void draw_block(uint64_t& w, uint16_t* out) {
  for (int i = 0; i < 4; ++i) {
    out[i] = uint16_t(rng::udraw_word(w, 3));
    rng::udraw_word(w, 2);
  }
  for (int j = 0; j < 4; ++j) {
    out[4 + j] = uint16_t(rng::udraw_word(w, 2));
    rng::udraw_word(w, 2);
  }
}

// The same draws from the bulk calls; `c` counts the calls made.
int32_t bulk_draw(uint64_t& c, int lead) {
  c += uint64_t(lead);
  for (;;) {
    if (c - cache.base > cache.filled) {
      cache.base += cache.filled;
      cache.filled = kBulkCalls;
      rng::call_indices(cache.next, cache.idx.data(), kBulkCalls);
    }
    const int32_t v = rng::drawtab[cache.idx[c - 1 - cache.base]];
    if (v <= 999) return v;
    ++c;  // a rejected look-up costs one more call
  }
}

void extend_cache(int32_t blocks) {
  if (!cache.valid || cache.kst != par::kst) {
    cache.valid = true;
    cache.kst = par::kst;
    cache.n = 0;
    cache.calls = 0;
    cache.seed = cache.end = uint64_t{uint32_t(par::kst)} | uint64_t{rng::kHighSeed} << 32;
    cache.base = cache.filled = 0;
    cache.next = cache.seed;
  }
  const int32_t want = std::min(blocks, cache_limit);
  if (cache.n >= want) return;
  uint64_t c = cache.calls;
  for (; cache.n < want; ++cache.n) {
    if (cache.n % kCheckEvery == 0)
      checkpoints[size_t(cache.n / kCheckEvery)] =
          as_word(rng::after_steps(as_gen(cache.seed), c * rng::kNoiseSteps));
    uint16_t* out = &draws[size_t(cache.n) * 8];
    for (int i = 0; i < 4; ++i) {
      out[i] = uint16_t(bulk_draw(c, 3));
      bulk_draw(c, 2);
    }
    for (int j = 0; j < 4; ++j) {
      out[4 + j] = uint16_t(bulk_draw(c, 2));
      bulk_draw(c, 2);
    }
  }
  cache.calls = c;
  cache.end = as_word(rng::after_steps(as_gen(cache.seed), c * rng::kNoiseSteps));
}

// noisegen after `blocks` blocks (at most the blocks drawn).
uint64_t noise_after(int32_t blocks) {
  if (blocks == cache.n) return cache.end;
  uint64_t w = checkpoints[size_t(blocks / kCheckEvery)];
  uint16_t scratch[8];
  for (int32_t k = blocks / kCheckEvery * kCheckEvery; k < blocks; ++k) draw_block(w, scratch);
  return w;
}

// Bits 0..3: information symbols erased; bits 4..7: checks erased.
inline uint32_t erasures(const uint16_t* d, __m128i nan) {
  const __m128i lt = _mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)), nan);
  return uint32_t(_mm_movemask_epi8(_mm_packs_epi16(lt, lt))) & 0xFFu;
}

// ---- the code and the iterations as the try sees them ----

// The taps of one information branch that meet check rows `off` apart (rows newer than the
// decoding row for formed checks, blocks ahead for the others): the counts to take away, the XOR
// of their tap numbers, the top bits of their lanes, how many they are, and (formed checks) the
// first pass of the check row that sees the change.
struct Group {
  int32_t off;
  int32_t rank;
  int32_t n;
  uint64_t add, ids, lanes;
};

constexpr size_t kPerStep = lim::kNr * lim::kTaps;  // taps of one information branch at most
std::array<Group, lim::kMaxItert * lim::kNk * kPerStep> formed{}, ahead{};
uint32_t n_formed = 0, n_ahead = 0, n_taken = 0;  // groups per (W, i), padded
// What a resolution at (W, i) takes from the check counts, summed by the place of the first pass
// that sees it.
struct Taken {
  int32_t rank, n;
};
std::array<Taken, lim::kMaxItert * lim::kNk * kPerStep> taken{};
// Groups of (W, i) start at place (W nk + i) kPerStep.
inline size_t groups_of(int W, int i) { return size_t(W * lim::kNk + i) * kPerStep; }
// Later checks that the erasures of a newest row join, by its erasure flags.
std::array<std::array<Group, lim::kNk * kPerStep>, 16> sends{};
std::array<uint32_t, 16> sends_n{};
std::array<uint64_t, 16> now_add{}, now_ids{};  // newest row's checks by information erasures
std::array<uint64_t, 16> chk_add{}, chk_flag{};  // and by check erasures
// Tap number k of check branch j: its information branch and delay.
std::array<std::array<uint8_t, kPerStep>, lim::kNr> tap_branch{};
std::array<std::array<int32_t, kPerStep>, lim::kNr> tap_delay{};

int itert = 0;
int first_late = 0;  // iterations from here on print error lines and are counted as they go
std::array<int32_t, lim::kMaxItert> delay{};
std::array<uint32_t, lim::kMaxItert> usable{};  // bit 4i + j: iteration W may use branch j for i

// A row meets the iterations in the order of (decp[W], W): its passes. rank_of[W] is the place of
// iteration W in that order, w_at[r] the iteration at place r, and first_at[a] the first place
// whose decp is at least a, for a row a blocks old.
std::array<int32_t, lim::kMaxItert> rank_of{}, w_at{}, d_at{};
std::array<uint8_t, lim::kLastRow + 2> first_at{};
int32_t dmax = 0;
// The first pass of a row a blocks old, counted from the start of a block: its iteration W, the
// blocks until it (wait), and whether it lies in the same block (tie), where the iteration that
// asks matters.
struct Next {
  int32_t wait;
  uint8_t W, tie, none;
};
std::array<Next, lim::kLastRow + 2> next_at{};

// First pass, counted from the start of iteration w, of a row a blocks old: the place of the
// first (decp, W) not below (a, w); itert when there is none.
inline int32_t pass_from(int32_t a, int w) {
  if (a > dmax) return itert;
  int32_t r = first_at[size_t(a)];
  while (r < itert && d_at[size_t(r)] == a && w_at[size_t(r)] < w) ++r;
  return r;
}

constexpr std::array<uint8_t, 16> pop4 = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

struct Tap {
  int32_t d;
  int j;
  uint32_t id;
};

// Writes the taps that `off` places (off >= 0) to `dst`, grouped by offset; returns the count.
template <size_t N, class Off>
uint32_t group(const std::array<Tap, N>& taps, size_t n, Off off, Group* dst) {
  std::array<Group, N> g{};
  size_t m = 0;
  for (size_t k = 0; k < n; ++k) {
    const int32_t o = off(taps[k]);
    if (o < 0) continue;
    const int sh = 16 * taps[k].j;
    g[m++] = {o, 0, 1, uint64_t{1} << sh, uint64_t{taps[k].id} << (sh + kIdShift),
              uint64_t{0x8000} << sh};
  }
  std::sort(g.begin(), g.begin() + long(m), [](const Group& a, const Group& b) { return a.off < b.off; });
  uint32_t out = 0;
  for (size_t k = 0; k < m; ++k) {
    if (out > 0 && dst[out - 1].off == g[k].off) {
      // Two taps of one polynomial with one delay take 2 from their check; their numbers differ.
      dst[out - 1].add += g[k].add;
      dst[out - 1].ids ^= g[k].ids;
      dst[out - 1].lanes |= g[k].lanes;
      dst[out - 1].n += 1;
      continue;
    }
    dst[out++] = g[k];
  }
  return out;
}

void prepare() {
  itert = par::itert;
  first_late = std::max(0, itert - 2);
  int32_t maxd = 0;
  std::array<std::array<Tap, kPerStep>, lim::kNk> taps{};
  std::array<size_t, lim::kNk> ntaps{};
  std::array<uint32_t, lim::kNr> ids{};
  for (int i = 0; i < lim::kNk; ++i)
    for (int j = 0; j < lim::kNr; ++j) {
      const code::Poly& p = code::poltap[size_t(i)][size_t(j)];
      for (int t = 0; t < p.n; ++t) {
        const int32_t d = p.d[size_t(t)];
        const uint32_t id = ids[size_t(j)]++;
        tap_branch[size_t(j)][id] = uint8_t(i);
        tap_delay[size_t(j)][id] = d;
        taps[size_t(i)][ntaps[size_t(i)]++] = {d, j, id};
        maxd = std::max(maxd, d);
      }
    }
  uint32_t ring = 1;
  while (ring <= uint32_t(maxd)) ring <<= 1;
  fut_mask = ring - 1;

  std::array<uint64_t, lim::kNk> add0{}, ids0{};
  for (size_t i = 0; i < lim::kNk; ++i) {
    for (size_t k = 0; k < ntaps[i]; ++k)
      if (taps[i][k].d == 0) {
        add0[i] += uint64_t{1} << (16 * taps[i][k].j);
        ids0[i] ^= uint64_t{taps[i][k].id} << (16 * taps[i][k].j + kIdShift);
      }
  }
  for (uint32_t m = 0; m < 16; ++m) {
    std::array<Tap, kPerStep * lim::kNk> all{};
    size_t n = 0;
    for (size_t i = 0; i < lim::kNk; ++i)
      if (m >> i & 1)
        for (size_t k = 0; k < ntaps[i]; ++k) all[n++] = taps[i][k];
    sends_n[m] = group(all, n, [](const Tap& a) { return a.d > 0 ? a.d : -1; }, sends[m].data());
  }
  for (uint32_t m = 0; m < 16; ++m) {
    now_add[m] = now_ids[m] = chk_add[m] = chk_flag[m] = 0;
    for (size_t k = 0; k < 4; ++k)
      if (m >> k & 1) {
        now_add[m] += add0[k];
        now_ids[m] ^= ids0[k];
        chk_add[m] += uint64_t{1} << (16 * k);
        chk_flag[m] |= uint64_t{0x8000} << (16 * k);
      }
  }

  // The order of the passes.
  dmax = 0;
  for (int W = 0; W < itert; ++W) {
    delay[size_t(W)] = par::decp[W];
    w_at[size_t(W)] = W;
    dmax = std::max(dmax, delay[size_t(W)]);
  }
  std::stable_sort(w_at.begin(), w_at.begin() + itert,
                   [](int32_t a, int32_t b) { return delay[size_t(a)] < delay[size_t(b)]; });
  for (int r = 0; r < itert; ++r) {
    rank_of[size_t(w_at[size_t(r)])] = r;
    d_at[size_t(r)] = delay[size_t(w_at[size_t(r)])];
  }
  for (int32_t a = 0, r = 0; a <= dmax; ++a) {
    while (r < itert && d_at[size_t(r)] < a) ++r;
    first_at[size_t(a)] = uint8_t(r);
  }
  for (int32_t a = 0; a <= dmax; ++a) {
    const int32_t r = first_at[size_t(a)];
    next_at[size_t(a)] = r < itert ? Next{d_at[size_t(r)] - a, uint8_t(w_at[size_t(r)]), uint8_t(d_at[size_t(r)] == a), 0}
                                   : Next{0, 0, 0, 1};
  }
  uint32_t sring = 1;
  while (sring <= uint32_t(dmax)) sring <<= 1;
  due_mask = sring - 1;

  // Every (W, i) gets the same number of groups of each kind, padded with groups that change
  // nothing, so the loops over them run a fixed number of times and their ends are predicted.
  std::array<std::array<uint32_t, lim::kNk>, lim::kMaxItert> nf{}, na{}, nt{};
  const auto at = [](int W, int i) { return uint32_t(W * lim::kNk + i) * uint32_t(kPerStep); };
  n_formed = n_ahead = n_taken = 0;
  for (int W = 0; W < itert; ++W) {
    const int32_t dw = delay[size_t(W)];
    usable[size_t(W)] = 0;
    for (int i = 0; i < lim::kNk; ++i) {
      const auto& t = taps[size_t(i)];
      const size_t n = ntaps[size_t(i)];
      const auto checks = std::clamp<int64_t>(dec::check_limit(W, i), 0, lim::kNr);
      usable[size_t(W)] |= ((1u << checks) - 1) << (4 * i);
      // Check row x - d is formed when d <= dw; later checks lie d - dw blocks ahead.
      const uint32_t base = at(W, i);
      const uint32_t f = group(t, n, [dw](const Tap& a) { return a.d <= dw ? a.d : -1; }, &formed[base]);
      uint32_t m = 0;
      for (uint32_t k = base; k < base + f; ++k) {
        formed[k].rank = pass_from(dw - formed[k].off, W);
        uint32_t u = base;
        while (u < base + m && taken[u].rank != formed[k].rank) ++u;
        if (u == base + m) taken[base + m++] = {formed[k].rank, 0};
        taken[u].n += formed[k].n;
      }
      const uint32_t l = group(t, n, [dw](const Tap& a) { return a.d > dw ? a.d - dw : -1; }, &ahead[base]);
      nf[size_t(W)][size_t(i)] = f;
      nt[size_t(W)][size_t(i)] = m;
      na[size_t(W)][size_t(i)] = l;
      n_formed = std::max(n_formed, f);
      n_taken = std::max(n_taken, m);
      n_ahead = std::max(n_ahead, l);
    }
  }
  for (int W = 0; W < itert; ++W)
    for (int i = 0; i < lim::kNk; ++i) {
      const uint32_t base = at(W, i);
      for (uint32_t k = nf[size_t(W)][size_t(i)]; k < n_formed; ++k) formed[base + k] = {};
      for (uint32_t k = nt[size_t(W)][size_t(i)]; k < n_taken; ++k) taken[base + k] = {};
      for (uint32_t k = na[size_t(W)][size_t(i)]; k < n_ahead; ++k) ahead[base + k] = {1, 0, 0, 0, 0, 0};
    }
}

// ---- one try ----

// Per-pass statistics kept as changes by place in the pass order: a change to a row's value made
// before its pass at place r reaches the passes from r on. The value a row adds at its pass is
// then the sum of the changes up to that place; rows that have not made a pass yet are taken
// away again when the statistics are read (settle()).
struct Changes {
  std::array<std::array<int64_t, lim::kMaxItert + 1>, lim::kNk> err;  // erasure flags
  std::array<int64_t, lim::kMaxItert + 1> rc, fl, sw;  // registers; register != flag; checks
};
Changes formed_rows;  // what newly formed rows bring (all at place 0)

// A resolution at (W, i) changes the statistics by amounts fixed for the try, except its
// register's sign: resolutions are only counted here, by their register before, and turned into
// changes when the statistics are read.
std::array<std::array<std::array<int32_t, 2>, lim::kNk>, lim::kMaxItert> resolved{};

int32_t cur_b = 0;   // the block being run
int32_t cur_nr = 0;  // its row

// Iterations due in a block, by block number modulo the ring size: bit W of word W / 64. A row is
// due when a symbol of it has become alone in a check.
constexpr int kDueRing = 1 << 17;
static_assert(kDueRing > lim::kLastRow, "every pass of a row lies within the ring");
std::array<std::array<uint64_t, 2>, kDueRing> due{};

// The current block as marks need it, copied once: the stores to the window's state words could
// otherwise change these globals as far as the compiler knows, and it would read them anew.
struct Here {
  int32_t b, nr, dmax;
  uint32_t mask;
};
inline Here here() { return {cur_b, cur_nr, dmax, due_mask}; }

// Symbol of row r (a = r - h.nr blocks old) may be decidable from the pass after (a, w - 1).
inline void schedule(int32_t r, int w, Here h) {
  const int32_t a = r - h.nr;
  if (a > h.dmax) return;
  int32_t W, wait;
  const Next& n = next_at[size_t(a)];
  if (n.tie) {
    // A pass in this very block: the iterations before w have gone by.
    const int32_t p = pass_from(a, w);
    if (p >= itert) return;
    W = w_at[size_t(p)];
    wait = d_at[size_t(p)] - a;
  } else {
    if (n.none) return;
    W = n.W;
    wait = n.wait;
  }
  const uint32_t slot = (uint32_t(h.b) + uint32_t(wait)) & h.mask;
  due[slot][size_t(W >> 6)] |= uint64_t{1} << (W & 63);
}

// Erasure flags e (bits 0..3) spread to 16-bit lanes.
constexpr std::array<uint64_t, 16> spread = [] {
  std::array<uint64_t, 16> t{};
  for (size_t e = 0; e < 16; ++e)
    for (size_t i = 0; i < 4; ++i)
      if (e >> i & 1) t[e] |= uint64_t{1} << (16 * i);
  return t;
}();

// Bit i: nibble i of v is not 0.
inline uint32_t nibbles(uint32_t v) {
  v |= v >> 1;
  v |= v >> 2;
  return ((v & 0x1111u) * 0x1248u) >> 12 & 15u;
}

inline int32_t count_sum(uint64_t y) { return int32_t(((y & kCount) * kLaneOnes) >> 48); }

// Top bit of every lane (among those with their top bit in `lanes`) that holds one erasure, not
// its own: a count of 1 and no flag.
inline uint64_t alone_lanes(uint64_t y, uint64_t lanes) {
  // c is 0 exactly in lanes whose count is 1; adding 0x7FFF sets a lane's top bit unless c is 0,
  // and counts stay below 256, so nothing carries into the next lane.
  const uint64_t c = (y & kCount) ^ kLaneOnes;
  return ~(c + ~kLaneHigh) & ~y & lanes;
}
// The lanes of check row r with their top bit in t hold one erasure, not their own: the XOR of
// tap numbers names that symbol, which is marked as decidable through the lane's branch and
// scheduled for its next pass after iteration w - 1.
inline void mark_alone(int32_t r, uint64_t y, uint64_t t, int w, Here h) {
  while (t != 0) {
    const int j = __builtin_ctzll(t) >> 4;
    t &= t - 1;
    const auto id = size_t(y >> (16 * j + kIdShift) & 63);
    const int32_t row = r + tap_delay[size_t(j)][id];
    // A symbol past the window is never decided again.
    if (row > lim::kLastRow) continue;
    st[size_t(row)] |= 1u << (kAlone + 4 * tap_branch[size_t(j)][id] + j);
    schedule(row, w, h);
  }
}

// Error of branch i at an iteration that prints error lines.
inline void count_error(int W, int i) {
  const auto w3 = size_t(W + 3);
  ++stats::mc4[w3];
  ++stats::mcline[w3][size_t(i)];
  ++stats::errspec[size_t(W + 1)][0];
  log_outcome(W, i, 1);
}

// Resolves symbol i of row x at iteration W.
void resolve(int W, int32_t x, int i) {
  const uint32_t s = st[size_t(x)];
  st[size_t(x)] = (s ^ 0x11u << i) & ~(15u << (kAlone + 4 * i));
  ++resolved[size_t(W)][size_t(i)][s >> (4 + i) & 1];
  const size_t base = groups_of(W, i);
  // Checks left with one erasure are rare next to the others: note them, then mark them.
  int32_t alone_row[kPerStep];  // left uninitialised: only the first n_alone are read
  uint64_t alone_top[kPerStep];
  uint32_t n_alone = 0;
  for (size_t k = base; k < base + n_formed; ++k) {
    const Group& g = formed[k];
    const int32_t row = x - g.off;
    const uint64_t y = (sy[size_t(row)] - g.add) ^ g.ids;
    sy[size_t(row)] = y;
    const uint64_t t = alone_lanes(y, g.lanes);
    alone_row[n_alone] = row;
    alone_top[n_alone] = t;
    n_alone += t != 0 ? 1 : 0;
  }
  const Here h = here();
  for (uint32_t k = 0; k < n_alone; ++k)
    mark_alone(alone_row[k], sy[size_t(alone_row[k])], alone_top[k], W + 1, h);
  for (size_t k = base; k < base + n_ahead; ++k) {
    uint64_t& y = fut[(uint32_t(cur_b) + uint32_t(ahead[k].off)) & fut_mask];
    y = (y - ahead[k].add) ^ ahead[k].ids;
  }
}

// Branch steps of iteration W on its decoding row. Symbols without a usable mark stay as they
// are; a marked one that this iteration may not decide waits for the next pass.
[[gnu::noinline]] void decide(int W) {
  const int32_t x = cur_nr + delay[size_t(W)];
  const uint32_t use = usable[size_t(W)];
  const bool late = W >= first_late;
  const uint32_t s0 = st[size_t(x)];
  if (late && (s0 & nibbles(s0 >> kAlone & use)) == 0) {
    // Nothing to decide: count the errors, with their lines only where they are printed.
    const uint32_t e = s0 & 15u;
    const auto w3 = size_t(W + 3);
    if (par::wcp == 0) {
      for (uint32_t m = e; m != 0; m &= m - 1) count_error(W, __builtin_ctz(m));
    } else {
      stats::mc4[w3] += pop4[e];
      stats::errspec[size_t(W + 1)][0] += pop4[e];
      for (uint32_t m = e; m != 0; m &= m - 1) {
        const int i = __builtin_ctz(m);
        ++stats::mcline[w3][size_t(i)];
        if (W == itert - 1) ring_store(stats::mc4[0] - lim::kNk + i);
      }
    }
    if (s0 >> kAlone != 0) schedule(x, W + 1, here());  // marks this iteration may not use
  } else {
    // Erasure flags are only ever cleared here, so the symbols to visit are known at the start;
    // a resolution may still leave a later symbol of the row alone in a check.
    for (uint32_t m = s0 & 15u; m != 0; m &= m - 1) {
      const int i = __builtin_ctz(m);
      const uint32_t marks = st[size_t(x)] >> (kAlone + 4 * i) & 15u;
      if (marks & use >> (4 * i)) {
        resolve(W, x, i);
        continue;
      }
      if (marks != 0) schedule(x, W + 1, here());
      if (late) count_error(W, i);
    }
  }
}

// Iteration W when it prints error lines: every block, erasures or not.
inline void decide_late(int W) {
  const auto x = size_t(cur_nr + delay[size_t(W)]);
  if (st[x] & 15u) decide(W);
  if (W == itert - 1) stats::wdist += 2 * (count_sum(sy[x]) + pop4[st[x] >> 4 & 15u]) - 8;
}

// Brings the per-pass statistics up to date after the passes made so far: those of every block
// before the row `top`, and of the block at `top` the iterations below w_done.
void settle(int32_t top, int w_done) {
  if (itert == 0) return;
  // Values of the rows from `top` on that some pass has not reached, summed by age.
  struct Sum {
    std::array<int64_t, lim::kNk> err;
    int64_t rc, fl, sw;
  };
  static std::array<Sum, lim::kLastRow + 2> below;  // below[a]: rows younger than a
  below[0] = {};
  for (int32_t a = 0; a <= dmax; ++a) {
    const auto r = size_t(top + a);
    const uint32_t s = st[r];
    Sum v = below[size_t(a)];
    for (size_t i = 0; i < lim::kNk; ++i) v.err[i] += s >> i & 1;
    v.rc += pop4[s >> 4 & 15u];
    v.fl += pop4[(s ^ s >> 4) & 15u];
    v.sw += count_sum(sy[r]);
    below[size_t(a) + 1] = v;
  }
  // The resolutions' changes. Every resolution restores the value sent, so the good decisions
  // are the resolutions.
  Changes chg = formed_rows;
  stats::mcgood[0] = 0;
  for (int W = 0; W < itert; ++W) {
    const auto r = size_t(rank_of[size_t(W)]);
    int32_t all = 0;
    for (int i = 0; i < lim::kNk; ++i) {
      const auto& n = resolved[size_t(W)][size_t(i)];
      const int64_t both = int64_t{n[0]} + n[1];
      chg.err[size_t(i)][r] -= both;
      chg.rc[r] += int64_t{n[0]} - n[1];  // a register toggled from 0 or from 1
      const size_t base = groups_of(W, i);
      for (size_t k = base; k < base + n_taken; ++k) chg.sw[size_t(taken[k].rank)] -= taken[k].n * both;
      all += n[0] + n[1];
    }
    stats::mcinv[size_t(W + 3)] = stats::mcgood[size_t(W + 3)] = all;
    stats::mcgood[0] += all;
  }
  Sum run{};
  for (int r = 0; r < itert; ++r) {
    for (size_t i = 0; i < lim::kNk; ++i) run.err[i] += chg.err[i][size_t(r)];
    run.rc += chg.rc[size_t(r)];
    run.fl += chg.fl[size_t(r)];
    run.sw += chg.sw[size_t(r)];
    const int W = w_at[size_t(r)];
    const Sum& open = below[size_t(delay[size_t(W)] + (W >= w_done ? 1 : 0))];
    const auto w3 = size_t(W + 3);
    stats::mcrc[w3] = int32_t(run.rc - open.rc);
    stats::mcflow[w3] = int32_t(run.fl - open.fl);
    stats::mcsw[w3] = int32_t(run.sw - open.sw);
    if (W >= first_late) continue;  // counted as they go
    int64_t err = 0;
    for (size_t i = 0; i < lim::kNk; ++i) {
      const int64_t e = run.err[i] - open.err[i];
      stats::mcline[w3][i] = int32_t(e);
      err += e;
    }
    stats::mc4[w3] = int32_t(err);
    stats::errspec[size_t(W + 1)][0] = int32_t(err);
  }
}

dec::DumpRow fast_row(int32_t k) {
  const auto r = size_t(k);
  dec::DumpRow d{win::md2mark[r], {}, {}, {}, {}};
  for (int c = 0; c < 4; ++c) {
    d.difreg[c] = int16_t(st[r] >> (4 + c) & 1);
    d.infrx[c] = int16_t(st[r] >> c & 1);
    d.synd[c] = int16_t(sy[r] >> (16 * c) & 0xFF);
  }
  return d;
}

// Lowest iteration from w on that is due in block slot `slot`, or first_late.
inline int next_due(uint32_t slot, int w) {
  for (; w < first_late; w = (w | 63) + 1) {
    const uint64_t m = due[slot][size_t(w >> 6)] >> (w & 63);
    if (m != 0) return std::min(first_late, w + __builtin_ctzll(m));
  }
  return first_late;
}

// The iterations of the current block. With Extras, every iteration in turn with the trace line,
// the keyboard poll and the dump; returns the iteration at which a key stop ends the try, or
// itert.
template <bool Extras>
int iterations() {
  const uint32_t slot = uint32_t(cur_b) & due_mask;
  if constexpr (!Extras) {
    for (int W = next_due(slot, 0); W < first_late; W = next_due(slot, W + 1)) decide(W);
    for (int W = first_late; W < itert; ++W) decide_late(W);
  } else {
    for (int W = 0; W < itert; ++W) {
      iteration_head(W);
      if (key_stop_in_decoder()) {
        due[slot] = {};
        return W;
      }
      if (W >= first_late) decide_late(W);
      else if (due[slot][size_t(W >> 6)] >> (W & 63) & 1) decide(W);
      if (par::mbmod == 2) dec::dump_rows(cur_nr + delay[size_t(W)], fast_row);
    }
  }
  due[slot] = {};
  return itert;
}

}  // namespace

void clear_window() {
  if (dirty_lo <= dirty_hi) {
    std::fill(st.begin() + dirty_lo, st.begin() + dirty_hi + 1, 0u);
    std::fill(sy.begin() + dirty_lo, sy.begin() + dirty_hi + 1, uint64_t{0});
  }
  dirty_lo = lim::kWinRows;
  dirty_hi = -1;
  win::newrow = win::slidelen;
}

void limit_kept_draws(int32_t blocks) {
  cache_limit = std::clamp(blocks, 0, kCacheBlocks);
  cache.valid = false;
}

void export_window() {
  for (size_t r = 0; r < size_t(lim::kClearRows); ++r) {
    const dec::DumpRow d = fast_row(int32_t(r));
    for (size_t c = 0; c < 4; ++c) {
      win::infrx[r][c] = d.infrx[c];
      win::difreg[r][c] = d.difreg[c];
      win::synd[r][c] = d.synd[c];
      win::infsym[r][c] = 0;
      win::chksym[r][c] = 0;
    }
  }
}

chan::TryEnd run_blocks() {
  if (const std::string p = chan::try_bounds_problem(); !p.empty())
    diag::fatal("cannot run the try: %s", p.c_str());
  prepare();
  formed_rows = {};
  resolved = {};
  const int32_t blocks = par::ndkdd;
  extend_cache(std::max(blocks, 0));  // also when no block runs: noise_after(0) is the seed

  const int32_t slide = win::slidelen;
  const __m128i nan = _mm_set1_epi16(int16_t(std::clamp(par::nan, 0, 1000)));
  const rng::Gen aux0 = rng::aux;
  uint64_t live = cache.end;  // noisegen while drawing blocks past the kept ones
  const auto last = size_t(itert + 2);
  int32_t nr = win::newrow;
  int32_t low = nr;
  bool shifted = false;
  // What the newest rows add: mcsw[2], and every row's value before any pass. (mc4[1] and
  // mc4[2] go straight to the table: with itert = 0 the stop test reads mc4[2].)
  struct {
    int32_t sw_new;
    uint64_t err;  // erasure flags per branch, a 16-bit lane each: folded at least every 2^15 blocks
    int64_t rc, fl, sw;
  } fresh{};
  const auto fold = [&] {
    stats::mcsw[2] += fresh.sw_new;
    for (size_t i = 0; i < lim::kNk; ++i) formed_rows.err[i][0] += int64_t(fresh.err >> (16 * i) & 0xFFFF);
    formed_rows.rc[0] += fresh.rc;
    formed_rows.fl[0] += fresh.fl;
    formed_rows.sw[0] += fresh.sw;
    fresh = {};
  };

  // `top`: the row of the last block that ran iterations, of which those below w_done.
  const auto finish = [&](int32_t sent, int32_t top, int w_done) {
    fold();
    settle(top, w_done);
    win::newrow = nr;
    rng::noise = as_gen(sent > cache.n ? live : noise_after(sent));
    rng::aux = rng::after_steps(aux0, uint64_t(sent) * lim::kNk * rng::kAuxSteps);
    dirty_lo = std::min(dirty_lo, shifted ? 0 : low);
    dirty_hi = std::max(dirty_hi, shifted ? lim::kLastRow : slide);
    std::fill_n(fut.begin(), fut_mask + 1, uint64_t{0});
    std::fill_n(due.begin(), due_mask + 1, std::array<uint64_t, 2>{});
  };

  for (int32_t b = 0; b < blocks; ++b) {
    ++chan::prtcnt;
    if (++chan::md2cnt > par::md2l) chan::md2cnt = 1;
    win::md2mark[size_t(nr)] = chan::md2cnt;
    if (par::errlim < stats::mc4[last]) {
      finish(b, nr + 1, itert);
      return chan::TryEnd::errlimit;
    }
    cur_b = b;
    cur_nr = nr;

    // Channel step.
    uint16_t drawn[8];
    const uint16_t* d = &draws[size_t(b) * 8];
    if (b >= cache.n) {
      draw_block(live, drawn);
      d = drawn;
    }
    const uint32_t e = erasures(d, nan);
    const uint32_t info = e & 15u, chk = e >> 4;
    stats::mc4[0] += lim::kNk;
    stats::mc4[1] += pop4[info];
    stats::mc4[2] += pop4[chk];
    const uint32_t slot = uint32_t(b) & fut_mask;
    // Counts add without carrying into the tap numbers, which combine by XOR.
    const uint64_t y = (fut[slot] + now_add[info] + chk_add[chk]) ^ now_ids[info] ^ chk_flag[chk];
    fut[slot] = 0;
    for (uint32_t k = 0; k < sends_n[info]; ++k) {
      uint64_t& f = fut[(uint32_t(b) + uint32_t(sends[info][k].off)) & fut_mask];
      f = (f + sends[info][k].add) ^ sends[info][k].ids;
    }
    const uint32_t s = (st[size_t(nr)] & 0xF0u) | info;  // the register stays as the row left it
    st[size_t(nr)] = s;
    sy[size_t(nr)] = y;
    fresh.err += spread[info];
    fresh.rc += pop4[s >> 4];
    fresh.fl += pop4[(s ^ s >> 4) & 15u];
    fresh.sw += count_sum(y);
    mark_alone(nr, y, alone_lanes(y, kLaneHigh), 0, here());
    low = std::min(low, nr);
    fresh.sw_new += int32_t(((((y & kCount) + 0x7FFF7FFF7FFF7FFFull) & kLaneHigh) >> 15) * kLaneOnes >> 48);

    // Decoder.
    const bool poll = par::dindp < 1 && itert > 0 && run::kbpoll + itert > 1000;
    if (par::sprt == 2 || par::mbmod == 2 || poll) {
      const int w_done = iterations<true>();
      if (w_done < itert) {
        finish(b + 1, nr, w_done);
        return chan::TryEnd::keystop;
      }
    } else {
      iterations<false>();
      if (par::dindp < 1) run::kbpoll += itert;
    }

    // Window advance.
    if (--nr < 0) {
      const auto n = size_t(lim::kMaxSlide - slide + 1);
      const auto to = size_t(slide + 1);
      std::memmove(&st[to], &st[0], n * sizeof st[0]);
      std::memmove(&sy[to], &sy[0], n * sizeof sy[0]);
      std::memmove(&win::md2mark[to], &win::md2mark[0], n * sizeof win::md2mark[0]);
      nr = slide;
      shifted = true;
    }

    if (chan::prtcnt >= par::prtper && par::wcp == 0) {
      chan::prtcnt = 0;
      fold();
      settle(nr + 1, itert);  // the block just run stands at nr + 1, shifted or not
      chan::progress_print();
    }
    if ((b & 0x7FFF) == 0x7FFF) fold();
    plat::check_interrupt();
    prog::block(b);
  }
  finish(blocks, nr + 1, itert);
  return chan::TryEnd::done;
}

}  // namespace fast
