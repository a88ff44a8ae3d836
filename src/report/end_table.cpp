#include "report/end_table.h"

#include <math.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSymbolsPerBlock = 4;

double log_beta(double a, double b) {
  // lgamma_r: std::lgamma writes the process-wide signgam, and runs may share a process.
  int sign = 0;
  return lgamma_r(a, &sign) + lgamma_r(b, &sign) - lgamma_r(a + b, &sign);
}

// The continued fraction of I_x(a, b) (modified Lentz), which converges fast for
// x < (a + 1) / (a + b + 2). Counts of millions of errors take a few thousand terms.
double beta_fraction(double x, double a, double b) {
  constexpr double kTiny = 1e-300;
  constexpr double kEps = 1e-15;
  const double qab = a + b, qap = a + 1, qam = a - 1;
  double c = 1, d = 1 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  double h = d;
  for (int m = 1; m <= 1000000; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1) < kEps) break;
  }
  return h;
}

// I_x(a, b) and 1 - I_x(a, b), each from the side that computes it without cancellation.
struct Tails {
  double lower, upper;
};

Tails beta_tails(double x, double a, double b) {
  if (x <= 0) return {0, 1};
  if (x >= 1) return {1, 0};
  const double front = std::exp(a * std::log(x) + b * std::log1p(-x) - log_beta(a, b));
  if (x < (a + 1) / (a + b + 2)) {
    const double lower = front * beta_fraction(x, a, b) / a;
    return {lower, 1 - lower};
  }
  const double upper = front * beta_fraction(1 - x, b, a) / b;
  return {1 - upper, upper};
}

// The x in (0, 1) where a tail that rises with x (`rising`) or falls with it meets `target`,
// by bisection: slow but sure, and a run's end has the time.
template <class Tail>
double solve(Tail tail, bool rising, double target) {
  double lo = 0, hi = 1;
  for (int k = 0; k < 1100 && hi - lo > 1e-15 * hi; ++k) {
    const double mid = lo > 0 ? std::sqrt(lo * hi) : hi / 2;  // halves the exponent near 0
    const double v = tail(mid);
    if ((v < target) == rising) lo = mid;
    else hi = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace

double incomplete_beta(double x, double a, double b) { return beta_tails(x, a, b).lower; }

Interval clopper_pearson(int64_t errors, int64_t trials, double level) {
  Interval r;
  if (trials <= 0 || errors < 0 || errors > trials) return r;
  const double t = (1 - level) / 2;
  const double e = static_cast<double>(errors), n = static_cast<double>(trials);
  // lo: P(X >= e | p) = I_p(e, n - e + 1) reaches t; hi: P(X <= e | p) = 1 - I_p(e + 1, n - e)
  // falls to t.
  if (errors > 0) r.lo = solve([&](double p) { return beta_tails(p, e, n - e + 1).lower; }, true, t);
  if (errors < trials)
    r.hi = solve([&](double p) { return beta_tails(p, e + 1, n - e).upper; }, false, t);
  return r;
}

void print_end_table(std::FILE* f, const std::vector<EndLine>& lines) {
  std::fprintf(f, "%5s %11s %9s  %12s  %-20s %10s\n", "rate", "blocks", "errors", "decoded rate",
               "95 % interval", "seconds");
  for (const EndLine& l : lines) {
    const double rate = l.nan / 1000.0;
    const long long blocks = static_cast<long long>(l.sent / kSymbolsPerBlock);
    const long long errors = static_cast<long long>(l.errors);
    if (l.decided <= 0 || l.errors > l.decided || l.errors < 0) {
      std::fprintf(f, "%5.3f %11lld %9lld  no rate: %lld symbols decided\n", rate, blocks, errors,
                   static_cast<long long>(l.decided));
      continue;
    }
    const Interval i = clopper_pearson(l.errors, l.decided);
    std::fprintf(f, "%5.3f %11lld %9lld  %12.3e  [%.2e, %.2e] %10.2f\n", rate, blocks, errors,
                 static_cast<double>(l.errors) / static_cast<double>(l.decided), i.lo, i.hi,
                 l.seconds);
  }
}
