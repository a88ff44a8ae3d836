// The threshold table of the search-control file and its rules: which entries a search may
// change, where it starts, and the listings of the entries it may change.
#pragma once
#include <array>
#include <cstdint>

#include "io/input.h"
#include "io/limits.h"

struct Code;
struct Out;
struct Params;

// Read from the search-control file at start-up; changed by the searches, the adaptation's
// start weights, the random variants and the wide thresholds. Reset: `= {}`.
struct Table {
  // kdp[e], e = 1..8001: entry values; position i = e - 1 is what the walks use.
  std::array<int32_t, lim::kKdp> kdp{};
  // kdpsw[e]: switch of entry e; the walks change e only while it is positive.
  std::array<int32_t, lim::kKdp> kdpsw{};
  // kdpit[e], e = 1..8000: 1-based decoder iteration of entry e.
  std::array<int32_t, lim::kKdp> kdpit{};
  int32_t nstep = 0;     // search width
  int32_t inmst = 0;     // start position of the searches
  int32_t inmst_read = 0;  // inmst as the file gives it, before the first searchable one is found
  int32_t controln = 0;  // read and echoed only
  int32_t scratch = 0;   // stands in for an entry outside the table

  // kdp[e]; an entry outside the table (a search position near its end or beyond it) reads
  // and writes the scratch cell instead, which starts at 0 every time.
  int32_t& entry_or_scratch(int64_t e) {
    if (e < 0 || e >= lim::kKdp) {
      scratch = 0;
      return scratch;
    }
    return kdp[static_cast<size_t>(e)];
  }
  // kdp[e], or 0 for an entry outside the table.
  int32_t entry_or_0(int64_t e) const {
    return e >= 0 && e < lim::kKdp ? kdp[static_cast<size_t>(e)] : 0;
  }
};

// Reads nstep, inmst, kdp, kdpsw and controln, sets the special switch values, fills kdpit
// and finds the start position (the first searched position from inmst on); prints nothing.
// Refused values go to s.diag as errors.
void read_search_control(in::Source& s, const Params& par, const Code& code, Table& tab);
// The echo of what read_search_control() read, as the run starts.
void echo_search_control(const Table& tab, Out& out);
// With jcheck > 0: kdp[3001 + 40 j + i] = tap count of polynomial (i, j), j = 0..19.
void copy_start_weights(const Code& code, Table& tab);
// Position i (0..8000) may be changed by a search with `itert` iterations.
bool active(const Table& tab, const Params& par, int32_t itert, int32_t i);
// The two listings of the active entries that close every try.
void list_active_report(const Table& tab, const Params& par, int32_t itert, Out& out);
void list_active_console(const Table& tab, const Params& par, int32_t itert, Out& out);
// Pass start: with wvar2 = 0, kdp[1..200] = 0.
void pass_reset(const Params& par, Table& tab);
