// Decoder statistics of the current try and the ring of error places. Cleared at every try
// start; written by the channel (entries 0..2) and by src/decoder/; read by the searches
// and the reports.
//
// In the per-iteration tables iteration W owns entry W + 3.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace stats {

using Iter = std::array<int32_t, lim::kStat>;

inline Iter mc4{};     // [0] info symbols sent, [1] erased info, [2] erased checks; [W+3] errors after W
inline Iter mcinv{};   // [W+3] resolutions at W
inline Iter mcgood{};  // [W+3] good decisions at W; [0] of the whole try
inline Iter mcsw{};    // [2] erased-check rows; [W+3] erasures left in the decoding row's checks
inline Iter mcflow{};  // [W+3] symbols whose difference register and error disagree
inline Iter mcrc{};    // [W+3] sum of difference registers at the decoding row
// mcline[W+3][i]: errors of information branch i after iteration W.
inline std::array<std::array<int32_t, lim::kLineCols>, lim::kLineSlots> mcline{};
// errspec[W+1][0]: errors after iteration W; every other cell stays 0.
inline std::array<std::array<int32_t, lim::kSpecCols>, lim::kSpecRows> errspec{};
inline int32_t wdist = 0;  // weighted sum over the last decoding row

// Error ring: slots 1..999 hold places and their distance from the slot before; slot 0 stays 0.
inline std::array<int32_t, lim::kRing> errplace{};
inline std::array<int32_t, lim::kRing> errdist{};
inline int32_t errpos = 1;   // slot written last
inline int32_t lasterr = 0;  // mc4[0] at the last error line
inline int32_t lastpre = 0;  // mc4[0] at the last preliminary error line

}  // namespace stats
