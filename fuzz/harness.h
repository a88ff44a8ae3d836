// Shared set-up of the fuzz targets. Each target feeds its bytes to one input file and then
// goes through the start-up as a run does: the real loading and reading of all three input
// files, the range checks, and, only when the run would be accepted, the steps of the first
// pass start and search start that depend on what was read (decoder-place gap bound, start
// position switch, choice of itert, J-branch check form, wide thresholds with their listing).
// A step that reads or writes outside a table, a hang, or a run-time refusal (diag::fatal)
// after a clean start-up check is a finding.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "code/channel.h"
#include "code/code_desc.h"
#include "report/out.h"
#include "report/wide.h"
#include "run/checks.h"
#include "run/driver.h"
#include "run/params.h"
#include "run/platform.h"
#include "run/search_control.h"
#include "state/code.h"
#include "state/limits.h"
#include "state/run.h"
#include "state/search.h"
#include "state/report.h"
#include "state/table.h"
#include "state/window.h"
#include "support.h"

namespace fz {

inline std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "fuzz: cannot read %s\n", path.c_str());
    std::abort();
  }
  std::ostringstream b;
  b << f.rdbuf();
  return b.str();
}

inline void spill(const char* name, const void* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::perror(name);
    std::abort();
  }
}

inline void spill(const char* name, const std::string& text) { spill(name, text.data(), text.size()); }

// The bundled example every target starts from: the first search with wide thresholds.
inline std::string example(const char* file) {
  return slurp(std::string(KVT_EXAMPLES) + "/first-search/" + file);
}

// Replace the first "label=value" line of a parameter text, keeping the label.
inline std::string with_param(std::string text, const std::string& label, const std::string& value) {
  const std::string key = "  " + label + "=";
  size_t at = text.find("\n" + key);
  if (at == std::string::npos) {
    std::fprintf(stderr, "fuzz: no %s in the example\n", label.c_str());
    std::abort();
  }
  at += 1 + key.size();
  const size_t end = text.find('\n', at);
  return text.replace(at, end - at, value);
}

inline FILE* devnull = nullptr;

// Once per process: a private working folder (the readers open their files by name in the
// current folder), a frozen calendar and no warnings on standard error. The fuzzer's own paths
// (corpus, artifacts) may be relative, so every input enters the folder and leaves it again.
inline std::string workdir;
inline std::string homedir;

inline void make_workdir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kvt-fuzz-XXXXXX";
  char here[4096];
  if (mkdtemp(tmpl.data()) == nullptr || getcwd(here, sizeof here) == nullptr) {
    std::perror("fuzz: working folder");
    std::abort();
  }
  workdir = tmpl;
  homedir = here;
  devnull = std::fopen("/dev/null", "w");
  plat::sys.calendar = [] { return std::string("Thu Jan  1 00:00:00 1970"); };
  diag::echo_warnings = false;
}

inline void go(const std::string& dir) {
  if (chdir(dir.c_str()) != 0) {
    std::perror(dir.c_str());
    std::abort();
  }
}

// While alive, the current folder is `sub` inside the working folder.
struct InWorkdir {
  explicit InWorkdir(const char* sub = ".") { go(workdir + "/" + sub); }
  ~InWorkdir() { go(homedir); }
  InWorkdir(const InWorkdir&) = delete;
  InWorkdir& operator=(const InWorkdir&) = delete;
};

// Everything that depends on what was read, as the first pass and the first search start do
// it; only called for a start-up the checks accepted.
inline void first_search_steps() {
  out::con_f = out::rep_f = out::graft_f = out::graftt_f = out::nkdpt_f = devnull;
  const bool per_iteration = par::vbdp == 2 && par::dindp == 1;

  // Pass start.
  bound_decp_gaps(par::decp);
  out::both(" \n  slide length is       %d bits    ", 68100 - par::decp[par::itert - 1]);
  pass_reset();

  // Search start: the slide length with the itert before the choice, the start switch, the
  // itert of the search and its check form.
  const int64_t slide = 2 * (34102 - int64_t{code::codelen}) - par::decp[par::itert - 1];
  srch::inm = tab::inmst;
  if (per_iteration) srch::inm = run::iterseq - 1;
  tab::kdpsw[static_cast<size_t>(srch::inm + 1)] = 3;
  code::jcount = {};
  if (per_iteration) par::itert = run::iterseq;
  else if (par::totsee == 0 && (par::dindp == 0 || par::vbdp == 1 || par::vbdp == 3))
    par::itert = run::itertmax;
  build_jbform();
  // The start-up checks cover every itert of the run: what they let pass, the guard at the
  // try start must not refuse, or a run would stop after its output has begun.
  win::slidelen = static_cast<int32_t>(std::clamp<int64_t>(slide, INT32_MIN, INT32_MAX));
  if (const std::string p = chan::try_bounds_problem(); !p.empty()) {
    std::fprintf(stderr, "fuzz: start-up accepted, the first try refused: %s\n", p.c_str());
    std::abort();
  }

  // First try start: the wide thresholds, their parameters and (as at the end of a search)
  // their statistic; the listings that close every try walk the whole table.
  read_wide();
  wide_stat_report();
  list_active_report();
  list_active_console();

  out::con_f = out::rep_f = out::graft_f = out::graftt_f = out::nkdpt_f = nullptr;
}

// One start-up in the current folder from a clean process state; returns whether the run
// would have been accepted.
inline bool start_up_once() {
  test::reset_state();
  out::con_f = out::rep_f = out::graft_f = out::graftt_f = out::nkdpt_f = nullptr;
  const bool ok = start_up_checked();
  if (ok) first_search_steps();
  diag::clear();
  return ok;
}

// The wide-threshold file is read after everything else and changes little: the start-up of
// the other two files is done once and the state that the wide thresholds and the first-search
// steps read or change is put back before every input.
struct AfterStartUp {
  std::array<int32_t, lim::kKdp> kdp, kdpsw;
  std::array<int32_t, lim::kDecp + 1> decpx;
  int32_t itert;

  void save() {
    kdp = tab::kdp;
    kdpsw = tab::kdpsw;
    decpx = par::decpx;
    itert = par::itert;
  }
  void restore() const {
    tab::kdp = kdp;
    tab::kdpsw = kdpsw;
    par::decpx = decpx;
    par::itert = itert;
    wide::systemcode = wide::usethisthr = wide::thresholdcount = 0;
    wide::read_done = false;
    diag::clear();
  }
};

// The start-up's last check, on the state after the other files, then the steps that follow.
inline bool wide_check_once(const AfterStartUp& base) {
  base.restore();
  out::con_f = out::rep_f = out::graft_f = out::graftt_f = out::nkdpt_f = nullptr;
  check_wide();
  const bool ok = !diag::any_error();
  if (ok) first_search_steps();
  diag::clear();
  return ok;
}

}  // namespace fz
