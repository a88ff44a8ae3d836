// The block loop of a try, done with less work and the same numbers as the loop written out in
// blocks.cpp and decoder.cpp (which stays as the reference the tests compare against). Its
// stages live in fast_draws.cpp (the kept draws), fast_plan.cpp (the per-try plan), fast_step.h
// (the step of one block), fast_stretch.cpp (stretches of plain blocks), fast_engine.h and
// fast_loop.cpp (the engine: one try's decoding on one thread from event to event),
// fast_end.cpp (the statistics read and the try's end), fast_race.cpp (the run's side of a
// split try), fast_split.cpp (its later part) and fast_merge.cpp (the merge at the split).
#pragma once
#include <cstdint>

#include "decoder/try_state.h"

struct Code;
struct Current;
struct Out;
struct Params;
struct Table;
namespace plat {
struct Services;
}

namespace fast {

// Try start: empties this loop's window and sets win.newrow = slidelen; md2mark is kept.
void clear_window(Tables& t, Window& win, int32_t slidelen);
// Blocks 0..ndkdd-1, with every statistic, print and generator state as the reference leaves them.
TryEnd run_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out);
// Whether the run's tries are long enough for a try to be split between the run's thread and
// the helper (see Split), the scheduler letting them (Tables::splits). A try without iterations
// is never split.
bool may_split(const Params& par, const Tables& t);
// At start-up: the memory of the erasures kept for tries of `blocks` blocks, which the first try
// would take, taken before the run writes anything (and before the helper's); a plat::NoMemory
// when there is none.
void prepare_kept(Tables& t, int32_t blocks);
// At start-up: the window's and the plan's pages made present. A try of a plain simulation goes
// through the whole window, and paid for each first touch as it went: the longer the try, the
// more (a 200000-block try with two threads some 0.3 ms more than a 20000-block one).
void prepare_window(Tables& t);
// At start-up, when the run's tries may be split: the later part's memory, its pages touched by
// the helper before its first later part. False when that memory or the helper's thread cannot
// be had: the run should keep to one thread.
bool prepare_split(Tables& t, const Params& par);
// For tests: keep the draws of at most `blocks` blocks (draw the rest as they come).
void limit_kept_draws(Tables& t, int32_t blocks);
// Writes this loop's window into `win`, for comparison in tests.
void export_window(const Tables& t, Window& win);

}  // namespace fast
