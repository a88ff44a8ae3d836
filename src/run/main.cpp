/*
 * Chooses the program's action from its arguments and gives the exit status. Options count only as
 * the sole argument: run_main and check_main supply their own status, help and version end with 0,
 * and everything else ends with 2.
 */
#include <cstdio>
#include <cstring>

#include "run/driver.h"

namespace {

constexpr const char* kUsage =
    "usage: kvt5151 [--check | --help | --version]\n"
    "\n"
    "Without arguments: one whole run in the current folder. It reads KVT5151d.c (parameters\n"
    "and code), KVT5151pd.c (threshold table) and, when present, threshold.c, and writes the\n"
    "console text, KVT5151t.c, graft.c, graftt.c, Nkdpt.c and six empty files.\n"
    "\n"
    "  --check    read the input files as a run would, write nothing, list every problem as\n"
    "             FILE:LINE: message and what the run would do; exit 0 when it can start\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "During a run on a terminal: a key, then 'e' (or a key, another key, then '9') stops the\n"
    "search; the run ends at the end of the pass.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return run_main();
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return check_main();
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    // KVT_VERSION must expand to a string literal, because it is joined to its neighbours at
    // compile time.
    std::printf("kvt5151 " KVT_VERSION "\n");
    return 0;
  }
  // Also reached with two or more arguments: "--check x" is refused and the message names
  // "--check".
  std::fprintf(stderr, "kvt5151: unknown argument \"%s\"\n%s", argv[1], kUsage);
  return 2;
}
