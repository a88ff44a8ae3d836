// Not built yet.
#include "search/second_search.h"

void second_setup() {}
bool second_search_step() { return false; }
