/*
 * Derives every RunMode field from the parameter items alone: the kind is settled first, and later
 * flags either build on it or test the raw items again.
 */
#include "io/run_mode.h"

#include "io/params.h"

RunMode run_mode(const Params& par) {
  RunMode m;
  const int32_t dindp = par.dindp, vbdp = par.vbdp, totsee = par.totsee, longv = par.longv;
  m.searching = dindp == 1;
  // Only dindp = 1 gets as far as the vbdp tests: dindp = 2 with vbdp = 1 is single_tries, not
  // first_search.
  if (dindp <= 0) m.kind = RunKind::plain;
  else if (dindp > 1) m.kind = RunKind::single_tries;
  else if (vbdp == 1) m.kind = RunKind::first_search;
  else if (vbdp == 2) m.kind = RunKind::second_search;
  else m.kind = RunKind::no_variant;
  m.full_tries = dindp > 0;
  m.decoder_polls_keys = dindp < 1;
  m.preliminary_in_report = dindp == 0;
  m.variants = dindp > 0 && longv > 0;
  m.variant_count = m.variants ? longv : 0;
  m.minmpd_is_itert = dindp > 0 && ((totsee == 1 && vbdp == 1) || longv > 0);
  m.walks_from_minmpd = m.kind == RunKind::first_search && totsee == 1;
  m.per_iteration = m.kind == RunKind::second_search;
  // Reads per_iteration, so it must come after it. Negative dindp does not count as 0 here: with
  // totsee = 0 and vbdp = 0, dindp = 0 gives true and dindp = -1 false.
  m.starts_at_top = !m.per_iteration && totsee == 0 && (dindp == 0 || vbdp == 1 || vbdp == 3);
  m.second_variant_line = vbdp == 2;
  m.key_stop_skips_closing = vbdp == 1 || vbdp == 2;
  m.quiet_tries = par.wcp != 0 && par.sprt != 2 && par.mbmod != 2;
  return m;
}
