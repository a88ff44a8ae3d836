/*
 * Puts the walk and window state back to its starting values, then lets the variant in force set
 * position and iteration count. After each try that variant forms the start sum, adapts the tap
 * counts if asked, takes its own step and decides from dpend and dpcode. Both entry points
 * dispatch through std::visit, so the three types must keep matching signatures.
 */
#include "search/search_variant.h"

#include <cstddef>

#include "code/table.h"
#include "io/params.h"
#include "search/adapt.h"
#include "search/first_search.h"
#include "search/search_state.h"
#include "search/second_search.h"
#include "search/try_result.h"

void SearchReset::apply(Search& srch, Second& sec) {
  srch.sst = kBestSum;
  srch.nmark = srch.inm;
  srch.kdpbest = 0;
  srch.ntstep = 1;
  // Both must return to 0: a leftover nph of 3 would make the first walk step finish at once, and
  // nfst 0 makes that step take its try as the reference.
  srch.nfst = 0;
  srch.nph = 0;
  srch.nnmb = 0;
  srch.dpend = kWalking;
  sec.dpcode = kNoPair;
  sec.sstc = kNoCentre;
  sec.sstcflag = 0;
  srch.ntry = 0;
}

namespace {

void mark_start(Table& tab, const Search& srch) {
  tab.kdpsw[static_cast<size_t>(srch.inm + 1)] = 3;
}

}  // namespace

void PlainTries::start(const Params& par, int32_t, int32_t& itert, Table& tab, Search& srch,
                     Second& sec) const {
  SearchReset::apply(srch, sec);
  mark_start(tab, srch);
  if (par.mode.starts_at_top) itert = par.itertmax;
}

AfterTry PlainTries::after_try(const TryStep& t) const {
  try_result_startsum(t.par, t.srch);
  if (t.par.jcheck > 0) adapt_polynomials(t.par, t.tab, t.code);
  return AfterTry::search_ends;
}

// The first variant starts as plain tries do; only its steps after a try differ.
void FirstVariant::start(const Params& par, int32_t iterseq, int32_t& itert, Table& tab,
                         Search& srch, Second& sec) const {
  PlainTries{}.start(par, iterseq, itert, tab, srch, sec);
}

AfterTry FirstVariant::after_try(const TryStep& t) const {
  try_result_startsum(t.par, t.srch);
  // The step that finds the walk finished sets dpend to 3, so the test below, made afterwards,
  // ends the search in the same call.
  if (t.srch.dpend < 0) first_search_step(t.par, t.now, t.stats, t.variantno, t.tab, t.srch, t.out);
  if (t.par.jcheck > 0) adapt_polynomials(t.par, t.tab, t.code);
  return t.srch.dpend < 0 ? AfterTry::another : AfterTry::search_ends;
}

void SecondVariant::start(const Params&, int32_t iterseq, int32_t& itert, Table& tab,
                         Search& srch, Second& sec) const {
  SearchReset::apply(srch, sec);
  // The walk's mark stays at the position the search before ended on; the walk itself starts
  // at the iteration's own entry.
  srch.inm = iterseq - 1;
  // With iterseq 5, inm is 4 and entry 5 is switched on.
  mark_start(tab, srch);
  itert = iterseq;
  second_setup(iterseq, tab, sec);
}

AfterTry SecondVariant::after_try(const TryStep& t) const {
  try_result_startsum(t.par, t.srch);
  if (t.par.jcheck > 0) adapt_polynomials(t.par, t.tab, t.code);
  if (second_search_step(t.par, t.now.itert, t.tab, t.srch, t.sec, t.out)) return AfterTry::window_ends;
  // The reset leaves dpend at -3 and dpcode at -51, so at first the walk alone asks for tries;
  // once dpend is no longer negative, a positive dpcode is needed.
  if (t.srch.dpend < 0 || t.sec.dpcode > 0) return AfterTry::another;
  return AfterTry::search_ends;
}

SearchVariant search_variant(const RunMode& mode) {
  switch (mode.kind) {
    case RunKind::first_search: return FirstVariant{};
    case RunKind::second_search: return SecondVariant{};
    case RunKind::plain:
    case RunKind::single_tries:
    case RunKind::no_variant: break;
  }
  // Kinds without a walk leave the switch and land here.
  return PlainTries{};
}

void start_search(const SearchVariant& v, const Params& par, int32_t iterseq, int32_t& itert,
                  Table& tab, Search& srch, Second& sec) {
  std::visit([&](const auto& s) { s.start(par, iterseq, itert, tab, srch, sec); }, v);
}

AfterTry search_after_try(const SearchVariant& v, const TryStep& t) {
  return std::visit([&](const auto& s) { return s.after_try(t); }, v);
}
