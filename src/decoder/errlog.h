// Error places and distances.
#pragma once

// Try start: empty ring, errpos = 1, lasterr = lastpre = 0.
void clear_errlog();
// After each branch step and its statistics: the ring, the error line and the preliminary
// error line.
void log_outcome(int W, int i, int e);
// The final print's listing of the ring.
void list_ring();
