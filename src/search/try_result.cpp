// Not built yet.
#include "search/try_result.h"

void try_result() {}
void try_result_startsum() {}
