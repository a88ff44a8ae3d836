// The code description that follows the decp list in the parameter file, the start state of
// the tap counts, and the J-branch check form printed by the reports.
#include "code/code_desc.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "code/table.h"
#include "io/diag.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"

namespace {

using lim::kNk;
using lim::kNr;
using lim::kPolyDim;
using lim::kTaps;

size_t z(int v) { return static_cast<size_t>(v); }

// Sums of bad counts and delays may leave 32 bits; they are refused, but must not overflow.
int32_t sat(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Where the values of the block in use were read, to point at a refused one.
struct Places {
  std::array<std::array<std::array<size_t, kTaps + 1>, kNr>, kNk> tap{};  // [i][j][0] count
  std::array<std::array<size_t, kNr>, kNk> jarr{};
  std::array<std::array<size_t, kNr>, kNk> massJw{};
};

// One value; `name` says which, for the values without a label.
int read_int(in::Source& s, const char* fmt, const in::Name& name, int32_t* v, size_t* at = nullptr) {
  if (at != nullptr) *at = s.pos;
  return in::scan_item(s, fmt, name, v);
}

// Only the 4 x 4 block is ever simulated, but every count in force there indexes the 16
// stored delays, and every tap that can come into use must point back in time.
void check_block(const in::Source& s, const Params& par, const Code& code, const Places& at) {
  if (s.diag == nullptr) return;  // read without a problem list: nothing is refused
  Diag& diag = *s.diag;
  const char* f = s.name.c_str();
  for (int i = 0; i < kNk; ++i)
    for (int j = 0; j < kNr; ++j) {
      const Poly& p = code.poltap[z(i)][z(j)];
      const int32_t jw = code.massJw[z(i)][z(j)];
      const int32_t ja = code.jarr[z(i)][z(j)];
      // A count below 0 is no polynomial either, and the sums of the reports would overflow.
      if (p.n < 0 || p.n > kTaps)
        diag.error(f, in::line_of(s, at.tap[z(i)][z(j)][0]),
                   "tap count n(%d,%d)=%d is outside 0..%d (a polynomial holds %d delays)", i, j,
                   p.n, kTaps, kTaps);
      if (jw < 0 || jw > kTaps)
        diag.error(f, in::line_of(s, at.massJw[z(i)][z(j)]),
                   "massJw[%d][%d]=%d is outside 0..%d (a polynomial holds %d delays)", i, j, jw,
                   kTaps, kTaps);
      if (par.jcheck > 0 && (ja < 0 || ja > kTaps))
        diag.error(f, in::line_of(s, at.jarr[z(i)][z(j)]),
                   "jarr[%d][%d]=%d is outside 0..%d (the adaptation may raise the tap count to "
                   "it; a polynomial holds %d delays)",
                   i, j, ja, kTaps, kTaps);
      int used = std::max(p.n, jw);
      if (par.jcheck > 0) used = std::max(used, ja);
      used = std::min(used, kTaps);
      for (int t = 0; t < used; ++t)
        if (p.d[z(t)] < 0)
          diag.error(f, in::line_of(s, at.tap[z(i)][z(j)][z(t + 1)]),
                     "delay d%d(%d,%d)=%d is below 0 (a tap would cover a symbol sent after "
                     "its check)",
                     t + 1, i, j, p.d[z(t)]);
    }
}

}  // namespace

void read_code(in::Source& s, const Params& par, Code& code) {
  Places at;

  for (int i = 0; i < kPolyDim; ++i)
    for (int j = 0; j < kPolyDim; ++j) {
      Poly& p = code.poltap[z(i)][z(j)];
      const bool block = i < kNk && j < kNr;
      read_int(s, "%d ", {"tap count n(%d,%d)", i, j}, &p.n, block ? &at.tap[z(i)][z(j)][0] : nullptr);
      for (int t = 0; t < kTaps; ++t)
        read_int(s, "%d ", {"delay d%d(%d,%d)", t + 1, i, j}, &p.d[z(t)],
                 block ? &at.tap[z(i)][z(j)][z(t + 1)] : nullptr);
    }

  read_int(s, "kpr40=%d ", {"kpr40"}, &code.kpr40);
  for (int j = 0; j < kPolyDim; ++j)
    for (int i = 0; i < kPolyDim; ++i)
      read_int(s, "%d ", {"jarr[%d][%d]", i, j}, &code.jarr[z(i)][z(j)],
               i < kNk && j < kNr ? &at.jarr[z(i)][z(j)] : nullptr);

  // Weights of the counts as read; the start weights applied later do not change them.
  for (int i = 0; i < kNk; ++i) {
    int64_t w = 0;
    for (int j = 0; j < kNr; ++j) w += code.poltap[z(i)][z(j)].n;
    code.infweight[z(i)] = sat(w);
  }

  read_int(s, " %d ", {"nmk82"}, &code.nmk82);
  read_int(s, " lim88=%d ", {"lim88"}, &code.lim88);
  read_int(s, " %d ", {"nmk9"}, &code.nmk9);
  for (int j = 0; j < kNr; ++j)
    for (int i = 0; i < kNk; ++i)
      read_int(s, "%d ", {"massJw[%d][%d]", i, j}, &code.massJw[z(i)][z(j)], &at.massJw[z(i)][z(j)]);
  for (size_t i = 0; i < z(kNk); ++i)
    for (size_t j = 0; j < z(kNr); ++j) code.massJw_at[i][j] = static_cast<int32_t>(at.massJw[i][j]);
  read_int(s, " limmart=%d ", {"limmart"}, &code.limmart);
  in::expect_end(s, "the last item, limmart");

  check_block(s, par, code, at);

  // Distance and length of the code as read: one plus the taps of the lightest information
  // branch, and one past the latest last tap.
  code.codedist = 1000;
  code.codelen = 0;
  for (int i = 0; i < kNk; ++i) {
    int64_t w = 1;
    for (int j = 0; j < kNr; ++j) {
      const Poly& p = code.poltap[z(i)][z(j)];
      if (p.n <= 0) continue;
      w += p.n;
      const int64_t last = p.d[z(std::min(p.n, kTaps) - 1)];  // a count above 16 is refused
      code.codelen = std::max(code.codelen, sat(last + 1));
    }
    code.codedist = std::min(code.codedist, sat(w));
  }
}

void echo_code(const Params& par, const Code& code, Out& out) {
  out.rep("\n  kpr40=%d ", code.kpr40);
  out.rep("\n ====================== ");
  out.rep("\n ++++--- jarr  pol  variations  ----++");
  for (int j = 0; j < kPolyDim; ++j) {
    out.rep("\n ");
    for (int i = 0; i < kPolyDim; ++i) out.rep("%d ", code.jarr[z(i)][z(j)]);
  }

  out.rep("\n -=-=1-=-=-  INF  Weight  spectre  -=-=-==1=-=-=-");
  out.rep("\n -=-=-=-=-  INF  start pol branch J    -=-=-===-=-=- nan=%d", par.nan);
  for (int i = 0; i < kNk; ++i) {
    out.both("\n ");
    out.twin(" --------- i=%d ====== W=%d",
             "------ i=%d ====== W=%d", i + 1, code.infweight[z(i)]);
  }

  out.twin("\n nmk82=%d-added par",
           "\n ======nmk82=%d ====-1-st   added parameter", code.nmk82);
  out.twin("\n lim88=%d-free par",
           "\n =========lim88=%d =======- free parameter ", code.lim88);
  out.twin("\n nmk9=%d-added par",
           "\n ======nmk9=%d ====-2-nd  added  parameter", code.nmk9);

  out.rep("\n ++++--- massJw  start  weights ----++");
  for (int j = 0; j < kNr; ++j) {
    out.rep("\n ");
    for (int i = 0; i < kNk; ++i) out.rep("%d ", code.massJw[z(i)][z(j)]);
  }

  out.rep("\n =========limmart=%d =======-3-d free parameter ", code.limmart);
  out.twin("  code d=%d length=%d",
           "\n  code d=%d length=%d", code.codedist, code.codelen);
  out.rep("\n --------------------------------------------- ");
  out.con("\n ============== ");
  out.rep("\n =====================");
}

void prepare_start_state(const Params& par, int32_t nan, Code& code, Table& tab, Out& out) {
  out.rep("\n \n --w1-------adapted polinomes--w1-- \n ----KPR weghts start corr  --------nan=%d--------\n",
          nan);
  out.rep("\n -12=adapted polinomes=21- ");
  for (int j = 0; j < kNr; ++j) {
    out.rep("\n ");
    for (int i = 0; i < kNk; ++i) {
      int32_t& n = code.poltap[z(i)][z(j)].n;
      n = code.massJw[z(i)][z(j)];
      out.rep(" %d", n);
    }
  }
  if (par.jcheck > 0) copy_start_weights(code, tab);
}

void build_jbform(int32_t itert, const int32_t* decp, Code& code, Out& out) {
  // A larger itert is refused at start-up; the table has no room beyond it.
  const int iters = std::clamp(itert, 0, lim::kMaxItert);
  // The counts are rebuilt whole: rows past this itert must not keep a longer search's counts.
  code.jcount = {};
  for (int w = 0; w < iters; ++w)
    for (int i = 0; i < kNk; ++i)
      for (int j = 0; j < kNr; ++j) code.jbform[z(w)][z(i)][z(j)].cnt = 0;
  out.rep(" \n ===========  J  branches check form===============");
  for (int w = 0; w < iters; ++w)
    for (int i = 0; i < kNk; ++i)
      for (int j = 0; j < kNr; ++j) {
        const Poly& p = code.poltap[z(i)][z(j)];
        CheckForm& f = code.jbform[z(w)][z(i)][z(j)];
        const int taps = std::min(p.n, kTaps);
        for (int t = 0; t < taps; ++t) {
          // The check through tap t lies d_t blocks after the symbol; a negative row has not
          // been received when iteration w decides.
          const int64_t r = int64_t{decp[w]} - p.d[z(t)];
          if (r < 0) continue;
          f.r[z(f.cnt)] = sat(r);
          ++f.cnt;
          ++code.jcount[z(3 + w)][z(i)];
        }
      }
  for (int i = 0; i < kNk; ++i) code.jcount[0][z(i)] = i + 1;
}
