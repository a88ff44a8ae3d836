// Dense sends (Plan::dense) for callers not built for 512-bit vectors: dense_stretches
// (fast_internal.h) built for them.
#include "decoder/fast_internal.h"

namespace fast {

bool dense_sends_available() {
#if defined(__x86_64__) && !defined(KVT_NO_DENSE)
  return __builtin_cpu_supports("avx512f");
#else
  return false;
#endif
}

#if defined(__x86_64__) && !defined(KVT_NO_DENSE)
__attribute__((target("avx512f")))
#endif
void send_dense(uint64_t* chk, const Plan& P, uint32_t info, int32_t nr) {
  dense_stretches(chk, P, info, nr);
}

}  // namespace fast
