// The block loop of a try, done with less work and the same numbers as the loop written out in
// channel.cpp and decoder.cpp (which stays as the reference the tests compare against).
#pragma once
#include "code/channel.h"

namespace fast {

// Try start: empties this path's window (and sets newrow = slidelen); md2mark is kept.
void clear_window();
// Blocks 0..ndkdd-1, with every statistic, print and generator state as the reference leaves them.
chan::TryEnd run_blocks();
// For tests: keep the draws of at most `blocks` blocks (draw the rest as they come).
void limit_kept_draws(int32_t blocks);
// Writes this path's window into the buffers of state/window.h, for comparison in tests.
void export_window();

}  // namespace fast
