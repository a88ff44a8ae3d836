// Error places and distances.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/stats.h"

// Try start: empty ring, errpos = 1, lasterr = lastpre = 0.
void clear_errlog();
// After each branch step and its statistics: the ring, the error line and the preliminary
// error line.
void log_outcome(int W, int i, int e);

// The ring step alone: an error after the last iteration at `place`.
inline void ring_store(int32_t place) {
  if (++stats::errpos >= 1000) stats::errpos = 1;
  const auto p = static_cast<std::size_t>(stats::errpos);
  stats::errplace[p] = place;
  stats::errdist[p] = place - stats::errplace[p - 1];
}
// The final print's listing of the ring.
void list_ring();
