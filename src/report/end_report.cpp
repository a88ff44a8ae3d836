// The end-of-search report. The driver takes its decisions between the stages: whether the
// long report is due (random variants at full iteration count print it only for a try that
// beats the best so far), whether the search goes on with one more iteration, and whether the
// final print follows.
#include "report/end_report.h"

#include <cstdint>

#include "code/table.h"
#include "code/wide.h"
#include "decoder/errlog.h"
#include "decoder/stats.h"
#include "io/out.h"
#include "io/params.h"
#include "report/results.h"

Rates derive_rates(const Params& par, const Current& now, const Stats& stats) {
  Rates r;
  const int32_t sent = stats.mc4[0];
  if (sent > 0) {
    r.pinf = static_cast<float>(static_cast<double>(stats.mc4[1]) / sent);
    r.pchk = static_cast<float>((static_cast<double>(stats.mc4[2]) / sent / par.nr) * par.nk);
  }
  r.ndec = sent - now.place(now.itert - 1) * par.nk;
  if (r.ndec > 0)
    r.p_dec = static_cast<float>(stats.last_errors(now.itert)) / static_cast<float>(r.ndec);
  return r;
}

void report_head(const Current& now, const Rates& rates, int32_t besterr, int32_t err, Out& out) {
  out.rep("\n -=-=-=-=- final print nan=%d  -=- itert=%d  -=--", now.nan, now.itert);
  out.rep("\n -=-=-=-=- before=%d  -=- new result=%d  -=- ", besterr, err);
  // Shows the erasure rate of the information flow under the decoded-rate label; the reports'
  // readers expect it there.
  out.rep("\n -=-=-=-=- final p_dec=%f  -=- itert=%d  -=- ", static_cast<double>(rates.pinf),
          now.itert);
  out.rep("\n - decoder with  %d   iterations", now.itert);
}

void report_best(int32_t variantno, int32_t err, const Rates& rates, Out& out) {
  const double p = static_cast<double>(rates.p_dec);
  out.rep("\n -=-=-=-=======================================  ");
  out.rep("\n -=-=-=-   last  best result -  N=%d  errN=%d ----p_dec=%f -------=", variantno,
          err, p);
  out.rep("\n -=-=-=-=======================================  ");
  out.to(Stream::graft, "\n -=-=-=-=======================================  ");
  out.to(Stream::graft, "\n -=-=   last  best result -  N=%d  errN=%d ----p_dec=%f ------=======",
         variantno, err, p);
  out.to(Stream::nkdpt, "\n -=-=   last  best result -  N=%d  errN=%d ----p_dec=%f ------=======",
         variantno, err, p);
  out.to(Stream::graft, "\n -=-=-=-=======================================  ");
}

void report_results(const Params& par, const Current& now, const Code& code, const Table& tab,
                    const Stats& stats, int32_t inm, const Rates& rates, bool heading, bool block,
                    Wide& wide, Out& out) {
  if (heading) out.rep("\n ===--------results----------------====");
  if (block) results_block(par, now, code, tab, stats, inm, rates, out);
  if (wide.thresholdcount != 0) wide_stat_report(wide, out);
}

void report_stage3(Out& out) { out.rep("\n  -   detailed  inn symbol distribution"); }

void final_print(const Current& now, const Table& tab, const Stats& stats, const Rates& rates,
                 Out& out) {
  const long err = stats.last_errors(now.itert);
  // The count of threshold work is not kept; both lines show 0.
  const long work = 0;

  out.con("\n            ");
  out.con("\n  final  dp2  print    ");
  out.rep("\n            ");
  out.twin("\n threshold total work - %ld",  // console
           "\n threshold total work- %ld",   // report
           work);
  out.both("\n last threshold errors = %ld", err);
  out.rep(" модем - = - %d", tab.kdp[99]);
  out.twin("\n decoder result   p = %e  MQ=%d",  // console
           "\n decoder result   p = %e    Q=%d",  // report
           static_cast<double>(rates.p_dec), now.itert);
  list_ring(stats, out);
  out.rep("\n ------------------------------------------");
  out.rep("\n ------------------------------------------");
  out.con("\n -------------==============----------");
}
