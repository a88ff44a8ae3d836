// kvt5151 --check: reads the inputs of the current folder as a run would, writes nothing,
// lists every problem as FILE:LINE: message and what the run would do.
#pragma once
#include "app/run.h"

// 0 when the run can start, 1 when it would be refused.
int check_main(Run& r);
// The start-up checks of the values read: ranges of the parameter file and the code
// description, and the window for every itert the run can use. Errors go to r.diag.
void check_params(Run& r);
void check_window(Run& r);
