// The try's resets and its block loop: channel step, decoder, window advance, progress print.
// Reads the parameters, the current itert, nan, decp and slide length, the code's taps and the
// threshold table; writes the try state (window, statistics, generators, md2cnt, prtcnt,
// kbpoll) and the progress lines.
#include "decoder/blocks.h"

#include <cstdarg>
#include <cstdio>

#include "code/channel.h"
#include "code/code_desc.h"
#include "code/random.h"
#include "code/window.h"
#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "decoder/fast.h"
#include "decoder/stats.h"
#include "io/diag.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"

namespace {

[[gnu::format(printf, 1, 2)]] std::string say(const char* fmt, ...) {
  char buf[200];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

// The block loop as written out: the reference the fast loop is compared against.
TryEnd blocks_reference(const Params& par, const Current& now, const Code& code,
                        const Table& tab, TryState& ts, const plat::Services& sys, Out& out) {
  if (const std::string p = try_bounds_problem(par, now, code); !p.empty())
    fatal(out, "cannot run the try: %s", p.c_str());
  Window& win = *ts.win;
  Stats& stats = ts.stats;
  for (int32_t b = 0; b < par.ndkdd; ++b) {
    ++ts.prtcnt;
    if (++ts.md2cnt > par.md2l) ts.md2cnt = 1;
    win.md2mark[static_cast<std::size_t>(win.newrow)] = ts.md2cnt;
    if (par.errlim < stats.last_errors(now.itert)) return TryEnd::errlimit;
    const Sent sent = send_newest_row(code, now.nan, win, ts.gens);
    stats.mc4[0] += sent.info;
    stats.mc4[1] += sent.info_erased;
    stats.mc4[2] += sent.chk_erased;
    stats.mcsw[2] += sent.chk_rows;
    if (!decode_block(par, now, code, tab, ts, sys, out)) return TryEnd::keystop;
    advance_window(win, now.slidelen);
    if (ts.prtcnt >= par.prtper && par.wcp == 0) {
      ts.prtcnt = 0;
      progress_print(stats, now.itert, out);
    }
    plat::check_interrupt(out);
    out.status.block(b, par.ndkdd, now.nan, stats.last_errors(now.itert));
  }
  return TryEnd::done;
}

}  // namespace

std::string try_bounds_problem(const Params& par, const Current& now, const Code& code) {
  const int32_t s = now.slidelen;
  if (now.itert < 0 || now.itert > lim::kMaxItert)
    return say("itert=%d is outside 0..%d", now.itert, lim::kMaxItert);
  if (s < 0 || s > lim::kMaxSlide)
    return say("the slide length %d is outside 0..%d", s, lim::kMaxSlide);
  for (int W = 0; W < now.itert; ++W) {
    const int32_t d = now.decp[static_cast<std::size_t>(W)];
    if (d < 0 || int64_t{s} + d > lim::kLastRow)
      return say("decp[%d]=%d with slide length %d reaches outside the window rows 0..68300",
                 W, d, s);
    for (int i = 0; i < lim::kNk; ++i) {
      const int64_t e = dec::kind5_entry(par, W, i);
      if (e < 1 || e >= lim::kKdp)
        return say("the threshold entry %ld of iteration %d is outside 1..8001", long(e), W);
    }
  }
  for (int i = 0; i < lim::kNk; ++i)
    for (int j = 0; j < lim::kNr; ++j) {
      const Poly& p = code.poltap[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (p.n > lim::kTaps)
        return say("polynomial (%d, %d) has %d taps; at most 16 are stored", i, j, p.n);
      for (int t = 0; t < p.n; ++t) {
        const int32_t d = p.d[static_cast<std::size_t>(t)];
        if (d < 0 || int64_t{s} + d > lim::kLastRow)
          return say("a tap delay of polynomial (%d, %d) is %d: negative or past the window",
                     i, j, d);
      }
    }
  return {};
}

void begin_try(const Params& par, const Current& now, TryState& ts, Loop loop) {
  clear_stats(ts.stats);
  clear_errlog(ts.stats);
  ts.kbpoll = 0;
  if (loop == Loop::reference) clear_window(*ts.win, now.slidelen);
  else fast::clear_window(ts.fast, *ts.win, now.slidelen);
  ts.md2cnt = 0;
  rng::reseed(ts.gens, par.kst, par.vartotssc);
}

void progress_print(const Stats& stats, int32_t itert, Out& out) {
  const std::size_t last = Stats::slot(itert);  // one entry past the last iteration's
  const struct {
    const Stats::Iter* t;
    const char* label;
  } rows[] = {{&stats.mc4, " - decoder errors"},
              {&stats.mcinv, "-threshold inversions"},
              {&stats.mcgood, " - good decisions"},
              {&stats.mcsw, " - syndrom weights"}};
  for (const auto& r : rows) {
    out.con("\n");
    for (std::size_t k = 0; k <= last; ++k) out.con(" %ld", long((*r.t)[k]));
    out.con("%s", r.label);
  }
  out.con("\n ------------------------------------------");
}

TryEnd decode_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                     TryState& ts, const plat::Services& sys, Out& out, Loop loop) {
  if (loop == Loop::reference) return blocks_reference(par, now, code, tab, ts, sys, out);
  return fast::run_blocks(par, now, code, tab, ts, sys, out);
}
