// Calls of the two generators and the uniform draw.
#pragma once
#include <cstddef>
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
// The same draw on a generator of the caller's (used to draw ahead without touching noise).
int32_t udraw_on(Gen& g, int n);
// Try start: noise from kst; kst1 += vartotssc; aux from the new kst1.
void reseed();

// The noise generator as one word (lo | hi << 32), advanced by whole calls through byte tables:
// the same draw as udraw_on, several times faster, for drawing many blocks ahead.
int32_t udraw_word(uint64_t& w, int n);

// Draw-table indices (low 10 bits of the low word) after each of n consecutive noisegen calls from
// the word w, into out[0..n-1]; w moves on by n calls. Several stretches of the sequence are made
// side by side, each from its start found by a jump, which is several times faster than one.
void call_indices(uint64_t& w, uint16_t* out, std::size_t n);

// The state n steps after g. The recurrence is linear over GF(2), so this costs a few matrix
// products instead of n steps.
Gen after_steps(Gen g, uint64_t n);

}  // namespace rng
