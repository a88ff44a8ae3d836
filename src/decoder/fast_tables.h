// The fast block loop's tables: its own window rows, the per-try plan of the code and the
// iterations, and the erasures kept over the run. Part of TryState.
//
// The window and the plan live in one block of zeroed pages (ZeroPages), so a run pays only for
// the rows and entries its tries reach, and all zero is their start state: an empty window and
// empty rings; the plan is worked out anew at every try. The kept erasures have memory of their
// own (Kept). Kept is filled by fast_draws.cpp, Plan by fast_plan.cpp and Rows by the block step
// (fast_step.h).
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "decoder/helper.h"
#include "decoder/stats.h"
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
// made present at once; with a helper lent (Tables::helper) the bytes are made there ahead of
// the loop (fast_draws.cpp: Feed), which publishes how many are ready.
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
  // noisegen after noise_blocks blocks at this seed and rate (-1: none known): tries of one
  // length all end there, and finding it anew cost each try some 10 microseconds.
  int32_t noise_blocks = -1;
  uint64_t noise_word = 0;
  std::unique_ptr<Maker> maker;   // where the kept bytes stopped
  std::unique_ptr<Maker> stream;  // blocks past the kept ones, in a try that gets there
  std::atomic<int32_t> ready{0};  // blocks made, as the producer publishes them
  std::atomic<bool> stop{false};  // asks the producer to stop at its next chunk
  Helper* producer = nullptr;     // making bytes from `from` to `until`, while set
  int32_t from = 0, until = 0;
  bool portable = false;  // tests: made without the machine's bit gather where it has one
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

// The erasures of a newest row join the later checks `at` rows before it (at < 0) by count
// and tap numbers, as a Group's.
struct Send {
  std::ptrdiff_t at;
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
// asks matters. A row without a pass to come counts as a tie, which finds none.
struct Next {
  int32_t wait;
  uint8_t W, tie;
};

constexpr std::size_t kGroups = lim::kMaxItert * lim::kNk * kPerStep;
constexpr int32_t kDenseMaxd = 48;  // the longest delay for dense sends (Plan::dense)
constexpr std::size_t kDenseRows = kDenseMaxd + 24;

struct Plan {
  // Every (W, i) has n_lanes (an even number) and n_taken of them, padded with entries that
  // change nothing, and those of (W, i) start at place (W nk + i) n: a short try touches few
  // pages.
  std::array<LaneTap, kGroups> lanes;  // formed checks and checks ahead alike
  std::array<Taken, kGroups> taken;
  uint32_t n_lanes, n_taken;
  // Later checks that the erasures of a newest row join, by its erasure flags.
  std::array<std::array<Send, lim::kNk * kPerStep>, 16> sends;
  std::array<uint32_t, 16> sends_n;
  // The same as whole stretches of rows, where the machine has 512-bit vectors and the longest
  // delay is short (dense): by erasure flags, entry M - off for the row off before the newest,
  // zero for rows no tap reaches. A block then takes its rows 8 at a time, a fixed number of
  // times, without the list's loop, whose length goes with the erasures and is hard to predict.
  bool dense;
  int32_t dense_m;
  std::array<std::array<uint64_t, kDenseRows>, 16> dense_add, dense_ids;
  std::array<std::array<uint64_t, 8>, 8> dense_keep;  // [k]: all rows of a stretch but row k
  std::array<uint64_t, 16> now_add, now_ids;   // newest row's checks by information erasures
  std::array<uint64_t, 16> chk_add, chk_flag;  // and by check erasures
  // Tap number k of check branch j: its delay, and the mark of its information symbol alone
  // in such a check (bit kAlone + 4 i + j of the state word, i its information branch).
  struct TapMark {
    int32_t delay;
    uint32_t bit;
  };
  std::array<std::array<TapMark, kPerStep>, lim::kNr> tap;
  int32_t maxd;       // the longest tap delay: checks are collected at most this far ahead
  uint32_t due_mask;  // of the ring of due iterations

  int32_t itert;
  int32_t first_late;  // iterations from here on are counted as they go (print error lines)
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

// ---- one try (fast_step.h, fast_engine.h) ----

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
  alignas(64) std::array<uint64_t, kAheadRows + 2 * lim::kWinRows> chk;
  // Iterations due in a block, by block number modulo the ring size: bit W % 64 of
  // due[W / 64][slot]. A row is due when a symbol of it has become alone in a check. The words
  // of iterations from 64 on lie apart, so a try with fewer keeps half the ring out of its cache.
  std::array<std::array<uint64_t, kDueRing>, 2> due;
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
  // The later part of a split try logs its resolutions (see Split): rlog[0..n_rlog), each as
  // lineage << 12 | W << 3 | i << 1 | register before. A row's lineage is the row it stood in at
  // the split, or for a row formed later the row it was formed in: rows from lin_cut on moved
  // there by lin_len at a window shift.
  uint32_t* rlog;
  uint32_t n_rlog;
  int32_t lin_cut, lin_len;
};

// One block of pages for all of them: the loop reaches every table from one address.
struct Pages {
  Rows rows;
  Plan plan;
};

inline uint64_t& sy(Rows& R, int32_t r) { return R.chk[std::size_t(kFormedAt + r)]; }
inline uint64_t sy(const Rows& R, int32_t r) { return R.chk[std::size_t(kFormedAt + r)]; }
inline uint64_t& ahead(Rows& R, int32_t r) { return R.chk[std::size_t(kAheadAt + r)]; }

// ---- one try on two threads (fast_split.h) ----
//
// The decoder forgets where it started within a few spans of its longest delay. So the later
// part of a long try can be decoded on a second thread from an empty window started `warm`
// blocks before the split block s; when the run's thread, decoding the earlier part, reaches s
// and finds its window, its checks collected ahead and its due iterations the same as the later
// part's were at s, the later part's decoding from s on is exactly what its own would be. The
// difference registers are the exception: a new row takes its register from the row it
// overwrites, so they carry the whole try's past. They never steer a decision, only statistics,
// and a row's register differs between the two by a fixed mask (per lineage, the XOR of the two
// at s); the later part logs the registers it formed rows with and resolved symbols by, and the
// statistics are put right from the log. The run's thread goes on decoding past s until the
// later part has ended, so a later part that gets little of its core costs little; when the
// states differ, the run's own decoding stands.

// What the later part snapshots at s, for the comparison and the register masks; all zero is
// its start state.
struct SplitRows {
  std::array<uint32_t, lim::kWinRows> st;
  std::array<uint64_t, lim::kWinRows> sy;
  std::array<uint64_t, lim::kLastRow + 2> ahead;  // from row nr - maxd
  std::array<std::array<uint64_t, 2>, lim::kLastRow + 2> due;  // blocks s.. s + dmax
  std::array<uint8_t, lim::kWinRows> mask;  // register masks by lineage
};

// The run's counters at the split, kept while it goes on decoding on its own (in case the later
// part does not finish first).
struct Counts {
  Changes formed_rows;
  std::array<std::array<std::array<int32_t, 2>, lim::kNk>, lim::kMaxItert> resolved;
  std::array<Rows::LateRow, 1024> late_rows;
  uint64_t n_late_rows;
  Stats stats;
};

struct Split {
  ZeroPages<Pages> pages;  // the later part's own window, plan and counters
  ZeroPages<SplitRows> snap;
  int32_t dirty_lo = lim::kWinRows, dirty_hi = -1;
  Stats stats;  // of the blocks from s on
  ZeroArray<uint32_t> rlog;
  ZeroArray<uint8_t> formed;  // formed[b - s]: the first state of block b's row

  Split() = default;
  ~Split();  // waits for the helper's job (fast_split.cpp)
  Split(const Split&) = delete;
  Split& operator=(const Split&) = delete;

  // The helper that decodes the later parts.
  Helper* helper = nullptr;

  std::atomic<int32_t> progress{0};  // the run's thread's block, every 64 blocks
  std::atomic<int32_t> split_at{0};  // s, once chosen; -1: no split in this try
  std::atomic<bool> snapped{false};  // the snapshot at s is taken
  std::atomic<bool> done{false};     // the later part has ended (its results below)
  std::atomic<bool> stop{false};     // the later part is not wanted (any more)
  std::atomic<int64_t> errs_at_split{0};  // the earlier part's errors at s, plus 1 once known
  // A later part waits for the helper, or the run ends: the helper's first touch of its pages
  // stops, and the later part touches what it uses as it goes.
  std::atomic<bool> touched_enough{false};
  bool present = false;  // that touch went through all of them (the helper's alone)

  // Written by the later part before it ends.
  int32_t s = 0, nr_s = 0;       // the split and its row
  int32_t e_lo = 0, e_hi = -1;   // rows of the snapshot's registers
  int32_t live_hi = -1;          // rows nr_s + 1..live_hi compared: the decoding rows
  int32_t end_b = 0, nr_end = 0; // where it stopped: the row of block end_b, not run
  int32_t errs_top = 0;  // its errors at the top of the last block it began
  bool complete = false;  // ran to the try's end, or stopped exactly at the error limit
  bool errlimit = false;  // stopped by the error limit at end_b

  Counts at_split;  // the run's, written by the run's thread

  // How the splits fared, for measurement and tests: the later part taken, its state found
  // different at s, or not taken for another reason (no split, seen too late, error limit).
  int64_t taken = 0, differed = 0, other = 0;
  int64_t started = 0;  // later parts handed to the helper
  // The later part's blocks per block of the run's thread in the same time, as the last later
  // part ran (0: none ran yet). The two cores of a virtual machine need not be equally fast, and
  // the later part, which logs its registers, does more per block; this stays much the same from
  // try to try, so a later part starts where both end together without measuring first.
  double pace = 0;
};

struct Tables {
  ZeroPages<Pages> pages;
  int32_t dirty_lo = lim::kWinRows;  // rows lo..hi of st and the formed checks may hold something
  int32_t dirty_hi = -1;
  int32_t cache_limit = kCacheBlocks;  // blocks whose draws are kept at most
  // Lent by the scheduler: the draws are made there ahead of the loop, and with `splits` the
  // later part of a long try is decoded there. nullptr: the run's thread does it all.
  Helper* helper = nullptr;
  bool splits = false;  // the run's tries print nothing and see no key: they may be split
  bool keys_quiet = false;  // no key can reach the run
  int32_t split_min = 8192;  // blocks a try needs to be split
  int32_t split_warm = 0;     // blocks the later part starts early; 0: worked out from the plan
  // For tests: when positive, the split block, whatever the threads' pace; the later part waits
  // there for the run's errors to the split, so the result does not hang on timing either.
  int32_t split_fixed = 0;
  int32_t split_race = 0;  // with split_fixed: blocks the run's thread decodes past the split
                           // before it waits for the later part
  bool dense = true;  // tests: false keeps the send lists where dense sends would be taken
  Kept kept;
  // Made at start-up (prepare_split) or at the first split. Held here rather than on the heap:
  // the run's state is mapped with its pages present, and the fresh pages of a heap block this
  // size cost the start-up most of a millisecond on a virtual machine.
  std::optional<Split> split;
};

}  // namespace fast
