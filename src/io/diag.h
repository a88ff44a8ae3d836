// Problems found in the input files. Warnings (a label that does not match, a number that
// cannot be read) are shown at once on standard error and the run goes on, as stored files
// rely on the lenient reading. Errors (a value that would reach outside a table, a mode that
// never ends) are collected while the files are read and refuse the run before anything is
// written.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

struct Out;

struct Problem {
  std::string file;
  int line;  // 0 when no line applies
  std::string text;
  bool error;
};

// A problem as the run prints it: "FILE:LINE: message" ("FILE: message" without a line), with
// "warning: " before a warning's message; no line end.
std::string problem_text(const Problem& p);

// The problems of one start-up, in the order they were found. Reset: `= {}`.
struct Diag {
  std::vector<Problem> problems;
  bool echo_warnings = true;  // print warnings to the message stream as they come
  std::FILE* messages = stderr;  // the run's message stream
  // One-line notes that change nothing (an optional file that is not there): a run and --check
  // say them once; a step that only writes files has nothing to note.
  bool notes = true;
  int warnings_shown = 0;

  [[gnu::format(printf, 4, 5)]] void warn(const char* file, int line, const char* fmt, ...);
  [[gnu::format(printf, 4, 5)]] void error(const char* file, int line, const char* fmt, ...);
  bool any_error() const;
  std::size_t error_count() const;
  // Every error (and, when asked, every warning) as FILE:LINE: message on the message stream.
  void print(bool with_warnings) const;
};

// A problem found at run time (a window that does not fit, a wide-threshold file that changed
// under the run): stops the run with status 1 (a RunStop); its top closes the outputs, restores
// the terminal and then gives the message.
[[noreturn, gnu::format(printf, 2, 3)]] void fatal(Out& out, const char* fmt, ...);
