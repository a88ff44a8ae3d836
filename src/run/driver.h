// The run driver: start-up, the loops of passes, searches and tries, and the closing steps.
#pragma once
#include <cstdint>

// Reads both input files and checks them; writes nothing. Returns false when the run would
// be refused (the problems are in diag::problems).
bool start_up_checked();
// kvt5151 --check: reads the inputs of the current folder as a run would, writes nothing,
// lists every problem as FILE:LINE: message and what the run would do. 0 when the run can
// start, 1 when it would be refused.
int check_main();
// One whole run in the current folder; returns the exit status.
int run_main();

// Pass start: decp[-1] = 1 and no gap between decoder places reaches codelen + md2l + 2; each
// entry is compared with its already bounded predecessor. `decp` points at decp[0].
void bound_decp_gaps(int32_t* decp);
