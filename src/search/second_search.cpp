// The second search variant. Reads sum (set by the try result) and shirdiap; writes the
// walk state, the second variant's window, the pair entries of kdp and kdpsw (set-up).
//
// The result table dp2res keeps its cells from one search to the next, as nap1 and nap2 do:
// a later search sees the pairs tried by earlier ones as tried.
#include "search/second_search.h"

#include "code/table.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"
#include "search/first_search.h"
#include "search/search_state.h"

namespace {

// The pair the second phase works on: entries itdp2 and itdp2 + 200; an entry outside the
// table (itdp2 out of range) is the scratch cell.
int32_t& pair_first(Table& tab, const Second& sec) { return tab.entry_or_scratch(sec.itdp2); }
int32_t& pair_second(Table& tab, const Second& sec) {
  return tab.entry_or_scratch(int64_t{sec.itdp2} + 200);
}

bool in_table(int32_t a, int32_t b) { return a >= 0 && a < lim::kRes && b >= 0 && b < lim::kRes; }

// The result of the try made with the pair (a, b). Tried is kept apart from the value: an
// objective of exactly 0 (possible with vardist = 0, when sst is already negative and 0 does
// not end the search) must not make the cell look untried, or the window would choose it again
// and again. Pairs outside the table are not stored; they count as tried anyway.
void store(Second& sec, int32_t a, int32_t b, int32_t value) {
  if (!in_table(a, b)) return;
  const auto i = static_cast<size_t>(a), j = static_cast<size_t>(b);
  sec.dp2res[i][j] = value;
  sec.dp2tried[i][j] = true;
}

void report_step(Table& tab, const Search& srch, const Second& sec, Out& out) {
  const int32_t w = pair_first(tab, sec), t = pair_second(tab, sec);
  out.twin("\n  2-nd din prog work   ntry=%d ",          // console
           " \n 2-nd vardin prog work   ntry=%d ==-==",  // report
           srch.ntry);
  if (sec.ind2t == 0)
    out.both(" \n 1-nd step of 2-nd var optimizer   W=%d  T=%d  f=%d", w, t, srch.sum);
  if (sec.ind2t == 2) {
    out.both(" \n 2-nd step of 2-nd var optimizer   W=%d  T=%d  f=%d", w, t, srch.sum);
    out.twin(" \n -->> {\tnap1=%d - nap2=%d} (nx1=%d - nx2=%d ) [nx3=%d-nx4=%d]  sstc=%d",  // c
             " \n ---------  nap1=%d nap2=%d    nx1=%d nx2=%d    nx3=%d nx4=%d    sstc=%d",  // r
             sec.nap1, sec.nap2, sec.nx1, sec.nx2, sec.nx3, sec.nx4, sec.sstc);
  }
  if (srch.nfst == 0) out.con("\n  start sum=%d     ", srch.startsum);
  out.con("\n -+-+ func=%d n(kdp)=%d kdp[inm]=%d", srch.sum, srch.inm,
          tab.entry_or_0(int64_t{srch.inm} + 1));
  out.twin(" \n  -+-+  start sum=%d     ",  // console
           "\n  -+-+   start sum=%d     ",  // report
           srch.startsum);
  out.both("\n -++- nfst=%d nph=%d nnmb=%d sst=%d nlast=%d  2-2 var", srch.nfst, srch.nph,
           srch.nnmb, srch.sst, srch.nlast);
  out.con("\n ==============dp23==================================   ");
  out.rep("\n ===============dp23=================================   ");
}

// Algorithms of one step after the result has been stored: the report, then the phase's
// decision.
void variant_step(const Params& par, int32_t itert, Table& tab, Search& srch, Second& sec,
                  Out& out) {
  ++srch.ntry;
  report_step(tab, srch, sec, out);
  if (sec.ind2t <= 0) {
    if (walk_step(Walk::second, par, itert, tab, srch)) {
      sec.ind2t = 1;  // the one-dimensional result becomes the window's centre
      window_step(par, tab, srch, sec, out);
    }
  } else {
    window_step(par, tab, srch, sec, out);
  }
  out.con("\n   ===========-------- ");
}

}  // namespace

bool pair_tried(const Second& sec, int32_t a, int32_t b) {
  return !in_table(a, b) || sec.dp2tried[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

void second_setup(int32_t iterseq, Table& tab, Second& sec) {
  sec.ind2t = 0;
  tab.kdpsw.fill(0);
  sec.itdp2 = iterseq;
  // Only the iteration's own two entries are walked; the walk starts at entry itdp2.
  for (int32_t e : {sec.itdp2, sec.itdp2 + 100})
    if (e >= 0 && e < lim::kKdp) tab.kdpsw[static_cast<size_t>(e)] = 1;
}

bool second_search_step(const Params& par, int32_t itert, Table& tab, Search& srch, Second& sec,
                        Out& out) {
  if (sec.dpcode == 7) return true;  // the final try has been made
  if (srch.dpend >= 0) return false;

  if (sec.ind2t == 0) {
    out.twin("\n  1=>ind2t=%d ",  // console
             "\n 1=>ind2t=%d ",   // report
             0);
    store(sec, pair_first(tab, sec), pair_second(tab, sec), srch.sum);
    if (srch.sum == 0) return true;
  }
  if (sec.ind2t == 2) {
    store(sec, sec.ntr1, sec.ntr2, srch.sum);
    if (srch.sum < srch.sst) {
      srch.sst = srch.sum;
      sec.sstcflag = 1;
      sec.nap1 = pair_first(tab, sec);
      sec.nap2 = pair_second(tab, sec);
      if (srch.sum == 0) return true;
    }
    out.twin("\n  2=>2nd2t=%d ",  // console
             "\n 2=>ind2t=%d ",   // report
             2);
  }
  variant_step(par, itert, tab, srch, sec, out);
  return false;
}

void window_step(const Params& par, Table& tab, Search& srch, Second& sec, Out& out) {
  out.twin("\n  3=>ind2t=%d ",  // console
           "\n 3=>ind2t=%d ",   // report
           sec.ind2t);
  if (sec.ind2t == 1 && srch.sum <= srch.sst) {
    sec.sstcflag = 1;
    sec.nap1 = pair_first(tab, sec);
    sec.nap2 = pair_second(tab, sec);
    sec.ind2t = 2;
  }
  // A tie with the recorded centre does not move it; only a centre just moved is recorded.
  if (sec.ind2t == 2 &&
      (srch.sum < srch.sst || (srch.sum == srch.sst && sec.sstcflag == 1))) {
    sec.nap1 = pair_first(tab, sec);
    sec.nap2 = pair_second(tab, sec);
    sec.sstc = srch.sum;
    sec.sstcflag = 2;
  }
  const int32_t s = par.shirdiap;
  sec.nx1 = sec.nap1 - s;
  sec.nx2 = sec.nap1 + s;
  sec.nx3 = sec.nap2 - s;
  sec.nx4 = sec.nap2 + s;
  sec.dpcode = -550;

  // Row-major from the lower corner; cells outside the table are never chosen, so only the
  // part of the window inside it is scanned.
  const int32_t a0 = sec.nx1 < 0 ? 0 : sec.nx1;
  const int32_t a1 = sec.nx2 > lim::kRes - 1 ? lim::kRes - 1 : sec.nx2;
  const int32_t b0 = sec.nx3 < 0 ? 0 : sec.nx3;
  const int32_t b1 = sec.nx4 > lim::kRes - 1 ? lim::kRes - 1 : sec.nx4;
  for (int32_t a = a0; a <= a1; ++a)
    for (int32_t b = b0; b <= b1; ++b) {
      if (pair_tried(sec, a, b)) continue;
      sec.ntr1 = a;
      sec.ntr2 = b;
      pair_first(tab, sec) = a;
      pair_second(tab, sec) = b;
      return;
    }

  pair_first(tab, sec) = sec.nap1;
  pair_second(tab, sec) = sec.nap2;
  sec.dpcode = 7;
  srch.dpend = 7;
}
