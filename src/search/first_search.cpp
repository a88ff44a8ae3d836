// The first search variant and the coordinate walk it shares with the second variant's
// one-dimensional phase. Reads sum (set by the try result), the statistics, itert, nk, the
// decoder places, nstep, kdpsw and finreq; writes the walk state and the entry under probe in
// kdp.
#include "search/first_search.h"

#include "code/table.h"
#include "decoder/stats.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"
#include "search/search_state.h"

namespace {

// One decision of the walk, with what it reads and writes.
struct Walker {
  Walk w;
  const Params& par;
  int32_t itert;
  Table& tab;
  Search& srch;

  // The kdp entry of position pos (entry pos + 1). A start position that lies outside the
  // table reads and writes a scratch cell instead of memory beyond it.
  int32_t& kdp_pos(int32_t pos) { return tab.entry_or_scratch(int64_t{pos} + 1); }

  // Whether the walk may probe position i (0..7999).
  bool open_for(int32_t i) const {
    if (w == Walk::first) return active(tab, par, itert, i);
    // The second variant's set-up switches on exactly the entries it wants, whatever itert.
    return tab.kdpsw[static_cast<size_t>(i + 1)] > 0;
  }

  // A return to the marked position without an improvement since: the step grows, and the
  // walk ends once it outgrows nstep, with the best value back in the marked entry.
  bool passed_mark() {
    ++srch.ntstep;
    if (srch.ntstep <= tab.nstep) return false;
    kdp_pos(srch.nmark) = srch.kdpbest;
    srch.nph = 3;
    return true;
  }

  // Moves to the next open position and makes its first probe, one step up.
  void advance() {
    ++srch.inm;
    srch.nnmb = 0;
    if (w == Walk::first && srch.finreq > 0) {
      srch.nph = 3;  // the final try evaluates the table as it stands
      return;
    }
    // The wrap happens after the mark test, so a mark at 8000 is still met; a mark outside
    // 0..8000 (a start position out of range) never is, and each wrap counts as passing it
    // instead, so that such a walk still ends.
    const bool mark_on_walk = srch.nmark >= 0 && srch.nmark <= lim::kWrapPos;
    for (;;) {
      if (srch.inm == srch.nmark && passed_mark()) return;
      if (srch.inm >= lim::kWrapPos) {
        srch.inm = 0;
        srch.nnmb = 0;
        if (!mark_on_walk && passed_mark()) return;
        continue;
      }
      if (open_for(srch.inm)) {
        kdp_pos(srch.inm) += srch.ntstep;
        return;
      }
      ++srch.inm;
      srch.nnmb = 0;
    }
  }

  // A try that beat sst: keep going in the same direction in steps of 1.
  void improved(int32_t& v, int32_t dir) {
    ++srch.nnmb;
    srch.kdpbest = v;
    v += dir;
    if (w == Walk::first) srch.secpar22 = srch.secpar;
    srch.nmark = srch.inm;
    srch.sst = srch.sum;
    srch.ntstep = 1;
  }

  bool step();
};

// Rates printed with the search lines; 0 when no symbol reached the last decoding row.
float rate(int32_t n, int32_t ndec) {
  return ndec > 0 ? static_cast<float>(n) / static_cast<float>(ndec) : 0.0f;
}

// The error counts of the try, mc4[0..itert + 3], on one line of `s`.
void print_mc4(const Stats& stats, int32_t itert, Stream s, Out& out) {
  for (int32_t i = 0; i <= itert + 3; ++i) out.to(s, "%7d", stats.mc4[static_cast<size_t>(i)]);
}

void report_step(const Params& par, const Current& now, const Stats& stats, int32_t variantno,
                 const Table& tab, Search& srch, Out& out) {
  const int32_t itert = now.itert;
  const int32_t errs = stats.last_errors(itert);
  const int32_t sent = stats.mc4[0];
  const int32_t ndec = sent - par.nk * now.place(itert - 1);
  const double pdec = rate(errs, ndec);
  const double bestp = rate(srch.ssterr, ndec);
  const double derrs = errs, dsent = sent, dsst = srch.sst;

  out.twin(" \n   ==================  itert=%d  =================   ",  // console
           " \n  ==================  itert=%d  =================   ",   // report
           itert);
  out.rep("\n 1 - din prog work   ntry=%d   itert=%d  cv4(i+2)=%9.6f  best P-dec=%9.6f",
          srch.ntry, itert, derrs, pdec);
  out.both("\n sst=%7d", srch.sst);
  out.twin("\n err_itert=%7.4f  mc4(i+2)=%d",  // console
           "\n err_itert=%7.4f  mc4=%d",       // report
           derrs, errs);
  out.twin("\n cv3-5=>  %7.4f -=- %7.4f -=- %7.4f ",  // console
           "\n cv3-5=>  %7.4f  %7.4f  %7.4f ",        // report
           dsent, derrs, pdec);
  out.rep("\n ----========----  ");
  print_mc4(stats, itert, Stream::report, out);
  out.rep(" - decoder errors -------==================");
  out.rep("\n ***************************************************************************  ");
  out.twin("\n p e din sst-new=>  %7.4f -=- cv4-sst=%7.4f -=-  best p dec=%7.4f ",   // console
           "\n p e din sst-new=>  %7.4f  -=-cv4-sst= %7.4f  -=-  best p dec=%7.4f ",  // report
           dsent, dsst, bestp);
  print_mc4(stats, itert, Stream::console, out);
  out.con(" - decoder errors");
  out.con("\n  1 - din prog work   ntry=%d   itert=%d  cv4(i+2)=%6.1f P-dec=%6.3f", srch.ntry,
          itert, dsst, bestp);
  if (srch.nfst == 0) {
    out.both("\n    current func ssd=%d   W=%d   err=%d  ", srch.sum, stats.wdist, errs);
    srch.nw = stats.wdist;
    srch.nnee = errs;
  }
  out.con("\n func=%d n(kdp)=%d kdp[inm]=%d", srch.sum, srch.inm,
          tab.entry_or_0(int64_t{srch.inm} + 1));
  out.twin(" \n  -=- start sum=%d  startsec12=%d nw=%d  nnee=%d AN=%6.2f  ",  // console
           "\n -=- start sum=%d  startsec12=%d nw=%d  nnee=%d AN=%6.2f  ",    // report
           srch.startsum, 0, srch.nw, srch.nnee, 0.0);
  out.twin("\n   sum=%d   A/n=%f  ---===err_dec=%d ===---",  // console
           "\n   sum=%d   A/n=%f  err_dec=%d ",              // report
           srch.sum, 0.0, errs);
  out.rep("\n ======================");
  out.both("\n nfst=%d nph=%d nnmb=%d sst=%d - p_best=%6.4e - secpar22=%d nlast=%d"
           "                ntstep=%d    1-st dp     currsearch=%d",
           srch.nfst, srch.nph, srch.nnmb, srch.sst, bestp, srch.secpar22, srch.nlast,
           srch.ntstep, variantno);
  out.rep("\n ================================================   ");
}

bool Walker::step() {
  const bool first = w == Walk::first;
  int32_t& v = kdp_pos(srch.inm);

  if (srch.nph == 3) {  // T1: the final table has been tried
    srch.sst = srch.sum;
    srch.nfst = 1;
    srch.nmark = srch.inm;
    srch.kdpbest = v;
    if (first) {
      srch.startsum = srch.sum;
      srch.dpend = 3;
    }
    return true;
  }
  if (srch.nfst == 0) {  // T2: the first try is the reference; probe upwards
    srch.sst = srch.sum;
    if (first) srch.startsum = srch.sum;
    srch.nfst = 1;
    srch.nmark = srch.inm;
    srch.kdpbest = v;
    srch.nph = 1;
    v = srch.kdpbest + 1;
    return false;
  }

  // A try equal to sst is a failure. nnmb is not reset by an improvement, so a failure after
  // one undoes only the last single step; a failure at the first probe undoes the whole probe.
  const bool better = srch.sum < srch.sst;
  const bool first_probe = srch.nnmb == 0;
  if (srch.nph == 1) {
    if (better) {  // T3
      improved(v, +1);
      return false;
    }
    if (first_probe) {  // T4: from v + ntstep to v - ntstep
      srch.nph = 2;
      v -= 2 * srch.ntstep;
      return false;
    }
    v -= 1;  // T5
  } else if (srch.nph == 2) {
    if (better) {  // T6
      improved(v, -1);
      return false;
    }
    v += first_probe ? srch.ntstep : 1;  // T7, T8
    srch.nph = 1;
  }
  advance();  // T5, T7, T8, T9
  return false;
}

}  // namespace

bool walk_step(Walk w, const Params& par, int32_t itert, Table& tab, Search& srch) {
  return Walker{w, par, itert, tab, srch}.step();
}

void first_search_step(const Params& par, const Current& now, const Stats& stats,
                       int32_t variantno, Table& tab, Search& srch, Out& out) {
  ++srch.ntry;
  report_step(par, now, stats, variantno, tab, srch, out);
  walk_step(Walk::first, par, now.itert, tab, srch);
}
