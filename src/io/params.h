// The parameter file's items: one table declares every item once (label, allowed range,
// meaning, echo), and the reader, the start-up checks, --check and --help params all use it.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "io/input.h"
#include "io/limits.h"
#include "io/run_mode.h"

struct Out;

// Every setting of a run as read from the parameter file (items up to and including the decp
// list), with the values derived from them at once. Written by read_params() only; const for
// the rest of the run. What the driver moves as the run goes on (itert, nan, the decoder
// places in force, the slide length) is in Current; the seed that walks on over the tries is
// in Gens.
struct Params {
  int32_t code = 0;
  std::array<char, 80> comment{};  // the free line after code, as read (NUL-terminated)
  int32_t kst = 0, kst1 = 0;
  float arate = 0;
  int32_t erts = 0, nporpls = 0, n2winf = 0, kwmay = 0, nwvalue = 0, fprk = 0, nmccd = 0;
  int32_t wvar2 = 0, infind = 0, nabc = 0, nopt = 0, vardist = 0;
  int32_t ndkdd = 0;
  int32_t errlim = 0;  // kFullTriesErrlim when mode.full_tries, whatever the file says
  int32_t ndlt = 0, sprt = 0, dindp = 0;
  int32_t rcminuse = 0, nvshir = 0, nvdlta = 0, totsee = 0, vbdp = 0, minmpd = 0;
  int32_t shirdiap = 0, vartotssc = 0, longv = 0, amplch = 0, jcheck = 0, mincheck = 0;
  int32_t addJw = 0;
  int32_t itertmax = 0;  // the file's itert: the upper end of every itert the run uses
  int32_t strp = 0, bnd1 = 0, wcp = 0, rkk = 0, nptc = 0;
  int32_t nk = 0, nr = 0;  // always 4 and 4 after reading: the simulator is built for rate 4/8
  int32_t nan = 0;         // the first channel rate of the sweep
  int32_t nlan = 0, ndlan = 0, nlan2 = 0, dindc = 0, mbmod = 0, md2l = 0;
  std::array<int32_t, lim::kDecp> decp{};  // decoder places as read (see Current::decp)

  // branches[k]: group (0 or 1) of the threshold table that information branch k uses.
  std::array<int32_t, lim::kBranches> branches{};

  double c1 = 0, ANinf = 0, ANver_delta = 0, ANver = 0;
  int32_t N2 = 0;
  int32_t prtper = 0;  // progress print period, ndkdd / 5
  // Values as the file gives them where the run uses others: the first ndlan (the second one
  // replaces it) and errlim (a search overrides it). The echo shows them.
  int32_t ndlan_first = 0, errlim_read = 0;

  // What kind of run this is, from dindp, vbdp, totsee and longv: set once the file is read.
  RunMode mode;
};

// The error limit of a run whose tries all run to their last block: more errors than any try
// can find.
inline constexpr int32_t kFullTriesErrlim = 100000000;

// Where the run stands. Written by the driver only (and set up by start_of_run()); every other
// function reads it.
struct Current {
  int32_t itert = 0;     // decoder iterations of the current search
  int32_t nan = 0;       // channel rate of the current pass, in thousandths
  int32_t slidelen = 0;  // the window's slide length, set at every search start
  // Decoder places in force: the file's list with its gaps bounded at every pass start.
  // decp[-1] is always 1 and is not stored: see place().
  std::array<int32_t, lim::kDecp> decp{};

  // The place of iteration W, with W = -1 (itert 0 asking for its last iteration) at 1.
  int32_t place(int W) const { return W < 0 ? 1 : decp[static_cast<size_t>(W)]; }
};

// The run's starting point: nan and decp as read, itert as read or, when it walks, minmpd.
Current start_of_run(const Params& par);

// One item of the parameter file.
struct ParamRow {
  const char* name;     // the item's label in the file
  const char* format;   // what the reader matches at its place
  const char* meaning;  // one line for --help params
  int32_t lo, hi;       // allowed values; INT32_MIN / INT32_MAX: unbounded on that side
  // Whether the range holds for the run `par` describes (nullptr: always), and when, in words.
  bool (*applies)(const Params& par) = nullptr;
  const char* when = nullptr;
  // further columns (field, echo formats, extra echo) are the table's own business
};

// The integer value of item `row` in `par`, or false for an item that is not one integer (the
// comment, arate, the nk/nr pair, the decp list).
bool param_value(const Params& par, const ParamRow& row, int32_t& value);
// A value outside its item's range: the message of the start-up checks.
bool in_range(const ParamRow& row, int64_t v);

// The items of the parameter file in file order.
std::span<const ParamRow> param_table();
// The row of item `name`; nullptr when there is none.
const ParamRow* param_row(const char* name);
// "any", "0 or more", "0..97": the allowed values of an item as --help params shows them.
std::string param_range(const ParamRow& row);
// Whether the item is a single whole number (what --set can change); its value in `par`.
inline bool param_settable(const ParamRow& row) {
  int32_t v = 0;
  return param_value(Params{}, row, v);
}
// kvt5151 --help params: every item with its meaning and range, in file order.
void print_param_help(std::FILE* f);

// Where the items were read (1-based lines, 0 when the item was not reached), so a refused
// value can be shown at its place in the file.
struct ParamLines {
  std::string file;
  std::array<int, lim::kDecp> decp{};
  int line(const char* name) const;  // 0 for an item not reached or not known
  std::array<int, 64> by_row{};      // indexed like param_table()
  std::array<size_t, 64> offset{};   // byte where each row's reading began, likewise
};

// Reads the parameter file up to and including the decp list, applying the overrides and
// computing the derived values; prints nothing. Mismatches go to s.diag.
void read_params(in::Source& s, Params& par, ParamLines& lines);
// The echo of what read_params() read, to the console and the main report, as the run starts.
void echo_params(const Params& par, Out& out);
