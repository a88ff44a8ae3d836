// The decoder iterations of one block, as written out; and what both block loops share.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "decoder/try_state.h"

struct Code;
struct Current;
struct Out;
struct Params;
struct Table;
namespace plat {
struct Services;
}

// Runs iterations W = 0..itert-1 with their statistics and error log; false when a key stop
// inside the decoder ends the try.
bool decode_block(const Params& par, const Current& now, const Code& code, const Table& tab,
                  TryState& ts, const plat::Services& sys, Out& out);

namespace dec {

// Entry of the threshold table that decides how many check branches iteration W leaves out
// for the branch group of information branch i (kind 5).
int64_t kind5_entry(const Params& par, int W, int i);
// Number of check branches that iteration W looks at for information branch i.
int64_t check_limit(const Params& par, const Table& tab, int W, int i);
// What the iteration dump shows of one window row.
struct DumpRow {
  int32_t mark;
  int16_t difreg[4], infsym[4], infrx[4], synd[4];
};
// Row k of the window written out.
DumpRow window_row(const Window& win, int32_t k);
// The window around decoding row x, printed after an iteration when mbmod = 2; `row` reads a row.
void dump_rows(const Params& par, const Stats& stats, int32_t x,
               const std::function<DumpRow(int32_t)>& row, Out& out);

}  // namespace dec

// At the head of iteration W: the trace line (sprt = 2).
void iteration_head(const Params& par, const Stats& stats, int W, Out& out);
// In plain simulation the keyboard is polled every 1001 iteration steps; true when a key stop
// ends the try there ("I go to end" printed; the driver sets the stop flags).
bool key_stop_in_decoder(const Params& par, TryState& ts, const plat::Services& sys, Out& out);

// Empty when the current itert, decp, slide length, tap table and kind-5 entries keep every
// window row and table entry that a try reaches inside its table; otherwise what does not.
std::string try_bounds_problem(const Params& par, const Current& now, const Code& code);

// The console-only progress lines of the statistics.
void progress_print(const Stats& stats, int32_t itert, Out& out);
