// The run driver: a loop over passes (channel rates, or itert steps, or random variants), in
// each a loop over searches, in each a loop over tries. The decisions between them are the
// named tests below; each says what comes next. Only the driver moves itert, nan, the decoder
// places in force and the slide length (Current), and only it writes its counters.
#include "app/driver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "app/startup.h"
#include "app/try_ahead.h"
#include "app/write_inputs.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "code/window.h"
#include "decoder/blocks.h"
#include "decoder/fast.h"
#include "io/input.h"
#include "io/keyboard.h"
#include "io/stop.h"
#include "report/end_report.h"
#include "report/end_table.h"
#include "report/results_csv.h"
#include "search/adapt.h"
#include "search/search_variant.h"
#include "search/try_result.h"
#include "search/try_start.h"

namespace {

int clock_s(const Run& r) { return static_cast<int>(plat::seconds(r.sys)); }

// A key stop, after a try (-3) or inside the decoder (-4): the search and the run end.
void set_key_stop(Run& r, int32_t sflag) {
  r.run.seqflag = 99;
  r.srch.finreq = 9;
  r.run.stopflag = sflag;
  r.run.endmark = 889911;
}

// A report that cannot be written ends the run at once: hours of simulation into a full disk
// would only look like success. So does a folder or report removed under the run, whose
// writes succeed and land nowhere. What is written so far goes to disk first, so that a run
// killed later by a signal no program can catch (a time limit, the out-of-memory killer) keeps
// every finished pass.
void check_output(Run& r) {
  r.out.flush_all();
  // A reader of standard output that has gone shows as a write error too; it stops the run as
  // its signal (SIGPIPE) does.
  plat::check_interrupt(r.out);
  if (const char* gone = r.out.removed()) {
    if (std::strcmp(gone, ".") == 0)
      fatal(r.out, "the run's folder was removed while the run worked in it; its reports are lost");
    fatal(r.out, "output file \"%s\" was removed while the run wrote it; what it got is lost", gone);
  }
  // The closing at the run's top names every file that failed.
  if (r.out.failed_file() != nullptr) throw RunStop{1, "the run stops because its output cannot be written"};
}

// ---------------------------------------------------------------------------------------------
// Tuned tables: a search's results block as input files that start a run where its try started

void note_tried(Run& r) {
  TriedWith& t = r.tuned.tried;
  t.kdp = r.tab.kdp;
  for (size_t i = 0; i < static_cast<size_t>(lim::kNk); ++i)
    for (size_t j = 0; j < static_cast<size_t>(lim::kNr); ++j) t.taps[i][j] = r.code.poltap[i][j].n;
  t.decp = r.now.decp;
  t.nan = r.now.nan;
  t.itert = r.now.itert;
}

TunedFiles tuned_files(Run& r, const TriedWith& t, std::string name) {
  TunedFiles f;
  f.name = std::move(name);
  if (!r.tuned.places) r.tuned.places = tuned_places(r.tuned.pf, r.tuned.cf, r.lines);
  if (!tuned_texts(t, *r.tuned.places, r.code, f.params, f.control))
    fatal(r.out, "the tuned input files of %s cannot be made: a number of the input files is "
          "not where it was read", f.name.c_str());
  return f;
}

// Writes `text` as file `name` of folder `dir`; errno, or 0.
int write_file_at(int dir, const char* name, const std::string& text) {
  const int fd = openat(dir, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  int err = plat::write_all(fd, text.data(), text.size());
  if (close(fd) != 0 && err == 0) err = errno;
  return err;
}

// A folder under `dir`, held open; made when it is not there.
int folder_at(int dir, const char* name) {
  if (mkdirat(dir, name, 0777) != 0 && errno != EEXIST) return -1;
  return openat(dir, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
}

constexpr const char* kTunedFolder = "tuned";
constexpr const char* kTunedFiles[] = {in::kParamFile, in::kControlFile, in::kWideFile};

// A tuned/ of an earlier run in this folder would mix its blocks with this run's: the files it
// wrote there go, and so do their folders once empty. Anything else stays.
void clear_tuned(int tuned) {
  DIR* d = fdopendir(dup(tuned));
  if (d == nullptr) return;
  while (const dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const int sub = openat(tuned, e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (sub < 0) continue;
    for (const char* f : kTunedFiles) unlinkat(sub, f, 0);
    close(sub);
    unlinkat(tuned, e->d_name, AT_REMOVEDIR);
  }
  closedir(d);
}

void write_tuned(Run& r, const TunedFiles& f) {
  Out& out = r.out;
  const std::string where = std::string(kTunedFolder) + "/" + f.name;
  const int tuned = folder_at(out.dir, kTunedFolder);
  if (tuned < 0) fatal(out, "cannot create \"%s\": %s", kTunedFolder, std::strerror(errno));
  if (!r.tuned.cleared) {
    clear_tuned(tuned);
    r.tuned.cleared = true;
  }
  const int sub = folder_at(tuned, f.name.c_str());
  const int sub_err = errno;
  close(tuned);
  if (sub < 0) fatal(out, "cannot create \"%s\": %s", where.c_str(), std::strerror(sub_err));
  // threshold.c goes with the tables when the run has one: its thresholds are set into the
  // table at the first try, as they were in this run.
  in::Source wide;
  bool missing = true;
  if (r.wide.given) {
    missing = !r.wide.present;
    wide.text = r.wide.text;
  } else {
    std::string why;
    if (!in::load(wide, kTunedFiles[2], &why, &missing, out.dir) && !missing)
      fatal(out, "cannot read \"%s\" for \"%s\": %s", kTunedFiles[2], where.c_str(), why.c_str());
  }
  const std::string* texts[] = {&f.params, &f.control, missing ? nullptr : &wide.text};
  for (size_t k = 0; k < std::size(kTunedFiles); ++k) {
    const int err = texts[k] != nullptr ? write_file_at(sub, kTunedFiles[k], *texts[k])
                                        : (unlinkat(sub, kTunedFiles[k], 0) != 0 && errno != ENOENT ? errno : 0);
    if (err != 0) {
      close(sub);
      fatal(out, "cannot write \"%s/%s\": %s", where.c_str(), kTunedFiles[k], std::strerror(err));
    }
  }
  close(sub);
}

// The end of a results block of a run that changes its table.
void tuned_block(Run& r) {
  Tuned& t = r.tuned;
  t.blocks += 1;
  char name[48];
  std::snprintf(name, sizeof name, "%02d-nan%d", t.blocks, t.tried.nan);
  TunedFiles f = tuned_files(r, t.tried, name);
  if (r.out.to_disk) write_tuned(r, f);
  if (t.keep) t.kept.push_back(std::move(f));
}

// The table in force at the end of the run, with the rate and iterations of its last try.
void tuned_end(Run& r) {
  if (!r.tuned.wanted || !r.tuned.keep) return;
  const TriedWith last = r.tuned.tried;
  note_tried(r);
  TriedWith now = r.tuned.tried;
  now.nan = last.nan;
  now.itert = last.itert;
  r.tuned.tried = last;
  r.tuned.end = tuned_files(r, now, "end");
}

// ---------------------------------------------------------------------------------------------
// Starts

void pass_start(Run& r) {
  Out& out = r.out;
  Current& now = r.now;
  out.rep("\n =====repeat=======\n==========    limit search=%d   ============\n========", r.par.longv);
  out.rep("\n ========repeat=======repeat===============================");
  out.rep("\n ====repeat========\n==========    curr  nan=%d   ============\n========", now.nan);
  out.rep("\n ======================================================");
  r.run.pass_ms = r.sys.clock_ms();
  out.both(" \n  time is       %d s    ", clock_s(r));
  out.rep(" \n  kmsh=%d   ", r.code.codedist);
  bound_decp_gaps(now.decp.data(), r.code.codelen, r.par.md2l);
  r.srch.nlast = 0;
  out.rep(" \n  1-st decoder  npdcr[0]=%d  npdcr[1]=%d    npdcr[2]=%d         ", now.place(-1),
          now.decp[0], now.decp[1]);
  out.both(" \n  slide length is       %d bits    ", 68100 - now.place(now.itert - 1));
  out.both("\n ");
  out.both("\n *************************************************** ");
  out.both("\n din prog par from dinprg4d.c  ");
  out.both("\n --------------------------------------------- ");
  out.twin("\n ============== ",        // console
           "\n =====================");  // report
  out.rep("\n ===========---    inmst=%d   ----=====start place  for optimization ====", r.srch.inm);
  out.rep("\n ===========--- nstep=%d  --ширина динамического поиска--=========", r.tab.nstep);
  pass_reset(r.par, r.tab);
  out.both("\n kdp ");
}

// The driver's mark of a search begun; a key stop sets 99, which ends the sequence of searches.
constexpr int32_t kSearchBegun = -678;

void search_start(Run& r) {
  Out& out = r.out;
  Current& now = r.now;
  const Params& par = r.par;
  Search& srch = r.srch;
  // From the itert in force before this search sets its own (below): a search that raises itert
  // keeps the slide of the one before. The counts depend on where the window shifts, since a
  // shift leaves the difference registers of the rows it reuses as they were.
  const int64_t slide = slide_for(now, now.itert, r.code.codelen);
  now.slidelen = static_cast<int32_t>(std::clamp<int64_t>(slide, INT32_MIN, INT32_MAX));
  out.both(" \n  slide length is       %d bits    ", now.slidelen);

  start_search(r.search, par, r.run.iterseq, now.itert, r.tab, srch, r.sec);
  r.run.seqflag = kSearchBegun;

  out.twin("\n ----------  nstep=%d ------------- ",                // console
           "\n ------------- nstep=%d  ----------", r.tab.nstep);  // report
  out.twin("\n ----------  start kdp=%d ------------- ",
           "\n ------------- start kdp=%d  ----------", srch.inm);
  out.twin("\n ============================= ",
           "\n ========================== ");
  out.both("\n   din prog work  start ");
  out.both("\n new decp= ");
  for (int k = 0; k < lim::kDecp; ++k) {
    if (k % 5 == 4) out.both("\n");
    out.both("%d ", now.decp[static_cast<size_t>(k)]);
  }
  r.ts.prtcnt = 0;
  build_jbform(now.itert, now.decp.data(), r.code, out);

  // Start-up refused every configuration that could leave the window; this guards the rest.
  const int64_t far = farthest_read(now.decp.data(), now.itert, longest_delay(r.code, par));
  if (slide < 0 || slide > lim::kMaxSlide || slide + far > lim::kLastRow)
    fatal(out,
          "slide length %lld with rows read up to %lld behind the newest does not fit the "
          "window of %d rows (itert=%d)",
          static_cast<long long>(slide), static_cast<long long>(far), lim::kLastRow + 1, now.itert);
}

// ---------------------------------------------------------------------------------------------
// Tests

// After a try that ran all its blocks: whether the search makes another try.
bool another_try(Run& r) {
  const Params& par = r.par;
  Out& out = r.out;
  try_result(par, r.now.itert, r.ts.stats, r.tab, r.srch, out);
  if (kbd::stop_requested(r.sys, out, kbd::Site::end_of_try)) {
    set_key_stop(r, -3);
    out.rep("\n I go to end");
    out.both("\n =============== \n ===== I go to end===== \n =======================");
    if (par.mode.key_stop_skips_closing) return false;
  }
  switch (search_after_try(r.search, {par, r.now, r.ts.stats, r.run.variantno, r.tab, r.code,
                                      r.srch, r.sec, out})) {
    case AfterTry::another: return true;
    case AfterTry::window_ends: return false;
    case AfterTry::search_ends: break;
  }
  out.twin("\n -------------======quick========----------",   // console
           "\n -------------=======quick=======----------");  // report
  out.twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s(r));
  out.rep("\n =======quick2=========");
  return false;
}

enum class AfterSearch {
  next_search,      // Test B: the next iteration of the sequence, in the same pass
  more_iterations,  // Test A: the same rate again with one more iteration
  pass_end,
};

// The end of a search: the report's stages with the driver's two tests between them.
AfterSearch search_end(Run& r) {
  const Params& par = r.par;
  Current& now = r.now;
  Counters& run = r.run;
  Out& out = r.out;
  const int32_t err = r.ts.stats.last_errors(now.itert);
  r.rates = derive_rates(par, now, r.ts.stats);
  report_head(now, r.rates, run.besterr, err, out);
  // A random variant that beats the best so far is named; besterr itself moves at the pass end.
  const bool variant_at_full = par.mode.variants && now.itert == par.itertmax;
  run.resprint = results_due(par, now.itert, run.besterr, err, run.resprint);
  if (variant_at_full && run.resprint) report_best(run.variantno, err, r.rates, out);
  check_output(r);

  if (run.stopflag >= 0 && now.itert < par.itertmax && !par.mode.per_iteration) {
    now.itert += 1;  // Test A
    return AfterSearch::more_iterations;
  }
  report_results(par, now, r.code, r.tab, r.ts.stats, r.srch.inm, r.rates,
                 run.stopflag >= 0 && now.itert >= par.itertmax, run.resprint, r.wide, out);
  if (!run.resprint) return AfterSearch::pass_end;
  const double seconds = static_cast<double>(r.sys.clock_ms() - run.pass_ms) / 1000.0;
  results_csv_row({par, now, r.ts.stats, r.rates, r.ts.gens.kst1, seconds}, out);
  r.end_lines.push_back({now.nan, r.ts.stats.mc4[0], err, r.rates.ndec, seconds});
  report_stage3(out);
  if (r.tuned.wanted) tuned_block(r);
  if (r.progress != nullptr) r.progress->results += 1;
  check_output(r);
  if (run.seqflag <= 0 && par.mode.per_iteration && run.iterseq < par.itertmax) {
    run.iterseq += 1;  // Test B
    now.itert = run.iterseq;
    return AfterSearch::next_search;
  }
  final_print(now, r.tab, r.ts.stats, r.rates, out);
  return AfterSearch::pass_end;
}

// The end of a pass: another random variant, the next channel rate, or the end of the run.
bool another_pass(Run& r) {
  // The errors of the pass's last try decide whether the sweep goes on.
  const int32_t e = r.ts.stats.last_errors(r.now.itert);
  const Params& par = r.par;
  Current& now = r.now;
  Counters& run = r.run;
  Out& out = r.out;
  out.rep("\n -------------==============----------");
  out.twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s(r));
  out.twin("\n   Current time: %.19s\n", "\n   Current time: %.19s\n", r.sys.calendar().c_str());
  out.rep("\n ================");
  check_output(r);
  if (par.mode.variants) {
    if (run.besterr > e) {
      run.besterr = e;
      out.rep("\n -=-=-=-=======================================  ");
      out.rep("\n -=-=-=-   last  best result -  N=%d  errN=%d ----p_dec=%f -------============",
              run.variantno, e, static_cast<double>(r.rates.p_dec));
      out.rep("\n -=-=-=-=======================================  ");
    }
    random_variant(par, r.tab, r.ts.gens, r.srch);
    if (run.endmark == 889911) return false;
    if (run.variantno >= par.mode.variant_count) return false;
    now.itert = par.minmpd;
    run.variantno += 1;
    return true;
  }
  // Rate step.
  now.nan -= par.ndlan;
  out.rep("\n xx -  nan=%d ", now.nan);
  return e != 0 && run.stopflag >= 0 && now.nan >= par.nlan;
}

// ---------------------------------------------------------------------------------------------
// The loops

// Tries until the search ends, by its own decision, early or by a key stop.
void run_tries(Run& r) {
  do {
    r.out.status.try_begin(r.now.nan, r.par.ndkdd);
    if (r.progress != nullptr) {
      r.progress->nan = r.now.nan;
      r.progress->itert = r.now.itert;
      r.progress->tries += 1;
    }
    const TryEnd end = one_try(r);
    if (r.progress != nullptr) r.progress->errors = r.ts.stats.last_errors(r.now.itert);
    if (end != TryEnd::done) break;
  } while (another_try(r));
  drop_ahead(r);
}

}  // namespace

void run_passes(Run& r) {
  for (;;) {
    pass_start(r);
    AfterSearch next;
    do {
      search_start(r);
      run_tries(r);
      next = search_end(r);
    } while (next == AfterSearch::next_search);
    if (next == AfterSearch::more_iterations) continue;
    if (!another_pass(r)) return;
  }
}

namespace {

void run_end(Run& r) {
  tuned_end(r);
  Out& out = r.out;
  out.rep(" \n --++++---  nan=%d ", r.now.nan);
  out.both("\n -------------==============----------");
  out.twin(" \n  time is       %d s    ", "\n  time is       %d s    ", clock_s(r));
  out.twin("\n   Current time: %.19s\n", "\n  Current time: %.19s\n", r.sys.calendar().c_str());
  out.both("\n ================");
  out.rep("\n ========main22========");
}

}  // namespace

bool results_due(const Params& par, int32_t itert, int32_t besterr, int32_t err, bool before) {
  if (par.mode.variants && itert == par.itertmax) return besterr > err;
  return before;
}

TryEnd one_try(Run& r) {
  r.run.stopflag = 99;
  // The try ahead is claimed, or the next one started, before the try's start lines: the
  // thread ahead gets the time of the try start as a head start.
  const bool claimed = claim_ahead(r);
  // The first try start reads the wide thresholds into the table.
  const bool wide_known = r.wide.read_done;
  if (!claimed && wide_known) start_ahead(r, false);
  try_start(r.par, r.now, r.code, r.srch, r.sec, r.tab, r.wide, r.ts, r.sys, r.out, r.loop);
  if (r.tuned.wanted) note_tried(r);
  if (!claimed && !wide_known) start_ahead(r, true);
  const TryEnd end = claimed ? take_ahead(r)
                             : decode_blocks(r.par, r.now, r.code, r.tab, r.ts, r.sys, r.out, r.loop);
  if (end == TryEnd::keystop) set_key_stop(r, -4);
  return end;
}

namespace {

// Memory that could not be had ends the run as a refused start does while nothing is written
// yet, and once the reports are open as a report that cannot be written does: they keep every
// line written so far, each whole, and the run stops.
int out_of_memory(Run& r, const std::bad_alloc& e, const char* what_for) {
  char text[400];
  plat::no_memory_text(text, sizeof text, e, what_for);
  drop_ahead(r);
  if (!r.out.released) {
    r.out.discard();
    plat::terminal_end();
    std::fprintf(r.out.messages, "kvt5151: %s; run refused, no output file was written\n", text);
    return 1;
  }
  r.out.status.end();
  r.out.close_all();  // names every file whose write failed
  plat::terminal_end();
  std::fprintf(r.out.messages, "kvt5151: %s; the run stops, its reports hold the lines written so far\n", text);
  return 1;
}

// Every early end of a run comes here on the run's thread: the thread ahead joined first (it
// reads the run's tables), then the reports closed in order, each with its last line ended and
// every failed one named, the terminal restored, and only then the reason.
int stopped(Run& r, const RunStop& stop) {
  drop_ahead(r);
  r.out.status.end();
  const bool written = r.out.close_all();
  plat::terminal_end();
  if (stop.signal == SIGXFSZ && !written) {
    std::fprintf(r.out.messages, "kvt5151: the run stops because a report reached the file-size limit\n");
    return 1;
  }
  std::fprintf(r.out.messages, "kvt5151: %s\n", stop.message.c_str());
  return stop.status;
}

}  // namespace

int run_main(Run& r, const std::vector<std::string>& sets) {
  in::Source pf, cf;
  try {
    if (!load_inputs(pf, cf, r.out.dir, r.out.messages)) return 1;
  } catch (const std::bad_alloc& e) {
    return out_of_memory(r, e, "reading the input files");
  }
  return run_read(r, pf, cf, sets);
}

int run_read(Run& r, in::Source& pf, in::Source& cf, const std::vector<std::string>& sets) {
  // Every way out below restores the terminal before its last words; this is for a way out
  // nobody foresaw.
  struct TerminalBack {
    ~TerminalBack() { plat::terminal_end(); }
  } const back;
  // What the memory asked for is for, where the place that asks does not say.
  const char* what_for = "reading the input files";
  try {
    // The settings change the texts read, never the files: the echo and the checks see the
    // values in force.
    if (!apply_sets(sets, pf, cf, r.out.messages)) {
      std::fprintf(r.out.messages, "kvt5151: run refused; no output file was written\n");
      return 1;
    }
    // Start-up text is held until the inputs are known to be sound, so a refused run leaves the
    // previous run's reports as they were.
    read_and_check(r, pf, cf);
    if (r.diag.any_error()) {
      r.out.discard();
      r.diag.print(false);
      std::fprintf(r.out.messages, "kvt5151: run refused; no output file was written\n");
      return 1;
    }
    what_for = "the run's tables";
    // A run that changes its table keeps the texts it read, for the tuned input files.
    r.tuned.wanted = r.par.mode.searching || r.par.mode.variants;
    if (r.tuned.wanted) {
      r.tuned.pf = pf;
      r.tuned.cf = cf;
      r.tuned.pf.diag = r.tuned.cf.diag = nullptr;
    }
    if (r.command_line) r.keys_quiet = !plat::input_is_terminal();
    // The run's own memory first, while a refusal leaves the reports as they were; the helpers'
    // is a help, not a need: without it the run keeps to one thread and writes the same bytes.
    if (r.loop == Loop::fast) {
      fast::prepare_kept(r.ts.fast, r.par.ndkdd);
      fast::prepare_window(r.ts.fast);
    }
    r.sched.begin(r.par, r.threads, r.loop, r.keys_quiet, r.ts.fast);
    prepare_ahead(r);
    // The try ahead stops with the run when its caller asks.
    if (r.ahead) r.ahead->out.stop = r.out.stop;
    // The terminal and the signals are the process's: only the command line takes them.
    if (r.command_line) plat::terminal_begin();
    r.out.release();
    results_csv_header(r.out);
    r.out.status.begin(r.out.to_disk ? r.out.dir : kNoFolder, r.command_line);
    run_passes(r);
    r.out.status.end();
    run_end(r);
    check_output(r);
    const bool ok = r.out.close_all();
    if (ok) r.out.status.finish(r.ts.stats.last_errors(r.now.itert));
    plat::terminal_end();
    // The short table is for the person at the terminal: a log or a pipe has the reports.
    if (ok && r.command_line && plat::error_is_terminal()) print_end_table(r.out.messages, r.end_lines);
    // A signal while the last lines went out (standard output's reader gone at the very end).
    plat::check_interrupt(r.out);
    return ok ? 0 : 1;
  } catch (const std::bad_alloc& e) {
    return out_of_memory(r, e, what_for);
  } catch (const RunStop& stop) {
    return stopped(r, stop);
  }
}
