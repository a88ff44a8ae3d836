// The sliding window of symbol buffers. Owned by src/code/window.cpp; the channel writes the
// newest row, the decoder resolves erasures in place.
//
// Row r holds the block that is r - newrow blocks older than the newest one. Only the columns
// of the branches in use are stored.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace win {

using Row = std::array<int16_t, 4>;
static_assert(lim::kNk == 4 && lim::kNr == 4);

inline std::array<Row, lim::kWinRows> infsym{};   // information symbol sent (always 0)
inline std::array<Row, lim::kWinRows> chksym{};   // check symbol sent (always 0)
inline std::array<Row, lim::kWinRows> infrx{};    // 1: information symbol erased, unresolved
inline std::array<Row, lim::kWinRows> synd{};     // unresolved erasures in check (r, j)
inline std::array<Row, lim::kWinRows> difreg{};   // difference register, toggled on resolution
inline std::array<int32_t, lim::kWinRows> md2mark{};  // md2 block counter when the row was written

inline int32_t newrow = 0;    // row of the newest block
inline int32_t slidelen = 0;  // set at every search start by the driver

}  // namespace win
