// The keyboard stop protocol, run after every try and, in plain simulation, inside the decoder.
#pragma once

namespace kbd {

enum class Site { decoder, end_of_try };

// No key waiting: continue. Otherwise the wait message, one key discarded, then 'e' stops;
// any other key is followed by a third read, where '9' stops; else the continue message.
// Returns true for stop.
bool stop_requested(Site site);

}  // namespace kbd
