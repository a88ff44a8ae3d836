// A try split between two threads (Split in fast_tables.h): the later part (fast_split.cpp), its
// handle on the run's side (Tail, used by Race in fast_race.cpp) and the merge of its results
// into the run's at the split (fast_merge.cpp).
// Not for use outside fast_*.cpp.
#pragma once
#include <cstdint>
#include <optional>

#include "decoder/fast_step.h"

struct Code;
struct Current;
struct Table;

namespace fast {

// What the later part's thread reads: the try's inputs (read by both threads, written by
// neither while the try runs) and where the kept erasures stand.
struct TailJob {
  Split& sp;
  Kept& k;
  const Params& par;
  const Current& now;
  const Code& code;
  const Table& tab;
  TryState& ts;  // for the Try it builds; the later part writes none of it
  const plat::Services& sys;
  Out& out;  // likewise: it prints nothing
  int32_t blocks, nr0, slide, want, warm, fixed;
  bool dense;
};

// The later part's state, made (with the helper lent to it) when the run has none yet; false
// when its memory cannot be had: the try then runs on one thread, with the same numbers.
bool have_split(Tables& t);
// Room for the logs of tries of `blocks` blocks; false when it cannot be had: the try then runs
// on one thread, with the same numbers.
bool make_room(Split& sp, int32_t blocks);
// Hands the later part to the helper; false when there is none to be had.
bool post_later_part(Split& sp, const TailJob& job);

// The later part as the run's side (Race) holds it: handed to the helper, and stopped and waited
// for however the try ends.
class Tail {
 public:
  explicit Tail(Tables& t) : k_(t.kept) {}
  ~Tail() { end(); }
  Tail(const Tail&) = delete;
  Tail& operator=(const Tail&) = delete;

  void start(const TailJob& job) {
    Split& sp = job.sp;
    sp.progress.store(0, std::memory_order_relaxed);
    sp.split_at.store(0, std::memory_order_relaxed);
    sp.snapped.store(false, std::memory_order_relaxed);
    sp.done.store(false, std::memory_order_relaxed);
    sp.stop.store(false, std::memory_order_relaxed);
    sp.errs_at_split.store(0, std::memory_order_relaxed);
    if (make_room(sp, job.blocks)) {
      job_.emplace(job);
      if (post_later_part(sp, *job_)) {
        sp_ = &sp;
        return;
      }
      job_.reset();
    }
    make_kept(k_, job.want, sp.stop);  // no helper to be had: one thread does it all
  }
  Split* split() { return sp_; }
  // Stops the later part if it still runs, and waits for it; its rows are left clean for the
  // next try.
  void end() {
    if (sp_ == nullptr) return;
    wait(true);
    if (!taken_ && sp_->split_at.load(std::memory_order_relaxed) > 0)
      clean_after(sp_->pages->rows, sp_->pages->plan, sp_->nr_end);
    sp_ = nullptr;
  }
  // Waits for the later part to end, stopping it first when `stop`.
  void wait(bool stop) {
    if (waited_) return;
    if (stop) sp_->stop.store(true, std::memory_order_relaxed);
    sp_->done.wait(false, std::memory_order_acquire);
    waited_ = true;
    adopt_made(k_);
  }
  void taken() { taken_ = true; }

 private:
  Kept& k_;
  Split* sp_ = nullptr;
  std::optional<TailJob> job_;
  bool taken_ = false;
  bool waited_ = false;
};

// At the top of the split block: whether the run's window, checks ahead and due iterations are
// those the later part had there (registers aside). Rows past the oldest decoding row are never
// read again, and row nr, not yet formed, holds only the register it will pass on.
bool same_at_split(const Split& sp, const Rows& R, const Plan& P);

// The later part's register masks by lineage, from the run's rows at the split.
void make_masks(Split& sp, const Rows& R);

// The run's counters at the split (folded), of a try of itert iterations.
void save_counts(Counts& a, const Rows& R, const Stats& stats, int itert);

// The later part's counters, put right for the registers and added to the run's at the split:
// into the later part's rows, and into `stats`, which holds the run's statistics at the split.
void merge_counts(Split& sp, const Counts& R, const Plan& P, Stats& stats);

// The later part's decoding in place of the run's own from the split on: `stats` (the run's)
// become those at the split with the later part's added, and the later part's rows, their
// registers put right, the run's. nr: the run's next row; low, first, shifted: the rows it wrote
// (mark_dirty).
void adopt_later_part(Tables& t, Split& sp, Stats& stats, int32_t nr, int32_t low, int32_t first,
                      bool shifted);

// The top-of-block and keyboard-count steps of blocks s..end_b - 1 (and the top of end_b when
// the error limit ended the try there), decoded without them: md2mark, md2cnt, prtcnt, kbpoll.
void replay_counts(int32_t s, int32_t nr_s, int32_t end_b, bool errlimit, TryState& ts,
                   Window& win, const Params& par, int itert, int32_t slide);

}  // namespace fast
