// The parameter file with its code description: the bytes become "KVT5151d.c"; the
// search-control file and "threshold.c" are the bundled example's, so the wide thresholds are
// derived with the fuzzed polynomials.
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::workdir_with_example_control();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::InWorkdir in;
  fz::spill("KVT5151d.c", data, size);
  fz::start_up_once();
  return 0;
}
