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
//   the later part is decoded by a second thread from an empty window started early (run_tail)
//   and taken when the states agree at the split.
//
// The tap groups, send lists and pass order that this needs are worked out once per try
// (fast_plan.cpp). Reads what the written-out loop reads; writes the statistics, the error ring,
// md2mark, newrow, the generators, kbpoll, md2cnt and prtcnt of the try state.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "code/code_desc.h"
#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "decoder/fast.h"
#include "decoder/fast_internal.h"
#include "io/diag.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"

namespace fast {
namespace {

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
void store_late_places(Stats& stats, Rows& R, uint64_t errors) {
  const uint64_t n = R.n_late_rows;
  uint64_t k = n, held = 0;
  while (k > 0 && held < 1000) held += pop4[R.late_rows[--k & 1023u].e];
  std::array<int32_t, 1003> places;  // left uninitialised: only the first `held` are read
  for (size_t h = 0; k < n; ++k) {
    const Rows::LateRow& r = R.late_rows[k & 1023u];
    for (uint32_t m = r.e; m != 0; m &= m - 1) places[h++] = r.place + __builtin_ctz(m);
  }
  const uint64_t from = held > 1000 ? held - 1000 : 0;
  // errpos steps through 1..999; the stores left out leave it that many steps on.
  stats.errpos = int32_t((uint64_t(stats.errpos) - 1 + (errors - held) + from) % 999) + 1;
  for (uint64_t h = from; h < held; ++h) ring_store(stats, places[h]);
  R.n_late_rows = 0;
}

// Resolves symbol i of row x at iteration W. With Log, the resolution is also written to the
// log of the later part of a split try (see run_tail).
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
void settle(const Try& c, int32_t top, int w_done) {
  Rows& R = c.pg.rows;
  const Plan& P = c.pg.plan;
  Stats& stats = c.stats;
  const int itert = P.itert;
  if (itert == 0) return;
  // Values of the rows from `top` on that some pass has not reached, summed by age: below[a]
  // holds the rows younger than a.
  auto& below = R.below;
  below[0] = {};
  for (int32_t a = 0; a <= P.dmax; ++a) {
    const auto r = size_t(top + a);
    const uint32_t s = R.st[r];
    Sum v = below[size_t(a)];
    for (size_t i = 0; i < lim::kNk; ++i) v.err[i] += s >> i & 1;
    v.rc += pop4[s >> 4 & 15u];
    v.fl += pop4[(s ^ s >> 4) & 15u];
    v.sw += count_sum(sy(R, int32_t(r)));
    below[size_t(a) + 1] = v;
  }
  // The resolutions' changes. Every resolution restores the value sent, so the good decisions
  // are the resolutions.
  Changes chg = R.formed_rows;
  stats.mcgood[0] = 0;
  for (int W = 0; W < itert; ++W) {
    const auto r = size_t(P.rank_of[size_t(W)]);
    int32_t all = 0;
    for (int i = 0; i < lim::kNk; ++i) {
      const auto& n = R.resolved[size_t(W)][size_t(i)];
      const int64_t both = int64_t{n[0]} + n[1];
      chg.err[size_t(i)][r] -= both;
      chg.rc[r] += int64_t{n[0]} - n[1];  // a register toggled from 0 or from 1
      const size_t base = groups_of(W, i, P.n_taken);
      for (size_t k = base; k < base + P.n_taken; ++k)
        chg.sw[size_t(P.taken[k].rank)] -= P.taken[k].n * both;
      all += n[0] + n[1];
    }
    stats.mcinv[Stats::slot(W)] = stats.mcgood[Stats::slot(W)] = all;
    stats.mcgood[0] += all;
  }
  Sum run{};
  for (int r = 0; r < itert; ++r) {
    for (size_t i = 0; i < lim::kNk; ++i) run.err[i] += chg.err[i][size_t(r)];
    run.rc += chg.rc[size_t(r)];
    run.fl += chg.fl[size_t(r)];
    run.sw += chg.sw[size_t(r)];
    const int W = P.w_at[size_t(r)];
    const Sum& open = below[size_t(P.delay[size_t(W)] + (W >= w_done ? 1 : 0))];
    const size_t w3 = Stats::slot(W);
    stats.mcrc[w3] = int32_t(run.rc - open.rc);
    stats.mcflow[w3] = int32_t(run.fl - open.fl);
    stats.mcsw[w3] = int32_t(run.sw - open.sw);
    if (W >= P.first_late) continue;  // counted as they go
    int64_t err = 0;
    for (size_t i = 0; i < lim::kNk; ++i) {
      const int64_t e = run.err[i] - open.err[i];
      stats.mcline[w3][i] = int32_t(e);
      err += e;
    }
    stats.mc4[w3] = int32_t(err);
    stats.errspec[size_t(W + 1)][0] = int32_t(err);
  }
}

dec::DumpRow fast_row(const Rows& R, const Window& win, int32_t k) {
  const auto r = size_t(k);
  dec::DumpRow d{win.md2mark[r], {}, {}, {}, {}};
  for (int c = 0; c < 4; ++c) {
    d.difreg[c] = int16_t(R.st[r] >> (4 + c) & 1);
    d.infrx[c] = int16_t(R.st[r] >> c & 1);
    d.synd[c] = int16_t(sy(R, k) >> (16 * c) & 0xFF);
  }
  return d;
}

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
void fold(Rows& R, const Plan& P, Stats& stats, Fresh& fresh) {
  stats.mcsw[2] += fresh.sw_new;
  R.formed_rows.sw[0] += fresh.sw;
  fresh = {};
  uint32_t info = 0;
  for (uint32_t v = 0; v < 256; ++v) {
    const uint32_t n = R.formed_by_state[v];
    if (n == 0) continue;
    info += n * pop4[v & 15u];
    for (size_t i = 0; i < lim::kNk; ++i) R.formed_rows.err[i][0] += int64_t{n} * (v >> i & 1);
    R.formed_rows.rc[0] += int64_t{n} * pop4[v >> 4];
    R.formed_rows.fl[0] += int64_t{n} * pop4[(v ^ v >> 4) & 15u];
  }
  stats.mc4[1] = int32_t(uint32_t(stats.mc4[1]) + info);
  R.formed_by_state = {};
  for (int W = P.first_late; W < P.itert; ++W) {
    const uint64_t n = R.late_err[size_t(W - P.first_late)];
    for (size_t i = 0; i < lim::kNk; ++i) {
      const auto e = int32_t(n >> (16 * i) & 0xFFFF);
      stats.mcline[Stats::slot(W)][i] += e;
      stats.errspec[size_t(W + 1)][0] += e;
    }
  }
  R.late_err = {};
}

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
    uint64_t* const later = &collected;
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

// Blocks b..until - 1 with nothing but their channel steps, their iterations and the counters
// every block moves; the caller ends the stretch before a window shift, a print, a fold, a
// keyboard poll, a status redraw or a split. Stops before a block that the error limit ends,
// and returns the first block not run. A function of its own: run_blocks' other concerns would
// take the registers this loop needs. Built for 512-bit vectors too, for the dense sends.
KVT_TARGET_CLONES("avx512f", "default")
[[gnu::noinline]] int32_t plain_blocks(const Try& c, Feed& feed, Fresh& fresh, int32_t b, int32_t until,
                                       Plain& p, bool polls) {
  Pages& pg = c.pg;
  Rows& R = pg.rows;
  Stats& stats = c.stats;
  const Plan& P = pg.plan;
  const int32_t errlim = c.par.errlim, md2l = c.par.md2l, dmax = P.dmax, itert = P.itert;
  const uint32_t due_mask = P.due_mask;
  const size_t last = Stats::slot(itert - 1);
  int32_t* const md2mark = c.win.md2mark.data();
  int32_t nr = p.nr, md2cnt = p.md2cnt, kbpoll = p.kbpoll;
  for (; b < until; ++b) {
    if (errlim < stats.mc4[last]) break;
    if (++md2cnt > md2l) md2cnt = 1;
    md2mark[nr] = md2cnt;
    R.cur_b = b;
    R.cur_nr = nr;
    form_row<true>(pg, stats, fresh, feed.at(b), Here{b, nr, dmax, due_mask});
    iterations<false>(c);
    if (polls) count_polls(kbpoll, itert);
    --nr;
  }
  p = {nr, md2cnt, kbpoll};
  return b;
}

// Blocks b..until - 1 of the later part of a split try, from after the split block on, with
// nothing but their channel steps (their first states written to `formed`), their iterations
// and the error test; the caller ends the stretch before a window shift, a fold and a look at
// the run's thread. Stops before a block whose errors at its top pass `errrel`, and returns the
// first block not run; errs_top: the errors at the top of the last block begun. As plain_blocks,
// a function of its own.
KVT_TARGET_CLONES("avx512f", "default")
[[gnu::noinline]] int32_t tail_blocks(const Try& c, const uint8_t* bytes, Fresh& fresh, int32_t b,
                                      int32_t until, int32_t& nr_io, uint8_t* formed, int64_t errrel,
                                      int32_t& errs_top) {
  Pages& pg = c.pg;
  Rows& R = pg.rows;
  Stats& stats = c.stats;
  const Plan& P = pg.plan;
  const int32_t dmax = P.dmax;
  const uint32_t due_mask = P.due_mask;
  const size_t last = Stats::slot(P.itert - 1);
  int32_t nr = nr_io, top = errs_top;
  for (; b < until; ++b) {
    top = stats.mc4[last];
    if (errrel < top) break;
    R.cur_b = b;
    R.cur_nr = nr;
    *formed++ = uint8_t(form_row<true>(pg, stats, fresh, bytes[b], Here{b, nr, dmax, due_mask}));
    iterations<false, true>(c);
    --nr;
  }
  nr_io = nr;
  errs_top = top;
  return b;
}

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
void clean_after(Rows& R, const Plan& P, int32_t nr) {
  std::fill(&ahead(R, nr - P.maxd), &ahead(R, nr) + 1, uint64_t{0});
  for (auto& words : R.due) std::fill_n(words.begin(), P.due_mask + 1, uint64_t{0});
}

void clear_rows(Rows& R, int32_t lo, int32_t hi) {
  if (lo > hi) return;
  std::fill(R.st.begin() + lo, R.st.begin() + hi + 1, 0u);
  std::fill(&sy(R, lo), &sy(R, hi) + 1, uint64_t{0});
}

// Rows lo..hi of st and the formed checks may hold something after a try that started at row
// `first` and ran down to `low`, with or without a window shift.
void mark_dirty(int32_t& lo, int32_t& hi, int32_t low, int32_t first, bool shifted) {
  lo = std::min(lo, shifted ? 0 : low);
  hi = std::max(hi, shifted ? int32_t{lim::kLastRow} : first);
}

// The row of block b in a try whose block 0 took row nr0.
int32_t row_of(int64_t b, int32_t nr0, int32_t slide) {
  if (b <= nr0) return int32_t(nr0 - b);
  return int32_t(slide - (b - nr0 - 1) % (int64_t{slide} + 1));
}

// What the end of a try needs from its start.
struct Start {
  int32_t wdist0, errors0;
  rng::Gen aux0;
};

// The end of a try after `sent` blocks; `top`: the row of the last block that ran iterations, of
// which those below w_done; nr the next row.
void finish(const Try& c, Fresh& fresh, const Start& st0, const Feed& feed, int32_t sent,
            int32_t top, int w_done, int32_t nr) {
  Rows& R = c.pg.rows;
  const Plan& P = c.pg.plan;
  Stats& stats = c.stats;
  const int itert = P.itert;
  fold(R, P, stats, fresh);
  settle(c, top, w_done);
  if (itert > 0) {
    const size_t last = Stats::slot(itert - 1);
    if (!c.lines) store_late_places(stats, R, uint32_t(stats.mc4[last]) - uint32_t(st0.errors0));
    // Each pass of the last iteration adds 2 s - 1 for every check s of its row and 2 r - 1
    // for every register r: its checks and registers as mcsw and mcrc count them.
    const uint32_t passes = uint32_t(w_done < itert ? sent - 1 : sent);
    stats.wdist = int32_t(uint32_t(st0.wdist0) + 2u * (uint32_t(stats.mcsw[last]) + uint32_t(stats.mcrc[last])) - 8u * passes);
  }
  c.win.newrow = nr;
  Gens& gens = c.ts.gens;
  gens.noise = as_gen(feed.noise_after(sent));
  gens.aux = rng::after_steps(st0.aux0, uint64_t(sent) * lim::kNk * rng::kAuxSteps);
  clean_after(R, P, nr);
}

// ---- one try on two threads ----

// Blocks the later part starts before its split: long enough for the decoder to forget them.
int32_t warm_blocks(const Plan& P, int32_t asked) {
  return asked > 0 ? asked : 4 * (P.dmax + P.maxd + 1) + 256;
}

// What the later part's thread reads: the try's inputs (read by both threads, written by
// neither while the try runs) and where the kept erasures stand.
struct TailJob {
  Split& sp;
  Kept& k;
  const Params& par;
  const Current& now;
  const Code& code;
  const Table& tab;
  TryState& ts;  // for the Try it builds; the later part writes none of it
  const plat::Services& sys;
  Out& out;  // likewise: it prints nothing
  int32_t blocks, nr0, slide, want, warm, fixed;
  bool dense;
};

// The snapshot at the split block s, taken by the later part at the top of block s, and its
// counters started afresh.
void snapshot(Split& sp, Rows& R, const Plan& P, int32_t blocks, int32_t slide, int32_t nr) {
  SplitRows& S = *sp.snap;
  const int32_t s = sp.s;
  sp.nr_s = nr;
  sp.live_hi = std::min<int32_t>(lim::kLastRow, nr + P.dmax);
  const bool wraps = blocks - s > nr;  // a shift comes: every row up to slide forms a row anew
  sp.e_lo = wraps ? 0 : std::max(0, nr - (blocks - s) + 1);
  sp.e_hi = wraps ? std::max(slide, sp.live_hi) : sp.live_hi;
  std::copy(&R.st[size_t(sp.e_lo)], &R.st[size_t(sp.e_hi)] + 1, &S.st[size_t(sp.e_lo)]);
  std::copy(&sy(R, nr), &sy(R, sp.live_hi) + 1, &S.sy[size_t(nr)]);
  std::copy(&ahead(R, nr - P.maxd), &ahead(R, nr) + 1, S.ahead.begin());
  for (int32_t k = 0; k <= P.dmax; ++k) {
    const uint32_t slot = uint32_t(s + k) & P.due_mask;
    S.due[size_t(k)] = {R.due[0][slot], R.due[1][slot]};
  }
}

// The later part of a split try: makes the kept erasures still missing, picks the split block,
// decodes from warm blocks before it to the end and leaves its results in sp.
//
// The two threads need not run equally fast (a virtual machine's cores may not be), and the
// later part's own cost is fixed by where it starts. So it first decodes a few blocks from the
// start that equal speeds would give, compares its pace with the run's thread's and, when they
// differ, starts again where the two would finish together.
void run_tail(const TailJob& j) {
  Split& sp = j.sp;
  // Published however it ends, after all it leaves in sp.
  struct Done {
    Split& sp;
    ~Done() {
      sp.done.store(true, std::memory_order_release);
      sp.done.notify_all();
    }
  } done{sp};
  Pages& pg = *sp.pages;
  Rows& R = pg.rows;
  Plan& P = pg.plan;
  prepare(P, j.par, j.now, j.code, j.tab, j.dense);
  clear_rows(R, sp.dirty_lo, sp.dirty_hi);
  sp.dirty_lo = lim::kWinRows;
  sp.dirty_hi = -1;
  const int32_t blocks = j.blocks;
  const int32_t warm = warm_blocks(P, j.warm);
  if (j.fixed > 0) sp.split_at.store(j.fixed < blocks ? j.fixed : -1, std::memory_order_release);
  make_kept(j.k, j.want, sp.stop);
  if (j.fixed >= blocks) return;
  // The pace is measured after the first blocks, which pay for the later part's cold caches
  // and pages.
  const int32_t cold = std::min(1024, warm / 4), probe = std::min(4096, warm);
  // Where the later part starts when both finish together: the run's thread, at a and q times
  // slower, decodes to start + warm; the later part from start to the end.
  const auto start_for = [&](int32_t a, double q) {
    return int32_t((double(blocks) + q * (a - warm)) / (q + 1));
  };
  // The run's thread must see the split before it gets there.
  const auto fits = [&](int32_t s, int32_t a) { return s >= a + 2048 && s <= blocks - 1024; };
  const int32_t a = sp.progress.load(std::memory_order_acquire);
  int32_t from = j.fixed > 0 ? std::max(0, j.fixed - warm) : start_for(a, 1.0);
  if (j.fixed <= 0 && (sp.stop.load(std::memory_order_relaxed) || from < 0 || !fits(from + warm, a))) {
    sp.split_at.store(-1, std::memory_order_release);
    return;
  }

  Stats& stats = sp.stats;
  Fresh fresh{};
  const Try c{pg, stats, j.par, j.code.codelen, j.ts, *j.ts.win, j.sys, j.out, false};
  const uint32_t due_mask = P.due_mask;
  const int32_t maxd = P.maxd, dmax = P.dmax, slide = j.slide;
  const size_t last = Stats::slot(P.itert - 1);
  const uint8_t* bytes = j.k.bytes;
  R.rlog = sp.rlog.data();
  R.n_rlog = 0;
  R.lin_cut = INT32_MAX;
  R.lin_len = slide + 1;
  uint8_t* const formed = sp.formed.data();
  int64_t errrel = INT64_MAX;  // the error limit less the earlier part's errors, once known
  int32_t s = INT32_MAX;
  int32_t nr = row_of(from, j.nr0, slide);
  int32_t first = nr, low = nr;
  bool shifted = false;
  const auto step = [&](int32_t b) {
    R.cur_b = b;
    R.cur_nr = nr;
    const uint32_t st = form_row(pg, stats, fresh, bytes[b], Here{b, nr, dmax, due_mask});
    if (b >= s) formed[b - s] = uint8_t(st);
    low = std::min(low, nr);
    iterations<false, true>(c);
    if (--nr < 0) {
      shift_rows(R, slide, maxd);
      nr = slide;
      shifted = true;
      if (b >= s) R.lin_cut = slide + 1;
    }
    if ((b & 0x7FFF) == 0x7FFF) fold(R, P, stats, fresh);
  };
  const auto give_up = [&] {
    clean_after(R, P, nr);
    mark_dirty(sp.dirty_lo, sp.dirty_hi, low, first, shifted);
    sp.split_at.store(-1, std::memory_order_release);
  };

  int32_t b = from;
  if (j.fixed > 0) {
    s = j.fixed;
  } else {
    for (; b < from + cold; ++b) step(b);
    const int32_t a0 = sp.progress.load(std::memory_order_acquire);
    for (; b < from + probe; ++b) step(b);
    const int32_t a1 = sp.progress.load(std::memory_order_acquire);
    // The run's thread may not have moved at all (not given a core for a while): then nothing
    // is known.
    const double q = std::clamp(double(probe - cold) / std::max(1, a1 - a0), 0.25, 4.0);
    const int32_t better = start_for(a1, q);
    // Starting again loses the blocks decoded so far: only when both would then end sooner,
    // counted in the later part's blocks.
    const double stay = std::max(double(blocks - b), q * (from + warm - a1));
    if (a1 - a0 >= 256 && better >= 0 && double(blocks - better) + 256 < stay) {
      clean_after(R, P, nr);
      clear_rows(R, shifted ? 0 : low, shifted ? int32_t{lim::kLastRow} : first);
      from = b = better;
      nr = first = low = row_of(from, j.nr0, slide);
      shifted = false;
    }
    s = from + warm;
    if (sp.stop.load(std::memory_order_relaxed) || !fits(s, sp.progress.load(std::memory_order_acquire))) {
      give_up();
      return;
    }
  }
  sp.s = s;
  sp.split_at.store(s, std::memory_order_release);

  sp.complete = false;
  sp.errlimit = false;
  for (; b < blocks; ++b) {
    // Past the split, blocks run in stretches up to the next look at the run's thread (every
    // 1024 blocks), a window shift or a fold; a stretch that the error test stops leaves its
    // block to the steps below, which stop there too.
    if (b > s + 1 && (b & 1023) != 0) {
      const int32_t until = std::min({blocks, (b | 1023) + 1, b + nr, b + (0x7FFF - (b & 0x7FFF))});
      if (until > b) {
        b = tail_blocks(c, bytes, fresh, b, until, nr, formed + (b - s), errrel, sp.errs_top);
        low = std::min(low, nr + 1);
        if (b == blocks) break;
      }
    }
    if (b == s) {
      snapshot(sp, R, P, blocks, slide, nr);
      sp.snapped.store(true, std::memory_order_release);
      stats = Stats{};
      fresh = {};
      R.formed_rows = {};
      R.resolved = {};
      R.late_err = {};
      R.n_late_rows = 0;
      R.formed_by_state = {};
      R.n_rlog = 0;
      if (j.fixed > 0)
        while (sp.errs_at_split.load(std::memory_order_acquire) == 0 && !sp.stop.load(std::memory_order_relaxed))
          std::this_thread::yield();
    }
    if ((b & 1023) == 0 || (j.fixed > 0 && b == s + 1)) {
      if (sp.stop.load(std::memory_order_relaxed)) break;
      if (b > s && errrel == INT64_MAX) {
        const int64_t at = sp.errs_at_split.load(std::memory_order_acquire);
        if (at != 0) {
          errrel = int64_t{j.par.errlim} - (at - 1);
          if (errrel < sp.errs_top) break;  // crossed at an earlier block
        }
      }
    }
    sp.errs_top = stats.mc4[last];
    if (b > s && errrel < stats.mc4[last]) {
      sp.errlimit = sp.complete = true;
      break;
    }
    step(b);
  }
  if (b == blocks) sp.complete = true;
  fold(R, P, stats, fresh);
  sp.end_b = b;
  sp.nr_end = nr;
  mark_dirty(sp.dirty_lo, sp.dirty_hi, low, first, shifted);
}

// The later part's thread: waits for a job, runs it, and waits for the next.
void work(Split* sp) {
  // The run's thread's window, then its own window and snapshot, first touched here rather than
  // in the first try: a page's first touch is dear on a virtual machine. The run's thread waits
  // for `present` before it touches its own (see run_blocks), and for nothing more: its first
  // try may start while this thread is still at its own.
  const auto touch = [](void* p, size_t bytes) {
    auto* c = static_cast<volatile char*>(p);
    for (size_t k = 0; k < bytes; k += 4096) c[k] = 0;
  };
  if (sp->run_pages != nullptr) touch(sp->run_pages, sizeof(Pages));
  sp->present.store(true, std::memory_order_release);
  sp->present.notify_all();
  touch(&*sp->pages, sizeof(Pages));
  touch(&*sp->snap, sizeof(SplitRows));
  uint32_t seen = 0;
  for (;;) {
    sp->posted.wait(seen, std::memory_order_acquire);
    seen = sp->posted.load(std::memory_order_acquire);
    if (sp->quit.load(std::memory_order_relaxed)) return;
    run_tail(*static_cast<const TailJob*>(sp->job));
  }
}

// Room for the logs of tries of `blocks` blocks, and the thread, if it is not running yet. False
// when either cannot be had: the try then runs on one thread, with the same numbers.
bool start_worker(Split& sp, int32_t blocks) {
  const size_t tail = size_t(blocks) + 1;
  try {
    sp.rlog.room(4 * (tail + size_t(lim::kWinRows)) + 64);
    sp.formed.room(tail);
    if (!sp.worker.joinable()) sp.worker = std::thread(work, &sp);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::system_error&) {
  }
  if (!sp.worker.joinable()) {
    sp.present.store(true, std::memory_order_release);  // nothing will be made present
    sp.present.notify_all();
  }
  return false;
}

// The run's side of a split try: hands the later part to its thread and stops and waits for it
// however the try ends.
class Tail {
 public:
  explicit Tail(Tables& t) : k_(t.kept) {}
  ~Tail() { end(); }
  Tail(const Tail&) = delete;
  Tail& operator=(const Tail&) = delete;

  void start(const TailJob& job) {
    Split& sp = job.sp;
    sp.progress.store(0, std::memory_order_relaxed);
    sp.split_at.store(0, std::memory_order_relaxed);
    sp.snapped.store(false, std::memory_order_relaxed);
    sp.done.store(false, std::memory_order_relaxed);
    sp.stop.store(false, std::memory_order_relaxed);
    sp.errs_at_split.store(0, std::memory_order_relaxed);
    if (!start_worker(sp, job.blocks)) {
      make_kept(k_, job.want, sp.stop);  // no thread to be had: one thread does it all
      return;
    }
    job_.emplace(job);
    sp.job = &*job_;
    sp.posted.fetch_add(1, std::memory_order_release);
    sp.posted.notify_one();
    sp_ = &sp;
  }
  Split* split() { return sp_; }
  // Stops the later part if it still runs, and waits for it; its rows are left clean for the
  // next try.
  void end() {
    if (sp_ == nullptr) return;
    wait(true);
    if (!taken_ && sp_->split_at.load(std::memory_order_relaxed) > 0)
      clean_after(sp_->pages->rows, sp_->pages->plan, sp_->nr_end);
    sp_ = nullptr;
  }
  // Waits for the later part to end, stopping it first when `stop`.
  void wait(bool stop) {
    if (waited_) return;
    if (stop) sp_->stop.store(true, std::memory_order_relaxed);
    sp_->done.wait(false, std::memory_order_acquire);
    waited_ = true;
    adopt_made(k_);
  }
  void taken() { taken_ = true; }

 private:
  Kept& k_;
  Split* sp_ = nullptr;
  std::optional<TailJob> job_;
  bool taken_ = false;
  bool waited_ = false;
};

// At the top of the split block: whether the run's window, checks ahead and due iterations are
// those the later part had there (registers aside). Rows past the oldest decoding row are never
// read again, and row nr, not yet formed, holds only the register it will pass on.
bool same_at_split(const Split& sp, const Rows& R, const Plan& P) {
  const SplitRows& S = *sp.snap;
  const int32_t nr = sp.nr_s;
  for (int32_t k = nr + 1; k <= sp.live_hi; ++k)
    if (((R.st[size_t(k)] ^ S.st[size_t(k)]) & ~0xF0u) != 0 || sy(R, k) != S.sy[size_t(k)]) return false;
  for (int32_t k = 0; k <= P.maxd; ++k)
    if (R.chk[size_t(kAheadAt + nr - P.maxd + k)] != S.ahead[size_t(k)]) return false;
  for (int32_t k = 0; k <= P.dmax; ++k) {
    const uint32_t slot = uint32_t(sp.s + k) & P.due_mask;
    if (R.due[0][slot] != S.due[size_t(k)][0] || R.due[1][slot] != S.due[size_t(k)][1]) return false;
  }
  return true;
}

// The later part's register masks by lineage, from the run's rows at the split.
void make_masks(Split& sp, const Rows& R) {
  SplitRows& S = *sp.snap;
  for (int32_t k = sp.e_lo; k <= sp.e_hi; ++k)
    S.mask[size_t(k)] = uint8_t((R.st[size_t(k)] ^ S.st[size_t(k)]) >> 4 & 15u);
}

// The run's counters at the split (folded).
void save_counts(Counts& a, const Rows& R, const Stats& stats) {
  a.formed_rows = R.formed_rows;
  a.resolved = R.resolved;
  a.late_rows = R.late_rows;
  a.n_late_rows = R.n_late_rows;
  a.stats = stats;
}

// The later part's counters, put right for the registers and added to the run's at the split:
// into the later part's rows, and into `stats`, which holds the run's statistics at the split.
void merge_counts(Split& sp, const Counts& R, const Plan& P, Stats& stats) {
  SplitRows& S = *sp.snap;
  Rows& T = sp.pages->rows;
  // Rows formed from s on: their first states, and so what they brought, differ by the mask.
  // Summed in locals, stretch by stretch between window shifts: the counters' stores could
  // change the tables as far as the compiler knows.
  const int32_t slide = T.lin_len - 1;
  const uint8_t* const mask = S.mask.data();
  const uint8_t* formed = sp.formed.data();
  int64_t rc = 0, fl = 0;
  for (int32_t nr = sp.nr_s, left = sp.end_b - sp.s; left > 0; nr = slide) {
    const int32_t n = std::min(left, nr + 1);  // rows nr down to nr - n + 1
    for (int32_t k = 0; k < n; ++k) {
      const uint32_t was = formed[k], is = was ^ uint32_t{mask[nr - k]} << 4;
      rc += int32_t{pop4[is >> 4]} - pop4[was >> 4];
      fl += int32_t{pop4[(is ^ is >> 4) & 15u]} - pop4[(was ^ was >> 4) & 15u];
    }
    formed += n;
    left -= n;
  }
  T.formed_rows.rc[0] += rc;
  T.formed_rows.fl[0] += fl;
  // Resolutions counted by their register before: each whose register differs moves one count
  // from the one side to the other.
  const uint32_t* log = sp.rlog.data();
  std::array<std::array<int32_t, lim::kNk>, lim::kMaxItert> moved{};
  for (uint32_t k = 0, end = T.n_rlog; k < end; ++k) {
    const uint32_t v = log[k];
    const uint32_t i = v >> 1 & 3u;
    // +1 for a register 0 before (its count goes to 1), -1 for a register 1.
    const int32_t flip = int32_t(mask[v >> 12] >> i & 1u);
    moved[v >> 3 & 511u][i] += flip - 2 * flip * int32_t(v & 1u);
  }
  for (int W = 0; W < P.itert; ++W)
    for (size_t i = 0; i < lim::kNk; ++i) {
      auto& n = T.resolved[size_t(W)][i];
      n[0] -= moved[size_t(W)][i];
      n[1] += moved[size_t(W)][i];
    }
  // The run's counters to the split, then the later part's.
  for (size_t i = 0; i < lim::kNk; ++i)
    for (size_t r = 0; r < T.formed_rows.err[i].size(); ++r) T.formed_rows.err[i][r] += R.formed_rows.err[i][r];
  for (size_t r = 0; r < T.formed_rows.rc.size(); ++r) {
    T.formed_rows.rc[r] += R.formed_rows.rc[r];
    T.formed_rows.fl[r] += R.formed_rows.fl[r];
    T.formed_rows.sw[r] += R.formed_rows.sw[r];
  }
  for (int W = 0; W < P.itert; ++W)
    for (size_t i = 0; i < lim::kNk; ++i)
      for (size_t v = 0; v < 2; ++v) T.resolved[size_t(W)][i][v] += R.resolved[size_t(W)][i][v];
  // The rows with errors after the last iteration: the run's, then the later part's, whose
  // places count from s.
  const uint64_t na = R.n_late_rows, nb = T.n_late_rows, n = na + nb;
  std::array<Rows::LateRow, 1024> merged;
  for (uint64_t k = n > 1024 ? n - 1024 : 0; k < n; ++k) {
    Rows::LateRow e;
    if (k < na) {
      e = R.late_rows[k & 1023u];
    } else {
      e = T.late_rows[(k - na) & 1023u];
      e.place += stats.mc4[0];
    }
    merged[k & 1023u] = e;
  }
  T.late_rows = merged;
  T.n_late_rows = n;
  const Stats& add = sp.stats;
  for (size_t k = 0; k < stats.mc4.size(); ++k) stats.mc4[k] += add.mc4[k];
  stats.mcsw[2] += add.mcsw[2];
  for (size_t w = 0; w < stats.mcline.size(); ++w)
    for (size_t i = 0; i < stats.mcline[w].size(); ++i) stats.mcline[w][i] += add.mcline[w][i];
  for (size_t w = 0; w < stats.errspec.size(); ++w) stats.errspec[w][0] += add.errspec[w][0];
}

// The top-of-block and keyboard-count steps of blocks s..end_b - 1 (and the top of end_b when
// the error limit ended the try there), decoded without them: md2mark, md2cnt, prtcnt, kbpoll.
void replay_counts(int32_t s, int32_t nr_s, int32_t end_b, bool errlimit, TryState& ts,
                   Window& win, const Params& par, int itert, int32_t slide) {
  if (par.mode.decoder_polls_keys) ts.kbpoll = polls_moved(ts.kbpoll, int64_t{end_b - s} * itert);
  const int32_t last = errlimit ? end_b : end_b - 1;  // the last block begun
  // In locals: a store to md2mark could change the counters as far as the compiler knows.
  int32_t nr = nr_s, md2cnt = ts.md2cnt, prtcnt = ts.prtcnt;
  const int32_t md2l = par.md2l;
  int32_t* const mark = win.md2mark.data();
  for (int32_t b = s; b < end_b; ++b) {
    if (--nr < 0) {
      shift_marks(mark, slide);
      nr = slide;
    }
    if (b + 1 > last) break;
    ++prtcnt;
    if (++md2cnt > md2l) md2cnt = 1;
    mark[nr] = md2cnt;
  }
  ts.md2cnt = md2cnt;
  ts.prtcnt = prtcnt;
}

}  // namespace

Split::~Split() {
  if (!worker.joinable()) return;
  quit.store(true, std::memory_order_relaxed);
  posted.fetch_add(1, std::memory_order_release);
  posted.notify_one();
  worker.join();
}

bool may_split(const Params& par, const Tables& t) {
  // The later part prints nothing and sees no key, and its blocks are all kept.
  return t.threads >= 2 && par.mode.quiet_tries && (!par.mode.decoder_polls_keys || t.keys_quiet) &&
         par.ndkdd >= t.split_min && par.ndkdd <= t.cache_limit;
}

bool prepare_split(Tables& t, const Params& par) {
  if (!may_split(par, t)) return true;
  try {
    if (!t.split) t.split = std::make_unique<Split>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  t.split->run_pages = &*t.pages;
  if (start_worker(*t.split, par.ndkdd)) return true;
  t.split.reset();  // its memory is the run's thread's now
  return false;
}

void clear_window(Tables& t, Window& win, int32_t slidelen) {
  clear_rows(t.pages->rows, t.dirty_lo, t.dirty_hi);
  t.dirty_lo = lim::kWinRows;
  t.dirty_hi = -1;
  win.newrow = slidelen;
}

void export_window(const Tables& t, Window& win) {
  const Rows& R = t.pages->rows;
  for (size_t r = 0; r < size_t(lim::kClearRows); ++r) {
    const dec::DumpRow d = fast_row(R, win, int32_t(r));
    for (size_t c = 0; c < 4; ++c) {
      win.infrx[r][c] = d.infrx[c];
      win.difreg[r][c] = d.difreg[c];
      win.synd[r][c] = d.synd[c];
      win.infsym[r][c] = 0;
      win.chksym[r][c] = 0;
    }
  }
}

TryEnd run_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out) {
  if (const std::string p = try_bounds_problem(par, now, code); !p.empty())
    fatal(out, "cannot run the try: %s", p.c_str());
  Tables& t = ts.fast;
  if (t.split && !t.split->present.load(std::memory_order_acquire))
    t.split->present.wait(false, std::memory_order_acquire);
  Pages& pg = *t.pages;
  Rows& R = pg.rows;
  Plan& P = pg.plan;
  Window& win = *ts.win;
  Stats& stats = ts.stats;
  Gens& gens = ts.gens;
  prepare(P, par, now, code, tab, t.dense);
  R.formed_rows = {};
  R.resolved = {};
  R.late_err = {};
  R.n_late_rows = 0;
  R.formed_by_state = {};
  const int32_t blocks = par.ndkdd;
  const int itert = P.itert;
  const uint32_t due_mask = P.due_mask;
  const int32_t maxd = P.maxd;
  const int32_t dmax = P.dmax;

  const int32_t slide = now.slidelen;
  // The settings read at every block, copied: the stores to the rows could change them as far
  // as the compiler knows, and it would read them anew.
  const int32_t md2l = par.md2l, errlim = par.errlim, prtper = par.prtper, rate = now.nan;
  const bool polls = par.mode.decoder_polls_keys;       // the decoder polls the keyboard
  const bool asks = polls && !t.keys_quiet;             // and a key could come
  const bool extras = par.sprt == 2 || par.mbmod == 2;  // a line or a dump at every iteration
  const bool prints = par.wcp == 0;                     // error lines and progress prints
  bool split = itert > 0 && may_split(par, t);
  if (split && !t.split) {
    try {
      t.split = std::make_unique<Split>();
    } catch (const std::bad_alloc&) {
      split = false;  // the second thread's memory cannot be had: this try runs on one
    }
  }
  Feed feed(t, par.kst, now.nan, blocks, split);  // also when no block runs: noise_after(0) is the seed
  const Try c{pg, stats, par, code.codelen, ts, win, sys, out, par.wcp == 0};
  const Start st0{stats.wdist, stats.mc4[Stats::slot(itert - 1)], gens.aux};
  const size_t last = Stats::slot(itert - 1);
  int32_t nr = win.newrow;
  const int32_t first = nr;
  int32_t low = nr;
  bool shifted = false;
  Fresh fresh{};
  const auto end = [&](int32_t sent, int32_t top, int w_done) {
    finish(c, fresh, st0, feed, sent, top, w_done, nr);
    mark_dirty(t.dirty_lo, t.dirty_hi, low, first, shifted);
  };

  Tail tail(t);
  if (split)
    tail.start({*t.split, t.kept, par, now, code, tab, ts, sys, out, blocks, nr, slide, feed.kept(),
                t.split_warm, t.split_fixed, t.dense});
  Split* sp = tail.split();
  int32_t stop_at = -1;  // the split block, once the later part has picked it
  if (sp != nullptr && t.split_fixed > 0)
    while (sp->split_at.load(std::memory_order_acquire) == 0) std::this_thread::yield();
  // From the split on, this thread goes on decoding on its own until the later part has ended,
  // and leaves out the steps that the end replays (replay_counts) whichever result is taken.
  bool racing = false;
  int32_t race_s = 0, race_nr = 0;
  int32_t race_until = -1;  // tests: where the run's thread waits for the later part
  const auto replay = [&](int32_t end_b, bool at_limit) {
    if (racing) replay_counts(race_s, race_nr, end_b, at_limit, ts, win, par, itert, slide);
  };

  // The later part's decoding replaces this thread's from the split on.
  const auto take = [&]() {
    ++sp->taken;
    tail.taken();
    stats = sp->at_split.stats;
    merge_counts(*sp, sp->at_split, P, stats);
    // Its rows' registers, as the statistics read them at the end.
    Rows& T = sp->pages->rows;
    const int32_t top = sp->nr_end + 1;
    for (int32_t r = top; r <= std::min<int32_t>(top + dmax, lim::kLastRow); ++r) {
      const int32_t lin = r >= T.lin_cut ? r - T.lin_len : r;
      T.st[size_t(r)] ^= uint32_t(sp->snap->mask[size_t(lin)]) << 4;
    }
    // Its rows become the run's; the run's go to the later part, cleaned. Each set of rows may
    // be cleared for the other's: the union serves both.
    clean_after(R, P, nr);
    swap(t.pages, sp->pages);
    mark_dirty(t.dirty_lo, t.dirty_hi, low, first, shifted);
    t.dirty_lo = sp->dirty_lo = std::min(sp->dirty_lo, t.dirty_lo);
    t.dirty_hi = sp->dirty_hi = std::max(sp->dirty_hi, t.dirty_hi);
    replay(sp->end_b, sp->errlimit);
    plat::check_interrupt(out);
    fresh = {};
    nr = sp->nr_end;
    const Try c2{*t.pages, stats, par, code.codelen, ts, win, sys, out, false};
    finish(c2, fresh, st0, feed, sp->end_b, nr + 1, itert, nr);
    tail.end();
    return sp->errlimit ? TryEnd::errlimit : TryEnd::done;
  };
  // Whether the later part, ended, can be taken: it ran to the end (or to the block where the
  // error limit ends the try), and the limit was not crossed before it stopped, which it may not
  // have known in time.
  const auto usable = [&] {
    return sp->complete && (sp->errlimit || int64_t{errlim} >= int64_t{sp->at_split.stats.mc4[last]} + sp->errs_top);
  };

  for (int32_t b = 0; b < blocks; ++b) {
    // Before the split, the later part is looked at every 64 blocks and at the split block.
    if (!racing && !extras && (sp == nullptr || ((b & 63) != 0 && b != stop_at))) {
      int32_t n = std::min(blocks - b, nr);  // the block at row 0 shifts the window
      if (sp != nullptr) {
        n = std::min(n, (b | 63) + 1 - b);  // up to the next look at the later part
        if (stop_at > b) n = std::min(n, stop_at - b);
      }
      if (prints) n = std::min(n, prtper - ts.prtcnt - 1);
      n = std::min({n, 0x7FFF - (b & 0x7FFF), out.status.quiet()});
      if (asks && itert > 0) n = std::min(n, (1000 - ts.kbpoll) / itert);
      if (n > 0) {
        Plain p{nr, ts.md2cnt, ts.kbpoll};
        const int32_t e = plain_blocks(c, feed, fresh, b, b + n, p, polls);
        ts.prtcnt += e - b;
        ts.md2cnt = p.md2cnt;
        ts.kbpoll = p.kbpoll;
        out.status.skip(e - b);
        if (e > b) low = std::min(low, p.nr + 1);
        nr = p.nr;
        b = e;
        plat::check_interrupt(out);
        if (b == blocks) break;
      }
    }
    if (!racing) {
      ++ts.prtcnt;
      if (++ts.md2cnt > md2l) ts.md2cnt = 1;
      win.md2mark[size_t(nr)] = ts.md2cnt;
    }
    if (errlim < stats.mc4[last]) {
      tail.end();
      replay(b, true);
      end(b, nr + 1, itert);
      return TryEnd::errlimit;
    }
    if (b == stop_at && sp != nullptr) {
      // A later part that has not come this far is too slow to help. (Tests wait for it.)
      if (t.split_fixed > 0)
        while (!sp->snapped.load(std::memory_order_acquire) && !sp->done.load(std::memory_order_acquire))
          std::this_thread::yield();
      sp->errs_at_split.store(int64_t{stats.mc4[last]} + 1, std::memory_order_release);
      if (sp->snapped.load(std::memory_order_acquire) && same_at_split(*sp, R, P)) {
        fold(R, P, stats, fresh);
        make_masks(*sp, R);
        save_counts(sp->at_split, R, stats);
        racing = true;
        race_s = b;
        race_nr = nr;
        if (t.split_fixed > 0) race_until = b + t.split_race;
      } else {
        ++(sp->snapped.load() ? sp->differed : sp->other);
        tail.end();
        sp = nullptr;
      }
    }
    // Racing, the later part is looked at from the split on: it may have ended already.
    if (sp != nullptr && ((b & 63) == 0 || b == race_until || (racing && b == race_s))) {
      if (racing) {
        if (b == race_until || sp->done.load(std::memory_order_acquire)) {
          tail.wait(false);
          if (usable()) return take();
          ++sp->other;
          tail.end();
          sp = nullptr;
        }
      } else if (stop_at < 0) {
        sp->progress.store(b, std::memory_order_relaxed);
        const int32_t s = sp->split_at.load(std::memory_order_acquire);
        if (s > b) stop_at = s;
        else if (s != 0) {  // declined, or seen too late
          ++sp->other;
          tail.end();
          sp = nullptr;
        }
      }
    }
    R.cur_b = b;
    R.cur_nr = nr;

    // Channel step.
    form_row(pg, stats, fresh, feed.at(b), Here{b, nr, dmax, due_mask});
    low = std::min(low, nr);

    // Decoder.
    // Without a key to come, a poll only counts (count_polls).
    const bool poll = asks && itert > 0 && ts.kbpoll + itert > 1000;
    if (extras || poll) {
      const int w_done = iterations<true>(c);
      if (w_done < itert) {
        tail.end();
        end(b + 1, nr, w_done);
        return TryEnd::keystop;
      }
    } else {
      iterations<false>(c);
      if (polls && !racing) count_polls(ts.kbpoll, itert);
    }

    // Window advance.
    if (--nr < 0) {
      shift_rows(R, slide, maxd);
      if (!racing) shift_marks(win.md2mark.data(), slide);
      nr = slide;
      shifted = true;
    }

    if (ts.prtcnt >= prtper && prints) {
      ts.prtcnt = 0;
      fold(R, P, stats, fresh);
      settle(c, nr + 1, itert);  // the block just run stands at nr + 1, shifted or not
      progress_print(stats, itert, out);
    }
    if ((b & 0x7FFF) == 0x7FFF) fold(R, P, stats, fresh);
    plat::check_interrupt(out);
    out.status.block(b, blocks, rate, stats.mc4[last]);
  }
  tail.end();
  replay(blocks, false);
  end(blocks, nr + 1, itert);
  return TryEnd::done;
}

}  // namespace fast
