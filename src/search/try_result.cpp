// The result of a try, formed after every try that ran all its blocks, whatever the mode.
// Reads the error count after the last iteration and wdist; writes sum, secpar, nlast, ssterr,
// startsum and finreq.
#include "search/try_result.h"

#include "code/table.h"
#include "decoder/stats.h"
#include "io/out.h"
#include "io/params.h"
#include "search/search_state.h"

void try_result(const Params& par, int32_t itert, const Stats& stats, const Table& tab,
                Search& srch, Out& out) {
  const int32_t errs = stats.last_errors(itert);

  // vardist picks the objective; the other measure is kept as the secondary value.
  switch (par.vardist) {
    case 1:
      srch.sum = errs;
      srch.secpar = stats.wdist;
      break;
    case 0:
      srch.sum = stats.wdist;
      srch.secpar = errs;
      break;
    default:
      srch.sum = errs;
      break;
  }

  if (srch.sum < srch.sst) {
    srch.nlast = 0;
    srch.ssterr = errs;
  }
  ++srch.nlast;

  // The position runs from -1 (a per-iteration search of iteration 0) to 8000, so entry
  // inm + 1 always lies inside the table.
  const int32_t val = tab.entry_or_0(int64_t{srch.inm} + 1);
  out.con("\n  sum=%d   A/n=%f  err_dec=%d ", srch.sum, 0.0, errs);
  out.rep("\n sum=%d   A/n=%f", srch.sum, 0.0);
  out.rep(" \n func=%d -=n(kdp)=%d kdp[inm]=%d ntstep=%d", srch.sum, srch.inm, val,
          srch.ntstep);
  out.rep(" \n ");
  list_active_report(tab, par, itert, out);
  out.twin(" \n +++  func=%d n(kdp)=%d kdp[inm]=%d            ntstep=%d",  // console
           " \n +++ func=%d n(kdp)=%d kdp[inm]=%d ntstep=%d",              // report
           srch.sum, srch.inm, val, srch.ntstep);
  out.con(" \n ");
  list_active_console(tab, par, itert, out);
  out.rep("\n ----------------------------------------------   ");

  // Nothing left to improve: the first search finishes at its next change of position.
  if (srch.sum == 0) srch.finreq = 5;
}

void try_result_startsum(const Params& par, Search& srch) {
  if (srch.startsum < 0 && par.vardist == 1) srch.startsum = srch.sum;
}
