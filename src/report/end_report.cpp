#include "report/end_report.h"

#include <cstdint>

#include "decoder/errlog.h"
#include "report/out.h"
#include "report/results.h"
#include "report/wide.h"
#include "run/params.h"
#include "state/report.h"
#include "state/run.h"
#include "state/stats.h"
#include "state/table.h"

namespace {

// Errors left after the last iteration: the try's result.
int32_t last_errors() { return stats::mc4[static_cast<size_t>(par::itert + 2)]; }

// A try stopped very early can leave no symbol sent or none at the last decoding row; the
// rates are then shown as 0 rather than as a division by zero.
void derive_rates() {
  const int32_t sent = stats::mc4[0];
  if (sent > 0) {
    rpt::pinf = static_cast<float>(static_cast<double>(stats::mc4[1]) / sent);
    rpt::pchk = static_cast<float>((static_cast<double>(stats::mc4[2]) / sent / par::nr) * par::nk);
  } else {
    rpt::pinf = 0;
    rpt::pchk = 0;
  }
  rpt::ndec = sent - par::decp[par::itert - 1] * par::nk;
  if (rpt::ndec > 0)
    rpt::p_dec = static_cast<float>(last_errors()) / static_cast<float>(rpt::ndec);
  else
    rpt::p_dec = 0;
}

}  // namespace

void report_stage1() {
  derive_rates();
  const int32_t err = last_errors();

  out::rep("\n -=-=-=-=- final print nan=%d  -=- itert=%d  -=--", par::nan, par::itert);
  out::rep("\n -=-=-=-=- before=%d  -=- new result=%d  -=- ", run::besterr, err);
  // Shows the erasure rate of the information flow under the decoded-rate label; the reports'
  // readers expect it there.
  out::rep("\n -=-=-=-=- final p_dec=%f  -=- itert=%d  -=- ", static_cast<double>(rpt::pinf),
           par::itert);
  out::rep("\n - decoder with  %d   iterations", par::itert);

  // In the random-variant search at full iteration count only a try that beats the best so far
  // earns the long report; besterr itself moves at the pass end.
  const bool variants = par::dindp > 0 && par::longv > 0 && par::itert == run::itertmax;
  if (!variants) return;
  run::resprint = 0;
  if (run::besterr <= err) return;
  run::resprint = 1;
  const double p = static_cast<double>(rpt::p_dec);
  out::rep("\n -=-=-=-=======================================  ");
  out::rep("\n -=-=-=-   last  best result -  N=%d  errN=%d ----p_dec=%f -------=", run::variantno,
           err, p);
  out::rep("\n -=-=-=-=======================================  ");
  out::to(out::graft_f, "\n -=-=-=-=======================================  ");
  out::to(out::graft_f, "\n -=-=   last  best result -  N=%d  errN=%d ----p_dec=%f ------=======",
          run::variantno, err, p);
  out::to(out::nkdpt_f, "\n -=-=   last  best result -  N=%d  errN=%d ----p_dec=%f ------=======",
          run::variantno, err, p);
  out::to(out::graft_f, "\n -=-=-=-=======================================  ");
}

void report_stage2() {
  if (run::stopflag >= 0 && par::itert >= run::itertmax)
    out::rep("\n ===--------results----------------====");
  if (run::resprint != 0) results_block();
  if (wide::thresholdcount != 0) wide_stat_report();
}

void report_stage3() { out::rep("\n  -   detailed  inn symbol distribution"); }

void final_print() {
  const long err = last_errors();
  // The count of threshold work is not kept; both lines show 0.
  const long work = 0;

  out::con("\n            ");
  out::con("\n  final  dp2  print    ");
  out::rep("\n            ");
  out::twin("\n threshold total work - %ld",  // console
            "\n threshold total work- %ld",   // report
            work);
  out::both("\n last threshold errors = %ld", err);
  out::rep(" модем - = - %d", tab::kdp[99]);
  out::twin("\n decoder result   p = %e  MQ=%d",  // console
            "\n decoder result   p = %e    Q=%d",  // report
            static_cast<double>(rpt::p_dec), par::itert);
  list_ring();
  out::rep("\n ------------------------------------------");
  out::rep("\n ------------------------------------------");
  out::con("\n -------------==============----------");
}
