// Not built yet.
#include "report/wide.h"

void read_wide() {}
void reset_wide_stats() {}
void wide_stat_report() {}
void check_wide() {}
