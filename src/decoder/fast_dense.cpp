// Dense sends (Plan::dense): the later checks that a newest row's erasures join, as whole stretches
// of 8 rows in 512-bit vectors. The stretches lie on fixed 8-row boundaries of the rows ahead, so
// a block reads its stretches as the block before wrote them, whole, and the store is handed on
// to the load.
#include <immintrin.h>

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
__attribute__((target("avx512f"))) void send_dense(uint64_t* chk, const Plan& P, uint32_t info, int32_t nr) {
  const std::ptrdiff_t top = kAheadAt + nr;  // the newest row's place in chk
  std::ptrdiff_t q = top & ~std::ptrdiff_t{7};
  // add[q + k]: the entry of chk[q + k], row top - q - k before the newest.
  const std::ptrdiff_t from = P.dense_m - top;
  const uint64_t* add = P.dense_add[info].data();
  const uint64_t* ids = P.dense_ids[info].data();
  auto keep = __mmask8(~(1u << (top & 7)));  // the newest row's own starts again from nothing
  // Down to the stretch of the row maxd before the newest: 6 or 7 stretches of 8 for a maxd of
  // 40, in a pattern that repeats every 8 blocks, which the branch predictor learns.
  const std::ptrdiff_t low = (top - P.maxd) & ~std::ptrdiff_t{7};
  for (; q >= low; q -= 8) {
    __m512i a = _mm512_load_si512(chk + q);
    a = _mm512_maskz_add_epi64(keep, a, _mm512_loadu_si512(add + (from + q)));
    a = _mm512_xor_si512(a, _mm512_loadu_si512(ids + (from + q)));
    _mm512_store_si512(chk + q, a);
    keep = 0xFF;
  }
}
#else
void send_dense(uint64_t*, const Plan&, uint32_t, int32_t) {}
#endif

}  // namespace fast
