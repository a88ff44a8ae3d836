// The start-up checks of the values read: ranges of the parameter file and the code
// description, the window for every itert the run can use, and whether its tries can decide
// anything. Errors go to r.diag; so does the warning about a run too long to finish.
#pragma once
#include "app/run.h"

void check_params(Run& r);
void check_window(Run& r);
// Every try decides some symbol: it has more blocks than the last decoder place of every itert
// the run decodes with, and its error limit lets it run past the first block. Without, every
// results block would divide by zero or by a negative count of decided symbols.
void check_tries_decide(Run& r);
// A warning when the run is estimated beyond a day's work or 10 GB of console text and report,
// at the item most responsible. `cf` is the search-control file as read, for its lines.
void warn_long_run(Run& r, const in::Source& cf);
