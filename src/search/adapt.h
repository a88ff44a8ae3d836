// Polynomial adaptation and random variants of the threshold table.
#pragma once

struct Code;
struct Gens;
struct Params;
struct Search;
struct Table;

// After every try with jcheck > 0: tap counts from the weight entries of kdp.
void adapt_polynomials(const Params& par, const Table& tab, Code& code);
// Pass end of a run with random variants: moves entries by amplch up or down at random (one
// auxiliary draw per position) and puts the next search's start near the table's end.
void random_variant(const Params& par, Table& tab, Gens& gens, Search& srch);
