// The decoding of one try on one thread, from the try's start to a given block: its state
// between events, the stretches of plain blocks up to the next event, and the events themselves
// (the top-of-block counters, the error limit, a block with prints or a key poll, the window
// shift, progress prints, folds, the stop flag and the status line). What runs beside it is not
// its business: the run's side of a split try (fast_race.cpp) only tells it where to stop next.
// Not for use outside fast_*.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

#include "decoder/fast_step.h"

struct Code;
struct Current;
struct Table;

namespace fast {

struct Engine {
  // Plans the try and sets its counters going, with the try's draws from `feed`.
  Engine(const Params& par, const Current& now, const Code& code, const Table& tab, TryState& ts,
         const plat::Services& sys, Out& out, Feed& feed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Plain blocks from b on, up to the next event: a window shift, a progress print, a fold, a
  // keyboard poll, a status redraw or `look` (a block the caller wants to see), or a block
  // that the error limit ends. Returns the first block not run.
  int32_t plain(int32_t b, int32_t look);
  // The counters every block moves at its top.
  void top() {
    ++ts.prtcnt;
    if (++ts.md2cnt > md2l) ts.md2cnt = 1;
    win.md2mark[std::size_t(nr)] = ts.md2cnt;
  }
  bool over_limit() const { return errlim < stats.mc4[last]; }
  // Block b's step; the iterations it ran: fewer than itert when a key stopped the try. Without
  // a key to come, a poll only counts, and not while `racing` (replay_counts counts them).
  int step(int32_t b, bool racing);
  // After block b's step: the window shift, a progress print, a fold, the stop flag and the
  // status line. While racing md2mark is left alone (replay_counts moves it).
  void after(int32_t b, bool racing);
  // The try's end after `sent` blocks; `top`: the row of the last block that ran iterations, of
  // which those below w_done.
  void finish(int32_t sent, int32_t top_row, int w_done);

  const Params& par;
  const Current& now;
  const Code& code;
  const Table& tab;
  TryState& ts;
  const plat::Services& sys;
  Out& out;
  Tables& t;
  Pages& pg;  // the pages the try started with (a split try may end with the later part's)
  Window& win;
  Stats& stats;

  // The settings read at every event, copied: the stores to the rows could change them as far
  // as the compiler knows, and it would read them anew.
  const int32_t blocks, slide, md2l, errlim, prtper, rate;
  const int itert;
  const bool polls;   // the decoder polls the keyboard
  const bool asks;    // and a key could come
  const bool extras;  // a line or a dump at every iteration
  const bool prints;  // error lines and progress prints
  const std::size_t last;  // the slot of the last iteration's counts
  int32_t maxd = 0, dmax = 0;
  uint32_t due_mask = 0;

  Feed& feed;  // also when no block runs: noise_after(0) is the seed
  const Try c;
  const Start st0;
  int32_t nr;            // the next block's row
  const int32_t first;   // the first block's row
  int32_t low;           // the lowest row written
  bool shifted = false;  // the window moved
  Fresh fresh{};
};

}  // namespace fast
