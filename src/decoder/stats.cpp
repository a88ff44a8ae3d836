// Not built yet.
#include "decoder/stats.h"

void clear_stats() {}
