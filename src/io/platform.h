// The operating-system services the run uses: keyboard, process clock, calendar time.
// A run gets them as a value; tests hand in their own to script keys and freeze the clock.
#pragma once
#include <csignal>
#include <string>

struct Out;

namespace plat {

struct Services {
  bool (*key_waiting)();     // non-blocking: is a key waiting?
  int (*read_key)();         // one key, unbuffered, no echo; -1 when input has ended
  long (*clock_ms)();        // process clock in milliseconds
  std::string (*calendar)(); // calendar time in the standard text form
};

// The real keyboard, clock and calendar.
Services real_services();

// Process clock in whole seconds.
inline long seconds(const Services& sys) { return sys.clock_ms() / 1000; }

// Terminal set-up for a run: non-canonical, no-echo input when standard input is a terminal;
// the settings are restored at exit, on errors and on SIGINT / SIGTERM.
void terminal_begin();
void terminal_end();

// The terminal's saved settings and this flag are the process's own (there is one terminal
// and one signal disposition per process), so they are the only state kept at namespace scope
// (here and in platform.cpp).
// Set by SIGINT / SIGTERM; the run checks it once per block and closes in order.
inline volatile sig_atomic_t interrupted = 0;
[[noreturn]] void handle_interrupt(Out& out);
inline void check_interrupt(Out& out) {
  if (interrupted != 0) handle_interrupt(out);
}

}  // namespace plat
