// The result of a try: its objective and the listings that close it.
#pragma once
#include <cstdint>

struct Out;
struct Params;
struct Search;
struct Stats;
struct Table;

// Forms sum (by vardist), nlast, ssterr, prints the result lines and both listings of the
// active entries; sets finreq = 5 when sum = 0.
void try_result(const Params& par, int32_t itert, const Stats& stats, const Table& tab,
                Search& srch, Out& out);
// After the keyboard check: the first sum of a search with vardist = 1.
void try_result_startsum(const Params& par, Search& srch);
