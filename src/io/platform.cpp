#include "io/platform.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "io/out.h"
#include "io/stop.h"

namespace plat {

int write_all(int fd, const char* data, std::size_t n) {
  for (std::size_t done = 0; done < n;) {
    const ssize_t w = write(fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? errno : EIO;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}
namespace {

// There is one terminal and one standard input per process, and the signal handler that
// restores the terminal can reach nothing but namespace scope: these are the process's own, not
// a run's, and so are kept here. Only the command line's run touches them.
bool stdin_ended = false;
// Whether standard input is a terminal, asked once: the question is a system call, and the
// decoder polls the keyboard every thousand iteration steps. -1: not asked yet.
int stdin_tty = -1;
bool tty_changed = false;
struct termios saved_tty;

}  // namespace

bool input_is_terminal() {
  if (stdin_tty < 0) stdin_tty = isatty(STDIN_FILENO) ? 1 : 0;
  return stdin_tty == 1;
}

bool error_is_terminal() { return isatty(STDERR_FILENO) != 0; }

namespace {

bool real_key_waiting() {
  // Only a terminal delivers keys: piped or redirected input never stops a run.
  if (stdin_ended || !input_is_terminal()) return false;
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
      // A signal that stops the run: no key; the caller sees the flag and closes the run.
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
  // ctime_r: ctime's buffer is one for the whole process, and two runs may ask at once.
  char buf[64];
  const char* s = ctime_r(&t, buf);
  return s != nullptr ? std::string(s) : std::string("?");
}

void restore_tty() {
  if (tty_changed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    tty_changed = false;
  }
}

extern "C" void on_signal(int sig) {
  // SIGPIPE and SIGXFSZ come again with every further write to the same place, and a hangup can
  // come again as the session goes away: none of them asks for haste, and leaving at the second
  // one would cut the reports the run is closing.
  const bool comes_again = sig == SIGPIPE || sig == SIGXFSZ || sig == SIGHUP;
  if (interrupted != 0 && !comes_again) {
    // A second Ctrl-C or SIGTERM while the run closes: leave at once, terminal restored.
    if (tty_changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    _exit(128 + sig);
  }
  if (interrupted == 0) interrupted = sig;
}

// "PID HOST" as the holder of the lock wrote it; pid 0 when the text is not that.
void read_holder(int fd, long& pid, std::string& host) {
  char buf[320];
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  pid = 0;
  if (n <= 0) return;
  buf[n] = '\0';
  char name[300] = "";
  if (std::sscanf(buf, "%ld %299s", &pid, name) < 1) pid = 0;
  host = name;
}

}  // namespace

Services real_services() { return {real_key_waiting, real_read_key, real_clock_ms, real_calendar}; }

void terminal_begin() {
  if (input_is_terminal() && tcgetattr(STDIN_FILENO, &saved_tty) == 0) {
    struct termios raw = saved_tty;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) tty_changed = true;
  }
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  // A hangup (a dropped ssh session), a reader of standard output that has gone (| head) and the
  // file-size limit would otherwise end the process in the middle of a buffered line.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) sigaction(sig, &sa, nullptr);
}

void terminal_end() { restore_tty(); }

// The leak checker looks for live pointers on the heap, not in private mappings: under the
// sanitizers the heap serves, so that what such memory points to is not reported as lost.
#if defined(__SANITIZE_ADDRESS__)
#define KVT_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVT_HEAP_ONLY 1
#endif
#endif

#ifndef KVT_HEAP_ONLY
namespace {

// A transparent huge page is backed at one touch, where 512 pages of 4 KiB each cost a trap of
// several microseconds on a virtual machine: the run's large tables ask for them.
constexpr std::size_t kBlock = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;

// `size` bytes (a multiple of kBlock) of zeroed memory on a 2 MiB boundary, asking for huge
// pages; nullptr when there is none.
char* map_huge(std::size_t size) {
  // kBlock more, cut to the alignment: a huge page needs its own.
  void* p = mmap(nullptr, size + kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  char* raw = static_cast<char*>(p);
  const auto at = reinterpret_cast<std::uintptr_t>(raw);
  char* base = raw + (kBlock - at % kBlock) % kBlock;
  if (base > raw) munmap(raw, static_cast<std::size_t>(base - raw));
  munmap(base + size, static_cast<std::size_t>(raw + kBlock - base));
  madvise(base, size, MADV_HUGEPAGE);  // refused where there are no huge pages: 4 KiB pages
  return base;
}

std::size_t whole_blocks(std::size_t bytes) { return (bytes + kBlock - 1) / kBlock * kBlock; }
std::size_t whole_pages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

// Populated memory from this size on gets huge pages of its own: on a virtual machine each small
// page's first touch traps to the host, and zeroing the rest of a huge page costs less than the
// traps of the 8 or more small pages it replaces (the kept erasures of a 200000-block try, 225
// KiB, made its whole run 7% slower on small pages). Smaller memory is mapped by the page.
constexpr std::size_t kHugeFrom = kBlock / 64;

std::size_t populated_size(std::size_t bytes) {
  return bytes >= kHugeFrom ? whole_blocks(bytes) : whole_pages(bytes != 0 ? bytes : 1);
}

void populate(char* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (madvise(p, bytes, MADV_POPULATE_WRITE) == 0) return;
#endif
  // A kernel without MADV_POPULATE_WRITE (before 5.14): a write to each page does the same.
  for (std::size_t k = 0; k < bytes; k += kPage) static_cast<volatile char*>(p)[k] = 0;
}

}  // namespace
#endif

void* zero_pages(std::size_t bytes) {
  // Rounded up to whole blocks, and a block more to align, a size near the top would wrap to a
  // small one. No machine has a quarter of the address space to give.
  if (bytes > SIZE_MAX / 4) return nullptr;
#ifdef KVT_HEAP_ONLY
  return std::calloc(1, bytes);
#else
  return map_huge(whole_blocks(bytes));
#endif
}

void make_present(void* p, std::size_t bytes) {
#ifdef KVT_HEAP_ONLY
  (void)p;
  (void)bytes;
#else
  if (p == nullptr) return;
  const std::size_t size = whole_blocks(bytes);
#ifdef MADV_POPULATE_WRITE
  if (madvise(p, size, MADV_POPULATE_WRITE) == 0) return;
#endif
  // Each page written back as it is: the memory may hold something already.
  auto* c = static_cast<volatile char*>(p);
  for (std::size_t k = 0; k < size; k += kPage) c[k] = c[k];
#endif
}

void release_zero_pages(void* p, std::size_t bytes) {
#ifdef KVT_HEAP_ONLY
  (void)bytes;
  std::free(p);
#else
  if (p != nullptr) munmap(p, whole_blocks(bytes));
#endif
}

void* populated_memory(std::size_t bytes) {
  if (bytes > SIZE_MAX / 4) return nullptr;
#ifdef KVT_HEAP_ONLY
  return std::calloc(1, bytes);
#else
  const std::size_t size = populated_size(bytes);
  char* p = nullptr;
  if (bytes >= kHugeFrom) {
    p = map_huge(size);
  } else {
    void* m = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) p = static_cast<char*>(m);
  }
  if (p != nullptr) populate(p, size);
  return p;
#endif
}

void release_populated(void* p, std::size_t bytes) {
#ifdef KVT_HEAP_ONLY
  (void)bytes;
  std::free(p);
#else
  if (p != nullptr) munmap(p, populated_size(bytes));
#endif
}

void no_memory_text(char* buf, std::size_t size, const std::bad_alloc& e, const char* what_for) {
  const auto* nm = dynamic_cast<const NoMemory*>(&e);
  if (nm != nullptr && nm->what_for != nullptr) what_for = nm->what_for;
  char bytes[48] = "";
  if (nm != nullptr && nm->bytes > 0) std::snprintf(bytes, sizeof bytes, "%zu bytes", nm->bytes);
  char limit[96] = "";
  struct rlimit as {};
  if (getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY)
    std::snprintf(limit, sizeof limit, "%sthe address space is limited to %llu KiB (ulimit -v)",
                  bytes[0] != '\0' ? "; " : "", static_cast<unsigned long long>(as.rlim_cur / 1024));
  const bool paren = bytes[0] != '\0' || limit[0] != '\0';
  std::snprintf(buf, size, "not enough memory for %s%s%s%s%s", what_for, paren ? " (" : "", bytes, limit,
                paren ? ")" : "");
}

int default_threads() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int n = 1;
  if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
  return std::clamp(n, 1, 64);  // as --threads takes them
}

bool standard_streams_open() {
  bool out_open = true;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) out_open = false;
    // The lowest free number: this one, as the ones below are open by now.
    const int n = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (n >= 0 && n != fd) {
      dup2(n, fd);
      close(n);
    }
  }
  return out_open;
}

int open_folder(const char* path) {
  const int fd = open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  // A path names a folder that may not be searched without a word; a file can be opened in it
  // only when it may.
  if (faccessat(fd, ".", X_OK, AT_EACCESS) != 0) {
    const int err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

const char* file_kind(unsigned mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISREG(mode)) return "a regular file";
  return "a file of an unknown kind";
}

FolderLock lock_folder(const char* name, int dir) {
  FolderLock l;
  // Never through a link: "PID host" would be written over the file it points to, or create one
  // wherever it points. Not blocking: a FIFO or a terminal in its place is refused, not waited on.
  const int fd = openat(dir, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) {
    l.err = errno;
    struct stat st {};
    if (l.err == ELOOP && fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      char to[4096];
      const ssize_t n = readlinkat(dir, name, to, sizeof to - 1);
      l.refused = "a symbolic link";
      if (n > 0) l.refused += " (to \"" + std::string(to, static_cast<size_t>(n)) + "\")";
      l.refused += ", which the run does not follow";
    }
    return l;
  }
  struct stat st {};
  if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    l.refused = std::string("not a regular file (") + file_kind(st.st_mode) + ")";
    close(fd);
    return l;
  }
  struct flock want = {};
  want.l_type = F_WRLCK;
  want.l_whence = SEEK_SET;
  if (fcntl(fd, F_SETLK, &want) == 0) {
    // The kernel names the holder only to processes on the same machine: the text names it to
    // a run on another machine of a shared file system too.
    char host[256] = "";
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    const std::string text = std::to_string(getpid()) + " " + (host[0] != '\0' ? host : "?") + "\n";
    // Written over the old text, then cut to its length: emptying the file first would free
    // its block only to take a new one, a dear pair of steps on some file systems.
    const auto len = static_cast<off_t>(text.size());
    if (pwrite(fd, text.data(), text.size(), 0) != len || ftruncate(fd, len) != 0) {
      // The lock holds without its text; a refused run then names the process only.
    }
    l.fd = fd;
    return l;
  }
  l.err = errno;
  if (l.err == EACCES || l.err == EAGAIN) {
    l.err = 0;
    long pid = 0;
    struct flock q = {};
    q.l_type = F_WRLCK;
    q.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &q) == 0 && q.l_type != F_UNLCK) pid = q.l_pid;
    long written = 0;
    std::string host;
    read_holder(fd, written, host);
    if (pid <= 0) pid = written;  // held from another machine
    l.holder = pid > 0 ? "process " + std::to_string(pid) : "another process";
    if (pid > 0 && pid == written && !host.empty()) l.holder += " on " + host;
  }
  close(fd);
  return l;
}

void stop_for_signal() {
  const int sig = interrupted;
  char text[96];
  std::snprintf(text, sizeof text, "stopped by signal %d; the reports hold the lines written so far", sig);
  throw RunStop{128 + sig, text, sig};
}

void stop_for_caller() {
  throw RunStop{128 + SIGINT, "stopped by the program that runs it; the reports hold the lines written so far"};
}

}  // namespace plat
