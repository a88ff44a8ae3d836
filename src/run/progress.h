// A status line on standard error for long runs, rewritten in place a few times a second:
// the channel rate, the try and block, blocks per second, the errors so far and the time left
// in the try. Only when standard error is a terminal; otherwise nothing is written. Standard
// output and the reports never see it.
#pragma once
#include <cstdint>

namespace prog {

inline bool active = false;      // standard error is a terminal and a run is going
inline int32_t countdown = 1;    // blocks until the clock is looked at again

void begin();                    // at the start of the run's loops
void try_begin();                // before every try
void update(int32_t block);      // redraw when due
void hide();                     // take the line away before other terminal output
void end();                      // clear the line for good

// Called once per block; costs one decrement unless a redraw may be due.
inline void block(int32_t b) {
  if (active && --countdown <= 0) update(b);
}

}  // namespace prog
