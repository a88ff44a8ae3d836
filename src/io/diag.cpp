/*
 * Formats printf-style messages into Problem records kept in order of arrival; warnings can also
 * be printed as they come, errors wait for print(), and fatal() records nothing but throws its
 * message as a RunStop.
 */
#include "io/diag.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "io/stop.h"

namespace {

constexpr int kShownWarnings = 20;  // a broken file can fail at every later item

// Text past 511 characters is cut off. The va_list is used up here, so a caller must start it
// again before formatting twice.
[[gnu::format(printf, 1, 0)]] std::string vformat(const char* fmt, va_list ap) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  return buf;
}

void say(std::FILE* to, const Problem& p) { std::fprintf(to, "%s\n", problem_text(p).c_str()); }

}  // namespace

std::string problem_text(const Problem& p) {
  std::string s = p.file;
  if (p.line > 0) {
    s += ':';
    s += std::to_string(p.line);
  }
  s += ": ";
  if (!p.error) s += "warning: ";
  s += p.text;
  return s;
}

void Diag::warn(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), false});
  va_end(ap);
  // The warning is already stored, shown or not. Warnings 1 to 20 are printed, the 21st gives the
  // note instead, and counting on past it keeps the note from repeating.
  if (echo_warnings) {
    if (warnings_shown < kShownWarnings) say(messages, problems.back());
    else if (warnings_shown == kShownWarnings)
      std::fprintf(messages, "kvt5151: further warnings not shown\n");
    ++warnings_shown;
  }
}

void Diag::error(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), true});
  va_end(ap);
}

bool Diag::any_error() const { return error_count() > 0; }

std::size_t Diag::error_count() const {
  std::size_t n = 0;
  for (const Problem& p : problems)
    if (p.error) ++n;
  return n;
}

void Diag::print(bool with_warnings) const {
  for (const Problem& p : problems)
    if (p.error || with_warnings) say(messages, p);
}

void fatal(Out&, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string m = vformat(fmt, ap);
  // Must come before the throw, as nothing after that runs.
  va_end(ap);
  throw RunStop{1, std::move(m)};
}
