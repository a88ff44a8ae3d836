// Polynomial adaptation and random variants of the threshold table.
#pragma once

// After every try with jcheck > 0: tap counts from the weight entries of kdp.
void adapt_polynomials();
// Pass end with dindp > 0 and longv > 0: moves entries by amplch up or down at random.
void random_variant();
