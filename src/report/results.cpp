// The results block of the end-of-search report: the tap counts in force, the check forms,
// the rates, the per-branch and per-iteration rows and the error spectrum, to the console,
// the main report and the side reports.
#include "report/results.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "code/code_desc.h"
#include "code/table.h"
#include "decoder/stats.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"
#include "report/end_report.h"

namespace {

using std::size_t;

size_t ix(int32_t v) { return static_cast<size_t>(v); }

double db(double x) { return std::log(x) * 10.0 / std::log(10.0); }

// What the block reads, and where it writes.
struct Block {
  const Params& par;
  const Current& now;
  const Code& code;
  const Table& tab;
  const Stats& stats;
  int32_t inm;
  const Rates& rates;
  Out& out;

  // Tap count of polynomial (information branch i, check branch j), the weight in force.
  int32_t taps(int i, int j) const { return code.poltap[ix(i)][ix(j)].n; }

  // jcount cell; the rows end at 99, and a row past them (itert at the table's limit) is empty.
  long jc(int k, int i) const {
    if (k >= lim::kJcount) return 0;
    return code.jcount[ix(k)][ix(i)];
  }

  // One per-iteration row, entries 0..itert+3, to the given stream.
  void iter_row(Stream s, const Stats::Iter& t) {
    for (int k = 0; k <= now.itert + 3; ++k) out.to(s, "%7ld", static_cast<long>(t[ix(k)]));
  }

  // The report rows no counter of this system feeds: itert + 4 zeros.
  void zero_row() {
    for (int k = 0; k <= now.itert + 3; ++k) out.rep("%7ld", 0L);
  }

  void jcount_rows() {
    out.rep("\n channel  J  sequence form");
    for (int i = 0; i < par.nk; ++i) {
      out.rep("\n");
      for (int k = 0; k <= now.itert + 3; ++k) out.rep("%7ld", jc(k, i));
    }
  }

  void weights();
  void check_forms();
  void channel_rates(long err);
  void line_results();
  void chosen_weights();
  void error_spectrum();
  void iteration_rows();
  void write();
};

void Block::weights() {
  out.to(Stream::nkdpt, "\n \n -----------------KDP spectre end-----------------nan=%d--------\n",
         now.nan);
  out.to(Stream::nkdpt, "\n \n -----------------KPR weghts start-----------------nan=%d--------\n",
         now.nan);
  out.to(Stream::nkdpt, "\n CHANGES POL RESULTS ");
  out.rep("\n -2-CHANGES POL RESULTS -2- ");
  for (int j = 0; j < par.nr; ++j) {
    out.to(Stream::nkdpt, "\n ");
    for (int i = 0; i < par.nk; ++i) out.to(Stream::nkdpt, " %d", taps(i, j));
  }
  out.rep("\n -22-CHANGES POL RESULTS -22- ");
  for (int j = 0; j < par.nr; ++j) {
    out.rep("\n ");
    for (int i = 0; i < par.nk; ++i) out.rep(" %d", taps(i, j));
  }
  out.rep("\n \n ------------KPR weghts end-----------AN=%f--------\n", rates.AN);
  out.rep("\n \n -----------------KDP spectre end--------------------AN=%f--------\n", rates.AN);
  out.to(Stream::nkdpt,
         "\n \n -----------------kpr spectre  new start-----------------AN=%f--------\n",
         rates.AN);
}

void Block::check_forms() {
  const double n2 = par.N2;
  out.rep("\n L code parity control  N2 = %d   ", par.N2);
  out.rep(" md2 code loses = %f   ", db((n2 - 1.0) / n2));
  out.con("\n L code parity control  N2 = %d   ", par.N2);
  out.con("\n channel error   p = %e", static_cast<double>(rates.pinf));
  jcount_rows();
  for (int W = 0; W < now.itert && W < lim::kMaxItert; ++W) {
    out.to(Stream::graftt, "\n ----------- itert=%d  ---place=%d  -------- ", W, now.decp[ix(W)]);
    for (int i = 0; i < par.nk; ++i)
      for (int j = 0; j < par.nr; ++j) {
        const CheckForm& f = code.jbform[ix(W)][ix(i)][ix(j)];
        if (f.cnt <= 0) continue;
        out.to(Stream::graftt, "\n  i=%d  v=%d   ", i, j);
        out.to(Stream::graftt, " %d  ", f.cnt);
        for (int s = 0; s < f.cnt && s < lim::kTaps; ++s)
          out.to(Stream::graftt, " %d  ", f.r[ix(s)]);
      }
  }
  out.rep("\n");
}

void Block::channel_rates(long err) {
  const double pinf = rates.pinf, pchk = rates.pchk, pdec = rates.p_dec;
  out.both("\n everage    nan=%d   ", now.nan);
  out.twin("\n  arate=%f  times",  // console
           "\n  arate=%f times",   // report
           static_cast<double>(par.arate));
  out.twin("   c1=%lf  dB",  // console
           "  c1=%lf dB",    // report
           par.c1);
  out.twin("\n channel error in inf flow  p = %e  ANinf=%f",   // console
           "\n channel error in inf flow  p = %e   ANinf=%f",  // report
           pinf, par.ANinf);
  out.twin("\n   ANvdel_delta=%lf ",  // console
           "\n  ANvdel_delta=%lf ",   // report
           par.ANver_delta);
  out.twin("\n channel error in check flow  p = %e  ANver=%f ",   // console
           "\n channel error in check flow  p = %e  ANver=%f  ",  // report
           pchk, par.ANver);
  // No count of the information symbols handled is kept.
  out.twin("  total inf 1- %ld",  // console
           " total inf 1- %ld",   // report
           0L);
  out.twin("\n decoder result   p = %e   ",    // console
           "\n decoder result   p = %e     ",  // report
           pdec);
  out.rep("----======---- last threshold errors = %d", static_cast<int>(err));
  out.rep(" модем =>=> %d", tab.kdp[99]);
  out.con(" last threshold errors = %ld", err);
  jcount_rows();
}

void Block::line_results() {
  out.rep("\n iteration number=>");
  for (int k = 1; k <= now.itert; ++k) out.twin("%7ld", "%7ld", static_cast<long>(k));
  out.rep("\n  -====--  Decoder Line results     --===============-------        \n     ");
  for (int i = 0; i < par.nk; ++i) {
    out.rep("\n  ");
    for (int k = 0; k <= now.itert + 3; ++k) out.rep("%7d", stats.mcline[ix(k)][ix(i)]);
    out.rep(" - Line - %d", i + 1);
  }
  out.rep("\n");
  out.rep("\n  -------------------------------------------------------------------------- ");
}

void Block::chosen_weights() {
  out.con("\n +XX+--- kpr result pol choose  ----++");
  out.rep("\n +XX+--- kpr result pol choose ----++");
  // Positions 3000..3989 hold the polynomial weights; the report marks a search that ended
  // working on one of them.
  if (inm >= 3000 && inm < 3990) out.rep("\n CHANGES REZ ");
  out.con("\n CHANGES REZ");
  for (int j = 0; j < par.nr; ++j) {
    out.both("\n ");
    for (int i = 0; i < par.nk; ++i) out.both(" %d ", taps(i, j));
  }
  out.rep("\n -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=%d", now.nan);
  for (int i = 1; i <= par.nk; ++i) {
    out.both("\n ");
    // The adaptation can leave a count far below 0 (a weight entry of the table): summed in
    // 64 bits, and held to 32 bits for the line.
    int64_t sum = 0;
    for (int j = 0; j < par.nr; ++j) sum += taps(i - 1, j);
    const auto wn = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    out.rep("------ i=%d ======new W=%d   == start W=%d ", i, wn, code.infweight[ix(i - 1)]);
    out.con(" --------- i=%d ======new W=%d", i, wn);
  }
}

// Only column 0 is ever counted, but the layout keeps 27 columns.
void Block::error_spectrum() {
  constexpr int kCols = 27;
  out.rep("\n -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-");
  out.rep("\n\n ");
  for (int k = 0; k < kCols; ++k) out.rep("%4d", k);
  out.rep("\n\n ");
  for (int k = 0; k < kCols; ++k) out.rep("%4d", stats.errspec[0][ix(k)]);
  out.rep("\n ");
  for (int r = 1; r <= now.itert; ++r) {
    out.rep("\n ");
    for (int k = 0; k < kCols; ++k) out.rep("%4d", stats.errspec[ix(r)][ix(k)]);
  }
}

void Block::iteration_rows() {
  out.rep("\n -=- nan=%d -- \n  iteration number=>", now.nan);
  for (int k = 1; k <= now.itert; ++k) out.twin("%7d", "%7d", k);
  out.rep("\n                     ");
  for (int W = 0; W < now.itert; ++W) out.rep("%7ld", static_cast<long>(now.decp[ix(W)]));
  out.rep(" - decoder places");
  out.rep("\n                     ");
  for (int W = 0; W < now.itert; ++W)
    out.rep("%7ld", static_cast<long>(stats.mcrc[Stats::slot(W)]));
  out.rep(" - rc values");

  // The console and the report show the rows each in its own wording and order; only the
  // order within each text matters.
  const struct {
    const Stats::Iter& t;
    const char* label;
  } console_rows[] = {{stats.mc4, " - decoder errors"},
                      {stats.mcinv, "-threshold inversions"},
                      {stats.mcgood, " - good decisions"},
                      {stats.mcsw, " - syndrom weights"}};
  for (size_t k = 0; k < std::size(console_rows); ++k) {
    if (k > 0) out.con("\n");
    iter_row(Stream::console, console_rows[k].t);
    out.con("%s", console_rows[k].label);
  }
  for (int k = 0; k < 4; ++k) out.con("\n");

  // Rows no counter of this system feeds (t = nullptr) show zeros; the error rows stand between
  // lines of stars.
  const char* const stars = "\n ***************************************************************************  ";
  const struct {
    const Stats::Iter* t;
    const char* label;
    const char* after;
  } report_rows[] = {{&stats.mcflow, " - errflow", stars},
                     {&stats.mc4, " - decoder errors", stars},
                     {&stats.mcinv, " - threshold inversions", ""},
                     {&stats.mcgood, " - good decisions", ""},
                     {nullptr, " - пакет до", ""},
                     {nullptr, " - пакет после", ""},
                     {nullptr, " -  own packet work ", ""},
                     {&stats.mcsw, " - syndrom weights", ""},
                     {nullptr, " - curr inf before  md2 work ", ""},
                     {nullptr, " - end result after  md2 work ", ""}};
  for (const auto& row : report_rows) {
    out.rep("\n");
    if (row.t != nullptr) iter_row(Stream::report, *row.t);
    else zero_row();
    out.rep("%s%s", row.label, row.after);
  }
}

void Block::write() {
  const long err = stats.last_errors(now.itert);
  const long before = stats.errors_before_last(now.itert);
  const long sent = stats.mc4[0];
  const long wdist = stats.wdist;
  const double pdec = rates.p_dec;

  weights();
  check_forms();
  channel_rates(err);
  line_results();
  chosen_weights();
  error_spectrum();

  out.to(Stream::graft, "\n new!!->  %d %7.3e %ld %ld %ld  wdist=%ld  itert=%d", now.nan, pdec,
         sent, before, err, wdist, now.itert);

  iteration_rows();

  // Good decisions minus wrong ones (inversions that were not good): the net number of
  // errors the decoder removed.
  const long d = 2L * stats.mcgood[0] - stats.mcinv[0];
  out.rep("\n delta errores==> %ld  ", d);
  out.rep(" -=-  decoder result    p = %e   nan=%d", pdec, now.nan);
  out.con(" decoder result   p = %e", pdec);
  out.con("\n delta errores==> %ld  ", d);
  out.con(" -=-  decoder result    p = %e   AN=%f", pdec, rates.AN);

  out.to(Stream::graftt, "\n %5.2f %7.3e %ld %ld %ld  wdist=%ld ", rates.AN, pdec, sent, before,
         err, wdist);
  out.rep("\n - 555 -  %5.2f %7.3e %ld %ld %ld  wdist=%ld ", rates.AN, pdec, sent, before, err,
          wdist);
  out.con("\n   - 777 - %5.2f %7.3e %ld %ld %ld  wdist=%ld ", rates.AN, pdec, sent, before, err,
          wdist);
  out.rep("\n -------------===================---------------");
}

}  // namespace

void results_block(const Params& par, const Current& now, const Code& code, const Table& tab,
                   const Stats& stats, int32_t inm, const Rates& rates, Out& out) {
  Block{par, now, code, tab, stats, inm, rates, out}.write();
}
