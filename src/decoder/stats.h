// The decoder statistics of a try and the ring of error places. Cleared at every try start;
// written by the block loop (channel counts in entries 0..2) and the decoder; read by the
// searches and the reports.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "io/limits.h"

struct Window;

struct Stats {
  using Iter = std::array<int32_t, lim::kStat>;

  // In the per-iteration tables iteration W owns entry W + 3. With itert below 2 the "last"
  // iterations fall on the channel counts: W = -1 names entry 2, W = -2 entry 1.
  static std::size_t slot(int W) {
    assert(W >= -3 && W + 3 < lim::kStat);
    return static_cast<std::size_t>(W + 3);
  }

  Iter mc4{};     // [0] info symbols sent, [1] erased info, [2] erased checks; [W+3] errors after W
  Iter mcinv{};   // [W+3] resolutions at W
  Iter mcgood{};  // [W+3] good decisions at W; [0] of the whole try
  Iter mcsw{};    // [2] erased-check rows; [W+3] erasures left in the decoding row's checks
  Iter mcflow{};  // [W+3] symbols whose difference register and error disagree
  Iter mcrc{};    // [W+3] sum of difference registers at the decoding row
  // mcline[W+3][i]: errors of information branch i after iteration W.
  std::array<std::array<int32_t, lim::kLineCols>, lim::kLineSlots> mcline{};
  // errspec[W+1][0]: errors after iteration W; every other cell stays 0.
  std::array<std::array<int32_t, lim::kSpecCols>, lim::kSpecRows> errspec{};
  int32_t wdist = 0;  // weighted sum over the last decoding row

  // Error ring: slots 1..999 hold places and their distance from the slot before; slot 0
  // stays 0.
  std::array<int32_t, lim::kRing> errplace{};
  std::array<int32_t, lim::kRing> errdist{};
  int32_t errpos = 1;   // slot written last
  int32_t lasterr = 0;  // mc4[0] at the last error line
  int32_t lastpre = 0;  // mc4[0] at the last preliminary error line

  // Errors left after iteration W.
  int32_t errors_after(int W) const { return mc4[slot(W)]; }
  // Errors left after the last of `itert` iterations: the try's result.
  int32_t last_errors(int32_t itert) const { return mc4[slot(itert - 1)]; }
  // Errors left after the iteration before the last.
  int32_t errors_before_last(int32_t itert) const { return mc4[slot(itert - 2)]; }
};

// Try start: clears the per-iteration tables, mcline, errspec and wdist.
void clear_stats(Stats& stats);
// After branch step (W, i): resolved, its error e (0 or 1) and difference register r.
void count_branch(Stats& stats, int W, int i, bool resolved, int e, int r);
// After the branch steps of iteration W (of itert), on its decoding row x.
void count_row(Stats& stats, const Window& win, int32_t itert, int W, int32_t x);
