// Not built yet.
#include "decoder/decoder.h"

bool decode_block() { return true; }
