// Decoder statistics: what every iteration leaves, counted over the try.
// Reads itert and the window (nk = nr = 4 always); writes the tables of Stats.
#include "decoder/stats.h"

#include <algorithm>

#include "code/window.h"

void clear_stats(Stats& stats) {
  for (Stats::Iter* t : {&stats.mc4, &stats.mcinv, &stats.mcgood, &stats.mcsw, &stats.mcflow,
                         &stats.mcrc})
    std::fill_n(t->begin(), lim::kStatClear, 0);
  // Only the columns that reports can show are cleared (mcline 0..84, errspec 0..36); the others
  // are never written.
  for (auto& slot : stats.mcline) std::fill_n(slot.begin(), 85, 0);
  for (auto& row : stats.errspec) std::fill_n(row.begin(), 37, 0);
  stats.wdist = 0;
}

void count_branch(Stats& stats, int W, int i, bool resolved, int e, int r) {
  const std::size_t w = Stats::slot(W);
  if (resolved) {
    ++stats.mcinv[w];
    ++stats.mcgood[w];  // every resolution restores the value sent
    ++stats.mcgood[0];
  }
  stats.mc4[w] += e;
  stats.mcline[w][static_cast<std::size_t>(i)] += e;
  stats.errspec[static_cast<std::size_t>(W + 1)][0] += e;
  if ((r != 0) != (e != 0)) ++stats.mcflow[w];
  stats.mcrc[w] += r;
}

void count_row(Stats& stats, const Window& win, int32_t itert, int W, int32_t x) {
  const auto& sy = win.synd[static_cast<std::size_t>(x)];
  int32_t sum = 0;
  for (int j = 0; j < lim::kNr; ++j) sum += sy[static_cast<std::size_t>(j)];
  stats.mcsw[Stats::slot(W)] += sum;
  if (W == itert - 1) {
    const auto& dr = win.difreg[static_cast<std::size_t>(x)];
    for (int j = 0; j < lim::kNr; ++j) stats.wdist += 2 * sy[static_cast<std::size_t>(j)] - 1;
    for (int i = 0; i < lim::kNk; ++i) stats.wdist += 2 * dr[static_cast<std::size_t>(i)] - 1;
  }
}
