// What a run will do, worked out from its settings before it starts. The search plan follows
// the driver's loops exactly; the tries and bytes are estimates (see size_of).
#include "search/estimate.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "code/table.h"
#include "io/params.h"

namespace {

size_t z(int32_t v) { return static_cast<size_t>(v); }

// Bytes of console text and main report, measured on runs of the bundled examples' formats.
// Every try: its head and time lines, its result and closing lines.
constexpr double kTryBytes = 860;
// Every position the listings that close a try show: one entry on each stream.
constexpr double kListingBytes = 40;
// A first-search step adds its report lines, with two rows of the error counts.
constexpr double kFirstStepBytes = 1350;
constexpr double kStepRowBytes = 13;  // by itert
// A second-search step adds its report lines.
constexpr double kSecondStepBytes = 660;
// Every search: its start lines, the end-of-search report and the results block.
constexpr double kSearchBytes = 14700;
constexpr double kSearchRowBytes = 370;  // by itert
// With sprt = 2, a line on each stream at every iteration of every block.
constexpr double kIterationLineBytes = 38;
// With mbmod = 2, a window dump at every iteration of every block: its head, and 17 rows of
// the 2 md2l window rows around the decoding row.
constexpr double kDumpBytes = 145;
constexpr double kDumpColumnBytes = 69;

// The itert of the searches of one pass that starts with `itert`; `iterseq` is the driver's
// counter of the per-iteration mode, which runs on from one pass to the next.
int one_pass(const Params& par, int32_t& itert, int32_t& iterseq, SearchPlan::Iterts& out) {
  const int32_t top = std::clamp(par.itertmax, 0, lim::kMaxItert);
  int n = 0;
  for (;;) {
    // Search start.
    if (par.mode.per_iteration) itert = iterseq;
    else if (par.mode.starts_at_top) itert = top;
    itert = std::clamp(itert, 0, top);
    out[z(n++)] = itert;
    // Search end: one more iteration at the same rate, or the next of the iteration sequence.
    if (!par.mode.per_iteration && itert < top) {
      ++itert;
      continue;
    }
    if (par.mode.per_iteration && iterseq < top) {
      itert = ++iterseq;
      continue;
    }
    return n;
  }
}

}  // namespace

bool SearchPlan::uses(int32_t itert) const {
  for (int k = 0; k < first_count; ++k)
    if (first[z(k)] == itert) return true;
  if (passes < 2) return false;
  for (int k = 0; k < later_count; ++k)
    if (later[z(k)] == itert) return true;
  return false;
}

SearchPlan plan_searches(const Params& par) {
  SearchPlan p;
  const bool variants = par.mode.variants;
  if (variants) p.passes = int64_t{par.mode.variant_count} + 1;
  else if (par.ndlan > 0 && par.nan >= par.nlan) p.passes = 1 + (int64_t{par.nan} - par.nlan) / par.ndlan;
  int32_t itert = start_of_run(par).itert;
  int32_t iterseq = par.mode.per_iteration ? 1 : 0;
  p.first_count = one_pass(par, itert, iterseq, p.first);
  // A random variant starts its pass at minmpd; a rate step keeps the itert the pass ended with.
  if (variants) itert = par.minmpd;
  p.later_count = one_pass(par, itert, iterseq, p.later);
  return p;
}

RunShape shape_of(const Params& par, const Table& tab) {
  RunShape s;
  s.plan = plan_searches(par);
  if (par.mode.kind == RunKind::first_search) s.search = Searching::first;
  if (par.mode.kind == RunKind::second_search) s.search = Searching::second;
  s.rounds = std::max(tab.nstep, 1);
  // A walk of itert asks about every position at up to 98 values of itert: only the positions
  // switched on can be open.
  std::vector<int32_t> on;
  for (int32_t i = 0; i < lim::kKdpPos; ++i)
    if (tab.kdpsw[z(i + 1)] > 0) on.push_back(i);
  for (int32_t it = 0; it <= lim::kMaxItert; ++it) {
    if (!s.plan.uses(it)) continue;
    // The second search's set-up switches on its own two entries only.
    int64_t n = 0;
    if (s.search == Searching::second) n = 2;
    else
      for (const int32_t i : on) n += active(tab, par, it, i) ? 1 : 0;
    s.open[z(it)] = n;
  }
  const int64_t side = 2 * int64_t{std::clamp(par.shirdiap, 0, lim::kRes)} + 1;
  s.window = side * side;
  s.blocks = std::max(par.ndkdd, 0);
  if (par.sprt == 2) s.line_bytes = kIterationLineBytes;
  if (par.mbmod == 2)
    s.dump_bytes = kDumpBytes + kDumpColumnBytes * std::clamp<double>(2.0 * par.md2l, 0, lim::kLastRow + 1);
  return s;
}

// The tries of a first search are counted for a walk in which no try improves on the best
// and none is free of errors: a reference try, then two probes of every open position in
// every round, nstep rounds, and a final try. An improvement adds tries (the round starts
// again from it) and a try without errors ends the walk early, so the count is what such a
// search typically makes, not a bound. A second search walks its two entries the same way,
// then tries the pairs of its window, each pair once over the whole run (at most 100 x 100);
// the window is counted full, an upper estimate. A plain run makes one try per search, counted
// to its last block although the error limit may end it sooner.
RunSize size_of(const RunShape& s) {
  RunSize r;
  const double blocks = static_cast<double>(s.blocks);
  const double per_block_iteration = s.line_bytes + s.dump_bytes;
  auto search = [&](int32_t it, double times) {
    const double open = static_cast<double>(s.open[z(it)]);
    const double rounds = static_cast<double>(s.rounds);
    double tries = 1, try_bytes = kTryBytes + kListingBytes * open;
    if (s.search == Searching::first) {
      tries = 2 + 2 * std::max(open, 1.0) * rounds;
      try_bytes += kFirstStepBytes + kStepRowBytes * it;
    } else if (s.search == Searching::second) {
      tries = 3 + 4 * rounds;
      try_bytes += kSecondStepBytes;
    }
    const double work = tries * blocks * it;
    r.tries += times * tries;
    r.block_iterations += times * work;
    r.bytes += times * (kSearchBytes + kSearchRowBytes * it + tries * try_bytes +
                        work * per_block_iteration);
  };
  const SearchPlan& p = s.plan;
  for (int k = 0; k < p.first_count; ++k) search(p.first[z(k)], 1);
  for (int k = 0; k < p.later_count; ++k)
    search(p.later[z(k)], static_cast<double>(p.passes - 1));
  if (s.search == Searching::second) {
    // Counted at the run's highest itert.
    const double pairs = std::min(static_cast<double>(s.window) * static_cast<double>(p.searches()),
                                  static_cast<double>(lim::kRes) * lim::kRes);
    int32_t top = 0;
    for (int32_t it = 0; it <= lim::kMaxItert; ++it)
      if (p.uses(it)) top = it;
    const double work = pairs * blocks * top;
    r.tries += pairs;
    r.block_iterations += work;
    r.bytes += pairs * (kTryBytes + kSecondStepBytes + kListingBytes * 2) + work * per_block_iteration;
  }
  return r;
}
