// The first search variant: a coordinate search over the active entries.
#pragma once
#include <cstdint>

struct Current;
struct Out;
struct Params;
struct Search;
struct Stats;
struct Table;

// One step after a try: the report lines, the decision and, where it says so, the advance.
// `variantno` is the driver's count of random variants, printed on the step's last line.
void first_search_step(const Params& par, const Current& now, const Stats& stats,
                       int32_t variantno, Table& tab, Search& srch, Out& out);

// The coordinate walk is shared with the one-dimensional phase of the second variant, which
// differs in a few places.
enum class Walk { first, second };

// The decision after a try and, when it moves on, the advance to the next position, leaving
// the next probe in kdp. Returns true when the walk had already finished (nph = 3): the
// try just made evaluated the final table and sum has been taken as sst.
bool walk_step(Walk w, const Params& par, int32_t itert, Table& tab, Search& srch);
