// Not built yet.
#include "run/search_control.h"

// Leaves the source's read position and the search settings as they were.
void read_search_control(in::Source&) {}
void copy_start_weights() {}
bool active(int32_t) { return false; }
void list_active_report() {}
void list_active_console() {}
void pass_reset() {}
