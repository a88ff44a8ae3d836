// The code's polynomials and what is derived from them. Read by src/code/code_desc.cpp;
// the tap counts are also written by the polynomial adaptation.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace code {

// One polynomial (information branch i, check branch j): n taps in use, delays d[0..n-1].
struct Poly {
  int32_t n;
  std::array<int32_t, lim::kTaps> d;
};

// poltap[i][j]: the polynomial linking information branch i to check branch j.
inline std::array<std::array<Poly, lim::kPolyDim>, lim::kPolyDim> poltap{};
// jarr[i][j]: the largest tap count the adaptation may give polynomial (i, j).
inline std::array<std::array<int32_t, lim::kPolyDim>, lim::kPolyDim> jarr{};
// massJw[i][j]: start tap count of polynomial (i, j).
inline std::array<std::array<int32_t, lim::kNr>, lim::kNk> massJw{};
// infweight[i]: taps of information branch i over the check branches, as read.
inline std::array<int32_t, lim::kNk> infweight{};
inline int32_t codedist = 0;
inline int32_t codelen = 0;
inline int32_t kpr40 = 0, nmk82 = 0, lim88 = 0, nmk9 = 0, limmart = 0;

// jbform[W][i][j]: rows (counted back from the newest) of the checks of branch j that
// iteration W can use for information branch i, in tap order; cnt of them.
struct CheckForm {
  int32_t cnt;
  std::array<int32_t, lim::kTaps> r;
};
inline std::array<std::array<std::array<CheckForm, lim::kNr>, lim::kNk>, lim::kMaxItert> jbform{};
// jcount[0][i] = i + 1; jcount[3 + W][i] = number of check-form rows of W for branch i.
inline std::array<std::array<int32_t, lim::kJcount>, lim::kJcount> jcount{};

}  // namespace code
