// Not built yet.
#include "decoder/errlog.h"

void clear_errlog() {}
void log_outcome(int, int, int) {}
void list_ring() {}
