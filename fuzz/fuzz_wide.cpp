// "threshold.c": the bytes become the wide-threshold file of the bundled example run. The
// parameter and search-control files do not change, so they are read once; every input is then
// checked as at start-up and, when accepted, read again at the first try, derived, printed and
// reported.
#include "harness.h"

namespace {

fz::AfterStartUp base;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::make_workdir();
  fz::InWorkdir in;
  fz::spill("KVT5151d.c", fz::example("KVT5151d.c"));
  fz::spill("KVT5151pd.c", fz::example("KVT5151pd.c"));
  // No wide thresholds: the start-up of the other two files is what the inputs build on.
  fz::spill("threshold.c", "systemcode=0\nusethisthr=0\nthresholdcount=0\n");
  base.run = fz::fresh();
  if (!start_up_checked(*base.run)) {
    std::fprintf(stderr, "fuzz: the bundled example is refused\n");
    std::abort();
  }
  base.save();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::InWorkdir in;
  fz::spill("threshold.c", data, size);
  fz::wide_check_once(base);
  return 0;
}
