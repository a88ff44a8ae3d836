// The simulator as calls for another program (the Python module binds these): the inputs as a
// value, read, changed, checked and written without a run; a run of such a value, in a folder
// or touching no disk at all; and what the run found as values. Nothing here exits the process
// or prints unless a stream is given: a refused input is an InputError, a run's end an exit
// status with its message.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run_in.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "io/diag.h"
#include "io/params.h"

// Input files that a run would refuse. `file`, `line` and `message` are those of the first
// error (line 0: none applies); `problems` holds every error and warning in the order the run
// finds them, and what() the whole text a run prints for them (FILE:LINE: message, a line each).
struct InputError : std::runtime_error {
  std::string file;
  int line = 0;
  std::string message;
  std::vector<Problem> problems;
  InputError(std::string file_, int line_, std::string message_, std::vector<Problem> all,
             const std::string& text);
};

// A run's input files as a value: their texts, exactly what a run in a folder would read
// (--set settings already written into them), and the values read from those texts. Reading
// prints nothing and writes nothing.
struct Inputs {
  std::string folder;        // where the files were read; "" for inputs made in memory
  std::string params_text;   // KVT5151d.c
  std::string control_text;  // KVT5151pd.c
  bool has_wide = false;     // threshold.c was there
  std::string wide_text;     // its text

  // The values as the run reads them.
  Params par;
  ParamLines lines;  // where each item stands in KVT5151d.c
  // Large (the code's check forms, the threshold table) and never changed in place: copies
  // share them; apply_sets() reads the changed texts anew.
  std::shared_ptr<const Code> code;
  std::shared_ptr<const Table> tab;
  std::vector<Problem> warnings;  // what the files' reading only warns about
};

// Reads KVT5151d.c, KVT5151pd.c and, when there, threshold.c of `folder` ("" : the current one)
// and checks them as a run does. Throws InputError for a refused input, an input file that
// cannot be read included (line 0, "cannot read input file: ..."); std::system_error (an
// OSError in Python) for a folder that cannot be opened.
Inputs read_inputs(const std::string& folder);

// One item of the parameter file as the --help params table gives it.
struct ParamInfo {
  std::string name;     // the label, as --set takes it
  std::string meaning;  // one line
  std::string range;    // "any", "0..1000", "1 or more", ...
  bool settable;        // a single whole number that --set can change
  int32_t value;        // its value in the inputs (0 for an item that is not settable)
};
// Every item in file order, then nstep and inmst of KVT5151pd.c.
std::vector<ParamInfo> param_list(const Inputs& in);

// The value of NAME as --set names it: a parameter item, nstep, inmst, or a threshold-table
// entry by index, "kdp[505]" (index 0..8000, entry kdp[index + 1] of the file, as the searches
// and the reports number them; "kdpsw[505]" likewise). Throws InputError for an unknown name.
int32_t get_item(const Inputs& in, const std::string& name);

// The inputs with the NAME=VALUE settings written into their texts, read and checked again as
// a run would: the same names and messages as --set. Throws InputError; `in` is unchanged then.
void apply_sets(Inputs& in, const std::vector<std::string>& sets);

// What a run of these inputs would warn about, as FILE:LINE: message lines (empty: clean).
std::vector<std::string> check_inputs(const Inputs& in);

// Writes the input files to `folder` exactly as --write does (threshold.c too when the inputs
// have one). A folder that holds files is written only with `force`. Throws std::system_error
// when it cannot be written, InputError when the inputs would be refused.
void write_inputs(const Inputs& in, const std::string& folder, bool force);

// The arrays a caller shows as arrays, contiguous 32-bit integers.
struct IntArray {
  const int32_t* data;
  std::size_t size;
};
IntArray kdp_values(const Inputs& in);    // entries 1..8001 (index 0: entry 1)
// Likewise the switches as the run uses them: the table's rules mark some negative whatever the
// file says (get_item("kdpsw[I]") gives the file's).
IntArray kdpsw_values(const Inputs& in);
IntArray decp_values(const Inputs& in);   // decp[0..99]
// The code's taps: massJw (4 x 4 start tap counts, row = information branch) and, per
// polynomial (i, j), its 16 stored delays (4 x 4 x 16, row-major; the first massJw in use).
std::vector<int32_t> tap_counts(const Inputs& in);
std::vector<int32_t> tap_delays(const Inputs& in);

struct RunOptions {
  // Where the run writes its reports, byte for byte as the command line in that folder (and
  // tuned/ after a search). "": nothing touches the disk: no lock, no report; the results come
  // back in RunResult only.
  std::string folder;
  int threads = 1;
  std::FILE* console = nullptr;   // the console text; nullptr: dropped
  // Warnings and why the run stopped, written there when the run has ended (they are also in
  // RunResult::messages); nullptr: dropped.
  std::FILE* messages = nullptr;
  // Where the run tells how far it is (tries, results blocks, errors), for a progress bar that
  // polls it from another thread; nullptr: nowhere.
  RunProgress* progress = nullptr;
  // Set by the caller (from any thread) to stop the run at its next block, as Ctrl-C stops the
  // command line's: the reports keep what was written, the result says interrupted.
  const std::atomic<bool>* stop = nullptr;
};

// The inputs in force when one results block's try ran: threshold table, tap counts and decoder
// places, with nan and itert of that block, as complete input files.
struct TunedBlock {
  std::string name;  // "01-nan400": the block's number and its rate, the folder under tuned/
  Inputs inputs;
};

struct RunResult {
  int status = 0;        // the command line's exit status: 0 went through
  std::string message;   // why it stopped or was refused ("" when it went through)
  std::string messages;  // every line the run gave on its message stream (problems, notes)
  bool interrupted = false;  // stopped by RunOptions::stop
  std::string results_csv;   // header and rows, exactly the text of results.csv
  // Per results block: the errors after each iteration 1..itert (the errors_by_iteration
  // column).
  std::vector<std::vector<int32_t>> errors_by_iteration;
  // A search's tables in force at the end (with the rate and itert of its last try), and per
  // results block what made it (empty for a plain run). A table the search pushed outside what
  // a run accepts is left out.
  std::shared_ptr<Inputs> tuned;
  std::vector<TunedBlock> tuned_blocks;
};

// Runs the inputs to the end, or until refused or stopped; never exits, never throws for the
// run's own faults (those are status and message). Several may run at once on several threads.
RunResult run_inputs(const Inputs& in, const RunOptions& opt);
