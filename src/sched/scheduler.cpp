#include "sched/scheduler.h"

#include <algorithm>

#include "decoder/fast.h"

namespace sched {

bool quiet_tries(const Params& par, bool keys_quiet) {
  return par.mode.quiet_tries && (!par.mode.decoder_polls_keys || keys_quiet);
}

void Scheduler::begin(const Params& par, int threads, Loop loop, bool keys_quiet, fast::Tables& t) {
  work_ = {};
  t.keys_quiet = keys_quiet;
  t.helper = nullptr;
  t.splits = false;
  // Only the fast loop runs beside other work; the written-out one is the reference.
  if (loop != Loop::fast || threads < 2) return;
  work_.lanes = std::min(threads - 1, kMaxLanes);
  t.helper = &lanes_[0];
  const bool quiet = quiet_tries(par, keys_quiet);
  // Tries long enough to be split keep two threads busy on their own; shorter ones leave the
  // helper the try that most probably comes next.
  t.splits = quiet;
  if (quiet && fast::may_split(par, t)) {
    work_.split = fast::prepare_split(t, par);
    if (work_.split) return;
    // Its memory cannot be had: the run keeps to its own thread.
    work_ = {};
    t.helper = nullptr;
    t.splits = false;
    return;
  }
  t.splits = false;
  work_.ahead = quiet;
}

fast::Helper* Scheduler::ahead_lane() { return work_.ahead ? &lanes_[0] : nullptr; }

fast::Helper* Scheduler::ahead_draws() { return work_.ahead ? lane_or_none(2) : nullptr; }

void Scheduler::lend_draws(fast::Tables& t, bool ahead_running) {
  t.helper = lane_or_none(ahead_running ? 1 : 0);
}

}  // namespace sched
