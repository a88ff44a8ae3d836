// Not built yet.
#include "search/first_search.h"

void first_search_step() {}
