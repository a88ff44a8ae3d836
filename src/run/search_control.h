// The search-control file and the threshold table's rules.
#pragma once
#include <cstdint>

#include "run/input.h"

// Reads nstep, inmst, kdp, kdpsw and controln, sets the special switch values, fills kdpit
// and finds the start position.
void read_search_control(in::Source& s);
// With jcheck > 0: kdp[3001 + 40 j + i] = tap count of polynomial (i, j), j = 0..19.
void copy_start_weights();
// Position i (0..8000) may be changed by a search under the current itert and shirdiap.
bool active(int32_t i);
// The two listings of the active entries that close every try.
void list_active_report();
void list_active_console();
// Pass start: with wvar2 = 0, kdp[1..200] = 0.
void pass_reset();
