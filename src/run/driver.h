// The run driver: start-up, the loops of passes, searches and tries, and the closing steps.
#pragma once

// Reads both input files and checks them; writes nothing. Returns false when the run would
// be refused (the problems are in diag::problems).
bool start_up_checked();
// One whole run in the current folder; returns the exit status.
int run_main();
