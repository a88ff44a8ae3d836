// The loop of a try on the run's thread: the events between stretches of plain blocks (window
// shifts, prints, folds, keyboard polls, the status line, the error limit) and the run's side of a
// split try. How a block is decoded: fast_step.h.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "code/code_desc.h"
#include "decoder/decoder.h"
#include "decoder/fast.h"
#include "decoder/fast_split.h"
#include "io/diag.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"

namespace fast {

bool may_split(const Params& par, const Tables& t) {
  // The later part prints nothing and sees no key, and its blocks are all kept.
  // Whether tries may be split at all is the scheduler's (splits, helper).
  return t.splits && t.helper != nullptr && par.ndkdd >= t.split_min && par.ndkdd <= t.cache_limit;
}

void clear_window(Tables& t, Window& win, int32_t slidelen) {
  clear_rows(t.pages->rows, t.dirty_lo, t.dirty_hi);
  t.dirty_lo = lim::kWinRows;
  t.dirty_hi = -1;
  win.newrow = slidelen;
}

void export_window(const Tables& t, Window& win) {
  const Rows& R = t.pages->rows;
  for (size_t r = 0; r < size_t(lim::kClearRows); ++r) {
    const dec::DumpRow d = fast_row(R, win, int32_t(r));
    for (size_t c = 0; c < 4; ++c) {
      win.infrx[r][c] = d.infrx[c];
      win.difreg[r][c] = d.difreg[c];
      win.synd[r][c] = d.synd[c];
      win.infsym[r][c] = 0;
      win.chksym[r][c] = 0;
    }
  }
}

TryEnd run_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out) {
  if (const std::string p = try_bounds_problem(par, now, code); !p.empty())
    fatal(out, "cannot run the try: %s", p.c_str());
  Tables& t = ts.fast;
  Pages& pg = *t.pages;
  Rows& R = pg.rows;
  Plan& P = pg.plan;
  Window& win = *ts.win;
  Stats& stats = ts.stats;
  Gens& gens = ts.gens;
  prepare(P, par, now, code, tab, t.dense);
  R.formed_rows = {};
  R.resolved = {};
  R.late_err = {};
  R.n_late_rows = 0;
  R.formed_by_state = {};
  const int32_t blocks = par.ndkdd;
  const int itert = P.itert;
  const uint32_t due_mask = P.due_mask;
  const int32_t maxd = P.maxd;
  const int32_t dmax = P.dmax;

  const int32_t slide = now.slidelen;
  // The settings read at every block, copied: the stores to the rows could change them as far
  // as the compiler knows, and it would read them anew.
  const int32_t md2l = par.md2l, errlim = par.errlim, prtper = par.prtper, rate = now.nan;
  const bool polls = par.mode.decoder_polls_keys;       // the decoder polls the keyboard
  const bool asks = polls && !t.keys_quiet;             // and a key could come
  const bool extras = par.sprt == 2 || par.mbmod == 2;  // a line or a dump at every iteration
  const bool prints = par.wcp == 0;                     // error lines and progress prints
  bool split = itert > 0 && may_split(par, t);
  if (split && !t.split) {
    try {
      t.split = std::make_unique<Split>();
      t.split->helper = t.helper;
    } catch (const std::bad_alloc&) {
      split = false;  // the second thread's memory cannot be had: this try runs on one
    }
  }
  Feed feed(t, par.kst, now.nan, blocks, split);  // also when no block runs: noise_after(0) is the seed
  const Try c{pg, stats, par, code.codelen, ts, win, sys, out, par.wcp == 0};
  const Start st0{stats.wdist, stats.mc4[Stats::slot(itert - 1)], gens.aux};
  const size_t last = Stats::slot(itert - 1);
  int32_t nr = win.newrow;
  const int32_t first = nr;
  int32_t low = nr;
  bool shifted = false;
  Fresh fresh{};
  const auto end = [&](int32_t sent, int32_t top, int w_done) {
    finish(c, fresh, st0, feed, sent, top, w_done, nr);
    mark_dirty(t.dirty_lo, t.dirty_hi, low, first, shifted);
  };

  Tail tail(t);
  if (split)
    tail.start({*t.split, t.kept, par, now, code, tab, ts, sys, out, blocks, nr, slide, feed.kept(),
                t.split_warm, t.split_fixed, t.dense});
  Split* sp = tail.split();
  int32_t stop_at = -1;  // the split block, once the later part has picked it
  if (sp != nullptr && t.split_fixed > 0)
    while (sp->split_at.load(std::memory_order_acquire) == 0) std::this_thread::yield();
  // From the split on, this thread goes on decoding on its own until the later part has ended,
  // and leaves out the steps that the end replays (replay_counts) whichever result is taken.
  bool racing = false;
  int32_t race_s = 0, race_nr = 0;
  int32_t race_until = -1;  // tests: where the run's thread waits for the later part
  const auto replay = [&](int32_t end_b, bool at_limit) {
    if (racing) replay_counts(race_s, race_nr, end_b, at_limit, ts, win, par, itert, slide);
  };

  // The later part's decoding replaces this thread's from the split on.
  const auto take = [&]() {
    ++sp->taken;
    tail.taken();
    adopt_later_part(t, *sp, stats, nr, low, first, shifted);
    replay(sp->end_b, sp->errlimit);
    plat::check_interrupt(out);
    fresh = {};
    nr = sp->nr_end;
    const Try c2{*t.pages, stats, par, code.codelen, ts, win, sys, out, false};
    finish(c2, fresh, st0, feed, sp->end_b, nr + 1, itert, nr);
    tail.end();
    return sp->errlimit ? TryEnd::errlimit : TryEnd::done;
  };
  // Whether the later part, ended, can be taken: it ran to the end (or to the block where the
  // error limit ends the try), and the limit was not crossed before it stopped, which it may not
  // have known in time.
  const auto usable = [&] {
    return sp->complete && (sp->errlimit || int64_t{errlim} >= int64_t{sp->at_split.stats.mc4[last]} + sp->errs_top);
  };

  for (int32_t b = 0; b < blocks; ++b) {
    // Before the split, the later part is looked at every 64 blocks and at the split block.
    if (!racing && !extras && (sp == nullptr || ((b & 63) != 0 && b != stop_at))) {
      int32_t n = std::min(blocks - b, nr);  // the block at row 0 shifts the window
      if (sp != nullptr) {
        n = std::min(n, (b | 63) + 1 - b);  // up to the next look at the later part
        if (stop_at > b) n = std::min(n, stop_at - b);
      }
      if (prints) n = std::min(n, prtper - ts.prtcnt - 1);
      n = std::min({n, 0x7FFF - (b & 0x7FFF), out.status.quiet()});
      if (asks && itert > 0) n = std::min(n, (1000 - ts.kbpoll) / itert);
      if (n > 0) {
        Plain p{nr, ts.md2cnt, ts.kbpoll};
        const int32_t e = plain_blocks(c, feed, fresh, b, b + n, p, polls);
        ts.prtcnt += e - b;
        ts.md2cnt = p.md2cnt;
        ts.kbpoll = p.kbpoll;
        out.status.skip(e - b);
        if (e > b) low = std::min(low, p.nr + 1);
        nr = p.nr;
        b = e;
        plat::check_interrupt(out);
        if (b == blocks) break;
      }
    }
    if (!racing) {
      ++ts.prtcnt;
      if (++ts.md2cnt > md2l) ts.md2cnt = 1;
      win.md2mark[size_t(nr)] = ts.md2cnt;
    }
    if (errlim < stats.mc4[last]) {
      tail.end();
      replay(b, true);
      end(b, nr + 1, itert);
      return TryEnd::errlimit;
    }
    if (b == stop_at && sp != nullptr) {
      // A later part that has not come this far is too slow to help. (Tests wait for it.)
      if (t.split_fixed > 0)
        while (!sp->snapped.load(std::memory_order_acquire) && !sp->done.load(std::memory_order_acquire))
          std::this_thread::yield();
      sp->errs_at_split.store(int64_t{stats.mc4[last]} + 1, std::memory_order_release);
      if (sp->snapped.load(std::memory_order_acquire) && same_at_split(*sp, R, P)) {
        fold(R, P, stats, fresh);
        make_masks(*sp, R);
        save_counts(sp->at_split, R, stats);
        racing = true;
        race_s = b;
        race_nr = nr;
        if (t.split_fixed > 0) race_until = b + t.split_race;
      } else {
        ++(sp->snapped.load() ? sp->differed : sp->other);
        tail.end();
        sp = nullptr;
      }
    }
    // Racing, the later part is looked at from the split on: it may have ended already.
    if (sp != nullptr && ((b & 63) == 0 || b == race_until || (racing && b == race_s))) {
      sp->progress.store(b, std::memory_order_relaxed);  // racing too: the later part's pace
      if (racing) {
        if (b == race_until || sp->done.load(std::memory_order_acquire)) {
          tail.wait(false);
          if (usable()) return take();
          ++sp->other;
          tail.end();
          sp = nullptr;
        }
      } else if (stop_at < 0) {
        const int32_t s = sp->split_at.load(std::memory_order_acquire);
        if (s > b) stop_at = s;
        else if (s != 0) {  // declined, or seen too late
          ++sp->other;
          tail.end();
          sp = nullptr;
        }
      }
    }
    // The block. Without a key to come, a poll only counts (count_polls).
    const Here h{b, nr, dmax, due_mask};
    low = std::min(low, nr);
    const bool poll = asks && itert > 0 && ts.kbpoll + itert > 1000;
    if (extras || poll) {
      const int w_done = block<false, true>(c, fresh, feed.at(b), h);
      if (w_done < itert) {
        tail.end();
        end(b + 1, nr, w_done);
        return TryEnd::keystop;
      }
    } else {
      block<false>(c, fresh, feed.at(b), h);
      if (polls && !racing) count_polls(ts.kbpoll, itert);
    }

    // Window advance.
    if (--nr < 0) {
      shift_rows(R, slide, maxd);
      if (!racing) shift_marks(win.md2mark.data(), slide);
      nr = slide;
      shifted = true;
    }

    if (ts.prtcnt >= prtper && prints) {
      ts.prtcnt = 0;
      fold(R, P, stats, fresh);
      settle(c, nr + 1, itert);  // the block just run stands at nr + 1, shifted or not
      progress_print(stats, itert, out);
    }
    if ((b & 0x7FFF) == 0x7FFF) fold(R, P, stats, fresh);
    plat::check_interrupt(out);
    out.status.block(b, blocks, rate, stats.mc4[last]);
  }
  tail.end();
  replay(blocks, false);
  end(blocks, nr + 1, itert);
  return TryEnd::done;
}

}  // namespace fast
