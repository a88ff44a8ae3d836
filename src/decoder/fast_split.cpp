// The later part of a split try, on the second thread: decoded from an empty window started
// early, with what the merge at the split needs (its snapshot, its log of registers).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <thread>

#include "code/code_desc.h"
#include "decoder/fast.h"
#include "decoder/fast_split.h"

namespace fast {
namespace {

// The pace the first later part of a run starts by: it logs what the merge needs and begins
// from an empty window, and ran 0.9 to 0.97 times as fast as the run's thread in the
// benchmark's tries. Its probe moves it only when the cores are far apart (kEvenPace).
constexpr double kFirstPace = 0.9;
constexpr double kEvenPace = 0.6;

// Blocks the later part starts before its split: long enough for the decoder to forget them.
// Two spans of the longest delay and a little more agree at the split in every run tried, one
// span not always; a split that does not agree costs time, never a number.
int32_t warm_blocks(const Plan& P, int32_t asked) {
  return asked > 0 ? asked : 2 * (P.dmax + P.maxd + 1) + 256;
}

// The snapshot at the split block s, taken by the later part at the top of block s, and its
// counters started afresh.
void snapshot(Split& sp, Rows& R, const Plan& P, int32_t blocks, int32_t slide, int32_t nr) {
  SplitRows& S = *sp.snap;
  const int32_t s = sp.s;
  sp.nr_s = nr;
  sp.live_hi = std::min<int32_t>(lim::kLastRow, nr + P.dmax);
  const bool wraps = blocks - s > nr;  // a shift comes: every row up to slide forms a row anew
  sp.e_lo = wraps ? 0 : std::max(0, nr - (blocks - s) + 1);
  sp.e_hi = wraps ? std::max(slide, sp.live_hi) : sp.live_hi;
  std::copy(&R.st[size_t(sp.e_lo)], &R.st[size_t(sp.e_hi)] + 1, &S.st[size_t(sp.e_lo)]);
  std::copy(&sy(R, nr), &sy(R, sp.live_hi) + 1, &S.sy[size_t(nr)]);
  std::copy(&ahead(R, nr - P.maxd), &ahead(R, nr) + 1, S.ahead.begin());
  for (int32_t k = 0; k <= P.dmax; ++k) {
    const uint32_t slot = uint32_t(s + k) & P.due_mask;
    S.due[size_t(k)] = {R.due[0][slot], R.due[1][slot]};
  }
}

// The later part of a split try, on the helper: from an empty window started `warm` blocks
// before the split block s to the end of the try, with what the merge at the split needs. Its
// steps: where to start (start), the blocks before s (warm-up, and at the first split the pace
// probe), the snapshot at s, the logged blocks after it, and what it leaves in sp (leave).
class LaterPart {
 public:
  explicit LaterPart(const TailJob& j)
      : j_(j),
        sp_(j.sp),
        pg_(*j.sp.pages),
        R_(pg_.rows),
        P_(pg_.plan),
        blocks_(j.blocks),
        slide_(j.slide),
        c_{pg_, sp_.stats, j.par, j.code.codelen, j.ts, *j.ts.win, j.sys, j.out, false} {}

  void run();

 private:
  // Where the later part starts when both finish together: the run's thread, at a and q times
  // slower, decodes to start + warm; the later part from start to the end.
  int32_t start_for(int32_t a, double q) const {
    return int32_t((double(blocks_) + q * (a - warm_)) / (q + 1));
  }
  // The run's thread must see the split before it gets there.
  bool fits(int32_t s, int32_t a) const { return s >= a + 2048 && s <= blocks_ - 1024; }
  bool stopped() const { return sp_.stop.load(std::memory_order_relaxed); }
  int32_t run_at() const { return sp_.progress.load(std::memory_order_acquire); }

  // Begins (again) at block `from` with an empty window.
  void begin_at(int32_t from, int32_t a) {
    from_ = b_ = from;
    a_from_ = a;
    nr_ = first_ = low_ = row_of(from, j_.nr0, slide_);
    shifted_ = false;
  }
  // Block b: its step (its first state logged from s on), the window shift and the fold.
  void step(int32_t b) {
    uint32_t st;
    block<false, false, true>(c_, fresh_, bytes_[b], Here{b, nr_, P_.dmax, P_.due_mask}, &st);
    if (b >= s_) formed_[b - s_] = uint8_t(st);
    low_ = std::min(low_, nr_);
    if (--nr_ < 0) {
      shift_rows(R_, slide_, P_.maxd);
      nr_ = slide_;
      shifted_ = true;
      if (b >= s_) R_.lin_cut = slide_ + 1;
    }
    if ((b & 0x7FFF) == 0x7FFF) fold(R_, P_, sp_.stats, fresh_);
  }
  bool pick_split();
  void probe_pace();
  void give_up() {
    clean_after(R_, P_, nr_);
    mark_dirty(sp_.dirty_lo, sp_.dirty_hi, low_, first_, shifted_);
    sp_.split_at.store(-1, std::memory_order_release);
  }
  void at_split();
  void decode();
  void leave();

  const TailJob& j_;
  Split& sp_;
  Pages& pg_;
  Rows& R_;
  Plan& P_;
  const int32_t blocks_, slide_;
  const Try c_;
  int32_t warm_ = 0;
  const uint8_t* bytes_ = nullptr;
  uint8_t* formed_ = nullptr;
  Fresh fresh_{};
  int64_t errrel_ = INT64_MAX;  // the error limit less the earlier part's errors, once known
  int32_t s_ = INT32_MAX;
  int32_t from_ = 0, a_from_ = 0;  // where it began, and the run's thread's block then
  int32_t b_ = 0, nr_ = 0, first_ = 0, low_ = 0;
  bool shifted_ = false;
};

// Makes the kept erasures still missing, picks the split block, decodes from warm blocks
// before it to the end and leaves its results in sp.
void LaterPart::run() {
  // Published however it ends, after all it leaves in sp.
  struct Done {
    Split& sp;
    ~Done() {
      sp.done.store(true, std::memory_order_release);
      sp.done.notify_all();
    }
  } done{sp_};
  prepare(P_, j_.par, j_.now, j_.code, j_.tab, j_.dense);
  clear_rows(R_, sp_.dirty_lo, sp_.dirty_hi);
  sp_.dirty_lo = lim::kWinRows;
  sp_.dirty_hi = -1;
  warm_ = warm_blocks(P_, j_.warm);
  if (j_.fixed > 0) sp_.split_at.store(j_.fixed < blocks_ ? j_.fixed : -1, std::memory_order_release);
  make_kept(j_.k, j_.want, sp_.stop);
  if (j_.fixed >= blocks_) return;
  if (!sp_.present) {
    // The first touch of its pages gave way to this part, and what this part has not touched
    // yet it would touch while it measures its pace against the run's thread: a pace taken
    // over page faults set the split far too late (the run's thread reached it a millisecond
    // after this part had ended). The draws above needed none of them.
    sp_.pages.make_present();
    sp_.snap.make_present();
    sp_.present = true;
  }
  if (!pick_split()) return;
  decode();
  leave();
}

// The start and the split block. The two threads need not run equally fast (a virtual machine's
// cores may not be), and the later part's own cost is fixed by where it starts: it starts where
// the last later part's pace says both end together. The first has no pace to go by: it decodes
// a few blocks from the start that equal speeds would give, compares its pace with the run's
// thread's and, when they differ, starts again where the two would finish together.
bool LaterPart::pick_split() {
  const int32_t a = run_at();
  const bool paced = sp_.pace > 0;
  const int32_t from = j_.fixed > 0 ? std::max(0, j_.fixed - warm_) : start_for(a, paced ? sp_.pace : kFirstPace);
  if (j_.fixed <= 0 && (stopped() || from < 0 || !fits(from + warm_, a))) {
    sp_.split_at.store(-1, std::memory_order_release);
    return false;
  }
  bytes_ = j_.k.bytes;
  formed_ = sp_.formed.data();
  R_.rlog = sp_.rlog.data();
  R_.n_rlog = 0;
  R_.lin_cut = INT32_MAX;
  R_.lin_len = slide_ + 1;
  begin_at(from, a);
  if (j_.fixed > 0) {
    s_ = j_.fixed;
  } else {
    if (!paced) probe_pace();
    s_ = from_ + warm_;
  }
  if (j_.fixed <= 0 && (stopped() || !fits(s_, run_at()))) {
    give_up();
    return false;
  }
  sp_.s = s_;
  sp_.split_at.store(s_, std::memory_order_release);
  return true;
}

void LaterPart::probe_pace() {
  // The pace is measured after the first blocks, which pay for the later part's cold caches
  // and pages.
  const int32_t cold = std::min(1024, warm_ / 4), probe = std::min(4096, warm_);
  for (; b_ < from_ + cold; ++b_) step(b_);
  const int32_t a0 = run_at();
  for (; b_ < from_ + probe; ++b_) step(b_);
  const int32_t a1 = run_at();
  // The run's thread may not have moved at all (not given a core for a while): then nothing
  // is known.
  const double q = std::clamp(double(probe - cold) / std::max(1, a1 - a0), 0.25, 4.0);
  // So early the later part still runs slower than it will (by a third in the runs measured):
  // a pace near kFirstPace is taken as that, else the split lands far too late and this part
  // ends long before the run's thread gets there. A core given far less is still seen.
  if (q > kFirstPace * kEvenPace && q < kFirstPace / kEvenPace) return;
  const int32_t better = start_for(a1, q);
  // Starting again loses the blocks decoded so far: only when both would then end sooner,
  // counted in the later part's blocks.
  const double stay = std::max(double(blocks_ - b_), q * (from_ + warm_ - a1));
  if (a1 - a0 >= 256 && better >= 0 && double(blocks_ - better) + 256 < stay) {
    clean_after(R_, P_, nr_);
    clear_rows(R_, shifted_ ? 0 : low_, shifted_ ? int32_t{lim::kLastRow} : first_);
    begin_at(better, a1);
  }
}

// At the top of the split block: the snapshot, and the counters started afresh. (Tests wait
// for the run's thread to get there.)
void LaterPart::at_split() {
  snapshot(sp_, R_, P_, blocks_, slide_, nr_);
  sp_.snapped.store(true, std::memory_order_release);
  sp_.stats = Stats{};
  fresh_ = {};
  R_.formed_rows = {};
  R_.resolved = {};
  R_.late_err = {};
  R_.n_late_rows = 0;
  R_.formed_by_state = {};
  R_.n_rlog = 0;
  if (j_.fixed > 0)
    while (sp_.errs_at_split.load(std::memory_order_acquire) == 0 && !stopped()) std::this_thread::yield();
}

// The blocks from the start to the end of the try, or to the block that the error limit ends
// it at, or to a stop.
void LaterPart::decode() {
  Stats& stats = sp_.stats;
  const size_t last = Stats::slot(P_.itert - 1);
  sp_.complete = false;
  sp_.errlimit = false;
  int32_t& b = b_;
  for (; b < blocks_; ++b) {
    // Past the split, blocks run in stretches up to the next look at the run's thread (every
    // 1024 blocks), a window shift or a fold; a stretch that the error test stops leaves its
    // block to the steps below, which stop there too.
    if (b > s_ + 1 && (b & 1023) != 0) {
      const int32_t until = std::min({blocks_, (b | 1023) + 1, b + nr_, b + (0x7FFF - (b & 0x7FFF))});
      if (until > b) {
        b = tail_blocks(c_, bytes_, fresh_, b, until, nr_, formed_ + (b - s_), errrel_, sp_.errs_top);
        low_ = std::min(low_, nr_ + 1);
        if (b == blocks_) break;
      }
    }
    if (b == s_) at_split();
    if ((b & 1023) == 0 || (j_.fixed > 0 && b == s_ + 1)) {
      if (stopped()) break;
      if (b > s_ && errrel_ == INT64_MAX) {
        const int64_t at = sp_.errs_at_split.load(std::memory_order_acquire);
        if (at != 0) {
          errrel_ = int64_t{j_.par.errlim} - (at - 1);
          if (errrel_ < sp_.errs_top) break;  // crossed at an earlier block
        }
      }
    }
    sp_.errs_top = stats.mc4[last];
    if (b > s_ && errrel_ < stats.mc4[last]) {
      sp_.errlimit = sp_.complete = true;
      break;
    }
    step(b);
  }
  if (b == blocks_) sp_.complete = true;
}

void LaterPart::leave() {
  if (j_.fixed <= 0) {
    // Over the whole later part, not its first blocks: a pace taken from a few hundred blocks
    // would set the next split far off as often as near.
    const int32_t ran = run_at() - a_from_;
    if (ran >= 1024) sp_.pace = std::clamp(double(b_ - from_) / ran, 0.25, 4.0);
  }
  fold(R_, P_, sp_.stats, fresh_);
  sp_.end_b = b_;
  sp_.nr_end = nr_;
  mark_dirty(sp_.dirty_lo, sp_.dirty_hi, low_, first_, shifted_);
}

// The helper's first job: the later part's window and snapshot, first touched there rather
// than in the first later part, which would pay for the faults while the run's thread decodes
// on (a page's first touch is dear on a virtual machine). The run's thread touches its own
// window as it goes, as with one thread.
// It gives way to the first later part, which would otherwise start only after it (a
// millisecond or more): what that part uses it then touches itself. A run that ends first does
// not wait for it either.
void make_present(void* arg) {
  Split* const sp = static_cast<Split*>(arg);
  const auto touch = [sp](void* p, size_t bytes) {
    auto* c = static_cast<volatile char*>(p);
    for (size_t k = 0; k < bytes; k += 4096) {
      if (k % (size_t(64) << 12) == 0 && sp->touched_enough.load(std::memory_order_relaxed)) return false;
      c[k] = 0;
    }
    return true;
  };
  if (touch(&*sp->pages, sizeof(Pages)) && touch(&*sp->snap, sizeof(SplitRows))) sp->present = true;
}

void decode_later_part(void* job) { LaterPart(*static_cast<const TailJob*>(job)).run(); }

}  // namespace

bool make_room(Split& sp, int32_t blocks) {
  const size_t tail = size_t(blocks) + 1;
  try {
    sp.rlog.room(4 * (tail + size_t(lim::kWinRows)) + 64);
    sp.formed.room(tail);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool post_later_part(Split& sp, const TailJob& job) {
  sp.touched_enough.store(true, std::memory_order_relaxed);
  if (sp.helper == nullptr || !sp.helper->post(decode_later_part, const_cast<TailJob*>(&job))) return false;
  ++sp.started;
  return true;
}

Split::~Split() {
  touched_enough.store(true, std::memory_order_relaxed);
  if (helper != nullptr) helper->wait();
}

bool have_split(Tables& t) {
  if (t.split) return true;
  try {
    t.split.emplace();
  } catch (const std::bad_alloc&) {
    return false;
  }
  t.split->helper = t.helper;
  return true;
}

bool prepare_split(Tables& t, const Params& par) {
  if (!may_split(par, t)) return true;
  if (!have_split(t)) return false;
  Split& sp = *t.split;
  sp.helper = t.helper;
  if (make_room(sp, par.ndkdd) && sp.helper->post(make_present, &sp)) return true;
  t.split.reset();  // its memory is the run's thread's now
  return false;
}

}  // namespace fast
