// The decoder iterations of one block.
#pragma once

// Runs iterations W = 0..itert-1 with their statistics and error log; false when a key stop
// inside the decoder ends the try.
bool decode_block();
