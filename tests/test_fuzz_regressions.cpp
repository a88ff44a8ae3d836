// Inputs that once crashed, hung or overran a table when fed to the readers (found by the fuzz
// targets under fuzz/). Each one replaces a file of the bundled first-search example and the
// real binary starts on it; the sanitizer build (tools/run-sanitized) runs these too, so an
// overrun that does not crash here still fails there.
#include <gtest/gtest.h>

#include <string>

#include "e2e.h"
#include "io/input.h"

namespace {

struct Regression {
  const char* fixture;  // under tests/fixtures/fuzz/
  const char* becomes;  // the input file it replaces
  const char* says;     // part of the refusal on standard error
};

// The three parameter files were found when items that could not be read kept their default
// values; they reached the value checks with itert = 0 and the like. Reading is strict now, so
// they stop at the first item that is not there; the value checks themselves are tested on
// whole files in test_params.cpp.
const Regression kCases[] = {
    {"params-per-iteration-itert0", "KVT5151d.c", "KVT5151d.c:1: label \"code=\" expected, found \"\\x1e\""},
    {"params-walk-above-itert", "KVT5151d.c", "KVT5151d.c:1: label \"code=\" expected, found \"0\""},
    {"params-md2l-below-gap", "KVT5151d.c", "KVT5151d.c:61: tap count n(0,0): a number expected, found end of file"},
    // ninf far beyond the room of a group: the check went on reading 2^31 symbols.
    {"wide-huge-ninf", "threshold.c", "threshold.c:4: wide threshold 1 has 2147483647 symbols"},
};

TEST(FuzzRegressions, RefusedAtStartWithTheirPlace) {
  for (const Regression& c : kCases) {
    e2e::TempDir d;
    for (const char* f : {"KVT5151d.c", "KVT5151pd.c", "threshold.c"})
      d.write(f, e2e::slurp(std::string(KVT_EXAMPLES) + "/first-search/" + f));
    d.write(c.becomes, e2e::slurp(std::string(KVT_FIXTURES) + "/fuzz/" + c.fixture));
    const e2e::Result r = e2e::run(d, "", "/dev/null", 60);
    EXPECT_EQ(r.status, 1) << c.fixture << "\n" << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.fixture << "\n" << r.errors;
    EXPECT_EQ(r.console, "") << c.fixture;
    EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c")) << c.fixture;
  }
}

// Line numbers are counted on from the last place asked, so a file full of warnings is not
// rescanned from its start for each one; a place before it, or a reloaded text, starts over.
TEST(FuzzRegressions, LineNumbersCountedOnStayRight) {
  e2e::TempDir d;
  d.write("a.c", "one\ntwo\n\nfour\n");
  d.write("b.c", "x\ny\n");
  in::Source s;
  ASSERT_TRUE(in::load(s, (d / "a.c").c_str()));
  const struct {
    size_t pos;
    int line;
  } kAsked[] = {{0, 1}, {5, 2}, {9, 4}, {4, 2}, {3, 1}, {100, 5}, {8, 3}};
  for (const auto& a : kAsked) EXPECT_EQ(in::line_of(s, a.pos), a.line) << a.pos;
  ASSERT_TRUE(in::load(s, (d / "b.c").c_str()));
  EXPECT_EQ(in::line_of(s, 2), 2);
}

}  // namespace
