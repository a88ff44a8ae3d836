// One run as values: every group of state, by when it is reset.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/run_in.h"
#include "app/try_ahead.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "code/wide.h"
#include "decoder/try_state.h"
#include "io/diag.h"
#include "io/input.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"
#include "report/end_report.h"
#include "report/end_table.h"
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

// What one try ran with, as far as input files can give it: the threshold table, the tap
// counts in force, the decoder places, the rate and the iterations.
struct TriedWith {
  std::array<int32_t, lim::kKdp> kdp{};
  std::array<std::array<int32_t, lim::kNr>, lim::kNk> taps{};
  std::array<int32_t, lim::kDecp> decp{};
  int32_t nan = 0, itert = 0;
};

// Input files that start a run with the table of one results block ("01-nan400": the block's
// number and rate), or of the end of the run.
struct TunedPlaces;  // app/write_inputs.h

struct TunedFiles {
  std::string name;
  std::string params, control;
};

// The tables a search leaves: written as input files under tuned/ in the run's folder, or kept
// for the caller of a run that touches no disk.
struct Tuned {
  bool wanted = false;  // the run changes its table (a search, random variants)
  bool keep = false;    // kept in `kept` and `end` for the caller (as well as written)
  in::Source pf, cf;    // the input texts the run read, settings written in
  std::shared_ptr<TunedPlaces> places;  // in pf and cf, found at the first table
  TriedWith tried;      // what the latest try ran with
  int32_t blocks = 0;   // results blocks so far
  bool cleared = false; // an older run's tuned/ has been emptied
  std::vector<TunedFiles> kept;
  TunedFiles end;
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
  std::vector<EndLine> end_lines;  // one per results block, for the table at the end
  Tuned tuned;        // the tables of the results blocks of a search
  RunProgress* progress = nullptr;  // a caller's view of how far the run is
};
