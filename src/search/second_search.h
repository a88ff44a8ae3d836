// The second search variant: one iteration's entries, then a window of value pairs.
#pragma once
#include <cstdint>

struct Out;
struct Params;
struct Search;
struct Second;
struct Table;

// The second variant's part of a search start, for the iteration `iterseq` of the sequence.
void second_setup(int32_t iterseq, Table& tab, Second& sec);
// One step after a try of the second search; true when the search ends now.
bool second_search_step(const Params& par, int32_t itert, Table& tab, Search& srch, Second& sec,
                        Out& out);

// The window step: records the centre, then leaves the first untried pair of the window
// around it in kdp; with none left, restores the centre and asks for the final try
// (dpcode = dpend = 7).
void window_step(const Params& par, Table& tab, Search& srch, Second& sec, Out& out);
// Whether the pair (a, b) counts as tried: stored in the result table, or outside it.
bool pair_tried(const Second& sec, int32_t a, int32_t b);
