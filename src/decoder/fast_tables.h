// The fast block loop's tables: its own window rows, the per-try plan of the code and the
// iterations, and the erasures kept over the run. Part of TryState.
//
// The window and the plan live in one block of zeroed pages (ZeroPages), so a run pays only for
// the rows and entries its tries reach, and all zero is their start state: an empty window and
// empty rings; the plan is worked out anew at every try. The kept erasures have memory of their
// own (Kept). Kept is filled by fast_draws.cpp, Plan by fast_plan.cpp and Rows by fast_loop.cpp.
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "io/limits.h"
#include "io/zero_pages.h"

namespace fast {

// ---- the erasures of every block, made once per seed and rate (fast_draws.cpp) ----

constexpr int32_t kCacheBlocks = 1 << 22;  // 4 MiB of blocks kept; later blocks are made as they come
constexpr int32_t kCheckEvery = 64;        // noisegen's calls are kept at every 64th block

struct Maker;  // fast_internal.h

// noisegen restarts from kst at every try, so the erasures of block b are the same in every try
// at one rate. bytes[b]: bits 0..3 the information symbols erased, bits 4..7 the checks.
// The memory is mapped once at the size the tries need (and grown if a try needs more), its pages
// made present at once; with threads >= 2 a producer thread makes the bytes ahead of the loop
// (fast_draws.cpp: Feed), publishing how many are ready.
struct Kept {
  Kept();  // out of line, where Maker is complete
  ~Kept();
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

  uint8_t* bytes = nullptr;      // room bytes, then the checkpoints
  uint64_t* calls_at = nullptr;  // calls_at[k]: noisegen calls before block k kCheckEvery
  std::size_t mapped = 0;
  int32_t room = 0;
  bool valid = false;  // false: nothing kept yet (or the kept bytes were given up)
  int32_t kst = 0;     // seed and rate of the kept bytes
  int32_t nan = 0;
  int32_t n = 0;       // blocks made, while no producer runs
  std::unique_ptr<Maker> maker;   // where the kept bytes stopped
  std::unique_ptr<Maker> stream;  // blocks past the kept ones, in a try that gets there
  std::atomic<int32_t> ready{0};  // blocks made, as the producer publishes them
  std::atomic<bool> stop{false};  // asks the producer to stop at its next chunk
  std::thread producer;
};

// ---- the code and the iterations as the try sees them (fast_plan.cpp) ----

constexpr std::size_t kPerStep = lim::kNr * lim::kTaps;  // taps of one information branch at most

// The taps of one or more information branches that meet check rows `off` apart: how many they
// are, the counts and the XOR of their tap numbers. The erasures of a newest row are sent to
// later checks by these (and the plan is worked out with them).
struct Group {
  int32_t off;
  int32_t n;
  uint64_t add, ids;
};

// One check lane that a resolution at (W, i) changes: the lane's place in Rows::chk counted from
// lane 0 of the decoding row's formed checks (4 row + branch; checks not yet formed lie in the
// rows collected ahead, kWinRows rows before the formed ones), the count to take away and the
// tap numbers to XOR in (at bits 8..13 of the lane). `one` is 1 for a formed check, whose lane
// is tested for a symbol left alone; 0xFFFF for a check not yet formed and for the padding
// entries (which change nothing), whose lane never counts as alone.
struct LaneTap {
  int32_t at;
  uint16_t sub, ids, one, unused;
};

// What a resolution at (W, i) takes from the check counts, summed by the place of the first pass
// that sees it.
struct Taken {
  int32_t rank, n;
};

// The first pass of a row a blocks old, counted from the start of a block: its iteration W, the
// blocks until it (wait), and whether it lies in the same block (tie), where the iteration that
// asks matters.
struct Next {
  int32_t wait;
  uint8_t W, tie, none;
};

constexpr std::size_t kGroups = lim::kMaxItert * lim::kNk * kPerStep;

struct Plan {
  // Every (W, i) has n_lanes and n_taken of them, padded with entries that change nothing, and
  // those of (W, i) start at place (W nk + i) n: a short try touches few pages.
  std::array<LaneTap, kGroups> lanes;  // formed checks and checks ahead alike
  std::array<Taken, kGroups> taken;
  uint32_t n_lanes, n_taken;
  // Later checks that the erasures of a newest row join, by its erasure flags.
  std::array<std::array<Group, lim::kNk * kPerStep>, 16> sends;
  std::array<uint32_t, 16> sends_n;
  std::array<uint64_t, 16> now_add, now_ids;   // newest row's checks by information erasures
  std::array<uint64_t, 16> chk_add, chk_flag;  // and by check erasures
  // Tap number k of check branch j: its information branch and delay.
  std::array<std::array<uint8_t, kPerStep>, lim::kNr> tap_branch;
  std::array<std::array<int32_t, kPerStep>, lim::kNr> tap_delay;
  int32_t maxd;       // the longest tap delay: checks are collected at most this far ahead
  uint32_t due_mask;  // of the ring of due iterations

  int32_t itert;
  int32_t first_late;  // iterations from here on print error lines and are counted as they go
  std::array<int32_t, lim::kMaxItert> delay;
  std::array<uint32_t, lim::kMaxItert> usable;  // bit 4i + j: iteration W may use branch j for i

  // A row meets the iterations in the order of (decp[W], W): its passes. rank_of[W] is the place
  // of iteration W in that order, w_at[r] the iteration at place r, d_at[r] its decp, and
  // first_at[a] the first place whose decp is at least a, for a row a blocks old.
  std::array<int32_t, lim::kMaxItert> rank_of, w_at, d_at;
  std::array<uint8_t, lim::kLastRow + 2> first_at;
  int32_t dmax;
  std::array<Next, lim::kLastRow + 2> next_at;
};

// ---- one try (fast_loop.cpp) ----

// Checks of blocks not yet received lie below the newest row, as far as the longest tap delay,
// which the window bounds.
constexpr std::ptrdiff_t kAheadRows = lim::kLastRow + 1;
constexpr std::ptrdiff_t kAheadAt = kAheadRows;                  // chk index of ahead row 0
constexpr std::ptrdiff_t kFormedAt = kAheadRows + lim::kWinRows;  // chk index of formed row 0
constexpr int kDueRing = 1 << 17;
static_assert(kDueRing > lim::kLastRow, "every pass of a row lies within the ring");

// Per-pass statistics kept as changes by place in the pass order: a change to a row's value made
// before its pass at place r reaches the passes from r on. The value a row adds at its pass is
// then the sum of the changes up to that place; rows that have not made a pass yet are taken
// away again when the statistics are read.
struct Changes {
  std::array<std::array<int64_t, lim::kMaxItert + 1>, lim::kNk> err;  // erasure flags
  std::array<int64_t, lim::kMaxItert + 1> rc, fl, sw;  // registers; register != flag; checks
};

// Values of rows summed by age, for the rows some pass has not reached.
struct Sum {
  std::array<int64_t, lim::kNk> err;
  int64_t rc, fl, sw;
};

struct Rows {
  // st[r]: bit i erasure flag and bit 4 + i difference register of information symbol i;
  // bit 16 + 4i + j: symbol i is alone in a check of branch j (so it can be decided through it).
  std::array<uint32_t, lim::kWinRows> st;
  // The check words, a 16-bit lane per check j (bits 16j..16j+15): bits 0..7 the count of
  // unresolved erasures, bits 8..13 the XOR of the tap numbers of its erased information
  // symbols, bit 15 set when the check symbol itself is erased. Two parts of one array, so that
  // a resolution reaches both through one list of lane places:
  // - chk[kFormedAt + r]: the checks of window row r, formed when its block arrived (sy).
  // - chk[kAheadAt + r] for r below the newest row: checks of blocks not yet received (count and
  //   XOR only), in the rows these blocks will take; erasures add themselves to them as they
  //   come, resolutions take themselves away, and forming the row starts from them. Zero
  //   elsewhere. They move with the window.
  std::array<uint64_t, kAheadRows + 2 * lim::kWinRows> chk;
  // Iterations due in a block, by block number modulo the ring size: bit W of word W / 64. A
  // row is due when a symbol of it has become alone in a check.
  std::array<std::array<uint64_t, 2>, kDueRing> due;
  Changes formed_rows;  // what newly formed rows bring (all at place 0)
  // Rows formed since the last fold into formed_rows, by their first state (registers << 4 |
  // erasure flags): what they bring is worked out only when the statistics are read.
  std::array<uint32_t, 256> formed_by_state;
  // A resolution at (W, i) changes the statistics by amounts fixed for the try, except its
  // register's sign: resolutions are only counted here, by their register before, and turned
  // into changes when the statistics are read.
  std::array<std::array<std::array<int32_t, 2>, lim::kNk>, lim::kMaxItert> resolved;
  // below[a]: the values of the rows younger than a, from the row the statistics are read at.
  std::array<Sum, lim::kLastRow + 2> below;
  // The errors of the last two iterations when no error lines are printed: per branch, a 16-bit
  // lane each, folded into mcline and errspec at least every 2^15 blocks; and the rows with
  // errors after the last iteration, of which only the newest 1000 errors reach the error ring
  // when it is read.
  std::array<uint64_t, 2> late_err;
  struct LateRow {
    int32_t place;  // of the row's first symbol
    uint32_t e;     // its errors, bit i for branch i
  };
  std::array<LateRow, 1024> late_rows;
  uint64_t n_late_rows;
  int32_t cur_b;   // the block being run
  int32_t cur_nr;  // its row
};

// One block of pages for all of them: the loop reaches every table from one address.
struct Pages {
  Rows rows;
  Plan plan;
};

inline uint64_t& sy(Rows& R, int32_t r) { return R.chk[std::size_t(kFormedAt + r)]; }
inline uint64_t sy(const Rows& R, int32_t r) { return R.chk[std::size_t(kFormedAt + r)]; }
inline uint64_t& ahead(Rows& R, int32_t r) { return R.chk[std::size_t(kAheadAt + r)]; }

struct Tables {
  ZeroPages<Pages> pages;
  int32_t dirty_lo = lim::kWinRows;  // rows lo..hi of st and the formed checks may hold something
  int32_t dirty_hi = -1;
  int32_t cache_limit = kCacheBlocks;  // blocks whose draws are kept at most
  int32_t threads = 1;  // threads the loop may use (draws made alongside the decoding)
  Kept kept;
};

}  // namespace fast
