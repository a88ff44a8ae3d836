// The two shift-register generators (state in state/rng.h) and the uniform draw.
// Reads par::kst, par::vartotssc; writes par::kst1 at every reseed.
#include "code/random.h"

#include "run/params.h"

namespace rng {

void step(Gen& g) {
  const uint32_t t = g.hi ^ g.lo;
  const uint32_t lo = g.hi & kLowMask;
  g.hi = ((g.hi >> 21) ^ (t << 10)) & kHighMask;
  g.lo = lo;
}

void noisegen() {
  for (int s = 0; s < kNoiseSteps; ++s) step(noise);
}

void auxgen() {
  for (int s = 0; s < kAuxSteps; ++s) step(aux);
}

int32_t udraw(int n) {
  for (int c = 0; c < n; ++c) noisegen();
  int32_t v = drawtab[noise.lo & 1023u];
  // 24 of the 1024 table entries lie above 999; those look-ups are drawn again.
  while (v > 999) {
    noisegen();
    v = drawtab[noise.lo & 1023u];
  }
  return v;
}

void reseed() {
  noise = {static_cast<uint32_t>(par::kst), kHighSeed};
  // The seed walks on over every try of the run; wrap like the 32-bit word it is.
  par::kst1 = static_cast<int32_t>(static_cast<uint32_t>(par::kst1) +
                                   static_cast<uint32_t>(par::vartotssc));
  aux = {static_cast<uint32_t>(par::kst1), kHighSeed};
}

}  // namespace rng
