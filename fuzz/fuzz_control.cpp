// The search-control file: the bytes become "KVT5151pd.c" and are read under two parameter
// files, since the reader's rules depend on them: the bundled example (a search over the last
// 2 of 6 iterations, two groups of branches, no adaptation), and a variant with the adaptation
// on (the weight switches come from jarr), a single group of branches (the -5 and -6 switches)
// and the largest itert the tables hold, with a window of 3 iterations (and the blocks a try of
// that many iterations needs to decide a symbol).
#include "harness.h"

namespace {

const char* const kFolders[] = {"example", "variant"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::make_workdir();
  const std::string params = fz::example("KVT5151d.c");
  std::string variant = params;
  for (auto [label, value] :
       {std::pair{"jcheck", "1"}, {"bnd1", "5"}, {"itert", "97"}, {"shirdiap", "3"}, {"ndkdd", "5000"}})
    variant = fz::with_param(variant, label, value);
  for (const char* dir : kFolders) {
    fz::InWorkdir in;
    if (mkdir(dir, 0700) != 0) {
      std::perror(dir);
      std::abort();
    }
    fz::go(dir);
    fz::spill("KVT5151d.c", dir == kFolders[0] ? params : variant);
    fz::spill("threshold.c", fz::example("threshold.c"));
    // Both must start with the bundled search-control file, or the steps after the checks
    // would never run under them.
    fz::spill("KVT5151pd.c", fz::example("KVT5151pd.c"));
    if (!fz::start_up_once()) {
      std::fprintf(stderr, "fuzz: the %s parameter file is refused\n", dir);
      std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* dir : kFolders) {
    fz::InWorkdir in(dir);
    fz::spill("KVT5151pd.c", data, size);
    fz::start_up_once();
  }
  return 0;
}
