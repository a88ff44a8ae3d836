// results.csv, the run's one machine-readable output: one row per results block. Its columns
// are one table (results_columns()); the header, every row and `kvt5151 --help columns` are
// written from it, and the workflow tools read their copy of the column list from that help.
#pragma once
#include <cstdint>
#include <cstdio>
#include <span>

struct Current;
struct Out;
struct Params;
struct Rates;
struct Stats;

// The figures a row is made of, as the driver holds them at the end of a results block.
struct ResultsRow {
  const Params& par;
  const Current& now;
  const Stats& stats;
  const Rates& rates;
  int32_t kst1;    // the seed the try used
  double seconds;  // process time the pass has taken so far
};

// How a column's value is written. Each kind has one printf format, named once in
// results_csv.cpp, where the writer and --help columns both take it.
enum class ColumnFormat {
  count,          // a whole number
  rate,           // a real in 7 significant digits
  seconds,        // a real with two decimals
  per_iteration,  // one whole number per iteration 1..itert, separated by blanks
};

struct ResultsColumn {
  const char* name;  // in the header line
  ColumnFormat format;
  const char* meaning;  // one line of --help columns
  // The value, through the one of these that the format takes: `count` for ColumnFormat::count,
  // `real` for rate and seconds, `at_iteration` (iteration W = 0..itert-1) for per_iteration.
  int32_t (*count)(const ResultsRow&) = nullptr;
  double (*real)(const ResultsRow&) = nullptr;
  int32_t (*at_iteration)(const ResultsRow&, int32_t W) = nullptr;
};

// The columns in the order of the header and of every row.
std::span<const ResultsColumn> results_columns();

// The type word --help columns shows for a format ("integer", "real", "integers") and its
// printf format.
const char* column_type(ColumnFormat f);
const char* column_printf(ColumnFormat f);

// The header, written once at the start of the run.
void results_csv_header(Out& out);
// One row, at the end of a results block.
void results_csv_row(const ResultsRow& row, Out& out);

// kvt5151 --help columns: name, type, printf format and meaning of every column, one a line.
void print_results_columns(std::FILE* f);
