// The result of a try, formed after every try that ran all its blocks, whatever the mode.
// Reads stats::mc4 and stats::wdist; writes srch::sum, secpar, nlast, ssterr, startsum and
// run::finreq.
#include "search/try_result.h"

#include "report/out.h"
#include "run/params.h"
#include "run/search_control.h"
#include "state/run.h"
#include "state/search.h"
#include "state/stats.h"
#include "state/table.h"

namespace {

// Errors left after the last iteration of the try.
int32_t last_errors() { return stats::mc4[static_cast<size_t>(par::itert + 2)]; }

// Value of the entry at the search position; the position runs from -1 (a per-iteration
// search of iteration 0) to 8000, so entry inm + 1 always lies inside the table.
int32_t entry_at_inm() {
  const int32_t e = srch::inm + 1;
  return e >= 0 && e < lim::kKdp ? tab::kdp[static_cast<size_t>(e)] : 0;
}

}  // namespace

void try_result() {
  const int32_t errs = last_errors();

  // vardist picks the objective; the other measure is kept as the secondary value.
  switch (par::vardist) {
    case 1:
      srch::sum = errs;
      srch::secpar = stats::wdist;
      break;
    case 0:
      srch::sum = stats::wdist;
      srch::secpar = errs;
      break;
    default:
      srch::sum = errs;
      break;
  }

  if (srch::sum < srch::sst) {
    srch::nlast = 0;
    srch::ssterr = errs;
  }
  ++srch::nlast;

  const int32_t val = entry_at_inm();
  out::con("\n  sum=%d   A/n=%f  err_dec=%d ", srch::sum, 0.0, errs);
  out::rep("\n sum=%d   A/n=%f", srch::sum, 0.0);
  out::rep(" \n func=%d -=n(kdp)=%d kdp[inm]=%d ntstep=%d", srch::sum, srch::inm, val,
           srch::ntstep);
  out::rep(" \n ");
  list_active_report();
  out::twin(" \n +++  func=%d n(kdp)=%d kdp[inm]=%d            ntstep=%d",  // console
            " \n +++ func=%d n(kdp)=%d kdp[inm]=%d ntstep=%d",              // report
            srch::sum, srch::inm, val, srch::ntstep);
  out::con(" \n ");
  list_active_console();
  out::rep("\n ----------------------------------------------   ");

  // Nothing left to improve: the first search finishes at its next change of position.
  if (srch::sum == 0) run::finreq = 5;
}

void try_result_startsum() {
  if (srch::startsum < 0 && par::vardist == 1) srch::startsum = srch::sum;
}
