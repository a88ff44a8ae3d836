// The operating-system services the run uses: keyboard, process clock, calendar time.
// A run gets them as a value; tests hand in their own to script keys and freeze the clock.
#pragma once
#include <cstddef>
#include <csignal>
#include <new>
#include <string>

#include "io/out.h"

namespace plat {

struct Services {
  bool (*key_waiting)();     // non-blocking: is a key waiting?
  int (*read_key)();         // one key, unbuffered, no echo; -1 when input has ended
  long (*clock_ms)();        // process clock in milliseconds
  std::string (*calendar)(); // calendar time in the standard text form
};

// Memory that could not be had: what it was for, where the place that asked says so, and its
// size. A std::bad_alloc, so that whatever waits for one sees it too.
struct NoMemory : std::bad_alloc {
  const char* what_for;  // "the kept erasures of the channel"; nullptr: not said
  std::size_t bytes;
  NoMemory(const char* w, std::size_t b) noexcept : what_for(w), bytes(b) {}
  const char* what() const noexcept override { return "not enough memory"; }
};
// "not enough memory for THE THING (N bytes ...)" into `buf`, naming the address-space limit
// (ulimit -v) when there is one: what a refused or stopped run says. `what_for` names the memory
// when `e` does not. Writes into `buf` alone: there may be no memory for anything else.
void no_memory_text(char* buf, std::size_t size, const std::bad_alloc& e, const char* what_for);

// The real keyboard, clock and calendar.
Services real_services();

// Process clock in whole seconds.
inline long seconds(const Services& sys) { return sys.clock_ms() / 1000; }

// Terminal set-up for a run: non-canonical, no-echo input when standard input is a terminal;
// terminal_end() restores the settings, which the run does however it ends. Also installs the
// handler of the signals that stop a run (below).
void terminal_begin();
void terminal_end();

// Standard input and standard error, when closed, get /dev/null: a file opened later would
// otherwise take their number and receive what is meant for them. False when standard output
// is closed (it gets /dev/null too, and the caller refuses to run).
bool standard_streams_open();
// Whether standard input is a terminal: only then can a key reach the run (see real_services).
bool input_is_terminal();
// Writes all n bytes at data to fd, going on after a signal and after a short write: 0, or the
// system's reason (errno) it stopped; EIO when the file took nothing more without one.
int write_all(int fd, const char* data, std::size_t n);
// Whether standard error is a terminal: someone reads the run's last words as they come.
bool error_is_terminal();
// Threads a run uses unless told otherwise: the cores this process may run on.
int default_threads();
// Zeroed memory for a large table of which a run may touch little: nothing is present until it
// is touched, and then a huge page at a time where the system gives them (on a virtual machine
// the first touch of each 4 KiB page costs a trap of several microseconds, and a try that goes
// through the whole window touches hundreds). nullptr when there is none.
void* zero_pages(std::size_t bytes);
void release_zero_pages(void* p, std::size_t bytes);
// Makes all of such memory present at once (what it holds stays).
void make_present(void* p, std::size_t bytes);
// Zeroed memory whose pages are all present from the start, a mapping of its own that goes with
// its owner. Each page first touched costs a trap, dearer than zeroing the page, on a virtual
// machine most of all; a large value that is written whole at once (the run's state) is cheaper
// this way. From 256 KiB on it asks for huge pages. nullptr when there is none.
void* populated_memory(std::size_t bytes);
void release_populated(void* p, std::size_t bytes);

// A folder held open to work in (O_PATH): a descriptor, or -1 with errno set as chdir() would
// set it, a folder that may not be searched included.
int open_folder(const char* path);

// What a file that is not a regular one is, for messages: "a FIFO", "a socket", "a character
// device", "a block device", "a folder", "a symbolic link".
const char* file_kind(unsigned mode);

// The lock that keeps a second run out of a folder while one works in it: an advisory lock on
// the file `name`, which the kernel releases when its descriptor is closed or the process ends
// however it ends.
struct FolderLock {
  int fd = -1;         // held while >= 0; the run's output keeps it open until it closes
  int err = 0;         // errno when the lock file could not be opened or locked
  std::string holder;  // the other run, when one holds the lock: "process 123 on host"
  // Why the name cannot be the lock, when something else stands there: a symbolic link, which is
  // never followed (the lock's text would overwrite whatever it points to), or not a regular file.
  std::string refused;
};
// `dir`: the folder the name is in (a descriptor, or AT_FDCWD).
FolderLock lock_folder(const char* name, int dir);

// The terminal's saved settings and this flag are the process's own (there is one terminal
// and one signal disposition per process), so they are the only state kept at namespace scope
// (here and in platform.cpp).
// Set by SIGINT, SIGTERM, SIGHUP, SIGPIPE (standard output's reader has gone) and SIGXFSZ (a
// report reached the file-size limit); the run checks it once per block and closes in order.
inline volatile sig_atomic_t interrupted = 0;
// The stop a signal asks for (RunStop, status 128 + signal): thrown on the thread that sees the
// flag. On the run's thread its top closes the reports, each with its last line ended, and
// restores the terminal; a report cut by the file-size limit is named there and the status is 1.
// On a helper's thread (a try ahead) it unwinds that thread only, and the run's own thread sees
// the same flag at its next block.
[[noreturn]] void stop_for_signal();
// The stop a program that runs the simulator inside asks for (Out::stop): status 130, as the
// command line's Ctrl-C gives.
[[noreturn]] void stop_for_caller();
inline void check_interrupt(Out& out) {
  if (interrupted != 0) stop_for_signal();
  if (out.stop != nullptr && out.stop->load(std::memory_order_relaxed)) stop_for_caller();
}

}  // namespace plat
