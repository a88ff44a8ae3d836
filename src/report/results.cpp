// Not built yet.
#include "report/results.h"

void results_block() {}
