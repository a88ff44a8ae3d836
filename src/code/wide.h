// Wide thresholds: groups of information symbols with their syndrome elements and statistics,
// read from the optional file threshold.c.
#pragma once
#include <fcntl.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "io/limits.h"

struct Code;
struct Diag;
struct Out;
struct Params;
struct Table;

struct WideSym {
  int32_t branch;
  int32_t pos;
};

struct WideThreshold {
  int32_t ninf;
  std::array<WideSym, lim::kWideSym> sym;
  float T;
  int32_t thrpos;
  int32_t nsynelem;
  std::array<WideSym, lim::kWideElem> elem;  // (check branch, check position)
  int32_t goodcorr, errcorr, inerr, outerr;
};

// Read once, at the first try start; the counters are reset at every try start and after
// every report. Reset: `= {}`.
struct Wide {
  int32_t systemcode = 0;
  int32_t usethisthr = 0;
  int32_t thresholdcount = 0;  // 0 until the file has been read
  bool read_done = false;      // the file is read once, at the first try
  std::vector<WideThreshold> thr;  // as many as the file holds (at most 4000)
  // A run that reads no folder gets threshold.c from its caller: `given`, with `text` when
  // `present` (else there is none).
  bool given = false, present = false;
  std::string text;
};

// First try start: reads threshold.c (a missing file means no wide thresholds), derives
// thrpos and the syndrome elements with the tap counts in force, sets the table entries of
// the thresholds and prints the parameters. A limit exceeded now stops the run (fatal).
void read_wide(const Params& par, const Code& code, Wide& wide, Table& tab, Out& out);
// Sets the four counters of every threshold to 0.
void reset_wide_stats(Wide& wide);
// The statistic report at the end of a search, ending with the reset.
void wide_stat_report(Wide& wide, Out& out);
// Start-up: reads threshold.c without keeping anything and records an error in diag for every
// limit it exceeds, so a bad file refuses the run before any output is written.
// `given`: the run's Wide, whose caller may have given the file's text instead of a folder.
void check_wide(const Params& par, const Code& code, const Table& tab, Diag& diag, int dir = AT_FDCWD,
                const Wide* given = nullptr);
