/*
 * Closes a try by taking the start sum, running at most one variant's step with the polynomial
 * adaptation placed between the two variants, and turning dpend and dpcode into the decision.
 */
#include "search/after_try.h"

#include "io/params.h"
#include "search/adapt.h"
#include "search/first_search.h"
#include "search/search_state.h"
#include "search/second_search.h"
#include "search/try_result.h"

AfterTry search_after_try(const Params& par, const Current& now, const Stats& stats,
                          int32_t variantno, Table& tab, Code& code, Search& srch, Second& sec,
                          Out& out) {
  try_result_startsum(par, srch);
  if (par.vbdp == 1 && par.dindp == 1 && srch.dpend < 0)
    first_search_step(par, now, stats, variantno, tab, srch, out);
  if (par.jcheck > 0) adapt_polynomials(par, tab, code);
  if (par.vbdp == 2 && second_search_step(par, now.itert, tab, srch, sec, out))
    return AfterTry::window_ends;
  // Read after the step, so the call in which the walk sets dpend to 3 asks for no further try.
  if (srch.dpend < 0 && par.dindp == 1) return AfterTry::another;
  if (sec.dpcode > 0 && par.vbdp == 2) return AfterTry::another;
  return AfterTry::search_ends;
}
