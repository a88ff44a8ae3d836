// What the other threads of a run do, decided in one place from its mode and --threads: long
// tries split between the run's thread and a helper, tries run ahead, or the draws of a try made
// ahead of its loop. Every helper thread is a Lane owned here; the layers below are lent one
// (fast::Helper) and never know how many there are. Whatever the threads do, the run writes the
// same bytes as on one thread.
#pragma once
#include <array>

#include "decoder/fast_tables.h"
#include "decoder/helper.h"
#include "decoder/try_state.h"
#include "io/params.h"
#include "sched/lane.h"

namespace sched {

// Whether a run's tries print nothing and wait for no key, so that work may go on beside the
// try being decoded: a later part of it, or the try after it. `keys_quiet`: no key can reach
// the run (standard input is not a terminal).
bool quiet_tries(const Params& par, bool keys_quiet);

// What the helpers do in a run.
struct Work {
  bool split = false;  // the run's long tries are split: the later part on lane 0
  bool ahead = false;  // tries run ahead on lane 0
  int lanes = 0;       // helper threads the run may use: --threads less the run's own
};

class Scheduler {
 public:
  static constexpr int kMaxLanes = 3;

  // At start-up, once the kept draws' memory is had: decides the work and lends the fast loop
  // of the run's tries its helper. `threads`: --threads.
  void begin(const Params& par, int threads, Loop loop, bool keys_quiet, fast::Tables& t);
  const Work& work() const { return work_; }
  // The helper of the tries run ahead (nullptr when there are none).
  fast::Helper* ahead_lane();
  // The helper that makes the draws of the try ahead's own loop (nullptr: none free).
  fast::Helper* ahead_draws();
  // Lends the run's own tries the helper free for their draws: lane 0 while no try runs ahead,
  // and the lane after it while one does.
  void lend_draws(fast::Tables& t, bool ahead_running);
  // Lane k, for tests and measurement.
  Lane& lane(int k) { return lanes_[std::size_t(k)]; }

 private:
  fast::Helper* lane_or_none(int k) { return k < work_.lanes ? &lanes_[std::size_t(k)] : nullptr; }

  Work work_;
  std::array<Lane, kMaxLanes> lanes_;  // a lane starts its thread at its first job
};

}  // namespace sched
