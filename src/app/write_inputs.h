// kvt5151 --set NAME=VALUE ... --write OUTDIR: the input files with some numbers changed,
// written by the reader's own knowledge of where each item stands.
#pragma once
#include <string>
#include <vector>

#include "app/run.h"
#include "io/input.h"

struct WriteTo {
  std::string path;   // the folder, absolute: the inputs may be read from another (-C)
  std::string shown;  // the folder as the user named it, for messages
  bool force = false; // a folder that already holds files may be written into
};

// Reads and checks the input files of the current folder as a run would, replaces the numbers
// of the named items, checks the result the same way and writes it to `to` (with a copy of
// threshold.c when there is one), naming the files written on standard output. 0 when
// written; 1, with the problems, when nothing was.
int write_inputs_main(Run& r, const std::vector<std::string>& sets, const WriteTo& to);

// The texts of the input files with the named items changed, for a run that reads them as they
// would be written; false, with the reason on standard error, when a setting cannot be made.
// Files that cannot be read as they are stay unchanged, for the run's check to refuse.
bool apply_sets(const std::vector<std::string>& sets, in::Source& pf, in::Source& cf);
