// The start-up checks of the values read: ranges of the parameter file and the code
// description, and the window for every itert the run can use. Errors go to r.diag.
#pragma once
#include "app/run.h"

void check_params(Run& r);
void check_window(Run& r);
