// Reading a try's statistics from what its blocks counted, and the end of a try: what the step
// of a block leaves for later (fast_step.h) turned into the tables the reports print.
#include <algorithm>
#include <array>
#include <cstdint>

#include "decoder/fast_step.h"

namespace fast {

using std::size_t;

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

}  // namespace fast
