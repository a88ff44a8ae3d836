// The start of a try: its head lines, the resets of the try state, the first read of the wide
// thresholds and the time lines.
#pragma once
#include "decoder/try_state.h"

struct Code;
struct Current;
struct Out;
struct Params;
struct Search;
struct Second;
struct Table;
struct Wide;
namespace plat {
struct Services;
}

void try_start(const Params& par, const Current& now, const Code& code, const Search& srch,
               const Second& sec, Table& tab, Wide& wide, TryState& ts,
               const plat::Services& sys, Out& out, Loop loop);
