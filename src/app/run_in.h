// One whole run as a call: the command line's way in, and the way in for a program that starts
// runs itself, several at once if it likes, each in its own folder.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What a run has done so far, for a caller that shows its progress: written by the run at every
// try and results block, read from any thread while it goes on.
struct RunProgress {
  std::atomic<int32_t> nan{0};      // channel rate of the try in hand
  std::atomic<int32_t> itert{0};    // its decoder iterations
  std::atomic<int32_t> tries{0};    // tries started
  std::atomic<int32_t> results{0};  // results blocks written (rows of results.csv)
  std::atomic<int32_t> errors{-1};  // errors after the last iteration of the latest try; -1 before
};

struct RunArgs {
  std::string folder;  // where the run reads its inputs and writes its reports; "": the current one
  int threads = 1;     // threads the run may use; the output is the same for any number
  std::FILE* console = stdout;   // the console text
  std::FILE* messages = stderr;  // refusals, warnings, why the run stopped
  // The command line lends the run the process's terminal (keys, the status line) and installs
  // the handlers of the signals that stop it, among them the second Ctrl-C that leaves at once;
  // a run inside another program touches neither and sees no key.
  bool command_line = false;
  // NAME=VALUE settings the run reads as if they stood in its input files, which stay unchanged.
  std::vector<std::string> sets;
  // false: the run touches no disk (no lock, no report; results.csv's text kept in memory);
  // its inputs then come from the caller (run_in_with).
  bool to_disk = true;
  // Set by the caller, from any thread, to stop the run at its next block.
  const std::atomic<bool>* stop = nullptr;
  RunProgress* progress = nullptr;  // where the run tells how far it is; nullptr: nowhere
};

// Runs to the end, or until it is refused or stopped, with every thread it started joined and
// every report closed; returns the exit status the command line gives (0: the run went through).
int run_in(const RunArgs& args);

struct Run;
// The same with the run's state made and set up by `args`, and the run itself left to `body`
// (which reads the inputs its own way and collects what it wants afterwards).
int run_in_with(const RunArgs& args, const std::function<int(Run&)>& body);
