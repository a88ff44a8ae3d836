// The decoder iterations of one block.
#pragma once
#include <cstdint>

// Runs iterations W = 0..itert-1 with their statistics and error log; false when a key stop
// inside the decoder ends the try.
bool decode_block();

namespace dec {

// Entry of the threshold table that decides how many check branches iteration W leaves out
// for the branch group of information branch i (kind 5).
int64_t kind5_entry(int W, int i);
// Number of check branches that iteration W looks at for information branch i.
int64_t check_limit(int W, int i);
// The window around decoding row x, printed after iteration W when mbmod = 2.
void dump_rows(int32_t x);

}  // namespace dec
