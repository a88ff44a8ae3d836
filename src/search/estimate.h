// What a run will do, worked out from its settings before it starts: the itert of every search
// it makes, and an estimate of its tries, its decoding work and the text it writes.
#pragma once
#include <array>
#include <cstdint>

#include "io/limits.h"

struct Params;
struct Table;

// The itert of every search of a run, in the order the driver makes them: those of the first
// pass, then those of every later pass, which are all alike.
struct SearchPlan {
  using Iterts = std::array<int32_t, lim::kMaxItert + 1>;
  Iterts first{};
  int first_count = 0;
  Iterts later{};
  int later_count = 0;
  int64_t passes = 1;  // channel rates of the sweep, or the random variants and the first pass

  // Whether some search of the run decodes with `itert` iterations.
  bool uses(int32_t itert) const;
  int64_t searches() const { return first_count + (passes - 1) * later_count; }
};

// Every pass runs to its end: no key stop, and a sweep that does not end early after a pass
// without errors. An itert outside 0..97 (refused at start-up) is held to it.
SearchPlan plan_searches(const Params& par);

enum class Searching { none, first, second };

// What the size of a run depends on. The parts a warning can blame are plain numbers here, so
// that the estimate can be made again with one of them at its least.
struct RunShape {
  SearchPlan plan;
  Searching search = Searching::none;
  int64_t rounds = 1;  // walks around the open positions: nstep, at least 1
  // Positions the listing that closes a try shows, by itert; the first search walks them.
  std::array<int64_t, lim::kMaxItert + 1> open{};
  int64_t window = 0;   // pairs one second search's window may try: (2 shirdiap + 1)^2
  int64_t blocks = 0;   // blocks per try
  // Bytes written at every iteration of every block: the per-iteration lines (sprt = 2) and
  // the window dumps (mbmod = 2).
  double line_bytes = 0;
  double dump_bytes = 0;
};

RunShape shape_of(const Params& par, const Table& tab);

struct RunSize {
  double tries = 0;
  double block_iterations = 0;  // one decoder iteration of one block
  double bytes = 0;             // console text and main report, error lines (wcp = 0) aside
};

RunSize size_of(const RunShape& shape);

// Nanoseconds a block-iteration takes at the pace the estimate assumes: the fast end of what
// this program keeps on a small machine (a few ns with the benchmark's light code, up to a few
// times more with heavier codes and low erasure rates), so that a run estimated beyond a day
// takes at least about that long.
inline constexpr double kNsPerBlockIteration = 4.0;
inline double seconds_for(double block_iterations) {
  return block_iterations * kNsPerBlockIteration * 1e-9;
}
