// State of the two search variants. Reset at every search start by the driver; written by
// src/search/.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace srch {

// Shared by both variants.
inline int32_t sum = 0;          // objective of the try just finished
inline int32_t secpar = 0;       // secondary value of that try
inline int32_t sst = 0;          // best sum of the search
inline int32_t nlast = 0;        // tries since the last improvement of sst, this one included
inline int32_t ssterr = 0;       // errors of the try that last improved sst
inline int32_t startsum = -3451; // first sum of a search; printed only
inline int32_t ntry = 0;         // search steps made in the search
inline int32_t inm = 0;          // current position (entry inm + 1)
inline int32_t nmark = 0;        // position of the last improvement
inline int32_t kdpbest = 0;      // value of the marked entry at the last improvement
inline int32_t ntstep = 1;       // current step
inline int32_t nnmb = 0;         // tries at the current position in the current direction
inline int32_t nph = 0;          // 0 not started, 1 upward, 2 downward, 3 finished
inline int32_t nfst = 0;         // 1 once the first try is the reference
inline int32_t secpar22 = 0;     // secpar of the try that last improved sst
inline int32_t dpend = -4;       // 3 (first search) or 7 (second) once finished
inline int32_t nw = 0, nnee = 0; // wdist and errors of the first try of the latest search

// Second variant.
inline int32_t ind2t = 0;        // 0 one-dimensional phase, 1 switching, 2 window phase
inline int32_t itdp2 = 0;        // iteration the search works on
inline int32_t nap1 = 0, nap2 = 0;               // centre pair of the window
inline int32_t nx1 = 0, nx2 = 0, nx3 = 0, nx4 = 0;  // window bounds
inline int32_t sstc = 0;         // objective recorded for the centre
inline int32_t sstcflag = 0;     // 0 no centre, 1 moved and not recorded, 2 recorded
inline int32_t ntr1 = 0, ntr2 = 0;  // pair last chosen by the window step
inline int32_t dpcode = -53;     // -550 after choosing a pair, 7 when none was left
// dp2res[a][b]: sum of the try made with the pair (a, b); dp2tried tells whether it was made.
inline std::array<std::array<int32_t, lim::kRes>, lim::kRes> dp2res{};
inline std::array<std::array<bool, lim::kRes>, lim::kRes> dp2tried{};

}  // namespace srch
