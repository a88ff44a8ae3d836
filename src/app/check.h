// kvt5151 --check: reads the inputs of the current folder as a run would, writes nothing,
// lists every problem as FILE:LINE: message and what the run would do.
#pragma once
#include "app/run.h"

// 0 when the input files are clean and the run can start; 1 for any problem, warnings
// included.
int check_main(Run& r);
