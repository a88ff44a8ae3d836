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

// The later part of a split try: makes the kept erasures still missing, picks the split block,
// decodes from warm blocks before it to the end and leaves its results in sp.
//
// The two threads need not run equally fast (a virtual machine's cores may not be), and the
// later part's own cost is fixed by where it starts. So it first decodes a few blocks from the
// start that equal speeds would give, compares its pace with the run's thread's and, when they
// differ, starts again where the two would finish together.
void run_tail(const TailJob& j) {
  Split& sp = j.sp;
  // Published however it ends, after all it leaves in sp.
  struct Done {
    Split& sp;
    ~Done() {
      sp.done.store(true, std::memory_order_release);
      sp.done.notify_all();
    }
  } done{sp};
  Pages& pg = *sp.pages;
  Rows& R = pg.rows;
  Plan& P = pg.plan;
  prepare(P, j.par, j.now, j.code, j.tab, j.dense);
  clear_rows(R, sp.dirty_lo, sp.dirty_hi);
  sp.dirty_lo = lim::kWinRows;
  sp.dirty_hi = -1;
  const int32_t blocks = j.blocks;
  const int32_t warm = warm_blocks(P, j.warm);
  if (j.fixed > 0) sp.split_at.store(j.fixed < blocks ? j.fixed : -1, std::memory_order_release);
  make_kept(j.k, j.want, sp.stop);
  if (j.fixed >= blocks) return;
  // The pace is measured after the first blocks, which pay for the later part's cold caches
  // and pages.
  const int32_t cold = std::min(1024, warm / 4), probe = std::min(4096, warm);
  // Where the later part starts when both finish together: the run's thread, at a and q times
  // slower, decodes to start + warm; the later part from start to the end.
  const auto start_for = [&](int32_t a, double q) {
    return int32_t((double(blocks) + q * (a - warm)) / (q + 1));
  };
  // The run's thread must see the split before it gets there.
  const auto fits = [&](int32_t s, int32_t a) { return s >= a + 2048 && s <= blocks - 1024; };
  const int32_t a = sp.progress.load(std::memory_order_acquire);
  const bool paced = sp.pace > 0;
  int32_t from = j.fixed > 0 ? std::max(0, j.fixed - warm) : start_for(a, paced ? sp.pace : 1.0);
  if (j.fixed <= 0 && (sp.stop.load(std::memory_order_relaxed) || from < 0 || !fits(from + warm, a))) {
    sp.split_at.store(-1, std::memory_order_release);
    return;
  }

  Stats& stats = sp.stats;
  Fresh fresh{};
  const Try c{pg, stats, j.par, j.code.codelen, j.ts, *j.ts.win, j.sys, j.out, false};
  const uint32_t due_mask = P.due_mask;
  const int32_t maxd = P.maxd, dmax = P.dmax, slide = j.slide;
  const size_t last = Stats::slot(P.itert - 1);
  const uint8_t* bytes = j.k.bytes;
  R.rlog = sp.rlog.data();
  R.n_rlog = 0;
  R.lin_cut = INT32_MAX;
  R.lin_len = slide + 1;
  uint8_t* const formed = sp.formed.data();
  int64_t errrel = INT64_MAX;  // the error limit less the earlier part's errors, once known
  int32_t s = INT32_MAX;
  int32_t nr = row_of(from, j.nr0, slide);
  int32_t first = nr, low = nr;
  bool shifted = false;
  const auto step = [&](int32_t b) {
    uint32_t st;
    block<false, false, true>(c, fresh, bytes[b], Here{b, nr, dmax, due_mask}, &st);
    if (b >= s) formed[b - s] = uint8_t(st);
    low = std::min(low, nr);
    if (--nr < 0) {
      shift_rows(R, slide, maxd);
      nr = slide;
      shifted = true;
      if (b >= s) R.lin_cut = slide + 1;
    }
    if ((b & 0x7FFF) == 0x7FFF) fold(R, P, stats, fresh);
  };
  const auto give_up = [&] {
    clean_after(R, P, nr);
    mark_dirty(sp.dirty_lo, sp.dirty_hi, low, first, shifted);
    sp.split_at.store(-1, std::memory_order_release);
  };

  int32_t b = from;
  int32_t a_from = a;  // the run's thread's block when the later part began at `from`
  if (j.fixed > 0) {
    s = j.fixed;
  } else if (paced) {
    s = from + warm;
  } else {
    for (; b < from + cold; ++b) step(b);
    const int32_t a0 = sp.progress.load(std::memory_order_acquire);
    for (; b < from + probe; ++b) step(b);
    const int32_t a1 = sp.progress.load(std::memory_order_acquire);
    // The run's thread may not have moved at all (not given a core for a while): then nothing
    // is known.
    const double q = std::clamp(double(probe - cold) / std::max(1, a1 - a0), 0.25, 4.0);
    const int32_t better = start_for(a1, q);
    // Starting again loses the blocks decoded so far: only when both would then end sooner,
    // counted in the later part's blocks.
    const double stay = std::max(double(blocks - b), q * (from + warm - a1));
    if (a1 - a0 >= 256 && better >= 0 && double(blocks - better) + 256 < stay) {
      clean_after(R, P, nr);
      clear_rows(R, shifted ? 0 : low, shifted ? int32_t{lim::kLastRow} : first);
      from = b = better;
      a_from = a1;
      nr = first = low = row_of(from, j.nr0, slide);
      shifted = false;
    }
    s = from + warm;
  }
  if (j.fixed <= 0 && (sp.stop.load(std::memory_order_relaxed) || !fits(s, sp.progress.load(std::memory_order_acquire)))) {
    give_up();
    return;
  }
  sp.s = s;
  sp.split_at.store(s, std::memory_order_release);

  sp.complete = false;
  sp.errlimit = false;
  for (; b < blocks; ++b) {
    // Past the split, blocks run in stretches up to the next look at the run's thread (every
    // 1024 blocks), a window shift or a fold; a stretch that the error test stops leaves its
    // block to the steps below, which stop there too.
    if (b > s + 1 && (b & 1023) != 0) {
      const int32_t until = std::min({blocks, (b | 1023) + 1, b + nr, b + (0x7FFF - (b & 0x7FFF))});
      if (until > b) {
        b = tail_blocks(c, bytes, fresh, b, until, nr, formed + (b - s), errrel, sp.errs_top);
        low = std::min(low, nr + 1);
        if (b == blocks) break;
      }
    }
    if (b == s) {
      snapshot(sp, R, P, blocks, slide, nr);
      sp.snapped.store(true, std::memory_order_release);
      stats = Stats{};
      fresh = {};
      R.formed_rows = {};
      R.resolved = {};
      R.late_err = {};
      R.n_late_rows = 0;
      R.formed_by_state = {};
      R.n_rlog = 0;
      if (j.fixed > 0)
        while (sp.errs_at_split.load(std::memory_order_acquire) == 0 && !sp.stop.load(std::memory_order_relaxed))
          std::this_thread::yield();
    }
    if ((b & 1023) == 0 || (j.fixed > 0 && b == s + 1)) {
      if (sp.stop.load(std::memory_order_relaxed)) break;
      if (b > s && errrel == INT64_MAX) {
        const int64_t at = sp.errs_at_split.load(std::memory_order_acquire);
        if (at != 0) {
          errrel = int64_t{j.par.errlim} - (at - 1);
          if (errrel < sp.errs_top) break;  // crossed at an earlier block
        }
      }
    }
    sp.errs_top = stats.mc4[last];
    if (b > s && errrel < stats.mc4[last]) {
      sp.errlimit = sp.complete = true;
      break;
    }
    step(b);
  }
  if (b == blocks) sp.complete = true;
  if (j.fixed <= 0) {
    // Over the whole later part, not its first blocks: a pace taken from a few hundred blocks
    // would set the next split far off as often as near.
    const int32_t ran = sp.progress.load(std::memory_order_acquire) - a_from;
    if (ran >= 1024) sp.pace = std::clamp(double(b - from) / ran, 0.25, 4.0);
  }
  fold(R, P, stats, fresh);
  sp.end_b = b;
  sp.nr_end = nr;
  mark_dirty(sp.dirty_lo, sp.dirty_hi, low, first, shifted);
}

// The helper's first job: the later part's window and snapshot, first touched there rather
// than in the first later part, which would pay for the faults while the run's thread decodes
// on (a page's first touch is dear on a virtual machine). The run's thread touches its own
// window as it goes, as with one thread.
void make_present(void* arg) {
  Split* const sp = static_cast<Split*>(arg);
  const auto touch = [](void* p, size_t bytes) {
    auto* c = static_cast<volatile char*>(p);
    for (size_t k = 0; k < bytes; k += 4096) c[k] = 0;
  };
  touch(&*sp->pages, sizeof(Pages));
  touch(&*sp->snap, sizeof(SplitRows));
}

void decode_later_part(void* job) { run_tail(*static_cast<const TailJob*>(job)); }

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
  if (sp.helper == nullptr || !sp.helper->post(decode_later_part, const_cast<TailJob*>(&job))) return false;
  ++sp.started;
  return true;
}

Split::~Split() {
  if (helper != nullptr) helper->wait();
}

bool prepare_split(Tables& t, const Params& par) {
  if (!may_split(par, t)) return true;
  try {
    if (!t.split) t.split = std::make_unique<Split>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  Split& sp = *t.split;
  sp.helper = t.helper;
  if (make_room(sp, par.ndkdd) && sp.helper->post(make_present, &sp)) return true;
  t.split.reset();  // its memory is the run's thread's now
  return false;
}

}  // namespace fast
