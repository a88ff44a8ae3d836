#include <cstdio>
#include <cstring>
#include <memory>

#include "app/check.h"
#include "app/driver.h"
#include "io/params.h"

namespace {

constexpr const char* kUsage =
    "usage: kvt5151 [--check | --help [params] | --version]\n"
    "\n"
    "Without arguments: one whole run in the current folder. It reads KVT5151d.c (parameters\n"
    "and code), KVT5151pd.c (threshold table) and, when present, threshold.c, and writes the\n"
    "console text, KVT5151t.c, graft.c, graftt.c, Nkdpt.c and six empty files.\n"
    "\n"
    "  --check        read the input files as a run would, write nothing, list every problem\n"
    "                 as FILE:LINE: message and what the run would do; exit 0 when it can start\n"
    "  --help         this text\n"
    "  --help params  every item of the parameter file, in file order, with its meaning and\n"
    "                 allowed range\n"
    "  --version      the program's version\n"
    "\n"
    "During a run on a terminal: a key, then 'e' (or a key, another key, then '9') stops the\n"
    "search; the run ends at the end of the pass.\n";

bool is(const char* arg, const char* name) { return std::strcmp(arg, name) == 0; }

}  // namespace

int main(int argc, char** argv) {
  // One run's whole state; far too large for the stack.
  auto run = std::make_unique<Run>();
  if (argc == 1) return run_main(*run);
  if (argc == 2 && is(argv[1], "--check")) return check_main(*run);
  if (argc == 2 && (is(argv[1], "--help") || is(argv[1], "-h"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 3 && (is(argv[1], "--help") || is(argv[1], "-h")) && is(argv[2], "params")) {
    print_param_help(stdout);
    return 0;
  }
  if (argc == 2 && is(argv[1], "--version")) {
    std::printf("kvt5151 " KVT_VERSION "\n");
    return 0;
  }
  std::fprintf(stderr, "kvt5151: unknown argument \"%s\"\n%s", argv[argc > 2 && (is(argv[1], "--help") || is(argv[1], "-h")) ? 2 : 1], kUsage);
  return 2;
}
