// The threshold table and its companions. Read by src/run/search_control.cpp; changed by the
// searches, the adaptation, the random variants and the wide thresholds.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace tab {

// kdp[e], e = 1..8001: entry values; position i = e - 1 is what the walks use.
inline std::array<int32_t, lim::kKdp> kdp{};
// kdpsw[e]: switch of entry e; the walks change e only while it is positive.
inline std::array<int32_t, lim::kKdp> kdpsw{};
// kdpit[e], e = 1..8000: 1-based decoder iteration of entry e.
inline std::array<int32_t, lim::kKdp> kdpit{};

inline int32_t nstep = 0;     // search width
inline int32_t inmst = 0;     // start position of the searches
inline int32_t controln = 0;  // read and echoed only

}  // namespace tab
