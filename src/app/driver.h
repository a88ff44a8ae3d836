// The run driver: start-up, the loops of passes, searches and tries, and the closing steps.
#pragma once
#include <string>
#include <vector>

#include "app/run.h"

// One whole run in the current folder, with the input files read as if the NAME=VALUE settings
// had been written into them; returns the exit status.
int run_main(Run& r, const std::vector<std::string>& sets = {});
// The same with the input texts already loaded (named as the files; the settings are written
// into them first).
int run_read(Run& r, in::Source& pf, in::Source& cf, const std::vector<std::string>& sets = {});
// The loops of passes, searches and tries of a run whose start-up passed its checks.
void run_passes(Run& r);

// One try as the driver makes it: the try start (stopflag = 99, head lines, resets), then the
// blocks through the run's loop.
TryEnd one_try(Run& r);

// The end of a search prints its results block when this says so. In the random-variant search
// at full iteration count only a try that beats the best so far (besterr) earns it; elsewhere
// the decision of the search before stands.
bool results_due(const Params& par, int32_t itert, int32_t besterr, int32_t err, bool before);
