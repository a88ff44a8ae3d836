// The second search variant: one iteration's entries, then a window of value pairs.
#pragma once

// Search start with vbdp = 2 and dindp = 1.
void second_setup();
// One step after a try with vbdp = 2; true when the search ends now.
bool second_search_step();
