// How far a run is, told three ways, all on the same clock: a status line on standard error,
// rewritten in place a few times a second (only when standard error is a terminal; standard
// output and the reports never see it); a small file "progress" in the run's folder, rewritten
// about once a second, for whoever watches a run without a terminal (a batch job, kvt-sweep
// status); and a callback with the same figures, for a program that runs the simulator inside
// itself. All three cost one decrement a block between looks at the clock.
#pragma once
#include <cstdint>

// The figures of a run as they stood at one look.
struct ProgressFigures {
  int32_t blocks = 0;       // blocks done of the try
  int32_t of = 0;           // blocks of the try
  int32_t pass = 0;         // the channel rate's place in the run: 1 for the first
  int32_t nan = 0;          // the pass's channel rate, in thousandths
  int32_t errors = 0;       // decoded errors of the try so far (after the last iteration)
  double blocks_per_s = 0;  // in the try; at the end, over the whole run
  double seconds_left = 0;  // in the try; 0 at the end
  bool done = false;        // the run has ended complete: these are its last figures
};

// Called on the run's thread about once a second and once more at a complete end. It must be
// quick: the run waits for it.
using ProgressHook = void (*)(const ProgressFigures& now, void* context);

// The file's name in the run's folder. It is written under kProgressTemp and renamed into
// place, so a reader (or a kill at any moment) never meets half of it.
inline constexpr const char* kProgressFile = "progress";
inline constexpr const char* kProgressTemp = "progress.new";

// The file's text: one key=value a line, each key once, ending with a line end. Returns the
// length written into buf (as snprintf).
int progress_text(char* buf, int size, const ProgressFigures& p);

inline constexpr int kNoFolder = -1;

// Reset: `= {}` (the hook is set again by whoever wants it, before begin()).
struct Status {
  bool active = false;    // some way of telling is on: the countdown runs
  bool terminal = false;  // the status line is drawn (standard error is a terminal)
  bool file = false;      // the progress file is kept, in `dir`
  int dir = -1;           // the run's folder (may be AT_FDCWD, which is negative)
  ProgressHook hook = nullptr;
  void* hook_context = nullptr;

  int32_t countdown = 1;  // blocks until the clock is looked at again
  bool shown = false;     // the line is on the terminal now
  double run_start = 0;   // monotonic seconds at begin()
  double try_start = 0;   // monotonic seconds at the start of the try
  double last_draw = 0;
  double last_told = 0;   // the file and the hook
  int32_t tries = 0;      // tries at the current channel rate
  int64_t run_blocks = 0;  // blocks of the tries begun before the current one
  ProgressFigures now;

  // At the start of the run's loops. `folder`: the run's folder, to keep the file in (a stale
  // one of an earlier run is removed at once), or kNoFolder for none; `line`: whether the status line may be drawn
  // (the command line's runs; drawn only when standard error is a terminal).
  void begin(int folder, bool line);
  void try_begin(int32_t nan, int32_t blocks);  // before every try
  // Redraw when due: block b of ndkdd at rate nan, errs errors after the last iteration.
  void update(int32_t b, int32_t ndkdd, int32_t nan, int32_t errs);
  void hide();                 // take the line away before other terminal output
  void end();                  // clear the line for good; the file stays as last written
  // After end(), at a complete end of the run: the file and the hook get the run's last
  // figures, the try's blocks all done and `errors` its errors.
  void finish(int32_t errors);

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
  void tell();  // the file and the hook get `now`
};
