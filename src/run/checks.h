// Problems found in the input files. Warnings (a label that does not match, a number that
// cannot be read) are shown at once on standard error and the run goes on, as stored files
// rely on the lenient reading. Errors (a value that would reach outside a table, a mode that
// never ends) are collected while the files are read and refuse the run before anything is
// written.
#pragma once
#include <string>
#include <vector>

namespace diag {

struct Problem {
  std::string file;
  int line;  // 0 when no line applies
  std::string text;
  bool error;
};

inline std::vector<Problem> problems;
inline bool echo_warnings = true;  // print warnings to standard error as they come
inline int warnings_shown = 0;

[[gnu::format(printf, 3, 4)]] void warn(const char* file, int line, const char* fmt, ...);
[[gnu::format(printf, 3, 4)]] void error(const char* file, int line, const char* fmt, ...);
bool any_error();
// Write every error (and, when asked, every warning) as FILE:LINE: message to standard error.
void print(bool with_warnings);
void clear();

// Checks run at start-up, after the files have been read; each records its errors.
// Range of the values read from the parameter file and the code description.
void check_params();
// The slide length and the window rows reached for every itert the run can use.
void check_window();

// A problem found at run time (a search start with a window that does not fit): message on
// standard error, the reports flushed and closed, exit status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* fmt, ...);

}  // namespace diag
