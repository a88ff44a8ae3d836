// Start-up: the input files read in their order with their echo held in memory, the start
// state derived from them, then every check of what was read.
#include "app/startup.h"

#include <cstdio>
#include <string>
#include <utility>

#include "app/checks.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "code/wide.h"
#include "io/input.h"

namespace {

// The input files read into the run's values, in their order; nothing is printed.
void read_values(Run& r, in::Source& pf, in::Source& cf) {
  pf.diag = &r.diag;
  cf.diag = &r.diag;
  read_params(pf, r.par, r.lines);
  r.now = start_of_run(r.par);
  r.search = search_variant(r.par.mode);
  r.ts.gens.kst1 = r.par.kst1;
  read_code(pf, r.par, r.code);
  read_search_control(cf, r.par, r.code, r.tab);
  r.srch.inm = r.tab.inmst;
}

// The head of the run's text and the echo of every value read, then the start state derived
// from them.
void start_up(Run& r, in::Source& pf, in::Source& cf) {
  read_values(r, pf, cf);
  Out& out = r.out;
  out.twin("\n ==============     start  KVT5151  ===========================",
           "\n ===========          start  KVT5151  ============================");
  out.twin("\n   Current time: %.19s\n", "\n   Current time: %.19s\n", r.sys.calendar().c_str());
  out.twin("\n convolution MTD erasures\n  with 2 tipes of DP  last corr - 01.10.18 ",
           "\n convolution MTD erasures\n  with 2 tipes of DP  last corr -   01/10/18 ");
  echo_params(r.par, out);
  echo_code(r.par, r.code, out);
  echo_search_control(r.tab, out);
  prepare_start_state(r.par, r.now.nan, r.code, r.tab, out);
  // The per-iteration mode starts its sequence at iteration 1: entry 0 lies outside the tables.
  if (r.par.mode.per_iteration) r.run.iterseq = 1;
}

}  // namespace

bool load_inputs(in::Source& pf, in::Source& cf, int dir, std::FILE* messages) {
  for (auto [src, name] : {std::pair{&pf, in::kParamFile}, std::pair{&cf, in::kControlFile}}) {
    std::string why;
    if (!in::load(*src, name, &why, nullptr, dir)) {
      std::fprintf(messages, "kvt5151: cannot read input file \"%s\": %s\n", name, why.c_str());
      return false;
    }
  }
  return true;
}

void read_and_check(Run& r, in::Source& pf, in::Source& cf) {
  r.out.hold();
  start_up(r, pf, cf);
  // Values after a place where reading failed were never read: judging them would only bury
  // the one message that matters.
  if (pf.stuck) return;
  check_params(r);
  check_window(r);
  check_tries_decide(r);
  check_wide(r.par, r.code, r.tab, r.diag, r.out.dir, &r.wide);
  // Only a run that can start is worth the estimate; its values are then all in range.
  if (!r.diag.any_error()) warn_long_run(r, cf);
}

bool start_up_checked(Run& r) {
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return false;
  read_and_check(r, pf, cf);
  r.out.discard();
  return !r.diag.any_error();
}
