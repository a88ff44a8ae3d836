// The start-up checks of the values read: ranges of the parameter file and the code
// description, the window for every itert the run can use, and whether its tries can decide
// anything. Errors go to r.diag.
#pragma once
#include "app/run.h"

void check_params(Run& r);
void check_window(Run& r);
// Every try decides some symbol: it has more blocks than the last decoder place of every itert
// the run decodes with, and its error limit lets it run past the first block. Without, every
// results block would divide by zero or by a negative count of decided symbols.
void check_tries_decide(Run& r);
