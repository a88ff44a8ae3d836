// Not built yet.
#include "code/window.h"

void clear_window() {}
void advance_window() {}
