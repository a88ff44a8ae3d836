// The decoder statistics of a try.
#pragma once

// Try start: clears the per-iteration tables, mcline, errspec and wdist.
void clear_stats();
