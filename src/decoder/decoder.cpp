// The threshold decoding step, executed as written: every iteration looks at every branch of its
// decoding row. Reads itert, decp, branches, ndlt, sprt, the run mode, mbmod, md2l, the
// threshold table and the taps; changes infrx, synd and difreg of the window in place. Also
// what both block loops share: the bounds a try must keep and the progress lines.
#include "decoder/decoder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "code/code_desc.h"
#include "code/table.h"
#include "decoder/errlog.h"
#include "decoder/stats.h"
#include "io/keyboard.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"

namespace dec {

// Computed in 64 bits so that try_bounds_problem can judge an entry far out of range before
// anything indexes the table with it. For W=2, branches[i]=3 and ndlt=4 the entry is 1 + 2 + 300 +
// 20 = 323.
int64_t kind5_entry(const Params& par, int W, int i) {
  return 1 + int64_t{W} + 100 * int64_t{par.branches[static_cast<std::size_t>(i)]} +
         5 * int64_t{par.ndlt};
}

// The table entry is the number of checks left out, counted from the last one: an entry of 1 gives
// 4 - 1 = 3, so checks 0..2 are consulted. An entry of 4 or more leaves none, and the branch then
// resolves nothing. The index is not tested here; it relies on try_bounds_problem having passed.
int64_t check_limit(const Params& par, const Table& tab, int W, int i) {
  return lim::kNr - int64_t{tab.kdp[static_cast<std::size_t>(kind5_entry(par, W, i))]};
}

DumpRow window_row(const Window& win, int32_t k) {
  const auto r = static_cast<std::size_t>(k);
  DumpRow d{win.md2mark[r], {}, {}, {}, {}};
  for (std::size_t c = 0; c < 4; ++c) {
    d.difreg[c] = win.difreg[r][c];
    d.infsym[c] = win.infsym[r][c];
    d.infrx[c] = win.infrx[r][c];
    d.synd[c] = win.synd[r][c];
  }
  return d;
}

// Rows are fetched through the callback, so the printing does not depend on how the caller stores
// its window. It is called again for every cell printed and must return the same row each time.
void dump_rows(const Params& par, const Stats& stats, int32_t x,
               const std::function<DumpRow(int32_t)>& row, Out& out) {
  // Near the window's ends the rows around x reach past row 0 or the last row; there is no
  // such row to show, so the dump lists only those inside.
  const auto k_lo = static_cast<int32_t>(std::max<int64_t>(0, int64_t{x} - par.md2l));
  // The upper end is exclusive of x + md2l: with x=10 and md2l=4 rows 6..13 are listed, with x=2
  // only 0..5.
  const auto k_hi =
      static_cast<int32_t>(std::min<int64_t>(lim::kLastRow, int64_t{x} + par.md2l - 1));
  out.twin("\n ========>  mc4[0]= %d",   // console
           "\n  =========>  mc4[0]= %d",  // report
           stats.mc4[0]);
  out.both("\n  ");
  for (int32_t k = k_lo; k <= k_hi; ++k) out.both(" %ld", long(row(k).mark));
  for (int part = 0; part < 3; ++part)
    for (std::size_t i = 0; i < lim::kNk; ++i) {
      out.both("\n  ");
      for (int32_t k = k_lo; k <= k_hi; ++k) {
        const DumpRow d = row(k);
        const int16_t* cells = part == 0 ? d.difreg : part == 1 ? d.infsym : d.infrx;
        out.both(" %ld", long(cells[i]));
      }
    }
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    out.both("\n  ");
    for (int32_t k = k_lo; k <= k_hi; ++k) out.both(" %d", row(k).synd[j]);
  }
}

}  // namespace dec

namespace {

// A message longer than 199 characters is cut, not overrun.
[[gnu::format(printf, 1, 2)]] std::string say(const char* fmt, ...) {
  char buf[200];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

// One decision on information branch i of row x; true when it resolved the symbol.
bool branch_step(const Params& par, const Code& code, const Table& tab, Window& win, int W, int i,
                 int32_t x) {
  const auto ui = static_cast<std::size_t>(i);
  const auto ux = static_cast<std::size_t>(x);
  if (win.infrx[ux][ui] != 1) return false;
  const int64_t L = dec::check_limit(par, tab, W, i);
  const int32_t newest = win.newrow;
  // This start value survives when no check is consulted or no tap reaches a received row; it
  // differs from 1, so the symbol then stays erased.
  int m = 4567;
  for (std::size_t j = 0; j < lim::kNr && int64_t(j) < L; ++j) {
    const Poly& p = code.poltap[ui][j];
    for (int t = 0; t < p.n; ++t) {
      const int32_t r = x - p.d[static_cast<std::size_t>(t)];
      // Rows below newrow belong to blocks not yet received, so their counts mean nothing; the
      // test also keeps a negative r from being used as an index.
      if (r >= newest) m = std::min<int>(m, win.synd[static_cast<std::size_t>(r)][j]);
    }
  }
  // A count of 1 means this symbol is the only unresolved erasure in that equation, which
  // therefore determines it. Counts 3, 1, 2 give m=1 and resolve it; 3, 2, 2 do not.
  if (m != 1) return false;
  win.infrx[ux][ui] = 0;
  // The symbol leaves every received equation that holds it, the left-out ones included.
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    const Poly& p = code.poltap[ui][j];
    for (int t = 0; t < p.n; ++t) {
      const int32_t r = x - p.d[static_cast<std::size_t>(t)];
      // The same row test as in the search above, so that synd stays the number of unresolved
      // erasures. The lower counts are seen at once by the next branch of this row and by later
      // iterations.
      if (r >= newest) --win.synd[static_cast<std::size_t>(r)][j];
    }
  }
  win.difreg[ux][ui] = static_cast<int16_t>(1 - win.difreg[ux][ui]);
  return true;
}

}  // namespace

void iteration_head(const Params& par, const Stats& stats, int W, Out& out) {
  if (par.sprt == 2)
    out.twin("\n iter=%d   mc40=%d",  // console
             "\n iter=%d  mc40=%d",   // report
             W + 1, stats.mc4[0]);
}

// Called once per iteration; the count lives in the try state and runs on across blocks. The
// keyboard is looked at on every 1001st call, and the count does not move when the mode does not
// poll.
bool key_stop_in_decoder(const Params& par, TryState& ts, const plat::Services& sys, Out& out) {
  if (!par.mode.decoder_polls_keys || ++ts.kbpoll <= 1000) return false;
  ts.kbpoll = 0;
  if (!kbd::stop_requested(sys, out, kbd::Site::decoder)) return false;
  out.rep("\n I go to end");
  out.con("\n I go to end");
  return true;
}

// Returns false only on a key stop. The window then keeps what the earlier iterations of this
// block resolved, and the block loop ends without advancing it.
bool decode_block(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out) {
  Window& win = *ts.win;
  Stats& stats = ts.stats;
  for (int W = 0; W < now.itert; ++W) {
    iteration_head(par, stats, W, out);
    if (key_stop_in_decoder(par, ts, sys, out)) return false;
    // decp is a distance behind the newest block, so the row moves with newrow: decp=50 gives row
    // 150 at newrow=100 and row 149 one block later.
    const int32_t x = win.newrow + now.decp[static_cast<std::size_t>(W)];
    const auto ux = static_cast<std::size_t>(x);
    for (int i = 0; i < lim::kNk; ++i) {
      const bool resolved = branch_step(par, code, tab, win, W, i, x);
      const auto ui = static_cast<std::size_t>(i);
      // Read after branch_step, so a symbol just resolved gives 0. As infsym is always 0, e is 1
      // for a symbol still erased and 0 otherwise.
      const int v = win.infrx[ux][ui];
      const int e = v > win.infsym[ux][ui] ? v - win.infsym[ux][ui] : win.infsym[ux][ui] - v;
      count_branch(stats, W, i, resolved, e, win.difreg[ux][ui]);
      log_outcome(par, now.itert, code.codelen, stats, W, i, e, out);
    }
    // Comes after the branch loop so that the row is counted with all its decisions made.
    count_row(stats, win, now.itert, W, x);
    if (par.mbmod == 2)
      dec::dump_rows(par, stats, x, [&win](int32_t k) { return dec::window_row(win, k); }, out);
  }
  return true;
}

// Returns an empty string when the try may run, else the first problem found. The decoding step
// indexes the window, the table and the taps without tests of its own, so this must pass first.
// itert is tested before the loop that uses it to index decp.
std::string try_bounds_problem(const Params& par, const Current& now, const Code& code) {
  const int32_t s = now.slidelen;
  if (now.itert < 0 || now.itert > lim::kMaxItert)
    return say("itert=%d is outside 0..%d", now.itert, lim::kMaxItert);
  if (s < 0 || s > lim::kMaxSlide)
    return say("the slide length %d is outside 0..%d", s, lim::kMaxSlide);
  for (int W = 0; W < now.itert; ++W) {
    const int32_t d = now.decp[static_cast<std::size_t>(W)];
    // newrow starts at slidelen and returns to it after each shift, never higher, so slidelen +
    // decp is the deepest decoding row of the whole try.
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
      // Must precede the loop below, which would otherwise read past the stored delays.
      if (p.n > lim::kTaps)
        return say("polynomial (%d, %d) has %d taps; at most 16 are stored", i, j, p.n);
      for (int t = 0; t < p.n; ++t) {
        const int32_t d = p.d[static_cast<std::size_t>(t)];
        // A negative delay would make x - d land behind the decoding row, beyond the rows checked
        // above.
        if (d < 0 || int64_t{s} + d > lim::kLastRow)
          return say("a tap delay of polynomial (%d, %d) is %d: negative or past the window",
                     i, j, d);
      }
    }
  return {};
}

void progress_print(const Stats& stats, int32_t itert, Out& out) {
  const std::size_t last = Stats::slot(itert);  // one entry past the last iteration's
  // Each row pairs a counter array with the label printed after its numbers; the output goes to
  // the console only.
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
