// Readers of the parameter file and the search-control file.
#pragma once
#include <array>
#include <string>

#include "run/input.h"
#include "state/limits.h"

// Reads the parameter file up to and including the decp list, echoing every item to the
// console and the main report, applying the overrides and computing the derived values.
void read_params(in::Source& s);

// Where the items that the start-up checks look at were read (1-based lines, 0 when the
// item was not reached), so a refused value can be shown at its place in the file.
struct ParamLines {
  std::string file;
  int ndlt = 0, dindp = 0, vbdp = 0, minmpd = 0, longv = 0, itert = 0, bnd1 = 0, md2l = 0;
  std::array<int, lim::kDecp> decp{};
};
// The lines of the last read_params().
const ParamLines& param_lines();
