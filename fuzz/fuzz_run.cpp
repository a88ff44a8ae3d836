// A whole run on a fuzzed parameter file: start-up and its checks, then, for a file they
// accept, every pass, search and try with their reports, as the run would make them. The
// bundled first search's search-control file and wide thresholds stay as they are. Tries are
// kept short (blocks per try, channel rates, variants and the second search's window capped
// after the checks), so that an input runs in milliseconds; what they exercise is the same.
#include "app/driver.h"
#include "harness.h"

namespace {

void cap(Run& r) {
  Params& par = r.par;
  par.ndkdd = std::min(par.ndkdd, 40);
  par.prtper = par.ndkdd / 5;
  // At most three channel rates, two random variants and a small window of value pairs.
  if (par.ndlan > 0)
    par.nlan = static_cast<int32_t>(std::max<int64_t>(par.nlan, int64_t{par.nan} - 2LL * par.ndlan));
  par.longv = std::min(par.longv, 2);
  par.shirdiap = std::min(par.shirdiap, 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::workdir_with_example_control();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::InWorkdir in;
  fz::spill("KVT5151d.c", data, size);
  auto r = fz::fresh();
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return 0;
  read_and_check(*r, pf, cf);
  r->out.discard();
  if (r->diag.any_error()) return 0;
  cap(*r);
  r->out.f.fill(fz::devnull);
  run_passes(*r);
  r->out.f.fill(nullptr);
  return 0;
}
