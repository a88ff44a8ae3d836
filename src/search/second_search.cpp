// The second search variant. Reads srch::sum (set by the try result), run::iterseq,
// par::dindp and par::shirdiap; writes the search state in srch::, the pair entries of
// tab::kdp, tab::kdpsw (set-up) and par::itert (set-up).
//
// The result table dp2res keeps its cells from one search to the next, as nap1 and nap2 do:
// a later search sees the pairs tried by earlier ones as tried.
#include "search/second_search.h"

#include "report/out.h"
#include "run/params.h"
#include "search/first_search.h"
#include "state/limits.h"
#include "state/run.h"
#include "state/search.h"
#include "state/table.h"

namespace {

int32_t scratch = 0;

// Entry e of kdp; an entry outside the table (itdp2 out of range) is a scratch cell.
int32_t& kdp_entry(int32_t e) {
  if (e < 0 || e >= lim::kKdp) {
    scratch = 0;
    return scratch;
  }
  return tab::kdp[static_cast<size_t>(e)];
}

// The pair the second phase works on: entries itdp2 and itdp2 + 200.
int32_t& pair_first() { return kdp_entry(srch::itdp2); }
int32_t& pair_second() { return kdp_entry(srch::itdp2 + 200); }

bool in_table(int32_t a, int32_t b) { return a >= 0 && a < lim::kRes && b >= 0 && b < lim::kRes; }

// The result of the try made with the pair (a, b). Tried is kept apart from the value: an
// objective of exactly 0 (possible with vardist = 0, when sst is already negative and 0 does
// not end the search) must not make the cell look untried, or the window would choose it again
// and again. Pairs outside the table are not stored; they count as tried anyway.
void store(int32_t a, int32_t b, int32_t value) {
  if (!in_table(a, b)) return;
  const auto i = static_cast<size_t>(a), j = static_cast<size_t>(b);
  srch::dp2res[i][j] = value;
  srch::dp2tried[i][j] = true;
}

void report_step() {
  const int32_t w = pair_first(), t = pair_second();
  out::twin("\n  2-nd din prog work   ntry=%d ",          // console
            " \n 2-nd vardin prog work   ntry=%d ==-==",  // report
            srch::ntry);
  if (srch::ind2t == 0)
    out::both(" \n 1-nd step of 2-nd var optimizer   W=%d  T=%d  f=%d", w, t, srch::sum);
  if (srch::ind2t == 2) {
    out::both(" \n 2-nd step of 2-nd var optimizer   W=%d  T=%d  f=%d", w, t, srch::sum);
    out::twin(" \n -->> {\tnap1=%d - nap2=%d} (nx1=%d - nx2=%d ) [nx3=%d-nx4=%d]  sstc=%d",  // c
              " \n ---------  nap1=%d nap2=%d    nx1=%d nx2=%d    nx3=%d nx4=%d    sstc=%d",  // r
              srch::nap1, srch::nap2, srch::nx1, srch::nx2, srch::nx3, srch::nx4, srch::sstc);
  }
  if (srch::nfst == 0) out::con("\n  start sum=%d     ", srch::startsum);
  out::con("\n -+-+ func=%d n(kdp)=%d kdp[inm]=%d", srch::sum, srch::inm,
           kdp_entry(srch::inm + 1));
  out::twin(" \n  -+-+  start sum=%d     ",  // console
            "\n  -+-+   start sum=%d     ",  // report
            srch::startsum);
  out::both("\n -++- nfst=%d nph=%d nnmb=%d sst=%d nlast=%d  2-2 var", srch::nfst, srch::nph,
            srch::nnmb, srch::sst, srch::nlast);
  out::con("\n ==============dp23==================================   ");
  out::rep("\n ===============dp23=================================   ");
}

// Algorithms of one step after the result has been stored: the report, then the phase's
// decision.
void variant_step() {
  ++srch::ntry;
  report_step();
  if (srch::ind2t <= 0) {
    if (walk_step(Walk::second)) {
      srch::ind2t = 1;  // the one-dimensional result becomes the window's centre
      window_step();
    }
  } else {
    window_step();
  }
  out::con("\n   ===========-------- ");
}

}  // namespace

bool pair_tried(int32_t a, int32_t b) {
  return !in_table(a, b) || srch::dp2tried[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

void second_setup() {
  srch::ind2t = 0;
  tab::kdpsw.fill(0);
  par::itert = run::iterseq;
  srch::itdp2 = run::iterseq;
  // Only the iteration's own two entries are walked; the walk starts at entry itdp2.
  for (int32_t e : {srch::itdp2, srch::itdp2 + 100})
    if (e >= 0 && e < lim::kKdp) tab::kdpsw[static_cast<size_t>(e)] = 1;
}

bool second_search_step() {
  if (srch::dpcode == 7) return par::dindp == 1;  // the final try has been made
  if (par::dindp != 1 || srch::dpend >= 0) return false;

  if (srch::ind2t == 0) {
    out::twin("\n  1=>ind2t=%d ",  // console
              "\n 1=>ind2t=%d ",   // report
              0);
    store(pair_first(), pair_second(), srch::sum);
    if (srch::sum == 0) return true;
  }
  if (srch::ind2t == 2) {
    store(srch::ntr1, srch::ntr2, srch::sum);
    if (srch::sum < srch::sst) {
      srch::sst = srch::sum;
      srch::sstcflag = 1;
      srch::nap1 = pair_first();
      srch::nap2 = pair_second();
      if (srch::sum == 0) return true;
    }
    out::twin("\n  2=>2nd2t=%d ",  // console
              "\n 2=>ind2t=%d ",   // report
              2);
  }
  variant_step();
  return false;
}

void window_step() {
  out::twin("\n  3=>ind2t=%d ",  // console
            "\n 3=>ind2t=%d ",   // report
            srch::ind2t);
  if (srch::ind2t == 1 && srch::sum <= srch::sst) {
    srch::sstcflag = 1;
    srch::nap1 = pair_first();
    srch::nap2 = pair_second();
    srch::ind2t = 2;
  }
  // A tie with the recorded centre does not move it; only a centre just moved is recorded.
  if (srch::ind2t == 2 &&
      (srch::sum < srch::sst || (srch::sum == srch::sst && srch::sstcflag == 1))) {
    srch::nap1 = pair_first();
    srch::nap2 = pair_second();
    srch::sstc = srch::sum;
    srch::sstcflag = 2;
  }
  const int32_t s = par::shirdiap;
  srch::nx1 = srch::nap1 - s;
  srch::nx2 = srch::nap1 + s;
  srch::nx3 = srch::nap2 - s;
  srch::nx4 = srch::nap2 + s;
  srch::dpcode = -550;

  // Row-major from the lower corner; cells outside the table are never chosen, so only the
  // part of the window inside it is scanned.
  const int32_t a0 = srch::nx1 < 0 ? 0 : srch::nx1;
  const int32_t a1 = srch::nx2 > lim::kRes - 1 ? lim::kRes - 1 : srch::nx2;
  const int32_t b0 = srch::nx3 < 0 ? 0 : srch::nx3;
  const int32_t b1 = srch::nx4 > lim::kRes - 1 ? lim::kRes - 1 : srch::nx4;
  for (int32_t a = a0; a <= a1; ++a)
    for (int32_t b = b0; b <= b1; ++b) {
      if (pair_tried(a, b)) continue;
      srch::ntr1 = a;
      srch::ntr2 = b;
      pair_first() = a;
      pair_second() = b;
      return;
    }

  pair_first() = srch::nap1;
  pair_second() = srch::nap2;
  srch::dpcode = 7;
  srch::dpend = 7;
}
