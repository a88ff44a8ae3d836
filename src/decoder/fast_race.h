// The run's side of a split try (Split in fast_tables.h): it hands the later part to the helper,
// tells the engine the blocks it must stop at to look at it, compares the states at the split,
// races on past the split while the later part runs, and takes the later part's decoding when it
// can. Not for use outside fast_*.cpp.
#pragma once
#include <cstdint>
#include <optional>

#include "decoder/fast_engine.h"
#include "decoder/fast_split.h"

namespace fast {

// Whether this try (with iterations) is split; the later part's memory is had here when start-up
// did not have it.
bool split_this_try(Tables& t, const Params& par);

// Hands the later part of this split try to the helper (or, with none to be had, makes the
// try's draws here); `feed` holds the try's draws.
void start_later_part(Tail& tail, const Params& par, const Current& now, const Code& code,
                      const Table& tab, TryState& ts, const plat::Services& sys, Out& out,
                      const Feed& feed);

class Race {
 public:
  // `tail`: the later part as start_later_part left it. Without one every call is a no-op and
  // the try runs alone.
  Race(Engine& e, Tail& tail);
  Race(const Race&) = delete;
  Race& operator=(const Race&) = delete;

  // Past the split, waiting for the later part: the engine goes block by block and leaves the
  // counters that replay_counts sets at the end.
  bool racing() const { return racing_; }
  // Whether block b is one to look at: every 64th, and the split block.
  bool looks_at(int32_t b) const { return sp_ != nullptr && ((b & 63) == 0 || b == stop_at_); }
  // The next block after b to look at (INT32_MAX: none).
  int32_t next_look(int32_t b) const;
  // At the top of block b, after the error test: the comparison at the split block, and the
  // look at the later part, which may have ended. The try's end when its decoding was taken.
  std::optional<TryEnd> look(int32_t b);
  // The try ends at block end_b (at its top when `at_limit`): the later part is stopped and
  // waited for, and the counts of the blocks decoded while racing are set.
  void end(int32_t end_b, bool at_limit);
  // A key stopped the try: the later part is stopped and waited for.
  void stop() { tail_.end(); }

 private:
  TryEnd take();
  bool usable() const;
  void drop(int64_t& why);
  void replay(int32_t end_b, bool at_limit);

  Engine& e_;
  Tail& tail_;
  Split* sp_ = nullptr;
  int32_t stop_at_ = -1;  // the split block, once the later part has picked it
  // From the split on, this thread goes on decoding on its own until the later part has ended,
  // and leaves out the steps that the end replays (replay_counts) whichever result is taken.
  bool racing_ = false;
  int32_t race_s_ = 0, race_nr_ = 0;
  int32_t race_until_ = -1;  // tests: where the run's thread waits for the later part
};

}  // namespace fast
