/*
 * Turns the command line into one of three jobs: a whole run, a check of the input files, or the
 * writing of changed input files. Help and version requests are answered first and end the
 * program; then come the leading folder option, the loop over the remaining options and the tests
 * of which go together. A run is handed to run_in, which makes its own state and opens the folder
 * itself. The other two jobs change the process's folder and build a Run here, so the output path
 * must be made absolute before that change.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/check.h"
#include "app/run.h"
#include "app/run_in.h"
#include "app/write_inputs.h"
#include "io/params.h"
#include "io/platform.h"
#include "io/stop.h"
#include "report/results_csv.h"

namespace {

// Goes to standard output when asked for with --help, and to standard error after the message of a
// usage error.
constexpr const char* kUsage =
    "usage: kvt5151 [-C DIR] [--threads N] [--check | --set NAME=VALUE ... [--write OUTDIR [--force]]]\n"
    "       kvt5151 --help [params | columns] | --version\n"
    "\n"
    "Without arguments: one whole run in the current folder. It reads KVT5151d.c (parameters\n"
    "and code), KVT5151pd.c (threshold table) and, when present, threshold.c, and writes the\n"
    "console text, KVT5151t.c, graft.c, graftt.c, Nkdpt.c, results.csv and six empty files.\n"
    "\n"
    "  -C DIR         work in DIR instead of the current folder\n"
    "  --check        read the input files as a run would, write nothing, list every problem\n"
    "                 as FILE:LINE: message and what the run would do; exit 0 only when the\n"
    "                 files are clean (no error, no warning)\n"
    "  --set NAME=VALUE ...\n"
    "                 run at once with the named items changed (nlan and ndlan at both of their\n"
    "                 places; nstep and inmst in KVT5151pd.c; kdp[I] and kdpsw[I]: the threshold\n"
    "                 table's entry at position I, 0..8000, as the listings show it: i=505\n"
    "                 kdp=2 is kdp[505]); the input files stay as they are and the run checks\n"
    "                 and echoes the values in force\n"
    "  --set NAME=VALUE ... --write OUTDIR\n"
    "                 instead of running, write the input files with these changes to OUTDIR\n"
    "                 (relative to the current folder, not to -C); the result must pass the\n"
    "                 run's checks, or nothing is written. OUTDIR, another folder than the\n"
    "                 inputs', then holds exactly their input files, threshold.c too. A folder\n"
    "                 that already holds files is refused unless --force is given\n"
    "  --threads N    use at most N threads (default: the cores available); every\n"
    "                 output is the same byte for byte whatever N\n"
    "  --help         this text\n"
    "  --help params  every item of the parameter file, in file order, with its meaning and\n"
    "                 allowed range\n"
    "  --help columns every column of results.csv, in order, with its type, format and meaning\n"
    "  --version      the program's version\n"
    "\n"
    "During a run on a terminal: a key, then 'e' (or a key, another key, then '9') stops the\n"
    "search; the run ends at the end of the pass.\n";

// Matches the whole argument, so neither a shortened option nor the form --threads=4 is
// recognised.
bool is(const char* arg, const char* name) { return std::strcmp(arg, name) == 0; }

// Status 2 marks a command line that could not be understood; refusals for other causes return 1
// in this code.
int usage_error(const std::string& what) {
  std::fprintf(stderr, "kvt5151: %s\n%s", what.c_str(), kUsage);
  return 2;
}

// Before anything is written: the memory named, nothing changed.
int refused_for_memory(const std::bad_alloc& e, const char* what_for) {
  // A fixed buffer on the stack, so that holding the message asks nothing of the heap that has
  // just run short.
  char text[400];
  plat::no_memory_text(text, sizeof text, e, what_for);
  std::fprintf(stderr, "kvt5151: %s; nothing written\n", text);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A report opened with standard output closed would take its number, and the console text
  // would land in the report.
  if (!plat::standard_streams_open()) {
    std::fprintf(stderr, "kvt5151: standard output is closed; the console text would have nowhere to go\n");
    return 1;
  }
  std::vector<const char*> args(argv + 1, argv + argc);
  // Help is recognised only as the first argument: "--check --help" reaches the option loop and
  // ends there as an unknown argument.
  if (args.size() >= 1 && (is(args[0], "--help") || is(args[0], "-h"))) {
    if (args.size() == 1) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (args.size() == 2 && is(args[1], "params")) {
      print_param_help(stdout);
      return 0;
    }
    if (args.size() == 2 && is(args[1], "columns")) {
      print_results_columns(stdout);
      return 0;
    }
    // The first argument that --help does not take: after "params" or "columns", the one that
    // follows it.
    const size_t extra = is(args[1], "params") || is(args[1], "columns") ? 2 : 1;
    // The index is always in range: two arguments ending in "params" or "columns" have returned
    // above, so extra is 2 only when at least three are there.
    return usage_error("unknown argument \"" + std::string(args[extra]) + "\"");
  }
  if (args.size() >= 1 && is(args[0], "--version")) {
    if (args.size() > 1) return usage_error("unknown argument \"" + std::string(args[1]) + "\"");
    std::printf("kvt5151 " KVT_VERSION "\n");
    return 0;
  }

  // -C DIR comes first, as with make and git; it changes where every file is read and written.
  size_t k = 0;
  const char* folder = nullptr;
  if (args.size() >= 1 && is(args[0], "-C")) {
    if (args.size() < 2) return usage_error("-C needs a folder");
    folder = args[1];
    // Opened only to learn early whether the folder can be used, before the other options are
    // read. The descriptor is closed at once, because each job below enters the folder in its own
    // way.
    const int fd = plat::open_folder(folder);
    if (fd < 0) {
      std::fprintf(stderr, "kvt5151: cannot work in \"%s\": %s\n", folder, std::strerror(errno));
      return 1;
    }
    close(fd);
    // Skips -C and its folder. The loop below does not know -C, so one given later is an unknown
    // argument.
    k = 2;
  }

  bool check = false;
  int threads = plat::default_threads();
  std::vector<std::string> sets;
  const char* write_to = nullptr;
  bool force = false;
  // An option that takes a value consumes the next argument whatever it looks like: "--set
  // --check" stores "--check" as a setting. When the value is missing, the k + 1 test fails and
  // the option itself is reported as unknown. Settings add up in the order given; for --threads
  // and --write the last one wins.
  for (; k < args.size(); ++k) {
    if (is(args[k], "--check")) {
      check = true;
    } else if (is(args[k], "--set") && k + 1 < args.size()) {
      sets.emplace_back(args[++k]);
    } else if (is(args[k], "--threads") && k + 1 < args.size()) {
      char* end = nullptr;
      const long n = std::strtol(args[++k], &end, 10);
      // An empty value leaves end at its start, and "8x" leaves it at the x; both are refused. A
      // number too large for long comes back as the largest or smallest long, so the range test
      // catches it without a look at errno.
      if (end == args[k] || *end != '\0' || n < 1 || n > 64)
        return usage_error("--threads needs a number from 1 to 64");
      threads = int(n);
    } else if (is(args[k], "--write") && k + 1 < args.size()) {
      write_to = args[++k];
    } else if (is(args[k], "--force")) {
      force = true;
    } else {
      return usage_error("unknown argument \"" + std::string(args[k]) + "\"");
    }
  }
  if (check && (write_to != nullptr || !sets.empty()))
    return usage_error("--check does not go with --set or --write");
  // Also guards the call of front() below, which needs a non-empty string.
  if (write_to != nullptr && *write_to == '\0') return usage_error("--write needs a folder");
  if (force && write_to == nullptr) return usage_error("--force goes only with --write");

  // Settings without --write belong to this branch. Past it, either check is set or write_to is
  // not null.
  if (!check && write_to == nullptr) {
    RunArgs run;
    // A std::string cannot be made from a null pointer; left empty, the folder means the current
    // one.
    if (folder != nullptr) run.folder = folder;
    run.threads = threads;
    run.command_line = true;
    run.sets = sets;
    return run_in(run);
  }
  // OUTDIR is named from where the command is given, as every other path on a command line.
  std::string write_path;
  if (write_to != nullptr) {
    write_path = write_to;
    // Must come before the chdir below. Started in /home/a, "-C in" with "--write out" gives
    // /home/a/out, not /home/a/in/out.
    if (write_path.front() != '/') {
      // A current folder whose path does not fit makes getcwd fail, and the command ends with a
      // message instead of using a cut-off path.
      char here[4096];
      if (getcwd(here, sizeof here) == nullptr) {
        std::fprintf(stderr, "kvt5151: cannot tell the current folder: %s\n", std::strerror(errno));
        return 1;
      }
      write_path = std::string(here) + "/" + write_path;
    }
  }
  // The check and the writing of input files are the command line's own: they work in the
  // folder as the process's current one.
  if (folder != nullptr && chdir(folder) != 0) {
    std::fprintf(stderr, "kvt5151: cannot work in \"%s\": %s\n", folder, std::strerror(errno));
    return 1;
  }
  // The state of a run, for the reading it shares with one (see run_in).
  struct Placed {
    // The Run is built by placement new in mapped memory, so plain delete would not fit: the
    // destructor is called by hand, then the pages are given back.
    void operator()(Run* r) const {
      r->~Run();
      plat::release_populated(r, sizeof(Run));
    }
  };
  void* mem = plat::populated_memory(sizeof(Run));
  if (mem == nullptr) return refused_for_memory(plat::NoMemory("the run's state", sizeof(Run)), "");
  Run* made = nullptr;
  try {
    made = new (mem) Run;
  } catch (const std::bad_alloc& e) {
    // When the constructor throws, the language has already destroyed the members built so far,
    // and no owner exists yet; only the raw memory is left to release.
    plat::release_populated(mem, sizeof(Run));
    return refused_for_memory(e, "the run's windows");
  }
  // From here every way out, the catch blocks below included, destroys the state through Placed.
  const std::unique_ptr<Run, Placed> run(made);
  run->threads = threads;
  try {
    if (check) return check_main(*run);
    // Passes the absolute path to work with and, beside it, the folder as the user typed it.
    return write_inputs_main(*run, sets, {write_path, write_to, force});
  } catch (const std::bad_alloc& e) {
    return refused_for_memory(e, "reading the input files");
  } catch (const RunStop& stop) {
    std::fprintf(stderr, "kvt5151: %s\n", stop.message.c_str());
    // The stop carries its own exit status, which becomes the program's.
    return stop.status;
  }
}
