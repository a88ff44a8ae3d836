// Not built yet.
#include "search/adapt.h"

void adapt_polynomials() {}
void random_variant() {}
