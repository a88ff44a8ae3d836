/*
 * Takes a run from its two input files to the closed reports. Both check_main and run_main load
 * the files and pass them through read_and_check, which fills the shared state and collects the
 * errors found; check_main then only describes the run, while run_main starts it. run_loops nests
 * passes, the searches in a pass and the tries of run_search. These change the shared state in
 * place, so order matters: pass_start bounds the decoder places before search_start works out the
 * slide length from them.
 */
#include "run/driver.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/channel.h"
#include "code/code_desc.h"
#include "report/end_report.h"
#include "report/out.h"
#include "report/wide.h"
#include "run/checks.h"
#include "run/input.h"
#include "run/keyboard.h"
#include "run/params.h"
#include "run/platform.h"
#include "run/progress.h"
#include "run/readers.h"
#include "run/search_control.h"
#include "search/adapt.h"
#include "search/first_search.h"
#include "search/second_search.h"
#include "search/try_result.h"
#include "state/code.h"
#include "state/report.h"
#include "state/limits.h"
#include "state/rng.h"
#include "state/run.h"
#include "state/search.h"
#include "state/stats.h"
#include "state/table.h"
#include "state/window.h"

namespace {

constexpr const char* kParamFile = "KVT5151d.c";
constexpr const char* kControlFile = "KVT5151pd.c";

int clock_s() { return static_cast<int>(plat::seconds()); }

std::string calendar() { return plat::sys.calendar(); }

// The second search's per-iteration mode: one search per iteration 1..itertmax.
bool per_iteration_mode() { return par::vbdp == 2 && par::dindp == 1; }

// The row reached farthest behind the newest one in a search with `itert` iterations: the
// oldest decoding row or the longest tap of the syndrome formation.
int64_t farthest_read(const int32_t* decp, int32_t itert, int32_t maxdelay) {
  // Starting from the tap delay gives a result for itert 0 too, and a negative decp entry cannot
  // lower it.
  int64_t far = maxdelay;
  for (int w = 0; w < itert; ++w) far = std::max<int64_t>(far, decp[w]);
  return far;
}

// Longest delay that a tap in force can have, now or after the polynomial adaptation.
int32_t longest_delay() {
  int32_t m = 0;
  for (int i = 0; i < lim::kNk; ++i)
    for (int j = 0; j < lim::kNr; ++j) {
      const code::Poly& p = code::poltap[static_cast<size_t>(i)][static_cast<size_t>(j)];
      // Takes the highest of the tap counts held for this pair, with jarr included only while
      // jcheck is on, so the result stays an upper bound if the count in force changes between
      // them.
      int32_t cnt = std::max(p.n, code::massJw[static_cast<size_t>(i)][static_cast<size_t>(j)]);
      if (par::jcheck > 0) cnt = std::max(cnt, code::jarr[static_cast<size_t>(i)][static_cast<size_t>(j)]);
      cnt = std::clamp(cnt, 0, lim::kTaps);
      for (int t = 0; t < cnt; ++t) m = std::max(m, p.d[static_cast<size_t>(t)]);
    }
  return m;
}

// Works in 64 bits, so extreme input cannot wrap before the callers test the range. With codelen
// 100 and a last place of 4000 it gives 2 * 34002 - 4000 = 64004. For itert 0 it reads decp[-1],
// so the list must have been through bound_decp_gaps first.
int64_t slide_for(const int32_t* decp, int32_t itert) {
  return 2 * (34102 - int64_t{code::codelen}) - decp[itert - 1];
}

// ---------------------------------------------------------------------------------------------
// Start-up

void start_up(in::Source& pf, in::Source& cf) {
  srch::startsum = -3451;
  run::tprev = 0;
  out::twin("\n ==============     start  KVT5151  ===========================",
            "\n ===========          start  KVT5151  ============================");
  out::twin("\n   Current time: %.19s\n", "\n   Current time: %.19s\n", calendar().c_str());
  out::twin("\n convolution MTD erasures\n  with 2 tipes of DP  last corr - 01.10.18 ",
            "\n convolution MTD erasures\n  with 2 tipes of DP  last corr -   01/10/18 ");
  read_params(pf);
  read_code(pf);
  read_search_control(cf);
  run::besterr = 10000000;
  srch::inm = tab::inmst;
  run::resprint = 1;
  prepare_start_state();
  // The per-iteration mode starts its sequence at iteration 1: entry 0 lies outside the tables.
  if (per_iteration_mode()) run::iterseq = 1;
}

// ---------------------------------------------------------------------------------------------
// The loops

void pass_start() {
  out::rep("\n =====repeat=======\n==========    limit search=%d   ============\n========", par::longv);
  out::rep("\n ========repeat=======repeat===============================");
  out::rep("\n ====repeat========\n==========    curr  nan=%d   ============\n========", par::nan);
  out::rep("\n ======================================================");
  out::both(" \n  time is       %d s    ", clock_s());
  out::rep(" \n  kmsh=%d   ", code::codedist);
  // Changes par::decp itself, and must come before the slide line below, which reads decp[-1] when
  // itert is 0. Repeating it at a later pass changes nothing while codelen and md2l stay the same,
  // since a gap already cut to G yields the same value again.
  bound_decp_gaps(par::decp);
  srch::nlast = 0;
  const int32_t* decp = par::decp;
  out::rep(" \n  1-st decoder  npdcr[0]=%d  npdcr[1]=%d    npdcr[2]=%d         ", decp[-1], decp[0], decp[1]);
  out::both(" \n  slide length is       %d bits    ", 68100 - decp[par::itert - 1]);
  out::both("\n ");
  out::both("\n *************************************************** ");
  out::both("\n din prog par from dinprg4d.c  ");
  out::both("\n --------------------------------------------- ");
  out::twin("\n ============== ",        // console
            "\n =====================");  // report
  out::rep("\n ===========---    inmst=%d   ----=====start place  for optimization ====", srch::inm);
  out::rep("\n ===========--- nstep=%d  --ширина динамического поиска--=========", tab::nstep);
  pass_reset();
  out::both("\n kdp ");
}

// Sets up one search: slide length, search state, itert for the mode, and last the window test.
// dpend starts below 0, and with dindp 1 run_search goes on trying as long as it stays there.
void search_start() {
  const int64_t slide = slide_for(par::decp, par::itert);
  // The clamp stops the narrowing from wrapping a huge value into a plausible one; the test at the
  // end of the function uses the full 64-bit slide.
  win::slidelen = static_cast<int32_t>(std::clamp<int64_t>(slide, INT32_MIN, INT32_MAX));
  out::both(" \n  slide length is       %d bits    ", win::slidelen);

  srch::sst = 6680000;
  srch::nmark = srch::inm;
  srch::kdpbest = 0;
  srch::ntstep = 1;
  srch::nfst = 0;
  srch::nph = 0;
  srch::nnmb = 0;
  srch::dpend = -3;
  srch::dpcode = -51;
  srch::sstc = -567;
  srch::sstcflag = 0;
  srch::ntry = 0;
  run::seqflag = -678;
  // Iterations count from 1 and positions from 0, so the search for iteration 1 starts at position
  // 0. The kdpsw entry set below lies one further on, at index 1 for that search.
  if (per_iteration_mode()) srch::inm = run::iterseq - 1;
  tab::kdpsw[static_cast<size_t>(srch::inm + 1)] = 3;

  out::twin("\n ----------  nstep=%d ------------- ",        // console
            "\n ------------- nstep=%d  ----------", tab::nstep);  // report
  out::twin("\n ----------  start kdp=%d ------------- ",
            "\n ------------- start kdp=%d  ----------", srch::inm);
  out::twin("\n ============================= ",
            "\n ========================== ");
  out::both("\n   din prog work  start ");
  out::both("\n new decp= ");
  for (int k = 0; k < lim::kDecp; ++k) {
    if (k % 5 == 4) out::both("\n");
    out::both("%d ", par::decp[k]);
  }
  code::jcount = {};
  // The per-iteration mode searches with itert equal to the current iterseq. With totsee 0 the
  // modes listed below go back to the full value read; with another totsee itert stays as it is,
  // which lets run_loops raise it step by step.
  if (per_iteration_mode()) {
    par::itert = run::iterseq;
    second_setup();
  } else if (par::totsee == 0 && (par::dindp == 0 || par::vbdp == 1 || par::vbdp == 3)) {
    par::itert = run::itertmax;
  }
  chan::prtcnt = 0;
  build_jbform();

  // Start-up refused every configuration that could leave the window; this guards the rest.
  const int64_t far = farthest_read(par::decp, par::itert, longest_delay());
  if (slide < 0 || slide > lim::kMaxSlide || slide + far > lim::kLastRow)
    diag::fatal("slide length %lld with rows read up to %lld behind the newest does not fit the "
                "window of %d rows (itert=%d)",
                static_cast<long long>(slide), static_cast<long long>(far), lim::kLastRow + 1, par::itert);
}

// Tries until the search ends, by its own decision, early or by a key stop.
void run_search() {
  // One turn is one try. A run_blocks result other than done leaves at once, without try_result.
  // The search steps work on the finished try, and only after them do the tests on dpend and
  // dpcode choose between another try and the end. Unless dindp is 1 the dpend test cannot repeat
  // the loop, however low dpend is.
  for (;;) {
    prog::try_begin();
    chan::try_start();
    if (chan::run_blocks() != chan::TryEnd::done) return;
    try_result();
    // With vbdp 1 or 2 a key stop ends the search before a search step sees this try; the other
    // modes go on through the rest of the turn.
    if (kbd::stop_requested(kbd::Site::end_of_try)) {
      run::set_key_stop(-3);
      out::rep("\n I go to end");
      out::both("\n =============== \n ===== I go to end===== \n =======================");
      if (par::vbdp == 1 || par::vbdp == 2) return;
    }
    try_result_startsum();
    if (par::vbdp == 1 && par::dindp == 1 && srch::dpend < 0) first_search_step();
    if (par::jcheck > 0) adapt_polynomials();
    if (par::vbdp == 2 && second_search_step()) return;
    if (srch::dpend < 0 && par::dindp == 1) continue;
    if (srch::dpcode > 0 && par::vbdp == 2) continue;
    out::twin("\n -------------======quick========----------",   // console
              "\n -------------=======quick=======----------");  // report
    out::twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s());
    out::rep("\n =======quick2=========");
    return;
  }
}

// A report that cannot be written ends the run at once: hours of simulation into a full disk
// would only look like success.
void check_output() {
  if (out::failed_file() == nullptr) return;
  prog::end();
  out::close_all();  // names every file that failed
  plat::terminal_end();
  std::fprintf(stderr, "kvt5151: the run stops because its output cannot be written\n");
  std::exit(1);
}

enum class Next { pass, search, pass_end };

void run_end() {
  out::rep(" \n --++++---  nan=%d ", par::nan);
  out::both("\n -------------==============----------");
  out::twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s());
  out::twin("\n   Current time: %.19s\n", "\n  Current time: %.19s\n", calendar().c_str());
  out::both("\n ================");
  out::rep("\n ========main22========");
}

// Each turn is one search with its reports. The ways to go on are tried in a fixed order: one more
// iteration at the same rate, the next iteration of the sequence, the next random variant, then
// the next channel rate. The first that applies sets `next` and restarts the loop; `search` skips
// pass_start, and with it pass_reset, while `pass` runs them again.
void run_loops() {
  Next next = Next::pass;
  for (;;) {
    if (next == Next::pass) pass_start();
    search_start();
    run_search();

    // End of the search: the report's stages with the driver's two tests between them.
    report_stage1();
    check_output();
    // With itert 3 and itertmax 5 this repeats the pass at 4 and 5, then fails and lets the later
    // stages run. Where search_start has set itert to itertmax it fails at once.
    if (run::stopflag >= 0 && par::itert < run::itertmax && !per_iteration_mode()) {
      // Test A: the same rate again with one more iteration.
      par::itert += 1;
      next = Next::pass;
      continue;
    }
    report_stage2();
    if (run::resprint != 0) {
      report_stage3();
      if (run::seqflag <= 0 && par::dindp == 1 && par::vbdp == 2 && run::iterseq < run::itertmax) {
        // Test B: the next iteration of the sequence, in the same pass.
        run::iterseq += 1;
        par::itert = run::iterseq;
        next = Next::search;
        continue;
      }
      final_print();
    }

    // Pass end.
    const int32_t e = stats::mc4[static_cast<size_t>(par::itert + 2)];
    out::rep("\n -------------==============----------");
    out::twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s());
    out::twin("\n   Current time: %.19s\n", "\n   Current time: %.19s\n", calendar().c_str());
    out::rep("\n ================");
    check_output();
    if (par::dindp > 0) {
      if (run::besterr > e && par::longv > 0) {
        run::besterr = e;
        out::rep("\n -=-=-=-=======================================  ");
        out::rep("\n -=-=-=-   last  best result -  N=%d  errN=%d ----p_dec=%f -------============",
                 run::variantno, e, static_cast<double>(rpt::p_dec));
        out::rep("\n -=-=-=-=======================================  ");
      }
      // With variants in use each path here restarts the pass or returns, so the rate step below
      // is not reached and nan is not lowered. random_variant comes before the count test, so it
      // also runs after the last variant.
      if (par::longv > 0) {
        random_variant();
        if (run::endmark == 889911) return;
        if (run::variantno < par::longv) {
          par::itert = par::minmpd;
          run::variantno += 1;
          next = Next::pass;
          continue;
        }
        return;
      }
    }

    // Rate step.
    par::nan -= par::ndlan;
    out::rep("\n xx -  nan=%d ", par::nan);
    // The sweep goes down while errors remain: nan 100, ndlan 10 and nlan 75 give passes at 100,
    // 90 and 80, and 70 ends the run. A pass without errors or a negative stopflag ends it
    // earlier.
    if (e != 0 && run::stopflag >= 0 && par::nan >= par::nlan) {
      next = Next::pass;
      continue;
    }
    return;
  }
}

bool load_inputs(in::Source& pf, in::Source& cf) {
  for (auto [src, name] : {std::pair{&pf, kParamFile}, std::pair{&cf, kControlFile}}) {
    if (!in::load(*src, name)) {
      std::fprintf(stderr, "kvt5151: cannot read input file \"%s\": %s\n", name, std::strerror(errno));
      return false;
    }
  }
  return true;
}

}  // namespace

// Bound the gaps of the decoder places: no step may reach G = codelen + md2l + 2. Each entry is
// compared with its already bounded predecessor, so the bound cascades down the list.
void bound_decp_gaps(int32_t* decp) {
  // This entry serves slide_for at itert 0; the loop starts from decp[0], which is never lowered.
  // With G = 1000 the places 500, 2000, 2900 become 500, 1500, 2500: the last gap was 900, but
  // grew to 1400 when 2000 came down.
  decp[-1] = 1;
  const int64_t g = int64_t{code::codelen} + par::md2l + 2;
  for (int e = 0; e <= 97; ++e)
    if (int64_t{decp[e + 1]} - decp[e] >= g) decp[e + 1] = static_cast<int32_t>(decp[e] + g);
}

namespace diag {

void check_window() {
  // Every itert a search can start with: the value read, the walk from minmpd (totsee and the
  // random variants) and the per-iteration sequence from 1.
  const int32_t top = run::itertmax;
  if (top < 0 || top > lim::kMaxItert) return;  // refused by the parameter checks
  int32_t low = top;
  if (par::dindp > 0 && ((par::totsee == 1 && par::vbdp == 1) || par::longv > 0))
    low = std::min(low, par::minmpd);
  if (per_iteration_mode()) low = std::min(low, 1);
  if (par::totsee == 1 && par::itert < low) low = par::itert;
  // minmpd may be negative, and slide_for must not index below decp[-1].
  low = std::max(low, 0);

  // A copy, so the check leaves par::decp as read while testing the same bounded places that
  // pass_start will produce.
  std::array<int32_t, lim::kDecp + 1> bounded = par::decpx;
  bound_decp_gaps(bounded.data() + 1);
  const int32_t* decp = bounded.data() + 1;
  // The reach at the highest itert covers the lower ones too, because the maximum can only grow as
  // entries are added.
  const int64_t far = farthest_read(decp, top, longest_delay());
  for (int32_t it = low; it <= top; ++it) {
    const int64_t slide = slide_for(decp, it);
    const ParamLines& at = param_lines();
    if (slide < 0 || slide > lim::kMaxSlide) {
      error(kParamFile, at.decp[static_cast<size_t>(std::max(it - 1, 0))],
            "slide length %lld (2*(34102-codelen) - decp[%d] with codelen=%d) is outside 0..%d",
            static_cast<long long>(slide), it - 1, code::codelen, lim::kMaxSlide);
      return;
    }
    if (slide + far > lim::kLastRow) {
      error(kParamFile, at.itert,
            "the decoder reads %lld rows behind the newest block, past the window of %d rows "
            "(slide length %lld at itert=%d)",
            static_cast<long long>(far), lim::kLastRow + 1, static_cast<long long>(slide), it);
      return;
    }
  }
}

}  // namespace diag

namespace {

// Start-up with its text held in memory, then every check of what was read.
void read_and_check(in::Source& pf, in::Source& cf) {
  out::hold();
  start_up(pf, cf);
  diag::check_params();
  diag::check_window();
  check_wide();
}

}  // namespace

// Discards the start-up text whatever the checks found, but leaves the loaded state in place.
// False means an unreadable file or at least one error; the errors stay in diag::problems and are
// not printed here.
bool start_up_checked() {
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return false;
  read_and_check(pf, cf);
  out::discard();
  return !diag::any_error();
}

namespace {

// What the run would do, in a few lines.
void print_summary() {
  const bool search = par::dindp == 1;
  const bool variants = par::dindp > 0 && par::longv > 0;
  const bool walk = par::totsee == 1 && par::dindp == 1 && par::vbdp == 1;
  std::printf("mode: ");
  if (par::dindp <= 0) std::printf("plain simulation (one try per pass)");
  else if (!search) std::printf("single tries (dindp > 1: no search variant)");
  else if (par::vbdp == 1) std::printf("first search");
  else std::printf("second search, per-iteration mode (one search per itert 1..%d)", run::itertmax);
  if (walk) std::printf(", itert walking up from minmpd");
  if (variants) std::printf(", %d random variants of the threshold table", par::longv);
  if (par::jcheck > 0) std::printf(", polynomial adaptation");
  std::printf("\n");

  if (variants) {
    std::printf("channel rates: nan=%d for every pass (the variants never lower it)\n", par::nan);
  } else if (par::ndlan <= 0) {
    std::printf("channel rates: nan=%d repeated until a pass leaves no error or a key stop\n", par::nan);
  } else {
    std::printf("channel rates (nan, thousandths): %d", par::nan);
    int n = 1;
    // Counts in 64 bits so that subtracting a large ndlan cannot overflow, and lists at most 40
    // rates, the first included.
    for (int64_t v = int64_t{par::nan} - par::ndlan; v >= par::nlan && n < 40; v -= par::ndlan, ++n)
      std::printf(" %lld", static_cast<long long>(v));
    std::printf("%s; the sweep ends early after a pass without errors\n", n == 40 ? " ..." : "");
  }

  int32_t first = run::itertmax;
  if (par::vbdp == 2 && search) first = 1;
  else if (walk) first = par::minmpd;
  if (first == run::itertmax) std::printf("itert: %d\n", first);
  else std::printf("itert: %d up to %d\n", first, run::itertmax);
  std::printf("blocks per try: %d\n", par::ndkdd);

  if (!search) return;
  if (par::vbdp == 2) {
    std::printf("searched: entries k and k+100, then the pairs (k, k+200), for each iteration k\n");
    return;
  }
  // The entries the first search may change, under the itert of its first search.
  const int32_t saved = par::itert;
  // The positions are counted with par::itert set to the first search's value for the moment; the
  // saved value goes back at the end, so the summary leaves the state as it found it.
  par::itert = first;
  int count = 0;
  for (int32_t i = 0; i < lim::kKdpPos; ++i) count += active(i) ? 1 : 0;
  std::printf("active threshold positions at itert=%d: %d", first, count);
  int shown = 0;
  for (int32_t i = 0; i < lim::kKdpPos && shown < 30; ++i)
    if (active(i)) std::printf("%s%d", shown++ == 0 ? ": " : " ", i);
  std::printf("%s\n", count > shown ? " ..." : "");
  par::itert = saved;
}

}  // namespace

int check_main() {
  // diag::print(true) below writes the warnings together with the errors, so echoing them during
  // the reading would show them twice.
  diag::echo_warnings = false;
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return 1;
  read_and_check(pf, cf);
  out::discard();
  diag::print(true);
  if (diag::any_error()) {
    std::printf("the run would be refused: %zu problem(s)\n", static_cast<size_t>(std::count_if(
        diag::problems.begin(), diag::problems.end(), [](const diag::Problem& p) { return p.error; })));
    return 1;
  }
  print_summary();
  std::printf("the run can start\n");
  return 0;
}

int run_main() {
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return 1;
  // Start-up text is held until the inputs are known to be sound, so a refused run leaves the
  // previous run's reports as they were.
  read_and_check(pf, cf);
  if (diag::any_error()) {
    out::discard();
    diag::print(false);
    std::fprintf(stderr, "kvt5151: run refused; no output file was written\n");
    return 1;
  }
  // The terminal is set up only once the run is accepted, so the early returns above need no
  // terminal_end.
  plat::terminal_begin();
  out::release();
  prog::begin();
  run_loops();
  prog::end();
  run_end();
  // run_end still writes to the reports, so closing comes after it. A false result gives exit
  // status 1 even though the simulation ran to its end.
  const bool ok = out::close_all();
  plat::terminal_end();
  return ok ? 0 : 1;
}
