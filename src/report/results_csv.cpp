/*
 * Writes the results.csv header, its rows and the column help from one constexpr table, kColumns,
 * whose order fixes the order of the fields in all three. Each entry joins a name and a format
 * with a captureless lambda that takes the value out of a ResultsRow. The format decides which of
 * the three function pointers is called, and a static_assert refuses a table where the two
 * disagree, so the row writer calls the pointers without a null test.
 */
#include "report/results_csv.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "decoder/stats.h"
#include "io/out.h"
#include "io/params.h"
#include "report/end_report.h"

namespace {

// The printf format of each kind of column. Named constants rather than a table indexed at run
// time, so that the compiler checks every write below against its value's type.
constexpr const char* kCountFormat = "%d";
// One digit before the point and six after, so small rates keep their precision: 0.00125 is
// written as 1.250000e-03.
constexpr const char* kRateFormat = "%.6e";
constexpr const char* kSecondsFormat = "%.2f";

// Scripts and the workflow tools rely on the order and the names: a new column goes at the end,
// and tools/results-columns.txt is written anew from --help columns.
constexpr auto kColumns = std::to_array<ResultsColumn>({
    {.name = "nan",
     .format = ColumnFormat::count,
     .meaning = "channel erasure rate of the pass, in thousandths",
     .count = [](const ResultsRow& r) { return r.now.nan; }},
    {.name = "p_inf",
     .format = ColumnFormat::rate,
     .meaning = "erasure rate drawn on the information symbols (erased / sent)",
     .real = [](const ResultsRow& r) { return static_cast<double>(r.rates.pinf); }},
    {.name = "sent",
     .format = ColumnFormat::count,
     .meaning = "information symbols sent in the try (4 a block)",
     .count = [](const ResultsRow& r) { return r.stats.mc4[0]; }},
    {.name = "decided",
     .format = ColumnFormat::count,
     .meaning = "information symbols that reached the last decoder place "
                "(below 0 in a shorter try)",
     .count = [](const ResultsRow& r) { return r.rates.ndec; }},
    {.name = "errors",
     .format = ColumnFormat::count,
     .meaning = "information symbols still erased after the last iteration "
                "(itert 0: erased checks)",
     .count = [](const ResultsRow& r) { return r.stats.last_errors(r.now.itert); }},
    {.name = "p_dec",
     .format = ColumnFormat::rate,
     .meaning = "decoded error rate errors / decided, divided in single precision; "
                "0 if decided <= 0",
     .real = [](const ResultsRow& r) { return static_cast<double>(r.rates.p_dec); }},
    {.name = "wdist",
     .format = ColumnFormat::count,
     .meaning = "weighted sum over the last iteration's decoding rows (wdist= in graft.c)",
     .count = [](const ResultsRow& r) { return r.stats.wdist; }},
    {.name = "itert",
     .format = ColumnFormat::count,
     .meaning = "decoder iterations of the try",
     .count = [](const ResultsRow& r) { return r.now.itert; }},
    {.name = "kst",
     .format = ColumnFormat::count,
     .meaning = "seed kst of the parameter file",
     .count = [](const ResultsRow& r) { return r.par.kst; }},
    {.name = "kst1",
     .format = ColumnFormat::count,
     .meaning = "seed the try used: the file's kst1 stepped by vartotssc at every try",
     .count = [](const ResultsRow& r) { return r.kst1; }},
    {.name = "seconds",
     .format = ColumnFormat::seconds,
     .meaning = "process time the pass has taken so far, in seconds; differs from run to run",
     .real = [](const ResultsRow& r) { return r.seconds; }},
    {.name = "errors_by_iteration",
     .format = ColumnFormat::per_iteration,
     .meaning = "information symbols still erased after each iteration 1..itert (none if itert 0)",
     .at_iteration = [](const ResultsRow& r, int32_t W) { return r.stats.errors_after(W); }},
});

// A name is a bare word: the header and the rows are split at commas and never quoted, and
// --help columns is split at blanks.
constexpr bool bare_word(std::string_view s) {
  // The loop below would accept an empty string, so emptiness needs its own test.
  if (s.empty()) return false;
  for (char ch : s)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  return true;
}

// Evaluated at compile time by the static_assert below, so a bad entry in kColumns stops the
// build.
constexpr bool columns_sound() {
  for (size_t k = 0; k < kColumns.size(); ++k) {
    const ResultsColumn& c = kColumns[k];
    if (!bare_word(c.name) || std::string_view(c.meaning).empty()) return false;
    // Looking only at the earlier entries meets each pair once. string_view compares the
    // characters, where == on two const char* would compare addresses.
    for (size_t j = 0; j < k; ++j)
      if (std::string_view(kColumns[j].name) == c.name) return false;
    // Exactly the value the format writes.
    const bool count = c.format == ColumnFormat::count;
    const bool real = c.format == ColumnFormat::rate || c.format == ColumnFormat::seconds;
    const bool list = c.format == ColumnFormat::per_iteration;
    // Tested both ways: a missing function would make the row writer call a null pointer, and an
    // extra one would never be called. A rate column that sets count as well as real fails on the
    // first comparison, true against false.
    if ((c.count != nullptr) != count || (c.real != nullptr) != real ||
        (c.at_iteration != nullptr) != list)
      return false;
  }
  return true;
}
static_assert(columns_sound(),
              "kColumns: every name a distinct bare word, and each column's value the one its "
              "format writes");

}  // namespace

std::span<const ResultsColumn> results_columns() { return kColumns; }

// With no default label the compiler can warn when a new ColumnFormat has no case here; the "?" is
// left for a value outside the enumerators.
const char* column_type(ColumnFormat f) {
  switch (f) {
    case ColumnFormat::count: return "integer";
    case ColumnFormat::rate:
    case ColumnFormat::seconds: return "real";
    case ColumnFormat::per_iteration: return "integers";
  }
  return "?";
}

// A per-iteration list shares the count format because each of its numbers is written by a
// separate call; the blanks between them are not part of the format.
const char* column_printf(ColumnFormat f) {
  switch (f) {
    case ColumnFormat::count:
    case ColumnFormat::per_iteration: return kCountFormat;
    case ColumnFormat::rate: return kRateFormat;
    case ColumnFormat::seconds: return kSecondsFormat;
  }
  return "?";
}

// The comma goes before each name but the first, so the line has no trailing comma.
void results_csv_header(Out& out) {
  for (size_t k = 0; k < kColumns.size(); ++k)
    out.to(Stream::results, k == 0 ? "%s" : ",%s", kColumns[k].name);
  out.to(Stream::results, "\n");
}

void results_csv_row(const ResultsRow& row, Out& out) {
  for (size_t k = 0; k < kColumns.size(); ++k) {
    const ResultsColumn& c = kColumns[k];
    if (k > 0) out.to(Stream::results, ",");
    switch (c.format) {
      case ColumnFormat::count: out.to(Stream::results, kCountFormat, c.count(row)); break;
      case ColumnFormat::rate: out.to(Stream::results, kRateFormat, c.real(row)); break;
      case ColumnFormat::seconds: out.to(Stream::results, kSecondsFormat, c.real(row)); break;
      case ColumnFormat::per_iteration:
        // W counts from 0 and stands for iteration W+1. With itert 3 and 5, 2 and 0 symbols left,
        // the field is "5 2 0"; with itert 0 the loop writes nothing and the field stays empty
        // after its comma.
        for (int32_t W = 0; W < row.now.itert; ++W) {
          if (W > 0) out.to(Stream::results, " ");
          out.to(Stream::results, kCountFormat, c.at_iteration(row, W));
        }
        break;
    }
  }
  out.to(Stream::results, "\n");
}

void print_results_columns(std::FILE* f) {
  std::fputs(
      "The columns of results.csv, in the order of its header line. Every results block adds\n"
      "one row; fields are separated by commas and never quoted, a list by single blanks.\n\n",
      f);
  // The name column is as wide as the longest name, and at least as wide as its heading. In the
  // present table errors_by_iteration sets it, at 19 characters.
  int width = static_cast<int>(std::strlen("column"));
  for (const ResultsColumn& c : kColumns)
    width = std::max(width, static_cast<int>(std::strlen(c.name)));
  // The printf formats in the lines below are passed as %s arguments, so %d and the others appear
  // as text.
  std::fprintf(f, "  %-*s  %-8s  %-6s  %s\n", width, "column", "type", "format", "meaning");
  for (const ResultsColumn& c : kColumns)
    std::fprintf(f, "  %-*s  %-8s  %-6s  %s\n", width, c.name, column_type(c.format),
                 column_printf(c.format), c.meaning);
}
