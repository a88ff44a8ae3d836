// The try's resets and its block loop: channel step, decoder, window advance, progress print.
// Reads the parameters, the current itert, nan, decp and slide length, the code's taps and the
// threshold table; writes the try state (window, statistics, generators, md2cnt, prtcnt,
// kbpoll) and the progress lines.
#include "decoder/blocks.h"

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

void begin_try(const Params& par, const Current& now, TryState& ts, Loop loop) {
  clear_stats(ts.stats);
  clear_errlog(ts.stats);
  ts.kbpoll = 0;
  if (loop == Loop::reference) clear_window(*ts.win, now.slidelen);
  else fast::clear_window(ts.fast, *ts.win, now.slidelen);
  ts.md2cnt = 0;
  rng::reseed(ts.gens, par.kst, par.vartotssc);
}

TryEnd decode_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                     TryState& ts, const plat::Services& sys, Out& out, Loop loop) {
  if (loop == Loop::reference) return blocks_reference(par, now, code, tab, ts, sys, out);
  return fast::run_blocks(par, now, code, tab, ts, sys, out);
}
