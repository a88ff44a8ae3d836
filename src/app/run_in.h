// One whole run as a call: the command line's way in, and the way in for a program that starts
// runs itself, several at once if it likes, each in its own folder.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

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
};

// Runs to the end, or until it is refused or stopped, with every thread it started joined and
// every report closed; returns the exit status the command line gives (0: the run went through).
int run_in(const RunArgs& args);
