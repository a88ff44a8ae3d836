// Not built yet.
#include "code/channel.h"

namespace chan {
void try_start() {}
TryEnd run_blocks() { return TryEnd::done; }
}  // namespace chan
