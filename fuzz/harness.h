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
#include <memory>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "code/code_desc.h"
#include "code/table.h"
#include "code/wide.h"
#include "code/window.h"
#include "decoder/blocks.h"
#include "decoder/decoder.h"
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
// current folder) and a frozen calendar. The fuzzer's own paths (corpus, artifacts) may be
// relative, so every input enters the folder and leaves it again.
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
}

// A fresh run's state with a frozen platform and no warnings on standard error.
inline std::unique_ptr<test::World> fresh() {
  auto r = test::make();
  r->sys.calendar = [] { return std::string("Thu Jan  1 00:00:00 1970"); };
  r->diag.echo_warnings = false;
  return r;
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

// Once per process, for the targets that fuzz the parameter file: the working folder with the
// bundled example's search-control file and wide thresholds.
inline void workdir_with_example_control() {
  make_workdir();
  InWorkdir in;
  spill("KVT5151pd.c", example("KVT5151pd.c"));
  spill("threshold.c", example("threshold.c"));
}

// Everything that depends on what was read, as the first pass and the first search start do
// it; only called for a start-up the checks accepted.
inline void first_search_steps(Run& r) {
  r.out.f.fill(devnull);
  const Params& par = r.par;
  Current& now = r.now;

  // Pass start.
  bound_decp_gaps(now.decp.data(), r.code.codelen, par.md2l);
  r.out.both(" \n  slide length is       %d bits    ", 68100 - now.place(now.itert - 1));
  pass_reset(par, r.tab);

  // Search start: the slide length with the itert before the choice, the start switch, the
  // itert of the search and its check form.
  const int64_t slide = slide_for(now, now.itert, r.code.codelen);
  r.srch.inm = r.tab.inmst;
  if (par.mode.per_iteration) r.srch.inm = r.run.iterseq - 1;
  r.tab.kdpsw[static_cast<size_t>(r.srch.inm + 1)] = 3;
  if (par.mode.per_iteration) now.itert = r.run.iterseq;
  else if (par.mode.starts_at_top) now.itert = par.itertmax;
  build_jbform(now.itert, now.decp.data(), r.code, r.out);
  // The start-up checks cover every itert of the run: what they let pass, the guard at the
  // try start must not refuse, or a run would stop after its output has begun.
  now.slidelen = static_cast<int32_t>(std::clamp<int64_t>(slide, INT32_MIN, INT32_MAX));
  if (const std::string p = try_bounds_problem(par, now, r.code); !p.empty()) {
    std::fprintf(stderr, "fuzz: start-up accepted, the first try refused: %s\n", p.c_str());
    std::abort();
  }

  // First try start: the wide thresholds, their parameters and (as at the end of a search)
  // their statistic; the listings that close every try walk the whole table.
  read_wide(par, r.code, r.wide, r.tab, r.out);
  wide_stat_report(r.wide, r.out);
  list_active_report(r.tab, par, now.itert, r.out);
  list_active_console(r.tab, par, now.itert, r.out);

  r.out.f.fill(nullptr);
}

// One start-up in the current folder from a fresh run's state; returns whether the run would
// have been accepted.
inline bool start_up_once() {
  auto r = fresh();
  const bool ok = start_up_checked(*r);
  if (ok) first_search_steps(*r);
  return ok;
}

// The wide-threshold file is read after everything else and changes little: the start-up of
// the other two files is done once, and the state that the wide thresholds and the
// first-search steps read or change is put back before every input.
struct AfterStartUp {
  std::unique_ptr<test::World> run;
  Table tab;
  Current now;

  void save() {
    tab = run->tab;
    now = run->now;
  }
  void restore() const {
    run->tab = tab;
    run->now = now;
    run->wide = {};
    run->diag = {};
    run->diag.echo_warnings = false;
  }
};

// The start-up's last check, on the state after the other files, then the steps that follow.
inline bool wide_check_once(const AfterStartUp& base) {
  base.restore();
  Run& r = *base.run;
  check_wide(r.par, r.code, r.tab, r.diag);
  const bool ok = !r.diag.any_error();
  if (ok) first_search_steps(r);
  return ok;
}

}  // namespace fz
