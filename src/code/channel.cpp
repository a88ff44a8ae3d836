// The try start and the block loop: channel step, decoder, window advance, progress print.
// Reads the parameters, the code's taps and the search position; writes the newest row of the
// window, mc4[0..2], mcsw[2], md2cnt, prtcnt, run::stopflag, run::kbpoll and run::tprev.
#include "code/channel.h"

#include <cstdarg>
#include <cstdio>

#include "code/random.h"
#include "code/window.h"
#include "decoder/decoder.h"
#include "decoder/errlog.h"
#include "decoder/fast.h"
#include "decoder/stats.h"
#include "report/out.h"
#include "report/wide.h"
#include "run/checks.h"
#include "run/params.h"
#include "run/platform.h"
#include "run/progress.h"
#include "state/code.h"
#include "state/report.h"
#include "state/run.h"
#include "state/search.h"
#include "state/stats.h"
#include "state/table.h"
#include "state/window.h"

namespace chan {
namespace {

// kdp[e], or 0 for an entry beyond the table (the search position can stand near its end).
int32_t kdp_or_0(int64_t e) {
  return e >= 1 && e < lim::kKdp ? tab::kdp[static_cast<std::size_t>(e)] : 0;
}

[[gnu::format(printf, 1, 2)]] std::string say(const char* fmt, ...) {
  char buf[200];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

}  // namespace

std::string try_bounds_problem() {
  const int32_t s = win::slidelen;
  if (par::itert < 0 || par::itert > lim::kMaxItert)
    return say("itert=%d is outside 0..%d", par::itert, lim::kMaxItert);
  if (s < 0 || s > lim::kMaxSlide)
    return say("the slide length %d is outside 0..%d", s, lim::kMaxSlide);
  for (int W = 0; W < par::itert; ++W) {
    const int32_t d = par::decp[W];
    if (d < 0 || int64_t{s} + d > lim::kLastRow)
      return say("decp[%d]=%d with slide length %d reaches outside the window rows 0..68300",
                 W, d, s);
    for (int i = 0; i < lim::kNk; ++i) {
      const int64_t e = dec::kind5_entry(W, i);
      if (e < 1 || e >= lim::kKdp)
        return say("the threshold entry %ld of iteration %d is outside 1..8001", long(e), W);
    }
  }
  for (int i = 0; i < lim::kNk; ++i)
    for (int j = 0; j < lim::kNr; ++j) {
      const code::Poly& p = code::poltap[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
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

void try_start() {
  if (wide::thresholdcount != 0) reset_wide_stats();
  out::twin("\n ---------==========----------  itert=%d",  // console
            "\n ------==============----- itert=%d",       // report
            par::itert);

  clear_stats();
  clear_errlog();
  run::stopflag = 99;
  run::kbpoll = 0;
  if (use_reference) clear_window();
  else fast::clear_window();
  md2cnt = 0;
  rng::reseed();

  if (par::vbdp == 2)
    out::twin("\n  new step ======> 2-nd  din  prog  work   ntry=%d varW=%d",  // console
              " \n  new step ======>  2-nd vardin prog work   ntry=%d varW=%d",  // report
              srch::ntry, 2);
  const int64_t i = srch::inm;
  out::twin(" i=%d kdp=%d  ",    // console
            "\n i=%d kdp=%d  ",  // report
            srch::inm, kdp_or_0(1 + i));
  out::both(" i=%d kdp=%d  ", srch::inm + 100, kdp_or_0(1 + i + 100));
  if (srch::ind2t == 2)
    out::twin(" \n -NS->> {nap1=%d - nap2=%d} (nx1=%d--nx2=%d) (nx3=%d - nx4=%d) sstc=%d",     // console
              " \n  new S-->  (nap1=%d-nap2=%d)  (nx1=%d nx2=%d)  (nx3=%d-x4=%d)  sstc=%d",  // report
              srch::nap1, srch::nap2, srch::nx1, srch::nx2, srch::nx3, srch::nx4, srch::sstc);

  const long t = plat::seconds();
  if (!wide::read_done) {
    read_wide();
    wide::read_done = true;
  }
  out::twin(" \n  time is    %ld s   %ld s  nan=%d  ",         // console
            " \n  time is       %ld s    %ld s   nan=%d   ",   // report
            t - run::tprev, t, par::nan);
  run::tprev = static_cast<int32_t>(t);
  out::con("\n -------------====== start  time ========----------");
  out::rep("\n -------------=======start  time=======----------");
  out::both("\n   Current time: %.19s\n", plat::sys.calendar().c_str());
  const long t2 = plat::seconds();
  out::twin(" \n  time is       %d s    ",  // console
            "\n  time is       %d s    ",   // report
            static_cast<int>(t2));
  out::rep("\n =======start  time2=========");
  out::rep(" \n      begin work inm start- inm =%d ===========nstep=%d==========", srch::inm,
           tab::nstep);
  out::rep("\n   =========new var inm start- inmst=%d ========", tab::inmst);
}

void send_newest_row() {
  const auto nr = static_cast<std::size_t>(win::newrow);
  for (std::size_t i = 0; i < lim::kNk; ++i) {
    ++stats::mc4[0];
    rng::auxgen();  // its value is not used here; only the random variants read the generator
    win::infsym[nr][i] = 0;
  }
  win::chksym[nr] = {};
  for (std::size_t i = 0; i < lim::kNk; ++i) {
    const int32_t v = rng::udraw(3);
    rng::udraw(2);
    win::infrx[nr][i] = v < par::nan ? 1 : 0;
    if (v < par::nan) ++stats::mc4[1];
  }
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    const int32_t v = rng::udraw(2);
    rng::udraw(2);
    win::synd[nr][j] = v < par::nan ? 1 : 0;
    if (v < par::nan) ++stats::mc4[2];
  }
  // Older rows hold the erasures as the decoder has left them, so resolved ones do not count.
  for (std::size_t j = 0; j < lim::kNr; ++j)
    for (std::size_t i = 0; i < lim::kNk; ++i) {
      const code::Poly& p = code::poltap[i][j];
      for (int t = 0; t < p.n; ++t)
        win::synd[nr][j] = static_cast<int16_t>(
            win::synd[nr][j] + win::infrx[nr + static_cast<std::size_t>(p.d[static_cast<std::size_t>(t)])][i]);
    }
  for (std::size_t j = 0; j < lim::kNr; ++j)
    if (win::synd[nr][j] > 0) ++stats::mcsw[2];
}

void progress_print() {
  const auto last = static_cast<std::size_t>(par::itert + 3);
  const struct {
    const stats::Iter* t;
    const char* label;
  } rows[] = {{&stats::mc4, " - decoder errors"},
              {&stats::mcinv, "-threshold inversions"},
              {&stats::mcgood, " - good decisions"},
              {&stats::mcsw, " - syndrom weights"}};
  for (const auto& r : rows) {
    out::con("\n");
    for (std::size_t k = 0; k <= last; ++k) out::con(" %ld", long((*r.t)[k]));
    out::con("%s", r.label);
  }
  out::con("\n ------------------------------------------");
}

TryEnd run_blocks() { return use_reference ? run_blocks_reference() : fast::run_blocks(); }

TryEnd run_blocks_reference() {
  if (const std::string p = try_bounds_problem(); !p.empty())
    diag::fatal("cannot run the try: %s", p.c_str());
  for (int32_t b = 0; b < par::ndkdd; ++b) {
    ++prtcnt;
    if (++md2cnt > par::md2l) md2cnt = 1;
    win::md2mark[static_cast<std::size_t>(win::newrow)] = md2cnt;
    if (par::errlim < stats::mc4[static_cast<std::size_t>(par::itert + 2)]) return TryEnd::errlimit;
    send_newest_row();
    if (!decode_block()) return TryEnd::keystop;
    advance_window();
    if (prtcnt >= par::prtper && par::wcp == 0) {
      prtcnt = 0;
      progress_print();
    }
    plat::check_interrupt();
    prog::block(b);
  }
  return TryEnd::done;
}

}  // namespace chan
