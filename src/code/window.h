// The sliding window of symbol buffers, and the geometry that keeps the decoder inside it.
//
// Row r holds the block that is r - newrow blocks older than the newest one. Only the columns
// of the branches in use are stored.
#pragma once
#include <array>
#include <cstdint>

#include "io/limits.h"

struct Code;
struct Current;
struct Params;

// Part of the try state. All zero is its start state, so it can live in memory that is only
// faulted in where it is used.
struct Window {
  using Row = std::array<int16_t, 4>;
  std::array<Row, lim::kWinRows> infsym;   // information symbol sent (always 0)
  std::array<Row, lim::kWinRows> chksym;   // check symbol sent (always 0)
  std::array<Row, lim::kWinRows> infrx;    // 1: information symbol erased, unresolved
  std::array<Row, lim::kWinRows> synd;     // unresolved erasures in check (r, j)
  std::array<Row, lim::kWinRows> difreg;   // difference register, toggled on resolution
  std::array<int32_t, lim::kWinRows> md2mark;  // md2 block counter when the row was written
  int32_t newrow;                              // row of the newest block
};
static_assert(lim::kNk == 4 && lim::kNr == 4);

// Try start: newrow = slidelen; rows 0..68301 of the symbol buffers cleared (md2mark is kept).
void clear_window(Window& win, int32_t slidelen);
// After a block: newrow - 1, and the shift when it runs below row 0.
void advance_window(Window& win, int32_t slidelen);

// Pass start: no gap between decoder places reaches codelen + md2l + 2; each entry is compared
// with its already bounded predecessor, so the bound cascades down the list.
void bound_decp_gaps(int32_t* decp, int32_t codelen, int32_t md2l);
// The slide length of a search with `itert` iterations, at the places in force.
int64_t slide_for(const Current& now, int32_t itert, int32_t codelen);
// The row reached farthest behind the newest one in a search with `itert` iterations: the
// oldest decoding row or the longest tap of the syndrome formation.
int64_t farthest_read(const int32_t* decp, int32_t itert, int32_t maxdelay);
// Longest delay that a tap in force can have, now or after the polynomial adaptation.
int32_t longest_delay(const Code& code, const Params& par);
