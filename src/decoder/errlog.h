// Error places and distances.
#pragma once
#include <cstddef>
#include <cstdint>

#include "decoder/stats.h"

struct Out;
struct Params;

// Try start: empty ring, errpos = 1, lasterr = lastpre = 0.
void clear_errlog(Stats& stats);
// After each branch step and its statistics: the ring, the error line and the preliminary
// error line. Reads wcp, the run mode; codelen for the preliminary line's place.
void log_outcome(const Params& par, int32_t itert, int32_t codelen, Stats& stats, int W, int i,
                 int e, Out& out);

// The ring step alone: an error after the last iteration at `place`.
inline void ring_store(Stats& stats, int32_t place) {
  if (++stats.errpos >= 1000) stats.errpos = 1;
  const auto p = static_cast<std::size_t>(stats.errpos);
  stats.errplace[p] = place;
  stats.errdist[p] = place - stats.errplace[p - 1];
}
// The final print's listing of the ring.
void list_ring(const Stats& stats, Out& out);
