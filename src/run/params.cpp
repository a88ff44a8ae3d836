// Not built yet.
#include "run/readers.h"

void read_params(in::Source&) {}
