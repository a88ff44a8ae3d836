// The decoder statistics of a try (state/stats.h).
#pragma once
#include <cstdint>

// Try start: clears the per-iteration tables, mcline, errspec and wdist.
void clear_stats();
// After branch step (W, i): resolved, its error e (0 or 1) and difference register r.
void count_branch(int W, int i, bool resolved, int e, int r);
// After the branch steps of iteration W, on its decoding row x.
void count_row(int W, int32_t x);
