// Console and report output. Nearly every line of the simulator goes to the console
// (standard output, or the stream a caller gives) and to the main report, each with its own
// format; call sites keep the two formats side by side:
//
//   out.twin("\n  kst=%ld ",   // console
//            "\n  kst=%ld ",   // report
//            long(par.kst));
//
// The format attributes let -Wformat check every call.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <string>

#include "io/progress.h"

// The streams that are written to; the output files that are only created need no name here.
enum class Stream { console, report, graft, graftt, nkdpt, results };
constexpr int kStreams = 6;

// The run's output files, one row each, in the order the run creates them.
struct OutFile {
  const char* name;
  int close_rank;  // the run closes them in rising rank
  int stream;      // index of the Stream it is written through, or -1 for a file left empty
  bool each_line;  // flushed after every line it gets
};
// Created in this order; closed in rising rank. The files without a stream are created (the
// run's folder always holds all of them) and left empty. graft.c gets one line per pass, the
// line a sweep collects: a run killed at any moment keeps every line it has written.
inline constexpr auto kOutFiles = std::to_array<OutFile>({
    {"KVT5151t.c", 0, static_cast<int>(Stream::report), false},
    {"graft.c", 7, static_cast<int>(Stream::graft), true},
    {"graftt.c", 9, static_cast<int>(Stream::graftt), false},
    {"xdecvt.c", 6, -1, false},
    {"xcmpg.c", 8, -1, false},
    {"xcmp1.c", 2, -1, false},
    {"Nkdpt.c", 1, static_cast<int>(Stream::nkdpt), false},
    {"xcmp2.c", 3, -1, false},
    {"xcmp3.c", 4, -1, false},
    {"xferr.c", 5, -1, false},
    // One machine-readable row per results block.
    {"results.csv", 10, static_cast<int>(Stream::results), false},
});

// Why a file found at an output's name cannot take a report ("a FIFO": it would hold the run;
// "a character device", "a socket", "a block device"), or nullptr when it can: a regular file,
// or the null device (a report nobody wants). A folder is refused by open() itself.
const char* output_kind(const struct stat& st);

// Held locked by a run while it writes in its folder, so that a second run there is refused
// instead of writing into the same files. Not an output: it stays after the run.
inline constexpr const char* kLockFile = "kvt5151.lock";

// The output of one run. Until start-up has been validated, the console and the main report
// are held in memory (hold() / release()), so a refused input leaves earlier reports untouched.
// Every write error is kept with the system's reason (errno) of its stream.
struct Out {
  // Where the run is: its folder (every output, and the lock, is opened relative to it), the
  // stream its console text goes to once released, and the one for its messages. A run inside
  // another program gets its own; the command line's are the current folder, standard output
  // and standard error.
  int dir = AT_FDCWD;
  FILE* console_to = stdout;
  FILE* messages = stderr;
  // A run inside another program that names no folder touches no disk: no lock, the report
  // files go nowhere, and the text of results.csv is kept in memory (kept_results()).
  bool to_disk = true;
  // Set by such a program, from any thread, to stop the run at its next block as a signal
  // stops the command line's (nullptr: only signals stop it).
  const std::atomic<bool>* stop = nullptr;

  std::array<FILE*, kStreams> f{};  // by Stream; nullptr: not open (writes are dropped)
  std::array<FILE*, kOutFiles.size()> files{};  // by row of kOutFiles, once released
  Status status;  // the status line shares the terminal with the console

  FILE* stream(Stream s) const { return f[static_cast<size_t>(s)]; }

  [[gnu::format(printf, 2, 3)]] void con(const char* fmt, ...);
  [[gnu::format(printf, 2, 3)]] void rep(const char* fmt, ...);
  [[gnu::format(printf, 3, 4)]] void to(Stream s, const char* fmt, ...);
  // The same values through a console format and a report format.
  [[gnu::format(printf, 2, 4)]] [[gnu::format(printf, 3, 4)]] void twin(const char* cfmt,
                                                                        const char* rfmt, ...);
  // The same format to both.
  [[gnu::format(printf, 2, 3)]] void both(const char* fmt, ...);

  // Start-up: hold console and report text in memory.
  void hold();
  // Drop what is held (used by the input check, which writes nothing).
  void discard();
  // Lock the folder (kLockFile), open every output file in its order, and only when all are
  // open empty them; then write the held text to the console and to the main report.
  // Throws a RunStop when another run holds the folder or a file cannot be opened; the earlier
  // reports are then as they were, and the files this run made are removed again.
  void release();
  // Flush and close every output in the run's closing order; false (with a message on the
  // message stream) when any write failed.
  bool close_all();
  // Flush everything (its errors kept like those of writes): at the end of every results
  // block, so that a run killed later keeps every finished pass, and before a key is awaited.
  void flush_all();
  // Name of the first output whose stream has seen a write error, or nullptr.
  const char* failed_file() const;
  // What has been removed under the run: "." for its folder, else the name of the first removed
  // output file, or nullptr. Writes to a removed file succeed and land nowhere.
  const char* removed() const;
  // Whether a write has failed so far.
  bool write_failed() const { return failed; }
  // What results.csv got in a run that touches no disk (complete once closed).
  std::string kept_results() const;

  // For unit tests: console, main report and side reports go to memory until capture_end(),
  // which closes them and leaves their text in the strings.
  struct Capture {
    std::string con, rep, graft, graftt, nkdpt, results;
  };
  void capture_begin();
  void capture_end(Capture& c);

  Out() = default;
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  ~Out();  // closes what is still open (capture or held text) without the run's messages

  // Bookkeeping of the helpers above.
  bool released = false;  // release() has opened the files: the held text is out
  bool failed = false;
  std::array<int, kStreams> errs{};  // by Stream: errno of its first failed write, or 0
  int lock_fd = -1;  // the folder's lock, held until the output goes
  struct Mem {
    char* buf = nullptr;
    size_t len = 0;
  };
  std::array<Mem, kStreams> mem{};  // held or captured text by Stream
  Mem kept{};  // results.csv's text when nothing goes to disk
  // Whether each text stream has been written to and whether its last format ended a line,
  // so that closing can end every non-empty text with a line end (the formats begin their
  // lines with "\n" instead of ending them).
  struct Tail {
    bool wrote = false;
    bool newline = false;
  };
  std::array<Tail, kStreams> tails{};
};
