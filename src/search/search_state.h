// The state of the two search variants.
#pragma once
#include <array>
#include <cstdint>

#include "io/limits.h"

// The coordinate walk of the first variant, which the second variant's one-dimensional phase
// shares. Every search start resets the walk (SearchReset, search_variant.h); the rest lives
// as long as the run.
struct Search {
  int32_t sum = 0;          // objective of the try just finished
  int32_t secpar = 0;       // secondary value of that try
  int32_t sst = 0;          // best sum of the search
  int32_t nlast = 0;        // tries since the last improvement of sst, this one included
  int32_t ssterr = 0;       // errors of the try that last improved sst
  int32_t startsum = -3451; // first sum of a search; printed only
  int32_t ntry = 0;         // search steps made in the search
  int32_t inm = 0;          // current position (entry inm + 1)
  int32_t nmark = 0;        // position of the last improvement
  int32_t kdpbest = 0;      // value of the marked entry at the last improvement
  int32_t ntstep = 1;       // current step
  int32_t nnmb = 0;         // tries at the current position in the current direction
  int32_t nph = 0;          // 0 not started, 1 upward, 2 downward, 3 finished
  int32_t nfst = 0;         // 1 once the first try is the reference
  int32_t secpar22 = 0;     // secpar of the try that last improved sst
  int32_t dpend = -4;       // 3 (first search) or 7 (second) once finished
  int32_t nw = 0, nnee = 0; // wdist and errors of the first try of the latest search
  int32_t finreq = 0;       // 5 after a try with sum 0, 9 after a key stop; never reset
};

// The second variant: the iteration it works on and the window of value pairs. The result
// table keeps its cells from one search to the next, as nap1 and nap2 do: a later search sees
// the pairs tried by earlier ones as tried.
struct Second {
  int32_t ind2t = 0;        // 0 one-dimensional phase, 1 switching, 2 window phase
  int32_t itdp2 = 0;        // iteration the search works on
  int32_t nap1 = 0, nap2 = 0;               // centre pair of the window
  int32_t nx1 = 0, nx2 = 0, nx3 = 0, nx4 = 0;  // window bounds
  int32_t sstc = 0;         // objective recorded for the centre
  int32_t sstcflag = 0;     // 0 no centre, 1 moved and not recorded, 2 recorded
  int32_t ntr1 = 0, ntr2 = 0;  // pair last chosen by the window step
  int32_t dpcode = -53;     // -550 after choosing a pair, 7 when none was left
  // dp2res[a][b]: sum of the try made with the pair (a, b); dp2tried tells whether it was made.
  std::array<std::array<int32_t, lim::kRes>, lim::kRes> dp2res{};
  std::array<std::array<bool, lim::kRes>, lim::kRes> dp2tried{};
};
