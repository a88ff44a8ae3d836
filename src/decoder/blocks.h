// The block loop of a try, reference or fast, behind one call; and the try's resets.
#pragma once
#include <cstdint>

#include "decoder/try_state.h"

struct Code;
struct Current;
struct Out;
struct Params;
struct Table;
namespace plat {
struct Services;
}

// The resets of a try start: statistics, error ring, keyboard count, window (newrow =
// slidelen), md2 counter and the generators (kst1 walks on).
void begin_try(const Params& par, const Current& now, TryState& ts, Loop loop);

// Blocks 0..ndkdd-1 of the try through the loop chosen. Reads the parameters, the current
// itert, nan, decp and slide length, the code's taps and the threshold table; writes the try
// state and the error and progress lines. Refuses (fatal) a try that would reach outside the
// window or the table.
TryEnd decode_blocks(const Params& par, const Current& now, const Code& code, const Table& tab,
                     TryState& ts, const plat::Services& sys, Out& out, Loop loop);

