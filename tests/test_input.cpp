// The formatted-input matcher: white space, labels that differ, numbers that are missing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "fixture_text.h"
#include "io/diag.h"
#include "io/input.h"

namespace {

struct IntCase {
  const char* fmt;
  const char* text;
  int stored;        // values stored by scan
  int32_t value;     // the item afterwards (starts at -77)
  const char* rest;  // text left unread
};

const IntCase kIntCases[] = {
    // A blank in the format matches any run of white space, including none.
    {"  kst=%ld ", "kst=5", 1, 5, ""},
    {"  kst=%ld ", " \t\n\n  kst=5 \n  kst1=7", 1, 5, "kst1=7"},
    // A label character does not skip white space: only a blank in the format does.
    {"itert=%d ", "\n itert=5", 0, -77, "\n itert=5"},
    {" nptc(if=1 - form tests)=%d ", "nptc(if=1-form\ntests)=3", 1, 3, ""},
    {" nptc(if=1 - form tests)=%d ", "  nptc(if=1   -   form tests)=3 x", 1, 3, "x"},
    {" nk=%d nr=%d ", "nk=2 nr=3", 2, 2, ""},
    // Signs and white space before the number.
    {" kst=%d ", "kst=-12", 1, -12, ""},
    {" kst=%d ", "kst= +7", 1, 7, ""},
    {"%d ", "\n\n  42\n", 1, 42, ""},
    // A label that differs: the characters before the difference are consumed, the item keeps
    // its value, and the next item is matched from the differing character.
    {"  kst1=%ld ", "  kst=5", 0, -77, "=5"},
    {"  kst=%ld ", "  KST=5", 0, -77, "KST=5"},
    {" nvshir=%d ", "nvdlta=0", 0, -77, "dlta=0"},
    // A label that matches, followed by something other than a number, stops there.
    {"  kst=%ld ", "kst=abc", 0, -77, "abc"},
    {"  kst=%ld ", "kst=", 0, -77, ""},
    {"  kst=%ld ", "", 0, -77, ""},
    // A number is whole or refused: white space or the end of the text must follow its digits,
    // or nothing is stored and the reading stays in front of it.
    {" kst=%d ", "kst=12ab", 0, -77, "12ab"},
    {" kst=%d ", "kst=1.5", 0, -77, "1.5"},
    {" kst=%d ", "kst=1e5", 0, -77, "1e5"},
    {" kst=%d ", "kst=0x10 junk", 0, -77, "0x10 junk"},
    {" nk=%d nr=%d ", "nk=2nr=3", 0, -77, "2nr=3"},
    {" kst=%d ", "kst=7\x01", 0, -77, "7\x01"},
    // Numbers beyond 32 bits are clamped (with a warning).
    {" kst=%d ", "kst=99999999999999999999", 1, INT32_MAX, ""},
    {" kst=%d ", "kst=-2147483649", 1, INT32_MIN, ""},
    {" kst=%d ", "kst=2147483647", 1, INT32_MAX, ""},
};

TEST(Input, IntegerItems) {
  for (const IntCase& c : kIntCases) {
    in::Source s = fx::source_of("f", c.text);
    int32_t v = -77, w = -77;
    int n = in::scan(s, c.fmt, &v, &w);
    SCOPED_TRACE(std::string(c.fmt) + " on \"" + c.text + "\"");
    EXPECT_EQ(n, c.stored);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(s.text.substr(s.pos), c.rest);
  }
}

TEST(Input, TwoValuesInOneItem) {
  in::Source s = fx::source_of("f", "  nk=2 nr=3\n nan=400");
  int32_t a = 0, b = 0;
  EXPECT_EQ(in::scan(s, " nk=%d nr=%d ", &a, &b), 2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  // The first value read, the second label differs: one value stored.
  in::Source t = fx::source_of("f", "nk=2 nx=3");
  a = b = -1;
  EXPECT_EQ(in::scan(t, " nk=%d nr=%d ", &a, &b), 1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, -1);
}

TEST(Input, FloatItems) {
  struct {
    const char* text;
    float value;
    int stored;
  } cases[] = {
      {"arate=0.5", 0.5f, 1}, {"arate= 5e-1", 0.5f, 1}, {"arate=1", 1.0f, 1},
      {"arate=-.25", -0.25f, 1}, {"arate=x", -7.0f, 0},
      // Not a number as a whole: nothing of it is taken.
      {"arate=0.5x", -7.0f, 0}, {"arate=0,5", -7.0f, 0}, {"arate=1e", -7.0f, 0},
      {"arate=0.5.5", -7.0f, 0},
  };
  for (const auto& c : cases) {
    in::Source s = fx::source_of("f", c.text);
    float v = -7.0f;
    EXPECT_EQ(in::scan(s, "  arate=%f ", &v), c.stored) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(Input, SuccessiveItemsAfterAStuckPlace) {
  // Once a number is missing, every later label fails at the same place.
  in::Source s = fx::source_of("f", "  kst=abc\n  kst1=7\n");
  int32_t a = -1, b = -1;
  in::scan(s, "  kst=%ld ", &a);
  in::scan(s, "  kst1=%ld ", &b);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(s.text.substr(s.pos), "abc\n  kst1=7\n");
}

TEST(Input, FreeLine) {
  struct {
    std::string text;
    std::string line;
    std::string rest;
  } cases[] = {
      {"a comment\n  kst=1", "a comment\n", "  kst=1"},
      {"no line end", "no line end", ""},
      {"\nnext", "\n", "next"},
      // 79 characters at most; the line end does not fit after 79 characters.
      {std::string(79, 'c') + "\nk", std::string(79, 'c'), "\nk"},
      {std::string(78, 'c') + "\nk", std::string(78, 'c') + "\n", "k"},
      {std::string(100, 'c'), std::string(79, 'c'), std::string(21, 'c')},
  };
  for (const auto& c : cases) {
    in::Source s = fx::source_of("f", c.text);
    EXPECT_EQ(in::line79(s), c.line);
    EXPECT_EQ(s.text.substr(s.pos), c.rest);
  }
}

TEST(Input, LineOf) {
  in::Source s = fx::source_of("f", "a\nbb\n\nc");
  EXPECT_EQ(in::line_of(s, 0), 1);
  EXPECT_EQ(in::line_of(s, 1), 1);  // the line end belongs to its line
  EXPECT_EQ(in::line_of(s, 2), 2);
  EXPECT_EQ(in::line_of(s, 5), 3);
  EXPECT_EQ(in::line_of(s, 6), 4);
  EXPECT_EQ(in::line_of(s, 100), 4);
}

// A source reading into a problem list.
struct Watched {
  Diag diag;
  in::Source s;
  explicit Watched(const std::string& name, const std::string& text) : s(fx::source_of(name, text)) {
    diag.echo_warnings = false;
    s.diag = &diag;
  }
};

// A mismatch is an error, said once per file: every later item fails after it for no reason
// of its own, wherever it happens to stop.
TEST(Input, MismatchIsOneErrorWithItsLine) {
  Watched w("KVT5151d.c", "  kst=1\n  kst1=x\n  erts=0\n");
  int32_t v = 0;
  float f = 0;
  in::scan(w.s, "  kst=%ld ", &v);
  EXPECT_TRUE(w.diag.problems.empty());
  in::scan(w.s, "  kst1=%ld ", &v);  // number missing
  in::scan(w.s, "  arate=%f ", &f);  // stuck at the same place
  in::scan(w.s, "  erts=%ld ", &v);
  in::scan(w.s, "  x=%ld ", &v);     // stuck at another place: still said only once
  ASSERT_EQ(w.diag.problems.size(), 1u);
  const Problem& p = w.diag.problems[0];
  EXPECT_TRUE(p.error);
  EXPECT_EQ(p.file, "KVT5151d.c");
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.text, "a number after \"kst1=\" expected, found \"x\"");
  EXPECT_TRUE(w.s.stuck);

  // A source without a list reads the same, silently.
  in::Source q = fx::source_of("f", "  kst=1\n  kst1=x\n");
  ASSERT_EQ(q.diag, nullptr);
  EXPECT_EQ(in::scan(q, "  kst=%ld ", &v), 1);
  EXPECT_EQ(in::scan(q, "  kst1=%ld ", &v), 0);
  EXPECT_EQ(q.text.substr(q.pos), "x\n");
}

// How a row of the table below is read.
enum class How {
  item,       // " kst=%d "
  free_line,  // line79
  unnamed,    // "%d ", a value without label or name
  named,      // "%d " named "delay d3(1,2)", as the code description names its values
  last,       // " limmart=%d ", the last item of its file
};

TEST(Input, ProblemsOfNumbersAndLines) {
  using namespace std::string_literals;
  struct {
    std::string text;
    How how;
    const char* says;   // "" for no warning
    int line;
  } cases[] = {
      {"\n kst=99999999999\n", How::item, "number 99999999999 does not fit in 32 bits", 2},
      {"kst=-2147483649\n", How::item, "number -2147483649 does not fit in 32 bits", 1},
      {"kst=2147483647\n", How::item, "", 0},
      {"kst=2147483647 ", How::item, "", 0},
      {"kst= ", How::item, "a number after \"kst=\" expected, found end of file", 1},
      // Text after the digits refuses the number, named by its item.
      {"\n\nkst=50k\n", How::item, "kst: \"50k\" is not a whole number", 3},
      {"kst=1.5 x\n", How::item, "kst: \"1.5\" is not a whole number", 1},
      {"kst=12\x7f\n", How::item, "kst: \"12\\x7f\" is not a whole number", 1},
      {"  5x\n", How::unnamed, "\"5x\" is not a whole number", 1},
      {"\n4z 7\n", How::named, "delay d3(1,2): \"4z\" is not a whole number", 2},
      {"\n\n", How::named, "delay d3(1,2): a number expected, found end of file", 2},
      // A number that runs into the end of the file was cut inside it, most likely.
      {"\nkst=2", How::item, "the file ends inside the value of kst, \"2\" (cut?): it must end with a line end", 2},
      {" 17", How::named, "the file ends inside the value of delay d3(1,2), \"17\" (cut?)", 1},
      {"17", How::unnamed, "the file ends inside the number \"17\" (cut?)", 1},
      // After the last item only white space, whether or not it ends with a line end.
      {"limmart=25\n \t\n\n", How::last, "", 0},
      {"limmart=25 ", How::last, "", 0},
      {"limmart=25\nGARBAGE\n", How::last,
       "\"GARBAGE\" after the last item, limmart: only blanks and line ends may follow it", 2},
      {"limmart=25 7\n", How::last, "\"7\" after the last item, limmart", 1},
      {"limmart=25\n\0junk\n"s, How::last, "\"\\x00junk\" after the last item, limmart", 2},
      {"limmart=2", How::last, "the file ends inside the value of limmart, \"2\" (cut?)", 1},
      // Only the first problem: the rest of a file that stopped being read is not judged.
      {"limmart=x\nGARBAGE\n", How::last, "a number after \"limmart=\" expected, found \"x\"", 1},
      // What was found is shown from where the item begins, not from the first character
      // that differs.
      {"ksx=1", How::item, "label \"kst=\" expected, found \"ksx=1\"", 1},
      // A file that ends with a line end ends on its last line.
      {"\n\n", How::item, "label \"kst=\" expected, found end of file", 2},
      // A free line of more than 79 characters leaves its rest to the next items.
      {"0123456789012345678901234567890123456789012345678901234567890123456789012345678xy", How::free_line,
       "the comment line is longer than 79 characters", 1},
      {"012345678901234567890123456789012345678901234567890123456789012345678901234567x\n", How::free_line,
       "", 0},
      {"012345678901234567890123456789012345678901234567890123456789012345678901234567x", How::free_line,
       "", 0},
      // The report takes the comment as a C string: a NUL in it would cut it without a word.
      {"a comment\0 with a NUL\n"s, How::free_line, "the comment line holds a NUL byte", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Watched w("f", c.text);
    int32_t v = 0;
    switch (c.how) {
      case How::item: in::scan(w.s, " kst=%d ", &v); break;
      case How::free_line: in::line79(w.s); break;
      case How::unnamed: in::scan(w.s, "%d ", &v); break;
      case How::named: in::scan_item(w.s, "%d ", {"delay d%d(%d,%d)", 3, 1, 2}, &v); break;
      case How::last:
        in::scan(w.s, " limmart=%d ", &v);
        in::expect_end(w.s, "the last item, limmart");
        break;
    }
    if (*c.says == 0) {
      EXPECT_TRUE(w.diag.problems.empty());
      continue;
    }
    ASSERT_EQ(w.diag.problems.size(), 1u);
    EXPECT_EQ(w.diag.problems[0].line, c.line);
    EXPECT_NE(w.diag.problems[0].text.find(c.says), std::string::npos) << w.diag.problems[0].text;
  }
}

// ---- The problem list

std::string stderr_of(const std::function<void()>& f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

TEST(Diag, ShowsTwentyWarningsThenOneNotice) {
  Diag d;
  const std::string shown = stderr_of([&d] {
    for (int k = 1; k <= 25; ++k) d.warn("KVT5151d.c", k, "item %d", k);
  });
  ASSERT_EQ(d.problems.size(), 25u);  // all are kept, for --check
  std::string want;
  for (int k = 1; k <= 20; ++k)
    want += "KVT5151d.c:" + std::to_string(k) + ": warning: item " + std::to_string(k) + "\n";
  want += "kvt5151: further warnings not shown\n";
  EXPECT_EQ(shown, want);
  EXPECT_EQ(d.warnings_shown, 25);

  Diag quiet;
  quiet.echo_warnings = false;
  EXPECT_EQ(stderr_of([&quiet] { quiet.warn("f", 1, "x"); }), "");
  EXPECT_EQ(quiet.problems.size(), 1u);
}

TEST(Diag, ErrorsAreCollectedAndPrintedOnRequest) {
  Diag d;
  d.echo_warnings = false;
  EXPECT_EQ(stderr_of([&d] {
              d.warn("a.c", 3, "odd %s", "label");
              d.error("a.c", 7, "bad %d", 5);
              d.error("b.c", 0, "no line");
            }),
            "");  // errors are never shown as they come
  EXPECT_TRUE(d.any_error());
  EXPECT_EQ(d.error_count(), 2u);
  EXPECT_EQ(stderr_of([&d] { d.print(false); }), "a.c:7: bad 5\nb.c: no line\n");
  EXPECT_EQ(stderr_of([&d] { d.print(true); }),
            "a.c:3: warning: odd label\na.c:7: bad 5\nb.c: no line\n");
  d = {};
  EXPECT_FALSE(d.any_error());
  EXPECT_EQ(d.error_count(), 0u);
  EXPECT_TRUE(d.echo_warnings);
}

}  // namespace
