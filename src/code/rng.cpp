// Not built yet.
#include "code/random.h"

namespace rng {
void step(Gen&) {}
void noisegen() {}
void auxgen() {}
int32_t udraw(int) { return 0; }
void reseed() {}
}  // namespace rng
