// The code description: polynomials, limits, start weights and what is derived from them.
#pragma once
#include "run/input.h"

// Reads and prints the tap table, kpr40, jarr, nmk82, lim88, nmk9, massJw and limmart from the
// parameter file (right after the decp list), and computes infweight, codedist and codelen.
void read_code(in::Source& s);
// After the search-control file: prints the start weights, applies them to the tap counts and,
// with jcheck > 0, copies them into the threshold table.
void prepare_start_state();
// Search start: rebuilds jbform and jcount for the current itert (jcount cleared before).
void build_jbform();
