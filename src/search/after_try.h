// What the search makes of a try once its result is formed and no key has stopped it: the step
// of the search variant in force, the polynomial adaptation and the decision on another try.
// The driver runs it on the run's state; a try run ahead runs it on copies, with the result it
// expects, to find the table and code of the try that most probably comes next.
#pragma once
#include <cstdint>

struct Code;
struct Current;
struct Out;
struct Params;
struct Search;
struct Second;
struct Stats;
struct Table;

enum class AfterTry {
  another,      // the search makes another try
  search_ends,  // the search ends after its closing lines
  window_ends,  // the second variant's window has ended the search; no closing lines
};

// Reads the statistics only for the step's report lines (the decision reads srch.sum, which
// try_result formed from them). Writes kdp, the walk and window state and, with jcheck > 0,
// the tap counts.
AfterTry search_after_try(const Params& par, const Current& now, const Stats& stats,
                          int32_t variantno, Table& tab, Code& code, Search& srch, Second& sec,
                          Out& out);
