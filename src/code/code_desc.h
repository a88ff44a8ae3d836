// The code description: polynomials, limits, start weights and what is derived from them.
#pragma once
#include <array>
#include <cstdint>

#include "io/input.h"
#include "io/limits.h"

struct Out;
struct Params;
struct Table;

// One polynomial (information branch i, check branch j): n taps in use, delays d[0..n-1].
struct Poly {
  int32_t n;
  std::array<int32_t, lim::kTaps> d;
};

// Rows (counted back from the newest) of the checks of one branch pair that an iteration can
// use, in tap order; cnt of them.
struct CheckForm {
  int32_t cnt;
  std::array<int32_t, lim::kTaps> r;
};

// The code as read from the parameter file. The tap counts in force are changed only by the
// start weights at start-up and by the polynomial adaptation between tries; jbform and jcount
// are rebuilt at every search start. Reset: `= {}`.
struct Code {
  // poltap[i][j]: the polynomial linking information branch i to check branch j.
  std::array<std::array<Poly, lim::kPolyDim>, lim::kPolyDim> poltap{};
  // jarr[i][j]: the largest tap count the adaptation may give polynomial (i, j).
  std::array<std::array<int32_t, lim::kPolyDim>, lim::kPolyDim> jarr{};
  // massJw[i][j]: start tap count of polynomial (i, j); massJw_at: the byte of the parameter
  // file where its reading began, so that files can be written with other start weights.
  std::array<std::array<int32_t, lim::kNr>, lim::kNk> massJw{};
  std::array<std::array<int32_t, lim::kNr>, lim::kNk> massJw_at{};  // input files stay below 64 MiB
  // infweight[i]: taps of information branch i over the check branches, as read.
  std::array<int32_t, lim::kNk> infweight{};
  int32_t codedist = 0;
  int32_t codelen = 0;
  int32_t kpr40 = 0, nmk82 = 0, lim88 = 0, nmk9 = 0, limmart = 0;

  // jbform[W][i][j]: the check form of iteration W for information branch i, check branch j.
  std::array<std::array<std::array<CheckForm, lim::kNr>, lim::kNk>, lim::kMaxItert> jbform{};
  // jcount[0][i] = i + 1; jcount[3 + W][i] = number of check-form rows of W for branch i.
  std::array<std::array<int32_t, lim::kJcount>, lim::kJcount> jcount{};
};

// Reads the tap table, kpr40, jarr, nmk82, lim88, nmk9, massJw and limmart from the parameter
// file (right after the decp list), and computes infweight, codedist and codelen; prints
// nothing. Refused values go to s.diag as errors.
void read_code(in::Source& s, const Params& par, Code& code);
// The echo of what read_code() read, as the run starts.
void echo_code(const Params& par, const Code& code, Out& out);
// After the search-control file: prints the start weights, applies them to the tap counts and,
// with jcheck > 0, copies them into the threshold table.
void prepare_start_state(const Params& par, int32_t nan, Code& code, Table& tab, Out& out);
// Search start: rebuilds jbform and jcount for `itert` iterations at the places `decp`.
void build_jbform(int32_t itert, const int32_t* decp, Code& code, Out& out);
