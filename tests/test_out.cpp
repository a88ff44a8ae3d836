#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "io/out.h"

namespace {

// Out writes plain text and one plain %d / %ld itself, and leaves every other format to printf:
// either way the bytes must be printf's.
struct Case {
  const char* fmt;
  std::function<void(Out&)> put;
  std::string want;
};

template <class V>
std::string printed(const char* fmt, V v) {
  char b[128];
  std::snprintf(b, sizeof b, fmt, v);
  return b;
}

// fmt must be a literal for the format checks of Out::to and of snprintf.
#define KVT_CASE(fmt, v) \
  Case { fmt, [](Out& o) { o.to(Stream::report, fmt, v); }, printed(fmt, v) }

std::string printed2(const char* fmt, int a, int b) {
  char t[128];
  std::snprintf(t, sizeof t, fmt, a, b);
  return t;
}

TEST(OutFormats, AsPrintfWouldPrint) {
  const Case cases[] = {
      KVT_CASE("%d", 0),
      KVT_CASE("%d ", 7),
      KVT_CASE(" %d", -7),
      KVT_CASE("%7d", 123),
      KVT_CASE("%7d", -123),
      KVT_CASE("%4d", 123456),  // wider than the width
      KVT_CASE("%7ld", 9876543210L),
      KVT_CASE("%ld", LONG_MIN),
      KVT_CASE("%d", INT_MIN),
      KVT_CASE("%12d", INT_MAX),
      KVT_CASE("\n  kst=%ld ", 1L),
      KVT_CASE("%d-added par", 3),
      // Flags, precision and other conversions are printf's.
      KVT_CASE("%05d", 42),
      KVT_CASE("%-7d|", 42),
      KVT_CASE("%+d", 42),
      KVT_CASE("% d", 42),
      KVT_CASE("%.3d", 4),
      KVT_CASE("%7.3e", 0.00251),
      KVT_CASE("%x", 255),
      KVT_CASE("100%% of %d", 5),
      KVT_CASE("%s", "text"),
      // A second conversion: printf's.
      Case{"\n  i=%d  v=%d   ", [](Out& o) { o.rep("\n  i=%d  v=%d   ", 2, -3); },
           printed2("\n  i=%d  v=%d   ", 2, -3)},
  };
  for (const Case& c : cases) {
    Out out;
    out.capture_begin();
    c.put(out);
    Out::Capture got;
    out.capture_end(got);
    EXPECT_EQ(got.rep, c.want) << c.fmt;
  }
  // Plain text, short and longer than a line's buffer, and text through %s.
#define KVT_DIGITS70 "0123456789012345678901234567890123456789012345678901234567890123456789"
  const std::string long_line(300, '=');
  Out out;
  out.capture_begin();
  out.rep("\n ====================== ");
  out.rep("\n " KVT_DIGITS70 KVT_DIGITS70 KVT_DIGITS70);
  out.rep("%s", long_line.c_str());
  Out::Capture got;
  out.capture_end(got);
  EXPECT_EQ(got.rep, "\n ====================== \n " KVT_DIGITS70 KVT_DIGITS70 KVT_DIGITS70 + long_line);
#undef KVT_DIGITS70
}

}  // namespace
