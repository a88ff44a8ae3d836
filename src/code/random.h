// Calls of the two generators and the uniform draw.
#pragma once
#include <cstdint>

#include "state/rng.h"

namespace rng {

// One step of the recurrence on a generator.
void step(Gen& g);
// Advance the noise generator by one call (6 steps) and the auxiliary one by one call (3 steps).
void noisegen();
void auxgen();
// Uniform draw in 0..999: n calls of noisegen, then one more per rejected look-up.
int32_t udraw(int n);
// Try start: noise from kst; kst1 += vartotssc; aux from the new kst1.
void reseed();

}  // namespace rng
