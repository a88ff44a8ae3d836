// The run's side of a split try: where it looks at the later part, the comparison at the split,
// the race past it and the taking of the later part's decoding.
#include "decoder/fast_race.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <thread>

#include "code/code_desc.h"
#include "decoder/fast.h"
#include "io/platform.h"

namespace fast {

bool split_this_try(Tables& t, const Params& par) { return may_split(par, t) && have_split(t); }

void start_later_part(Tail& tail, const Params& par, const Current& now, const Code& code,
                      const Table& tab, TryState& ts, const plat::Services& sys, Out& out,
                      const Feed& feed) {
  Tables& t = ts.fast;
  tail.start({*t.split, t.kept, par, now, code, tab, ts, sys, out, par.ndkdd, ts.win->newrow,
              now.slidelen, feed.kept(), t.split_warm, t.split_fixed, t.dense});
}

Race::Race(Engine& e, Tail& tail) : e_(e), tail_(tail) {
  const Tables& t = e.t;
  sp_ = tail_.split();
  if (sp_ != nullptr && t.split_fixed > 0)
    while (sp_->split_at.load(std::memory_order_acquire) == 0) std::this_thread::yield();
}

int32_t Race::next_look(int32_t b) const {
  if (sp_ == nullptr) return INT32_MAX;
  const int32_t every = (b | 63) + 1;
  return stop_at_ > b ? std::min(every, stop_at_) : every;
}

void Race::replay(int32_t end_b, bool at_limit) {
  if (racing_)
    replay_counts(race_s_, race_nr_, end_b, at_limit, e_.ts, e_.win, e_.par, e_.itert, e_.slide);
}

void Race::end(int32_t end_b, bool at_limit) {
  tail_.end();
  replay(end_b, at_limit);
}

void Race::drop(int64_t& why) {
  ++why;
  tail_.end();
  sp_ = nullptr;
}

// The later part's decoding replaces this thread's from the split on.
TryEnd Race::take() {
  Engine& e = e_;
  Split& sp = *sp_;
  ++sp.taken;
  tail_.taken();
  adopt_later_part(e.t, sp, e.stats, e.nr, e.low, e.first, e.shifted);
  replay(sp.end_b, sp.errlimit);
  plat::check_interrupt(e.out);
  e.fresh = {};
  e.nr = sp.nr_end;
  // The pages are the later part's now.
  const Try c2{*e.t.pages, e.stats, e.par, e.code.codelen, e.ts, e.win, e.sys, e.out, false};
  finish(c2, e.fresh, e.st0, e.feed, sp.end_b, e.nr + 1, e.itert, e.nr);
  tail_.end();
  return sp.errlimit ? TryEnd::errlimit : TryEnd::done;
}

// Whether the later part, ended, can be taken: it ran to the end (or to the block where the
// error limit ends the try), and the limit was not crossed before it stopped, which it may not
// have known in time.
bool Race::usable() const {
  const Split& sp = *sp_;
  return sp.complete &&
         (sp.errlimit || int64_t{e_.errlim} >= int64_t{sp.at_split.stats.mc4[e_.last]} + sp.errs_top);
}

std::optional<TryEnd> Race::look(int32_t b) {
  if (sp_ == nullptr) return std::nullopt;
  Engine& e = e_;
  Split& sp = *sp_;
  if (b == stop_at_) {
    // A later part that has not come this far is too slow to help. (Tests wait for it.)
    if (e.t.split_fixed > 0)
      while (!sp.snapped.load(std::memory_order_acquire) && !sp.done.load(std::memory_order_acquire))
        std::this_thread::yield();
    sp.errs_at_split.store(int64_t{e.stats.mc4[e.last]} + 1, std::memory_order_release);
    Rows& R = e.pg.rows;
    if (sp.snapped.load(std::memory_order_acquire) && same_at_split(sp, R, e.pg.plan)) {
      fold(R, e.pg.plan, e.stats, e.fresh);
      make_masks(sp, R);
      save_counts(sp.at_split, R, e.stats, e.itert);
      racing_ = true;
      race_s_ = b;
      race_nr_ = e.nr;
      if (e.t.split_fixed > 0) race_until_ = b + e.t.split_race;
    } else {
      drop(sp.snapped.load() ? sp.differed : sp.other);
      return std::nullopt;
    }
  }
  // Racing, the later part is looked at from the split on: it may have ended already.
  if ((b & 63) != 0 && b != race_until_ && !(racing_ && b == race_s_)) return std::nullopt;
  sp.progress.store(b, std::memory_order_relaxed);  // racing too: the later part's pace
  if (racing_) {
    if (b == race_until_ || sp.done.load(std::memory_order_acquire)) {
      tail_.wait(false);
      if (usable()) return take();
      drop(sp.other);
    }
  } else if (stop_at_ < 0) {
    const int32_t s = sp.split_at.load(std::memory_order_acquire);
    if (s > b) stop_at_ = s;
    else if (s != 0) drop(sp.other);  // declined, or seen too late
  }
  return std::nullopt;
}

}  // namespace fast
