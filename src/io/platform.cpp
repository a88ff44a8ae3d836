#include "io/platform.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "io/out.h"

namespace plat {
namespace {

// There is one terminal and one standard input per process, and the signal handler and the
// exit hook that restore the terminal can reach nothing but namespace scope: these three are
// the process's own, not a run's, and so are kept here.
bool stdin_ended = false;
bool tty_changed = false;
struct termios saved_tty;

bool real_key_waiting() {
  // Only a terminal delivers keys: piped or redirected input never stops a run.
  if (stdin_ended || !isatty(STDIN_FILENO)) return false;
  struct pollfd p = {STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if ((p.revents & POLLIN) == 0) {
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) stdin_ended = true;
    return false;
  }
  return true;
}

int real_read_key() {
  if (stdin_ended) return -1;
  unsigned char c;
  for (;;) {
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) {
      // SIGINT / SIGTERM: no key; the caller sees the flag and closes the run.
      if (interrupted != 0) return -1;
      continue;
    }
    stdin_ended = true;
    return -1;
  }
}

long real_clock_ms() {
  return static_cast<long>(std::clock() / (CLOCKS_PER_SEC / 1000));
}

std::string real_calendar() {
  std::time_t t = std::time(nullptr);
  char* s = std::ctime(&t);
  return s != nullptr ? std::string(s) : std::string("?");
}

void restore_tty() {
  if (tty_changed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    tty_changed = false;
  }
}

extern "C" void on_signal(int sig) {
  if (interrupted != 0) {
    // A second signal while the run closes: leave at once, terminal restored.
    if (tty_changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    _exit(128 + sig);
  }
  interrupted = sig;
}

}  // namespace

Services real_services() { return {real_key_waiting, real_read_key, real_clock_ms, real_calendar}; }

void terminal_begin() {
  if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_tty) == 0) {
    struct termios raw = saved_tty;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
      tty_changed = true;
      std::atexit(restore_tty);
    }
  }
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

void terminal_end() { restore_tty(); }

void handle_interrupt(Out& out) {
  int sig = interrupted;
  out.status.end();
  out.close_all();
  restore_tty();
  std::fprintf(stderr, "kvt5151: stopped by signal %d; the reports hold the lines written so far\n", sig);
  std::_Exit(128 + sig);
}

}  // namespace plat
