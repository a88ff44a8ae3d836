// The keyboard stop protocol, run after every try and, in plain simulation, inside the decoder.
#pragma once
#include "io/platform.h"

struct Out;

namespace kbd {

enum class Site { decoder, end_of_try };

// No key waiting: continue. Otherwise the wait message, one key discarded, then 'e' stops;
// any other key is followed by a third read, where '9' stops; else the continue message.
// Returns true for stop.
bool stop_requested(const plat::Services& sys, Out& out, Site site);

}  // namespace kbd
