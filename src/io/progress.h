// A status line on standard error for long runs, rewritten in place a few times a second:
// the channel rate, the try and block, blocks per second, the errors so far and the time left
// in the try. Only when standard error is a terminal; otherwise nothing is written. Standard
// output and the reports never see it.
#pragma once
#include <cstdint>

// Reset: `= {}`.
struct Status {
  bool active = false;    // standard error is a terminal and a run is going
  int32_t countdown = 1;  // blocks until the clock is looked at again
  bool shown = false;     // the line is on the terminal now
  double try_start = 0;   // monotonic seconds at the start of the try
  double last_draw = 0;
  int32_t tries = 0;      // tries at the current channel rate
  int32_t last_nan = -1;

  void begin();                // at the start of the run's loops
  void try_begin(int32_t nan);  // before every try
  // Redraw when due: block b of ndkdd at rate nan, errs errors after the last iteration.
  void update(int32_t b, int32_t ndkdd, int32_t nan, int32_t errs);
  void hide();                 // take the line away before other terminal output
  void end();                  // clear the line for good

  // Called once per block; costs one decrement unless a redraw may be due.
  void block(int32_t b, int32_t ndkdd, int32_t nan, int32_t errs) {
    if (active && --countdown <= 0) update(b, ndkdd, nan, errs);
  }
  // Blocks that may go by before a redraw may be due, and the calls of block() for n of them
  // (n at most quiet()) made at once.
  int32_t quiet() const { return active ? countdown - 1 : INT32_MAX; }
  void skip(int32_t n) {
    if (active) countdown -= n;
  }
};
