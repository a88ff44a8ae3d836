// The table a run on a terminal ends with: its interval against the tools' (scipy's beta
// quantiles, the figures below taken from kvtio.clopper_pearson), and its lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/end_table.h"

namespace {

std::string table_text(const std::vector<EndLine>& lines) {
  char* buf = nullptr;
  size_t len = 0;
  std::FILE* f = open_memstream(&buf, &len);
  print_end_table(f, lines);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST(EndTable, IntervalAsTheToolsHaveIt) {
  struct Row {
    int64_t errors, trials;
    double lo, hi;
  };
  // From scipy.stats.beta.ppf at 0.025 and 0.975, the tools' interval.
  const Row rows[] = {
      {11, 80000, 6.864143897443243e-05, 0.0002460121314586261},
      {0, 1000, 0.0, 0.003682083896865671},
      {1713, 56180, 0.02908493234464883, 0.031946399719658174},
      {1, 8, 0.003159723531251909, 0.5265096708752065},
      {5, 5, 0.47817624989501856, 1.0},
      {3, 79999996, 7.733401989629896e-09, 1.0959091482333775e-07},
      {2400000, 79999996, 0.029962631368142194, 0.030037405647499182},
      {100, 1000000000, 8.136399196839116e-08, 1.2162679247722762e-07},
  };
  // Three digits are printed; a billion trials cost the log-gamma differences some of the
  // last ones of a double.
  for (const Row& r : rows) {
    const Interval i = clopper_pearson(r.errors, r.trials);
    EXPECT_NEAR(i.lo, r.lo, 1e-6 * r.lo) << r.errors << " of " << r.trials;
    EXPECT_NEAR(i.hi, r.hi, 1e-6 * r.hi) << r.errors << " of " << r.trials;
  }
  // Without trials nothing is known.
  const Interval none = clopper_pearson(0, 0);
  EXPECT_EQ(none.lo, 0.0);
  EXPECT_EQ(none.hi, 1.0);
}

TEST(EndTable, LinesAsKvtSweepShowsThem) {
  // kvt-sweep show prints the same columns after the point's name.
  const std::string want =
      " rate      blocks    errors  decoded rate  95 % interval           seconds\n"
      "0.400       20000       164     2.113e-03  [1.80e-03, 2.46e-03]       0.03\n"
      "0.350       20000        54     6.957e-04  [5.23e-04, 9.08e-04]      12.35\n"
      "0.300          10         0  no rate: -2340 symbols decided\n";
  EXPECT_EQ(table_text({{400, 80000, 164, 77620, 0.031},
                        {350, 80000, 54, 77620, 12.349},
                        {300, 40, 0, -2340, 0.0}}),
            want);
}

}  // namespace
