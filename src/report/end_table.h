// The short table a run on a terminal ends with, on standard error: one line per results block
// with the channel rate, the blocks, the decoded errors, the decoded rate with its exact 95 %
// interval, and the seconds. The same line as `kvt-sweep show` prints after a point's name, so
// that a run and a sweep read alike; never in standard output or a report.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

// One results block, as results.csv has it.
struct EndLine {
  int32_t nan = 0;      // in thousandths
  int64_t sent = 0;     // information symbols (4 a block)
  int64_t errors = 0;   // after the last iteration
  int64_t decided = 0;  // the denominator of the rate; below 1 in a try too short to decide
  double seconds = 0;   // as results.csv's seconds
};

struct Interval {
  double lo = 0, hi = 1;
};

// The exact two-sided interval (Clopper-Pearson) of a rate with `errors` events in `trials`:
// each tail holds at most (1 - level) / 2. (0, 1) without trials. The same figures as the
// tools' interval (scipy's beta quantiles) to about 7 digits, where 3 are printed.
Interval clopper_pearson(int64_t errors, int64_t trials, double level = 0.95);

// The regularized incomplete beta function I_x(a, b), a, b > 0, 0 <= x <= 1.
double incomplete_beta(double x, double a, double b);

// The heading and one line per results block.
void print_end_table(std::FILE* f, const std::vector<EndLine>& lines);
