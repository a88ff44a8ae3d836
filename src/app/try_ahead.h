// Tries run ahead on a helper (the scheduler's lane of tries ahead). While the run's thread
// decodes a try, the helper decodes the try that most probably comes next: the one the search step makes when the try
// just started does not beat the best sum (most probes do not). A try reads only the
// parameters, the current itert, nan, places and slide length, the code's taps, the threshold
// table and the seed walk (kst1), which moves by vartotssc at every try start; everything else it
// reads is cleared at its start, but for md2mark and the progress count, which only the dump and
// the progress prints read, and a try ahead has neither. So when the next try start finds
// exactly the inputs the try ahead had, the run takes that try's results instead of decoding it, and every byte after is
// the same as with one thread; otherwise the try ahead is dropped.
//
// A try ahead must write nothing and wait for no key: runs that print error lines, progress,
// trace or dump lines, or whose decoder could see a key, never run tries ahead (the scheduler's
// rule, sched::quiet_tries). It reads copies taken on the run's thread and writes only its own
// try state, so the two threads share nothing while it runs; the run's thread waits for it before
// it looks at its results, at the end of every search and at every early end of the run, and its
// owner's end waits for it whatever way the run's thread leaves.
#pragma once
#include <cstdint>
#include <memory>

#include "code/code_desc.h"
#include "code/table.h"
#include "decoder/stats.h"
#include "decoder/try_state.h"
#include "io/out.h"
#include "io/params.h"
#include "decoder/helper.h"
#include "io/platform.h"
#include "search/search_state.h"

struct Run;

// The outcome the guess assumes for the try being decoded.
enum class Guess {
  no_better,  // its sum equals the best sum: the probe fails
  better,     // its sum is one below the best sum
};

// Its state is as large as a run's search state (copies of the code and the table, a try
// state): its pages are mapped in one go, like the run's (see run_in).
struct TryAhead;
struct TryAheadFree {
  void operator()(TryAhead* a) const;
};
using TryAheadPtr = std::unique_ptr<TryAhead, TryAheadFree>;

struct TryAhead {
  Guess guess = Guess::no_better;
  bool usable = true;  // false after a try ahead was stopped by a signal: its state is spoiled

  // The inputs of the try ahead, copied by the run's thread before it starts.
  Params par;  // copied once: const after start-up
  Current now;
  Code code;
  Table tab;
  int32_t kst1 = 0;  // the seed walk before the try's reseed

  // Scratch of the guess: the search state after the try being decoded, and the statistics
  // that give it the guessed sum.
  Search srch;
  Second sec;
  Stats stats;

  // Written by the thread of the try ahead, read by the run's thread after the join.
  TryState ts;
  Out out;  // nothing is opened on it: every line is dropped
  plat::Services sys{};
  TryEnd end = TryEnd::done;
  bool stopped = false;  // a stop (a signal) unwound the try, or its memory ran short

  fast::Helper* lane = nullptr;  // where it runs, lent by the scheduler
  bool running = false;  // started and not yet waited for

  // How the tries ahead fared, for measurement and tests.
  int64_t started = 0, taken = 0, dropped = 0;

  TryAhead() = default;
  TryAhead(const TryAhead&) = delete;
  TryAhead& operator=(const TryAhead&) = delete;
  // Its helper reads this state: the owner that goes waits for it first.
  ~TryAhead();
};

// Sets up r.ahead when the scheduler runs tries ahead.
void prepare_ahead(Run& r);
// Before a try's start: whether a try ahead ran with exactly the inputs of the try about to
// start. It is joined first; when it did not, it is dropped.
bool claim_ahead(Run& r);
// After the start (head lines and resets) of a try claimed by claim_ahead: its results replace
// the try's decoding (statistics, error ring, generators and counters in r.ts); returns how it
// ended.
TryEnd take_ahead(Run& r);
// Starts the try that most probably follows the one about to be decoded, when the guessed search
// step makes another try. `started`: whether the start of the try to be decoded has been made
// (it moves the seed walk). A try ahead needs the wide thresholds read, which the first try
// start does.
void start_ahead(Run& r, bool started);
// Waits for a try ahead that is still running and drops it: at the end of every search.
void drop_ahead(Run& r);
