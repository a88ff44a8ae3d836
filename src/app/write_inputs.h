// kvt5151 --set NAME=VALUE ... --write OUTDIR: the input files with some numbers changed,
// written by the reader's own knowledge of where each item stands.
#pragma once
#include <string>
#include <vector>

#include "app/run.h"

// Reads and checks the input files of the current folder as a run would, replaces the numbers
// of the named items, checks the result the same way and writes it to `outdir` (with a copy of
// threshold.c when there is one). 0 when written; 1, with the problems, when nothing was.
int write_inputs_main(Run& r, const std::vector<std::string>& sets, const char* outdir);
