// The end-of-search report, in the stages between which the driver takes its decisions.
#pragma once
#include <cstdint>

struct Code;
struct Current;
struct Out;
struct Params;
struct Stats;
struct Table;
struct Wide;

// The rates of the search's last try, derived at the end of the search.
struct Rates {
  float pinf = 0;   // erased information symbols per symbol sent
  float pchk = 0;   // erased check symbols per check symbol sent
  int32_t ndec = 0; // information symbols that reached the last decoding row
  float p_dec = 0;  // decoded error rate of the try
  double AN = 0.0;  // printed in several report lines; never set
};

// A try stopped very early can leave no symbol sent or none at the last decoding row; the
// rates are then 0 rather than a division by zero.
Rates derive_rates(const Params& par, const Current& now, const Stats& stats);

// Steps 1 to 4: the final-print header lines (besterr: the best error count so far).
void report_head(const Current& now, const Rates& rates, int32_t besterr, int32_t err, Out& out);
// The best-result lines of a random variant that beat the best so far.
void report_best(int32_t variantno, int32_t err, const Rates& rates, Out& out);
// After the driver's first test: the results heading (when `heading`), the results block
// (when `block`) and the wide-threshold statistics.
void report_results(const Params& par, const Current& now, const Code& code, const Table& tab,
                    const Stats& stats, int32_t inm, const Rates& rates, bool heading, bool block,
                    Wide& wide, Out& out);
// With the results block printed: the detailed-distribution heading.
void report_stage3(Out& out);
// Unless the driver starts the next search of the iteration sequence: the final print.
void final_print(const Current& now, const Table& tab, const Stats& stats, const Rates& rates,
                 Out& out);
