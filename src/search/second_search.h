// The second search variant: one iteration's entries, then a window of value pairs.
#pragma once
#include <cstdint>

// Search start with vbdp = 2 and dindp = 1.
void second_setup();
// One step after a try with vbdp = 2; true when the search ends now.
bool second_search_step();

// The window step: records the centre, then leaves the first untried pair of the window
// around it in kdp; with none left, restores the centre and asks for the final try
// (dpcode = dpend = 7).
void window_step();
// Whether the pair (a, b) counts as tried: stored in the result table, or outside it.
bool pair_tried(int32_t a, int32_t b);
