// Every setting of a run, read once from the parameter file by params.cpp. Only itert, nan and
// kst1 change afterwards (driver and try start).
#pragma once
#include <array>
#include <cstdint>

#include "state/limits.h"

namespace par {

inline int32_t code = 0;
inline std::array<char, 80> comment{};  // the free line after code, as read (NUL-terminated)
inline int32_t kst = 0, kst1 = 0;
inline float arate = 0;
inline int32_t erts = 0, nporpls = 0, n2winf = 0, kwmay = 0, nwvalue = 0, fprk = 0, nmccd = 0;
inline int32_t wvar2 = 0, infind = 0, nabc = 0, nopt = 0, vardist = 0;
inline int32_t ndkdd = 0, errlim = 0, ndlt = 0, sprt = 0, dindp = 0;
inline int32_t rcminuse = 0, nvshir = 0, nvdlta = 0, totsee = 0, vbdp = 0, minmpd = 0;
inline int32_t shirdiap = 0, vartotssc = 0, longv = 0, amplch = 0, jcheck = 0, mincheck = 0;
inline int32_t addJw = 0, itert = 0, strp = 0, bnd1 = 0, wcp = 0, rkk = 0, nptc = 0;
inline int32_t nk = 0, nr = 0;
inline int32_t nan = 0, nlan = 0, ndlan = 0, nlan2 = 0, dindc = 0, mbmod = 0, md2l = 0;

// decpx[0] is decp[-1], fixed at 1 by the pass start; decp[W] = decpx[W + 1].
inline std::array<int32_t, lim::kDecp + 1> decpx{};
inline int32_t* const decp = decpx.data() + 1;

// branches[k]: group (0 or 1) of the threshold table that information branch k uses.
inline std::array<int32_t, lim::kBranches> branches{};

inline double c1 = 0, ANinf = 0, ANver_delta = 0, ANver = 0;
inline int32_t N2 = 0;
inline int32_t prtper = 0;  // progress print period, ndkdd / 5

}  // namespace par
