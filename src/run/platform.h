// The operating-system services the run uses: keyboard, process clock, calendar time.
// Tests replace the function pointers to script keys and freeze the clock.
#pragma once
#include <csignal>
#include <string>

namespace plat {

struct Services {
  bool (*key_waiting)();     // non-blocking: is a key waiting?
  int (*read_key)();         // one key, unbuffered, no echo; -1 when input has ended
  long (*clock_ms)();        // process clock in milliseconds
  std::string (*calendar)(); // calendar time in the standard text form
};

extern Services sys;

// Terminal set-up for a run: non-canonical, no-echo input when standard input is a terminal;
// the settings are restored at exit, on errors and on SIGINT / SIGTERM.
void terminal_begin();
void terminal_end();

// Set by SIGINT / SIGTERM; the run checks it once per block and closes in order.
inline volatile sig_atomic_t interrupted = 0;
[[noreturn]] void handle_interrupt();
inline void check_interrupt() {
  if (interrupted != 0) handle_interrupt();
}

// Process clock in whole seconds.
inline long seconds() { return sys.clock_ms() / 1000; }

}  // namespace plat
