// The loop of a try on the run's thread: the engine (fast_engine.h) from event to event, and,
// when the try is split, the run's side of it (fast_race.cpp) at the blocks it looks at. How a
// block is decoded: fast_step.h.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "code/code_desc.h"
#include "decoder/decoder.h"
#include "decoder/fast.h"
#include "decoder/fast_engine.h"
#include "decoder/fast_race.h"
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

namespace {

Pages& plan_try(Tables& t, const Params& par, const Current& now, const Code& code, const Table& tab) {
  Pages& pg = *t.pages;
  Rows& R = pg.rows;
  prepare(pg.plan, par, now, code, tab, t.dense);
  R.formed_rows = {};
  R.resolved = {};
  R.late_err = {};
  R.n_late_rows = 0;
  R.formed_by_state = {};
  return pg;
}

}  // namespace

Engine::Engine(const Params& par_, const Current& now_, const Code& code_, const Table& tab_,
               TryState& ts_, const plat::Services& sys_, Out& out_, Feed& feed_)
    : par(par_),
      now(now_),
      code(code_),
      tab(tab_),
      ts(ts_),
      sys(sys_),
      out(out_),
      t(ts_.fast),
      pg(plan_try(ts_.fast, par_, now_, code_, tab_)),
      win(*ts_.win),
      stats(ts_.stats),
      blocks(par_.ndkdd),
      slide(now_.slidelen),
      md2l(par_.md2l),
      errlim(par_.errlim),
      prtper(par_.prtper),
      rate(now_.nan),
      itert(pg.plan.itert),
      polls(par_.mode.decoder_polls_keys),
      asks(polls && !ts_.fast.keys_quiet),
      extras(par_.sprt == 2 || par_.mbmod == 2),
      prints(par_.wcp == 0),
      last(Stats::slot(itert - 1)),
      maxd(pg.plan.maxd),
      dmax(pg.plan.dmax),
      due_mask(pg.plan.due_mask),
      feed(feed_),
      c{pg, stats, par_, code_.codelen, ts_, win, sys_, out_, par_.wcp == 0},
      st0{stats.wdist, stats.mc4[last], ts_.gens.aux},
      nr(win.newrow),
      first(nr),
      low(nr) {}

int32_t Engine::plain(int32_t b, int32_t look) {
  int32_t n = std::min({blocks - b, nr, look - b});  // the block at row 0 shifts the window
  if (prints) n = std::min(n, prtper - ts.prtcnt - 1);
  n = std::min({n, 0x7FFF - (b & 0x7FFF), out.status.quiet()});
  if (asks && itert > 0) n = std::min(n, (1000 - ts.kbpoll) / itert);
  if (n <= 0) return b;
  Plain p{nr, ts.md2cnt, ts.kbpoll};
  const int32_t e = plain_blocks(c, feed, fresh, b, b + n, p, polls);
  ts.prtcnt += e - b;
  ts.md2cnt = p.md2cnt;
  ts.kbpoll = p.kbpoll;
  out.status.skip(e - b);
  if (e > b) low = std::min(low, p.nr + 1);
  nr = p.nr;
  plat::check_interrupt(out);
  return e;
}

int Engine::step(int32_t b, bool racing) {
  const Here h{b, nr, dmax, due_mask};
  low = std::min(low, nr);
  const bool poll = asks && itert > 0 && ts.kbpoll + itert > 1000;
  if (extras || poll) return block<false, true>(c, fresh, feed.at(b), h);
  block<false>(c, fresh, feed.at(b), h);
  if (polls && !racing) count_polls(ts.kbpoll, itert);
  return itert;
}

void Engine::after(int32_t b, bool racing) {
  Rows& R = pg.rows;
  if (--nr < 0) {
    shift_rows(R, slide, maxd);
    if (!racing) shift_marks(win.md2mark.data(), slide);
    nr = slide;
    shifted = true;
  }
  if (ts.prtcnt >= prtper && prints) {
    ts.prtcnt = 0;
    fold(R, pg.plan, stats, fresh);
    settle(c, nr + 1, itert);  // the block just run stands at nr + 1, shifted or not
    progress_print(stats, itert, out);
  }
  if ((b & 0x7FFF) == 0x7FFF) fold(R, pg.plan, stats, fresh);
  plat::check_interrupt(out);
  out.status.block(b, blocks, rate, stats.mc4[last]);
}

void Engine::finish(int32_t sent, int32_t top_row, int w_done) {
  fast::finish(c, fresh, st0, feed, sent, top_row, w_done, nr);
  mark_dirty(t.dirty_lo, t.dirty_hi, low, first, shifted);
}

TryEnd run_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out) {
  if (const std::string p = try_bounds_problem(par, now, code); !p.empty())
    fatal(out, "cannot run the try: %s", p.c_str());
  const bool split = now.itert > 0 && split_this_try(ts.fast, par);
  // The later part, if any, is handed to the helper before this thread plans its own: it plans
  // its own too and makes the draws, and the first try of a run pays here for the first touch of
  // the window's pages. The feed and the later part outlast the engine and the race, whose ends
  // wait for the later part.
  Feed feed(ts.fast, par.kst, now.nan, par.ndkdd, split);
  Tail tail(ts.fast);
  if (split) start_later_part(tail, par, now, code, tab, ts, sys, out, feed);
  Engine e(par, now, code, tab, ts, sys, out, feed);
  Race race(e, tail);
  for (int32_t b = 0; b < e.blocks; ++b) {
    if (!race.racing() && !e.extras && !race.looks_at(b)) {
      b = e.plain(b, race.next_look(b));
      if (b == e.blocks) break;
    }
    if (!race.racing()) e.top();
    if (e.over_limit()) {
      race.end(b, true);
      e.finish(b, e.nr + 1, e.itert);
      return TryEnd::errlimit;
    }
    if (const std::optional<TryEnd> taken = race.look(b)) return *taken;
    if (const int w_done = e.step(b, race.racing()); w_done < e.itert) {
      race.stop();
      e.finish(b + 1, e.nr, w_done);
      return TryEnd::keystop;
    }
    e.after(b, race.racing());
  }
  race.end(e.blocks, false);
  e.finish(e.blocks, e.nr + 1, e.itert);
  return TryEnd::done;
}

}  // namespace fast
