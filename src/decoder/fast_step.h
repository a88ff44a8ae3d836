// The block loop of a try with far less work per block than the written-out loop, and the same
// numbers. What it saves:
//
// - noisegen restarts from kst at every try, so every try draws the same values. Each block's
//   erasures are made once per run and rate as one byte and kept (fast_draws.cpp), on a second
//   thread when there is one; a block's erasures are then one load. The generators' states
//   after the try are set at the end: noisegen from a kept checkpoint, auxgen by jumping over
//   its 12 steps per block.
// - A window row is one state word (erasure flags, difference registers, and the marks below)
//   and one word with a 16-bit lane per check, kept in the same rows as the window of the
//   written-out loop and shifted the same way, so leftovers behave alike.
// - Besides its count of erasures, a check keeps the XOR of the tap numbers of its erased
//   information symbols. When its count falls to one erasure that is not its own, that XOR names
//   the symbol, which is marked as decidable through the check's branch and put on the list of
//   its row's next pass. A decision is then one test of the symbol's marks: the least count of
//   the checks it may use is 1 exactly when one of them is such a check, as every check of an
//   erased symbol counts it. Rows without a marked symbol get no branch steps at all.
// - Checks of blocks that have not arrived yet collect their counts ahead, in the rows these
//   blocks will take: an erasure adds itself to every later check that will cover it, and a
//   resolution takes itself away from checks formed and not yet formed alike, through one list
//   of lanes. The newest row's checks are then one addition.
// - A row's contribution to a per-iteration statistic changes only at events (its forming, a
//   resolution in it, a check of it losing an erasure). Each change is kept by the first pass of
//   the row that sees it; the tables are summed from these when they are read, so no row needs a
//   visit at every iteration. Only the last two iterations, whose error counts the error lines and
//   the stop test read as they go, look at their row in every block; a row's errors reach the
//   other tables that count them, and the error ring, when these are read (unless error lines
//   are printed as they come).
// - A long try without prints or keys is split between two threads (Split in fast_tables.h):
//   the later part is decoded by a second thread from an empty window started early (LaterPart)
//   and taken when the states agree at the split.
//
// The tap groups, send lists and pass order that this needs are worked out once per try
// (fast_plan.cpp). Reads what the written-out loop reads; writes the statistics, the error ring,
// md2mark, newrow, the generators, kbpoll, md2cnt and prtcnt of the try state.
#include <algorithm>
//
// The step of one block and what the loops around it share (fast_loop.cpp, fast_stretch.cpp,
// fast_split.cpp, fast_race.cpp); the reading of the statistics and the end of a try are in fast_end.cpp.
// Not for use outside fast_*.cpp.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "decoder/fast_internal.h"
#include "decoder/try_state.h"
#include "io/params.h"

struct Out;
namespace plat {
struct Services;
}

namespace fast {

using std::size_t;

// What the steps of a try reach, gathered once so that each step holds one pointer to it. The
// members are references, which the stores to the rows' words cannot change, so the compiler
// keeps them in registers. The steps on the hot path take the pages as an argument besides:
// one load less before the row that decides the next branch.
struct Try {
  Pages& pg;
  Stats& stats;
  const Params& par;
  int32_t codelen;
  TryState& ts;
  Window& win;
  const plat::Services& sys;
  Out& out;
  bool lines;  // error lines printed (wcp = 0)
};

// The current block as marks need it, copied once: the stores to the window's state words could
// otherwise change these fields as far as the compiler knows, and it would read them anew.
struct Here {
  int32_t b, nr, dmax;
  uint32_t mask;
};
inline Here here(const Pages& pg) {
  return {pg.rows.cur_b, pg.rows.cur_nr, pg.plan.dmax, pg.plan.due_mask};
}

// Symbol of row r (a = r - h.nr blocks old) may be decidable from the pass after (a, w - 1).
inline void schedule(Pages& pg, int32_t r, int w, Here h) {
  const Plan& P = pg.plan;
  const int32_t a = r - h.nr;
  if (a > h.dmax) return;
  int32_t W, wait;
  const Next& n = P.next_at[size_t(a)];
  if (n.tie) {
    // A pass in this very block (the iterations before w have gone by), or none to come.
    const int32_t p = pass_from(P, a, w);
    if (p >= P.itert) return;
    W = P.w_at[size_t(p)];
    wait = P.d_at[size_t(p)] - a;
  } else {
    W = n.W;
    wait = n.wait;
  }
  const uint32_t slot = (uint32_t(h.b) + uint32_t(wait)) & h.mask;
  pg.rows.due[size_t(W >> 6)][slot] |= uint64_t{1} << (W & 63);
}

// Erasure flags e (bits 0..3) spread to 16-bit lanes.
constexpr std::array<uint64_t, 16> spread = [] {
  std::array<uint64_t, 16> t{};
  for (size_t e = 0; e < 16; ++e)
    for (size_t i = 0; i < 4; ++i)
      if (e >> i & 1) t[e] |= uint64_t{1} << (16 * i);
  return t;
}();

inline int32_t count_sum(uint64_t y) { return int32_t(((y & kCount) * kLaneOnes) >> 48); }

// Top bit of every lane (among those with their top bit in `lanes`) that holds one erasure, not
// its own: a count of 1 and no flag.
inline uint64_t alone_lanes(uint64_t y, uint64_t lanes) {
  // c is 0 exactly in lanes whose count is 1; adding 0x7FFF sets a lane's top bit unless c is 0,
  // and counts stay below 256, so nothing carries into the next lane.
  const uint64_t c = (y & kCount) ^ kLaneOnes;
  return ~(c + ~kLaneHigh) & ~y & lanes;
}
// Lane j of check row r holds one erasure, not its own, and `id` is the XOR of its tap numbers:
// that symbol is marked as decidable through branch j and scheduled for its next pass after
// iteration w - 1.
inline void mark_lane(Pages& pg, int32_t r, int j, size_t id, int w, Here h) {
  const Plan& P = pg.plan;
  const Plan::TapMark& t = P.tap[size_t(j)][id];
  const int32_t row = r + t.delay;
  // A symbol past the window is never decided again.
  if (row > lim::kLastRow) return;
  pg.rows.st[size_t(row)] |= t.bit;
  schedule(pg, row, w, h);
}
// The lanes of check row r with their top bit in t hold one erasure, not their own.
inline void mark_alone(Pages& pg, int32_t r, uint64_t y, uint64_t t, int w, Here h) {
  while (t != 0) {
    const int j = __builtin_ctzll(t) >> 4;
    t &= t - 1;
    mark_lane(pg, r, j, size_t(y >> (16 * j + kIdShift) & 63), w, h);
  }
}

// Error of branch i at an iteration that prints error lines.
inline void count_error(const Try& c, int W, int i) {
  Stats& stats = c.stats;
  const size_t w3 = Stats::slot(W);
  ++stats.mc4[w3];
  ++stats.mcline[w3][size_t(i)];
  ++stats.errspec[size_t(W + 1)][0];
  log_outcome(c.par, c.pg.plan.itert, c.codelen, stats, W, i, 1, c.out);
}

// Errors e (bits 0..3) left in the decoding row of late iteration W. Without error lines nothing
// reads the branches' counts or the error ring before the try ends, so they are collected
// without a branch on the erasures.
inline void count_late(const Try& c, Pages& pg, int W, uint32_t e) {
  Stats& stats = c.stats;
  if (c.lines) {
    for (uint32_t m = e; m != 0; m &= m - 1) count_error(c, W, __builtin_ctz(m));
    return;
  }
  Rows& R = pg.rows;
  const Plan& P = pg.plan;
  stats.mc4[Stats::slot(W)] += pop4[e];  // the error limit and the status read it every block
  R.late_err[size_t(W - P.first_late)] += spread[e];
  if (W == P.itert - 1) {
    // Written every time, kept only with errors.
    const uint64_t n = R.n_late_rows;
    R.late_rows[n & 1023u] = {stats.mc4[0] - lim::kNk, e};
    R.n_late_rows = n + (e != 0);
  }
}

// The `errors` errors of the last iteration collected by count_late, into the error ring: as if
// each had been stored as it came. The ring's 999 slots keep the newest 999 places and their
// distances from the one before, so the newest 1000 are stored.

// The `errors` errors of the last iteration collected by count_late, into the error ring: as if
// each had been stored as it came. The ring's 999 slots keep the newest 999 places and their
// distances from the one before, so the newest 1000 are stored.
void store_late_places(Stats& stats, Rows& R, uint64_t errors);

// Resolves symbol i of row x at iteration W. With Log, the resolution is also written to the
// log of the later part of a split try (see LaterPart in fast_split.cpp).
template <bool Log>
void resolve(Pages& pg, int W, int32_t x, int i) {
  Rows& R = pg.rows;
  const Plan& P = pg.plan;
  const uint32_t s = R.st[size_t(x)];
  if constexpr (Log) {
    const int32_t lin = x >= R.lin_cut ? x - R.lin_len : x;
    R.rlog[R.n_rlog++] = uint32_t(lin) << 12 | uint32_t(W) << 3 | uint32_t(i) << 1 | (s >> (4 + i) & 1u);
  }
  R.st[size_t(x)] = (s ^ 0x11u << i) & ~(15u << (kAlone + 4 * i));
  ++R.resolved[size_t(W)][size_t(i)][s >> (4 + i) & 1];
  const size_t base = groups_of(W, i, P.n_lanes);
  // Checks left with one erasure are rare next to the others: note them, then mark them. The
  // lanes are changed one at a time, as 16-bit words: the count never falls below zero, so
  // nothing borrows from the tap numbers. Checks formed and checks ahead are one list.
  typedef uint16_t __attribute__((may_alias)) Lane;
  Lane* const lx = reinterpret_cast<Lane*>(R.chk.data()) + 4 * (kFormedAt + std::ptrdiff_t{x});
  int32_t alone_at[kPerStep];  // left uninitialised: only the first n_alone are read
  uint32_t n_alone = 0;
  // The stores to the lanes may alias anything as far as the compiler knows: the plan's fields
  // are read before them.
  const auto take = [&](const LaneTap& g) {
    const std::ptrdiff_t at = g.at;
    const auto v = uint16_t((lx[at] - g.sub) ^ g.ids);
    lx[at] = v;
    alone_at[n_alone] = int32_t(at);
    n_alone += uint16_t((v & 0x80FFu) ^ g.one) == 0 ? 1 : 0;
  };
  // Two at a time: there are an even number.
  for (const LaneTap *g = &P.lanes[base], *end = g + P.n_lanes; g != end; g += 2) {
    take(g[0]);
    take(g[1]);
  }
  const Here h = here(pg);
  for (uint32_t k = 0; k < n_alone; ++k) {
    // The lane is read back as it was stored: a load of the whole row would wait for the store.
    const int32_t at = 4 * x + alone_at[k];
    mark_lane(pg, at >> 2, at & 3, size_t(lx[alone_at[k]] >> kIdShift & 63), W + 1, h);
  }
}

// Branch steps of iteration W on its decoding row. Symbols without a usable mark stay as they
// are; a marked one that this iteration may not decide waits for the next pass.
template <bool Log = false>
inline void decide(const Try& c, Pages& pg, int W) {
  Rows& R = pg.rows;
  const Plan& P = pg.plan;
  const int32_t x = R.cur_nr + P.delay[size_t(W)];
  const uint32_t use = P.usable[size_t(W)];
  // Erasure flags are only ever cleared here, so the symbols to visit are known at the start;
  // a resolution may still leave a later symbol of the row alone in a check. The errors left
  // are counted after the row's steps, in the order of their branches, as the steps would.
  for (uint32_t m = R.st[size_t(x)] & 15u; m != 0; m &= m - 1) {
    const int i = __builtin_ctz(m);
    const uint32_t marks = R.st[size_t(x)] >> (kAlone + 4 * i) & 15u;
    if (marks & use >> (4 * i)) {
      resolve<Log>(pg, W, x, i);
      continue;
    }
    if (marks != 0) schedule(pg, x, W + 1, here(pg));  // for a pass that may use them
  }
  if (W >= P.first_late) count_late(c, pg, W, R.st[size_t(x)] & 15u);
}

// An iteration that counts its errors as it goes: every block, erasures or not. A row without
// marks has nothing to decide, and one without erasures nothing to count.
template <bool Log = false>
inline void decide_late(const Try& c, Pages& pg, int W) {
  Rows& R = pg.rows;
  const uint32_t s = R.st[size_t(R.cur_nr + pg.plan.delay[size_t(W)])];
  if (s >> kAlone != 0) decide<Log>(c, pg, W);
  else if (s & 15u) count_late(c, pg, W, s & 15u);
}

// Brings the per-pass statistics up to date after the passes made so far: those of every block
// before the row `top`, and of the block at `top` the iterations below w_done.
void settle(const Try& c, int32_t top, int w_done);

// A row of this loop's window as the dump prints it.
dec::DumpRow fast_row(const Rows& R, const Window& win, int32_t k);

// The iterations of block slot `slot` are done; the ring's second words hold iterations from 64
// on, and a try with fewer never touches them.
inline void clear_due(Rows& R, uint32_t slot, int itert) {
  R.due[0][slot] = 0;
  if (itert > 64) R.due[1][slot] = 0;
}

// Lowest iteration from w on that is due in block slot `slot`, or first_late.
inline int next_due(const Rows& R, uint32_t slot, int w, int first_late) {
  for (; w < first_late; w = (w | 63) + 1) {
    const uint64_t m = R.due[size_t(w >> 6)][slot] >> (w & 63);
    if (m != 0) return std::min(first_late, w + __builtin_ctzll(m));
  }
  return first_late;
}

// The iterations of the current block. With Extras, every iteration in turn with the trace line,
// the keyboard poll and the dump; returns the iteration at which a key stop ends the try, or
// itert. Log: see resolve.
template <bool Extras, bool Log = false>
int iterations(const Try& c) {
  Pages& pg = c.pg;
  Rows& R = pg.rows;
  const int itert = pg.plan.itert;
  const int first_late = pg.plan.first_late;
  const uint32_t slot = uint32_t(R.cur_b) & pg.plan.due_mask;
  if constexpr (!Extras) {
    for (int W = next_due(R, slot, 0, first_late); W < first_late;
         W = next_due(R, slot, W + 1, first_late))
      decide<Log>(c, pg, W);
    for (int W = first_late; W < itert; ++W) decide_late<Log>(c, pg, W);
  } else {
    for (int W = 0; W < itert; ++W) {
      iteration_head(c.par, c.stats, W, c.out);
      if (key_stop_in_decoder(c.par, c.ts, c.sys, c.out)) {
        clear_due(R, slot, itert);
        return W;
      }
      if (W >= first_late) decide_late(c, pg, W);
      else if (R.due[size_t(W >> 6)][slot] >> (W & 63) & 1) decide(c, pg, W);
      if (c.par.mbmod == 2)
        dec::dump_rows(c.par, c.stats, R.cur_nr + pg.plan.delay[size_t(W)],
                       [&c](int32_t k) { return fast_row(c.pg.rows, c.win, k); }, c.out);
    }
  }
  clear_due(R, slot, itert);
  return itert;
}

// What the newest rows add: mcsw[2], and every row's value before any pass; mc4[1] and the
// values that follow from the rows' first states are counted by state (formed_by_state).
// (mc4[2] goes straight to the table: with itert = 0 the stop test reads it.)
struct Fresh {
  int32_t sw_new = 0;
  int64_t sw = 0;
};

// Turns what the blocks counted as they went into the statistics and the changes by pass.
void fold(Rows& R, const Plan& P, Stats& stats, Fresh& fresh);

// The channel step of block h.b: its row h.nr formed from its erasure byte e. Returns the row's
// first state.
// Own: dense sends in place, for a caller built for 512-bit vectors (plain_blocks, tail_blocks);
// otherwise a call of send_dense. (The later part's whole loop, built that way, ran slower.)
template <bool Own = false>
inline uint32_t form_row(Pages& pg, Stats& stats, Fresh& fresh, uint32_t e, Here h) {
  Rows& R = pg.rows;
  const Plan& P = pg.plan;
  const int32_t nr = h.nr;
  const uint32_t info = e & 15u, chk = e >> 4;
  stats.mc4[0] += lim::kNk;
  stats.mc4[2] += pop4[chk];
  // Counts add without carrying into the tap numbers, which combine by XOR.
  uint64_t& collected = ahead(R, nr);
  const uint64_t y = (collected + P.now_add[info] + P.chk_add[chk]) ^ P.now_ids[info] ^ P.chk_flag[chk];
  if (P.dense) {
    if constexpr (Own) dense_stretches(R.chk.data(), P, info, nr);
    else send_dense(R.chk.data(), P, info, nr);
  } else {
    collected = 0;
    uint64_t* later = &collected;
    // Held in one register: folded into the row's offset, each send took an addition more.
    asm("" : "+r"(later));
    for (const Send *g = P.sends[info].data(), *end = g + P.sends_n[info]; g != end; ++g)
      later[g->at] = (later[g->at] + g->add) ^ g->ids;
  }
  const uint32_t s = (R.st[size_t(nr)] & 0xF0u) | info;  // the register stays as the row left it
  R.st[size_t(nr)] = s;
  sy(R, nr) = y;
  ++R.formed_by_state[s];
  fresh.sw += count_sum(y);
  mark_alone(pg, nr, y, alone_lanes(y, kLaneHigh), 0, h);
  fresh.sw_new += int32_t(((((y & kCount) + 0x7FFF7FFF7FFF7FFFull) & kLaneHigh) >> 15) * kLaneOnes >> 48);
  return s;
}

// The step of one block, which every loop of a try decodes its blocks by: row h.nr formed from
// the block's erasure byte e, then the block's iterations. Returns the iteration at which a key
// stop ends the try, or itert (Extras: see iterations), and the row's first state in `first`.
// Own: see form_row; Log: see resolve.
template <bool Own, bool Extras = false, bool Log = false>
inline int block(const Try& c, Fresh& fresh, uint32_t e, Here h, uint32_t* first = nullptr) {
  // Read before the stores below, which could change them as far as the compiler knows.
  Pages& pg = c.pg;
  Stats& stats = c.stats;
  Rows& R = pg.rows;
  R.cur_b = h.b;
  R.cur_nr = h.nr;
  const uint32_t s = form_row<Own>(pg, stats, fresh, e, h);
  if (first != nullptr) *first = s;
  return iterations<Extras, Log>(c);
}

// The keyboard count after `steps` iteration steps, as the decoder's polls move it when no key
// can come: each asks at its 1001st step and starts again from 0, so the count runs through
// 0..1000 in turn.
inline int32_t polls_moved(int32_t kbpoll, int64_t steps) { return int32_t((kbpoll + steps) % 1001); }
// The same after a block's iterations.
inline void count_polls(int32_t& kbpoll, int itert) {
  kbpoll = kbpoll + itert > 1000 ? polls_moved(kbpoll, itert) : kbpoll + itert;
}

// What a stretch of plain blocks carries from block to block.
struct Plain {
  int32_t nr, md2cnt, kbpoll;
};

// The window's rows move on when the newest row runs below row 0.
inline void shift_rows(Rows& R, int32_t slide, int32_t maxd) {
  const auto n = size_t(lim::kMaxSlide - slide + 1);
  const auto to = size_t(slide + 1);
  std::memmove(&R.st[to], &R.st[0], n * sizeof R.st[0]);
  std::memmove(&sy(R, int32_t(to)), &sy(R, 0), n * sizeof(uint64_t));
  // The checks collected ahead, rows -maxd..-1, go along to the rows their blocks will take
  // now; the rows they leave are below the new newest row and must read as nothing yet.
  std::memmove(&ahead(R, slide + 1 - maxd), &ahead(R, -maxd), size_t(maxd) * sizeof(uint64_t));
  std::fill(&ahead(R, -maxd), &ahead(R, std::min(0, slide + 1 - maxd)), uint64_t{0});
}

// md2mark moves with the rows, as the written-out window's do.
inline void shift_marks(int32_t* mark, int32_t slide) {
  std::memmove(&mark[slide + 1], &mark[0], size_t(lim::kMaxSlide - slide + 1) * sizeof *mark);
}

// At the end of a try: the checks collected ahead (below the next row nr, and that row itself
// when it was not formed) and the due iterations, so the next try finds them empty.
void clean_after(Rows& R, const Plan& P, int32_t nr);

void clear_rows(Rows& R, int32_t lo, int32_t hi);

// Rows lo..hi of st and the formed checks may hold something after a try that started at row
// `first` and ran down to `low`, with or without a window shift.
void mark_dirty(int32_t& lo, int32_t& hi, int32_t low, int32_t first, bool shifted);

// The row of block b in a try whose block 0 took row nr0.
int32_t row_of(int64_t b, int32_t nr0, int32_t slide);

// What the end of a try needs from its start.
struct Start {
  int32_t wdist0, errors0;
  rng::Gen aux0;
};

// The end of a try after `sent` blocks; `top`: the row of the last block that ran iterations, of
// which those below w_done; nr the next row.
void finish(const Try& c, Fresh& fresh, const Start& st0, const Feed& feed, int32_t sent,
            int32_t top, int w_done, int32_t nr);

// Blocks b..until - 1 with nothing but their channel steps, their iterations and the counters
// every block moves; the caller ends the stretch before a window shift, a print, a fold, a
// keyboard poll, a status redraw or a split. Stops before a block that the error limit ends,
// and returns the first block not run. A function of its own: the engine's events would take
// the registers this loop needs. Built for 512-bit vectors too, for the dense sends.
int32_t plain_blocks(const Try& c, Feed& feed, Fresh& fresh, int32_t b, int32_t until,
                     Plain& p, bool polls);

// Blocks b..until - 1 of the later part of a split try, from after the split block on, with
// nothing but their channel steps (their first states written to `formed`), their iterations
// and the error test; the caller ends the stretch before a window shift, a fold and a look at
// the run's thread. Stops before a block whose errors at its top pass `errrel`, and returns the
// first block not run; errs_top: the errors at the top of the last block begun. As plain_blocks,
// a function of its own.
int32_t tail_blocks(const Try& c, const uint8_t* bytes, Fresh& fresh, int32_t b,
                    int32_t until, int32_t& nr_io, uint8_t* formed, int64_t errrel,
                    int32_t& errs_top);

}  // namespace fast
