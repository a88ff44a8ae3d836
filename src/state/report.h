// Values derived by the end-of-search report, and the wide thresholds. Written by src/report/.
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace rpt {

inline float pinf = 0;   // erased information symbols per symbol sent
inline float pchk = 0;   // erased check symbols per check symbol sent
inline int32_t ndec = 0; // information symbols that reached the last decoding row
inline float p_dec = 0;  // decoded error rate of the try
inline double AN = 0.0;  // printed in several report lines; never set

}  // namespace rpt

namespace wide {

struct Sym {
  int32_t branch;
  int32_t pos;
};

struct Threshold {
  int32_t ninf;
  std::array<Sym, lim::kWideSym> sym;
  float T;
  int32_t thrpos;
  int32_t nsynelem;
  std::array<Sym, lim::kWideElem> elem;  // (check branch, check position)
  int32_t goodcorr, errcorr, inerr, outerr;
};

inline int32_t systemcode = 0;
inline int32_t usethisthr = 0;
inline int32_t thresholdcount = 0;  // 0 until the file has been read
inline bool read_done = false;      // the file is read once, at the first try
// Allocated once at start: 4000 groups of this size are too large for static zero pages to matter,
// but we keep them static like every other table.
inline std::array<Threshold, lim::kWide> thr{};

}  // namespace wide
