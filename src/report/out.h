// Console and report output. Nearly every line of the simulator goes to the console
// (standard output) and to the main report, each with its own format; call sites keep the
// two formats side by side:
//
//   out::twin("\n  kst=%ld ",   // console
//             "\n  kst=%ld ",   // report
//             long(par::kst));
//
// The format attributes let -Wformat check every call.
#pragma once
#include <cstdio>
#include <string>

namespace out {

// Streams of a run. Until start-up has been validated, the console and the main report are
// held in memory (see hold()/release()), so a refused input leaves earlier reports untouched.
inline FILE* con_f = nullptr;
inline FILE* rep_f = nullptr;
inline FILE* graft_f = nullptr;
inline FILE* graftt_f = nullptr;
inline FILE* nkdpt_f = nullptr;

[[gnu::format(printf, 1, 2)]] void con(const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] void rep(const char* fmt, ...);
[[gnu::format(printf, 2, 3)]] void to(FILE* f, const char* fmt, ...);
// The same values through a console format and a report format.
[[gnu::format(printf, 1, 3)]] [[gnu::format(printf, 2, 3)]] void twin(const char* cfmt,
                                                                      const char* rfmt, ...);
// The same format to both.
[[gnu::format(printf, 1, 2)]] void both(const char* fmt, ...);

// Start-up: hold console and report text in memory.
void hold();
// Drop what is held (used by the input check, which writes nothing).
void discard();
// Create the ten output files in their order, then write the held text to standard output
// and to the main report. Exits with a message when a file cannot be created.
void release();
// Flush and close every output in the run's closing order; false (with a message on standard
// error) when any write failed.
bool close_all();
// Flush everything; used on the way out after an error or a signal.
void flush_all();
// Name of the first output whose stream has seen a write error, or nullptr.
const char* failed_file();
// Whether a write has failed so far (checked at the end of the run and at flush points).
bool write_failed();

// For unit tests: console, main report and side reports go to memory streams until
// capture_end(), which closes them and leaves their text in the strings.
struct Capture {
  std::string con, rep, graft, graftt, nkdpt;
};
void capture_begin();
void capture_end(Capture& c);

}  // namespace out
