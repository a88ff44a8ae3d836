// kvt5151 --check.
#include "app/check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <cstring>

#include "app/startup.h"
#include "code/table.h"

namespace {

// The channel rates of a run in the order its passes take them, at most `cap`: nan, then on
// by the step while the rate stays at or above nlan. The random variants, and a step that does
// not move, keep the first rate.
std::vector<int64_t> sweep_rates(const Params& par, size_t cap) {
  std::vector<int64_t> rates{par.nan};
  if (par.mode.variants || par.ndlan <= 0) return rates;
  for (int64_t v = int64_t{par.nan} - par.ndlan; v >= par.nlan && rates.size() < cap; v -= par.ndlan)
    rates.push_back(v);
  return rates;
}

// What the run would do, in a few lines.
void print_summary(const Run& r) {
  const Params& par = r.par;
  const RunMode& mode = par.mode;
  const bool search = mode.searching;
  const bool variants = mode.variants;
  const bool walk = mode.walks_from_minmpd;
  std::printf("mode: ");
  if (mode.kind == RunKind::plain) std::printf("plain simulation (one try per pass)");
  else if (mode.kind == RunKind::single_tries) std::printf("single tries (dindp > 1: no search variant)");
  else if (mode.kind == RunKind::first_search) std::printf("first search");
  else std::printf("second search, per-iteration mode (one search per itert 1..%d)", par.itertmax);
  if (walk) std::printf(", itert walking up from minmpd");
  if (variants) std::printf(", %d random variants of the threshold table", mode.variant_count);
  if (par.jcheck > 0) std::printf(", polynomial adaptation");
  std::printf("\n");

  if (variants) {
    std::printf("channel rates: nan=%d for every pass (the variants never lower it)\n", par.nan);
  } else if (par.ndlan <= 0) {
    std::printf("channel rates: nan=%d repeated until a pass leaves no error or a key stop\n", par.nan);
  } else {
    const std::vector<int64_t> rates = sweep_rates(par, 40);
    std::printf("channel rates (nan, thousandths): %d", par.nan);
    for (size_t k = 1; k < rates.size(); ++k) std::printf(" %lld", static_cast<long long>(rates[k]));
    std::printf("%s; the sweep ends early after a pass without errors\n", rates.size() == 40 ? " ..." : "");
  }

  int32_t first = par.itertmax;
  if (mode.per_iteration) first = 1;
  else if (walk) first = par.minmpd;
  if (first == par.itertmax) std::printf("itert: %d\n", first);
  else std::printf("itert: %d up to %d\n", first, par.itertmax);
  std::printf("blocks per try: %d\n", par.ndkdd);

  if (!search) return;
  if (mode.kind != RunKind::first_search) {
    std::printf("searched: entries k and k+100, then the pairs (k, k+200), for each iteration k\n");
    return;
  }
  // The entries the first search may change, under the itert of its first search.
  int count = 0;
  for (int32_t i = 0; i < lim::kKdpPos; ++i) count += active(r.tab, par, first, i) ? 1 : 0;
  std::printf("active threshold positions at itert=%d: %d", first, count);
  int shown = 0;
  for (int32_t i = 0; i < lim::kKdpPos && shown < 30; ++i)
    if (active(r.tab, par, first, i)) std::printf("%s%d", shown++ == 0 ? ": " : " ", i);
  std::printf("%s\n", count > shown ? " ..." : "");
}

// With wcp = 0 every decoded error gets its lines on the console and in the main report, which
// over a long run can fill a disk before anyone looks.
void warn_error_lines(const Run& r, Diag& diag) {
  const Params& par = r.par;
  if (par.wcp != 0) return;
  const int64_t blocks = int64_t{par.ndkdd} * static_cast<int64_t>(sweep_rates(par, 1000).size());
  if (blocks <= 1000000) return;
  // Up to every erased information symbol can be left: an error line and a preliminary line,
  // each about 55 bytes, on the console and in KVT5151t.c.
  const double bytes = static_cast<double>(blocks) * lim::kNk * std::clamp(par.nan, 0, 1000) / 1000.0 * 4 * 55;
  diag.warn(r.lines.file.c_str(), r.lines.line("wcp"),
            "wcp=0 writes lines for every decoded error: over %lld blocks that can reach about "
            "%.0f MB of console text and report (wcp=1 writes none)",
            static_cast<long long>(blocks), bytes / 1e6);
}

// Where the run would write: a folder it cannot write in, or a folder where one of its files
// goes, would refuse the run after its inputs passed.
void check_outputs(Diag& diag) {
  if (access(".", W_OK) != 0) {
    const int err = errno;
    char here[4096];
    diag.error(getcwd(here, sizeof here) != nullptr ? here : ".", 0,
               "the folder cannot be written (%s); the run could not create its output files",
               std::strerror(err));
  }
  auto check = [&](const char* name, const char* what) {
    struct stat st {};
    if (stat(name, &st) != 0) return;  // the run makes it
    if (S_ISDIR(st.st_mode))
      diag.error(name, 0, "is a folder; the run could not create its %s here", what);
    else if (const char* kind = output_kind(st))
      diag.error(name, 0, "not a regular file (%s); the run could not create its %s here", kind,
                 what);
    else if (access(name, W_OK) != 0)
      diag.error(name, 0, "cannot be written (%s); the run could not create its %s here",
                 std::strerror(errno), what);
  };
  for (const OutFile& o : kOutFiles) check(o.name, "output file");
  // The run never writes its lock through a symbolic link, wherever it points.
  struct stat lk {};
  if (lstat(kLockFile, &lk) == 0 && S_ISLNK(lk.st_mode))
    diag.error(kLockFile, 0, "is a symbolic link; the run does not follow it for its lock file");
  else
    check(kLockFile, "lock file");
}

}  // namespace

int check_main(Run& r) {
  r.diag.echo_warnings = false;
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return 1;
  read_and_check(r, pf, cf);
  r.out.discard();
  warn_error_lines(r, r.diag);
  check_outputs(r.diag);
  r.diag.print(true);
  if (r.diag.any_error()) {
    std::printf("the run would be refused: %zu problem(s)\n", r.diag.error_count());
    return 1;
  }
  print_summary(r);
  // Scripts trust the exit status: a warning is a problem to look at too.
  if (!r.diag.problems.empty()) {
    const size_t n = r.diag.problems.size();
    std::printf("the run can start, but %zu %s\n", n, n == 1 ? "warning needs a look" : "warnings need a look");
    return 1;
  }
  std::printf("the run can start\n");
  return 0;
}
