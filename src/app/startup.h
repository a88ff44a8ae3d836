// Start-up: both input files read, echoed (held in memory) and checked.
#pragma once
#include <fcntl.h>

#include <cstdio>

#include "app/run.h"

// Loads the two input files; false (with a message) when one cannot be read.
bool load_inputs(in::Source& pf, in::Source& cf, int dir = AT_FDCWD, std::FILE* messages = stderr);
// Reads both files into the run with their echo held in memory, then every start-up check.
// The problems are in r.diag.
void read_and_check(Run& r, in::Source& pf, in::Source& cf);
// Reads the input files of the current folder and checks them; writes nothing. False when the
// run would be refused.
bool start_up_checked(Run& r);
