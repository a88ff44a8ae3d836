// The fast loop's kept draws. noisegen restarts from kst at every try, so every try draws the
// same values: the draws of each block are made once per run and kept, with checkpoints of the
// generator from which its state after any block is found quickly.
#include <algorithm>

#include "decoder/fast_internal.h"

namespace fast {
namespace {

// The same draws from the bulk calls; `c` counts the calls made.
int32_t bulk_draw(Kept& k, uint64_t& c, int lead) {
  c += uint64_t(lead);
  for (;;) {
    if (c - k.base > k.filled) {
      k.base += k.filled;
      k.filled = kBulkCalls;
      rng::call_indices(k.next, k.idx.data(), kBulkCalls);
    }
    const int32_t v = rng::drawtab[k.idx[c - 1 - k.base]];
    if (v <= 999) return v;
    ++c;  // a rejected look-up costs one more call
  }
}

}  // namespace

void draw_block(uint64_t& w, uint16_t* out) {
  for (int i = 0; i < 4; ++i) {
    out[i] = uint16_t(rng::udraw_word(w, 3));
    rng::udraw_word(w, 2);
  }
  for (int j = 0; j < 4; ++j) {
    out[4 + j] = uint16_t(rng::udraw_word(w, 2));
    rng::udraw_word(w, 2);
  }
}

void extend_cache(Kept& k, int32_t cache_limit, int32_t kst, int32_t blocks) {
  if (!k.valid || k.kst != kst) {
    k.valid = true;
    k.kst = kst;
    k.n = 0;
    k.calls = 0;
    k.seed = k.end = uint64_t{uint32_t(kst)} | uint64_t{rng::kHighSeed} << 32;
    k.base = k.filled = 0;
    k.next = k.seed;
  }
  const int32_t want = std::min(blocks, cache_limit);
  if (k.n >= want) return;
  uint64_t c = k.calls;
  for (; k.n < want; ++k.n) {
    if (k.n % kCheckEvery == 0)
      k.checkpoints[size_t(k.n / kCheckEvery)] =
          as_word(rng::after_steps(as_gen(k.seed), c * rng::kNoiseSteps));
    uint16_t* out = &k.draws[size_t(k.n) * 8];
    for (int i = 0; i < 4; ++i) {
      out[i] = uint16_t(bulk_draw(k, c, 3));
      bulk_draw(k, c, 2);
    }
    for (int j = 0; j < 4; ++j) {
      out[4 + j] = uint16_t(bulk_draw(k, c, 2));
      bulk_draw(k, c, 2);
    }
  }
  k.calls = c;
  k.end = as_word(rng::after_steps(as_gen(k.seed), c * rng::kNoiseSteps));
}

uint64_t noise_after(const Kept& k, int32_t blocks) {
  if (blocks == k.n) return k.end;
  uint64_t w = k.checkpoints[size_t(blocks / kCheckEvery)];
  uint16_t scratch[8];
  for (int32_t b = blocks / kCheckEvery * kCheckEvery; b < blocks; ++b) draw_block(w, scratch);
  return w;
}

}  // namespace fast
