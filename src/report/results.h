// The results block of the end-of-search report.
#pragma once
#include <cstdint>

struct Code;
struct Current;
struct Out;
struct Params;
struct Rates;
struct Stats;
struct Table;

// `inm`: the search position at the end of the search (the report marks a search that ended
// on a polynomial weight).
void results_block(const Params& par, const Current& now, const Code& code, const Table& tab,
                   const Stats& stats, int32_t inm, const Rates& rates, Out& out);
