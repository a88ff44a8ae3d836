#include "run/checks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "report/out.h"
#include "run/platform.h"

namespace diag {
namespace {

constexpr int kShownWarnings = 20;  // a broken file can fail at every later item

std::string vformat(const char* fmt, va_list ap) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  return buf;
}

void say(const Problem& p) {
  if (p.line > 0)
    std::fprintf(stderr, "%s:%d: %s%s\n", p.file.c_str(), p.line, p.error ? "" : "warning: ",
                 p.text.c_str());
  else
    std::fprintf(stderr, "%s: %s%s\n", p.file.c_str(), p.error ? "" : "warning: ", p.text.c_str());
}

}  // namespace

void warn(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), false});
  va_end(ap);
  if (echo_warnings) {
    if (warnings_shown < kShownWarnings) say(problems.back());
    else if (warnings_shown == kShownWarnings)
      std::fprintf(stderr, "kvt5151: further warnings not shown\n");
    ++warnings_shown;
  }
}

void error(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), true});
  va_end(ap);
}

bool any_error() {
  for (const Problem& p : problems)
    if (p.error) return true;
  return false;
}

void print(bool with_warnings) {
  for (const Problem& p : problems)
    if (p.error || with_warnings) say(p);
}

void clear() {
  problems.clear();
  warnings_shown = 0;
}

void fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string m = vformat(fmt, ap);
  va_end(ap);
  out::close_all();
  plat::terminal_end();
  std::fprintf(stderr, "kvt5151: %s\n", m.c_str());
  std::exit(1);
}

}  // namespace diag
