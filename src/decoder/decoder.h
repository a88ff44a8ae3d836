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
// What the iteration dump shows of one window row.
struct DumpRow {
  int32_t mark;
  int16_t difreg[4], infsym[4], infrx[4], synd[4];
};
// Row k of the buffers in state/window.h.
DumpRow window_row(int32_t k);
// The window around decoding row x, printed after iteration W when mbmod = 2; `row` reads a row.
void dump_rows(int32_t x, DumpRow (*row)(int32_t k));

}  // namespace dec

// At the head of iteration W: the trace line (sprt = 2).
void iteration_head(int W);
// In plain simulation the keyboard is polled every 1001 iteration steps; true when a key stop
// ends the try there (flags set, "I go to end" printed).
bool key_stop_in_decoder();
