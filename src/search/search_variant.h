// The search in force for a run, one type per variant: its start (the reset every search begins
// with, and where it puts itert and the position) and its step after a try (the step's report
// lines, the polynomial adaptation and the decision on another try). The driver holds the one
// the run mode names; a try run ahead runs the same step on copies of the state, with the
// result it expects, to find the table and code of the try that most probably comes next.
#pragma once
#include <cstdint>
#include <variant>

struct Code;
struct Current;
struct Out;
struct Params;
struct RunMode;
struct Search;
struct Second;
struct Stats;
struct Table;

enum class AfterTry {
  another,      // the search makes another try
  search_ends,  // the search ends after its closing lines
  window_ends,  // the second variant's window has ended the search; no closing lines
};

// The values every search starts from. They show in the reports: sst before the first
// improvement, sstc until the window records a centre.
struct SearchReset {
  static constexpr int32_t kBestSum = 6680000;  // sst: above any sum a try can reach
  static constexpr int32_t kWalking = -3;       // dpend: no variant has finished
  static constexpr int32_t kNoPair = -51;       // dpcode: the window has chosen no pair
  static constexpr int32_t kNoCentre = -567;    // sstc: no centre recorded

  // The walk, marked at the current position inm (which carries over from the search before),
  // and the second variant's window marks.
  static void apply(Search& srch, Second& sec);
};

// What the step after a try reads and writes. The statistics are read only for the step's
// report lines (the decision reads srch.sum, which try_result formed from them); kdp, the walk
// and window state and, with jcheck > 0, the tap counts are written.
struct TryStep {
  const Params& par;
  const Current& now;
  const Stats& stats;
  int32_t variantno;  // random variants completed, printed on the first variant's step
  Table& tab;
  Code& code;
  Search& srch;
  Second& sec;
  Out& out;
};

// Plain simulation and single tries: one try per search, itert at the file's value unless it
// carries over (totsee).
struct PlainTries {
  void start(const Params& par, int32_t iterseq, int32_t& itert, Table& tab, Search& srch,
             Second& sec) const;
  AfterTry after_try(const TryStep& t) const;
};

// The coordinate search over the active entries: tries until the walk has finished.
struct FirstVariant {
  void start(const Params& par, int32_t iterseq, int32_t& itert, Table& tab, Search& srch,
             Second& sec) const;
  AfterTry after_try(const TryStep& t) const;
};

// The second variant, one search per itert of the sequence: the iteration's two entries, then a
// window of value pairs around the best.
struct SecondVariant {
  void start(const Params& par, int32_t iterseq, int32_t& itert, Table& tab, Search& srch,
             Second& sec) const;
  AfterTry after_try(const TryStep& t) const;
};

using SearchVariant = std::variant<PlainTries, FirstVariant, SecondVariant>;

// The variant the run mode names. A search without a variant (refused at start-up) would
// never end; it is held to one try per search.
SearchVariant search_variant(const RunMode& mode);

// A search start: the reset, then the variant's own start. `iterseq` is the per-iteration
// sequence's itert; `itert` is the one in force, set here where the variant says.
void start_search(const SearchVariant& v, const Params& par, int32_t iterseq, int32_t& itert,
                  Table& tab, Search& srch, Second& sec);
AfterTry search_after_try(const SearchVariant& v, const TryStep& t);
