// One run as values: every group of state, by when it is reset.
#pragma once
#include <cstdint>
#include <memory>

#include "app/try_ahead.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "code/wide.h"
#include "decoder/try_state.h"
#include "io/diag.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"
#include "report/end_report.h"
#include "sched/scheduler.h"
#include "search/search_state.h"
#include "search/search_variant.h"

// The driver's own counters and flags.
struct Counters {
  int32_t iterseq = 0;         // itert of the current search in the per-iteration mode
  int32_t variantno = 0;       // random variants of the threshold table completed
  int32_t besterr = 10000000;  // best error count after the last iteration over the variants
  int32_t stopflag = 0;        // 99 at every try start; -3 / -4 after a key stop
  int32_t seqflag = 0;         // -678 at every search start; 99 after a key stop
  int32_t endmark = -457;      // 889911 after a key stop
  bool resprint = true;        // false: the end of the search skips the results block
  long pass_ms = 0;            // process clock at the start of the pass
};

struct Run {
  plat::Services sys = plat::real_services();
  Loop loop = Loop::fast;
  int threads = 1;  // threads the run may use; the output is the same for any number
  // Owns the helper threads, which every user of one waits for before it goes: declared before
  // them, it goes after them.
  sched::Scheduler sched;
  bool keys_quiet = false;  // no key can reach the run: standard input is not a terminal
  // Started by the command line, which lends it the process's terminal (keys, status line) and
  // signal handlers; a run inside another program touches neither.
  bool command_line = false;
  Out out;
  Diag diag;

  Params par;       // const after start-up
  ParamLines lines; // where the items were read, for messages
  Code code;        // the code; its tap counts change by the adaptation between tries
  Table tab;        // the threshold table
  Wide wide;        // the wide thresholds, read at the first try
  Current now;      // itert, nan, decp and slide length in force: the driver's
  Search srch;      // the coordinate walk
  Second sec;       // the second variant's window
  SearchVariant search;  // the search in force, as the run mode names it
  TryState ts;      // everything a try writes
  Counters run;     // the driver's counters
  Rates rates;      // of the search just ended
  TryAheadPtr ahead;  // tries run ahead; only when the run may (prepare_ahead)
};
