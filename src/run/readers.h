// Readers of the parameter file and the search-control file.
#pragma once
#include "run/input.h"

// Reads the parameter file up to and including the decp list, echoing every item to the
// console and the main report, applying the overrides and computing the derived values.
void read_params(in::Source& s);
