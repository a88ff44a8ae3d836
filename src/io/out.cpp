#include "io/out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "io/platform.h"
#include "io/stop.h"

namespace {

constexpr size_t kConsole = static_cast<size_t>(Stream::console);
constexpr size_t kReport = static_cast<size_t>(Stream::report);

// Rows of kOutFiles in closing order; every rank must be there once.
constexpr std::array<size_t, kOutFiles.size()> closing_order() {
  std::array<size_t, kOutFiles.size()> order{};
  for (size_t rank = 0; rank < kOutFiles.size(); ++rank) {
    int found = 0;
    for (size_t r = 0; r < kOutFiles.size(); ++r)
      if (kOutFiles[r].close_rank == static_cast<int>(rank)) {
        order[rank] = r;
        ++found;
      }
    if (found != 1) throw "kOutFiles: every closing rank once";
  }
  return order;
}
constexpr auto kClosingOrder = closing_order();

constexpr bool streams_fit() {
  for (const OutFile& o : kOutFiles)
    if (o.stream == static_cast<int>(Stream::console) || o.stream >= kStreams) return false;
  return true;
}
static_assert(streams_fit(), "kOutFiles: a file is written through a file stream, never the console");

// By stream, for the write path, which knows streams and not files.
constexpr std::array<bool, kStreams> each_line_streams() {
  std::array<bool, kStreams> e{};
  for (const OutFile& o : kOutFiles)
    if (o.stream >= 0) e[static_cast<size_t>(o.stream)] = o.each_line;
  return e;
}
constexpr auto kEachLine = each_line_streams();

// The first error of a stream is the one to name: later ones follow from it. EIO only when the
// library left no reason.
void note_error(Out& o, size_t k, int err) {
  o.failed = true;
  if (o.errs[k] == 0) o.errs[k] = err != 0 ? err : EIO;
}

[[noreturn]] void cannot(const char* what, const char* name, int err) {
  throw RunStop{1, std::string(what) + " \"" + name + "\": " + std::strerror(err)};
}

// A second run in the same folder would empty the files this one writes and interleave its own
// lines with them.
int lock_or_refuse(const Out& o) {
  const plat::FolderLock lock = plat::lock_folder(kLockFile, o.dir);
  if (!lock.holder.empty())
    throw RunStop{1, "another run is working in this folder (" + lock.holder + " holds \"" +
                         kLockFile + "\"); this run is refused and has changed nothing"};
  if (!lock.refused.empty())
    throw RunStop{1, std::string("cannot create lock file \"") + kLockFile + "\": " + lock.refused +
                         "; this run is refused and has changed nothing (remove it)"};
  if (lock.fd >= 0) return lock.fd;
  // A file system without locks (some network mounts) must not stop every run on it.
  if (lock.err == ENOLCK || lock.err == EOPNOTSUPP || lock.err == ENOSYS) {
    std::fprintf(o.messages, "kvt5151: note: the folder cannot be locked (%s); start no second run in it\n",
                 std::strerror(lock.err));
    return -1;
  }
  cannot("cannot create lock file", kLockFile, lock.err);
}

// Opens an output file without emptying it; `made` when this call created it. Not blocking: a
// FIFO without a reader is refused (ENXIO) instead of holding the run, and the lock, in open();
// one with a reader opens and is refused by its kind (output_kind).
int open_output(int dir, const char* name, bool& made) {
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  made = false;
  int fd = openat(dir, name, kFlags | O_CREAT | O_EXCL, 0666);
  if (fd >= 0) {
    made = true;
    return fd;
  }
  if (errno != EEXIST) return -1;
  // There already (or a link to where it will be).
  return openat(dir, name, kFlags | O_CREAT, 0666);
}

// Refuses, naming the file, an output that was opened but cannot take a report.
[[noreturn]] void refuse_kind(const char* name, const char* kind) {
  throw RunStop{1, std::string("cannot create output file \"") + name + "\": not a regular file (" +
                       kind + "); outputs go to regular files or /dev/null"};
}

// Every output file opened, and found to be one that can take a report, before any is emptied:
// a run that cannot open one of them leaves the earlier run's reports as they were and takes
// away the files it made.
void open_all(int dir, std::array<FILE*, kOutFiles.size()>& files) {
  std::array<int, kOutFiles.size()> fd{};
  std::array<bool, kOutFiles.size()> made{};
  const auto take_back = [&](size_t upto) {
    for (size_t k = 0; k < upto; ++k) {
      close(fd[k]);
      if (made[k]) unlinkat(dir, kOutFiles[k].name, 0);
    }
  };
  for (size_t r = 0; r < kOutFiles.size(); ++r) {
    const char* name = kOutFiles[r].name;
    bool m = false;
    fd[r] = open_output(dir, name, m);
    made[r] = m;
    if (fd[r] < 0) {
      const int err = errno;
      take_back(r);
      // A FIFO without a reader, or a socket: say what it is rather than "No such device".
      struct stat st {};
      if (fstatat(dir, name, &st, 0) == 0)
        if (const char* kind = output_kind(st)) refuse_kind(name, kind);
      cannot("cannot create output file", name, err);
    }
    struct stat st {};
    if (fstat(fd[r], &st) != 0) {
      const int err = errno;
      take_back(r + 1);
      cannot("cannot create output file", name, err);
    }
    if (const char* kind = output_kind(st)) {
      take_back(r + 1);
      refuse_kind(name, kind);
    }
  }
  for (size_t r = 0; r < kOutFiles.size(); ++r) {
    // Writes wait as usual (the flag was only for open()).
    const int fl = fcntl(fd[r], F_GETFL);
    if (fl != -1) fcntl(fd[r], F_SETFL, fl & ~O_NONBLOCK);
    struct stat st {};
    // /dev/null is written as it is.
    if (fstat(fd[r], &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && ftruncate(fd[r], 0) != 0)
      cannot("cannot empty output file", kOutFiles[r].name, errno);
    files[r] = fdopen(fd[r], "w");
    if (files[r] == nullptr) cannot("cannot create output file", kOutFiles[r].name, errno);
  }
}

// The outputs of a run that touches no disk: results.csv into memory, the reports to the null
// device, so that every write of the run takes the same path as in a folder.
void open_nowhere(std::array<FILE*, kOutFiles.size()>& files, Out::Mem& kept) {
  for (size_t r = 0; r < kOutFiles.size(); ++r) {
    files[r] = kOutFiles[r].stream == static_cast<int>(Stream::results)
                   ? open_memstream(&kept.buf, &kept.len)
                   : std::fopen("/dev/null", "we");
    if (files[r] == nullptr) cannot("cannot create output", kOutFiles[r].name, errno);
  }
}

}  // namespace

const char* output_kind(const struct stat& st) {
  if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return nullptr;
  if (S_ISCHR(st.st_mode)) {
    // The null device, wherever its node lies: a sink for a report nobody wants, which can
    // neither block nor fail.
    struct stat null {};
    if (stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && st.st_rdev == null.st_rdev)
      return nullptr;
  }
  return plat::file_kind(st.st_mode);
}

// ---- Writing

namespace {

// A format that is plain text, or plain text around one %d or %ld with at most a width (no
// flag, no precision), as it would print: vfprintf costs some 60 ns a call whatever it prints,
// and the reports print their tables one number at a time, some 6000 numbers in a short run's
// start. 0 when the format is any other (nothing is taken from `ap` then); else the length.
size_t plain(const char* fmt, va_list ap, char (&buf)[160]) {
  const char* pct = std::strchr(fmt, '%');
  const size_t pre = pct == nullptr ? std::strlen(fmt) : static_cast<size_t>(pct - fmt);
  if (pre >= sizeof buf) return 0;
  std::memcpy(buf, fmt, pre);
  if (pct == nullptr) return pre;
  const char* p = pct + 1;
  if (*p == '0') return 0;  // the zero flag
  size_t width = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    width = width * 10 + static_cast<size_t>(*p - '0');
    if (width > sizeof buf) return 0;
  }
  const bool wide = *p == 'l';
  if (wide) ++p;
  if (*p != 'd') return 0;
  const char* rest = p + 1;
  const size_t post = std::strlen(rest);
  if (std::memchr(rest, '%', post) != nullptr || pre + width + post + 24 > sizeof buf) return 0;
  const long v = wide ? va_arg(ap, long) : va_arg(ap, int);
  char digits[24];
  size_t n = 0;
  unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) digits[n++] = '-';
  size_t at = pre;
  for (size_t k = n; k < width; ++k) buf[at++] = ' ';
  while (n > 0) buf[at++] = digits[--n];
  std::memcpy(buf + at, rest, post);
  return at + post;
}

[[gnu::format(printf, 3, 0)]] void vput(Out& o, Stream s, const char* fmt, va_list ap) {
  const auto k = static_cast<size_t>(s);
  FILE* f = o.f[k];
  if (f == nullptr) return;
  if (s == Stream::console) o.status.hide();  // the status line shares the terminal with the console
  char buf[160];
  const size_t len = plain(fmt, ap, buf);
  const bool put = len > 0 ? std::fwrite(buf, 1, len, f) == len : std::vfprintf(f, fmt, ap) >= 0;
  if (!put) note_error(o, k, errno);
  else if (kEachLine[k] && std::fflush(f) != 0) note_error(o, k, errno);
  const size_t n = std::strlen(fmt);
  if (n > 0) {
    o.tails[k].wrote = true;
    o.tails[k].newline = fmt[n - 1] == '\n';
  }
}

}  // namespace

void Out::con(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(*this, Stream::console, fmt, ap);
  va_end(ap);
}

void Out::rep(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(*this, Stream::report, fmt, ap);
  va_end(ap);
}

void Out::to(Stream s, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(*this, s, fmt, ap);
  va_end(ap);
}

// clang takes only the first of twin's two format attributes, so it would call the report
// format unchecked here; gcc checks both at every call site.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-nonliteral"
#endif
void Out::twin(const char* cfmt, const char* rfmt, ...) {
  va_list ap, ap2;
  va_start(ap, rfmt);
  va_copy(ap2, ap);
  vput(*this, Stream::console, cfmt, ap);
  vput(*this, Stream::report, rfmt, ap2);
  va_end(ap2);
  va_end(ap);
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

void Out::both(const char* fmt, ...) {
  va_list ap, ap2;
  va_start(ap, fmt);
  va_copy(ap2, ap);
  vput(*this, Stream::console, fmt, ap);
  vput(*this, Stream::report, fmt, ap2);
  va_end(ap2);
  va_end(ap);
}

// ---- Start-up text held in memory

void Out::hold() {
  f[kConsole] = open_memstream(&mem[kConsole].buf, &mem[kConsole].len);
  f[kReport] = open_memstream(&mem[kReport].buf, &mem[kReport].len);
  if (f[kConsole] == nullptr || f[kReport] == nullptr) throw RunStop{1, "out of memory at start"};
}

void Out::discard() {
  tails = {};
  for (size_t k : {kConsole, kReport}) {
    FILE* h = f[k];
    f[k] = nullptr;
    if (h == nullptr || h == console_to) continue;
    for (FILE*& file : files)
      if (file == h) file = nullptr;
    std::fclose(h);
  }
  for (size_t k : {kConsole, kReport}) {
    std::free(mem[k].buf);
    mem[k] = {};
  }
}

void Out::release() {
  FILE* held_con = f[kConsole];
  FILE* held_rep = f[kReport];
  if (held_con != nullptr) std::fflush(held_con);
  if (held_rep != nullptr) std::fflush(held_rep);
  if (to_disk) {
    lock_fd = lock_or_refuse(*this);
    // The run's files in the order the run opens them (the two input files are already read).
    open_all(dir, files);
  } else {
    open_nowhere(files, kept);
  }
  if (std::fwrite(mem[kConsole].buf, 1, mem[kConsole].len, console_to) != mem[kConsole].len)
    note_error(*this, kConsole, errno);
  for (size_t r = 0; r < kOutFiles.size(); ++r)
    if (kOutFiles[r].stream == static_cast<int>(Stream::report) &&
        std::fwrite(mem[kReport].buf, 1, mem[kReport].len, files[r]) != mem[kReport].len)
      note_error(*this, kReport, errno);
  if (held_con != nullptr) std::fclose(held_con);
  if (held_rep != nullptr) std::fclose(held_rep);
  for (size_t k : {kConsole, kReport}) {
    std::free(mem[k].buf);
    mem[k] = {};
  }
  // The tails of the held text carry over: the files continue it.
  released = true;
  f[kConsole] = console_to;
  for (size_t r = 0; r < kOutFiles.size(); ++r)
    if (kOutFiles[r].stream >= 0) f[static_cast<size_t>(kOutFiles[r].stream)] = files[r];
}

// ---- Closing

namespace {

// Ends a text whose last format left its line open.
void end_line(Out& o, size_t k) {
  if (o.f[k] == nullptr) return;
  Out::Tail& t = o.tails[k];
  if (t.wrote && !t.newline && std::fputc('\n', o.f[k]) == EOF) note_error(o, k, errno);
  t = {};
}

// `stream_err`: the first error of the stream that writes the file, 0 for none.
bool close_one(FILE* err_to, FILE*& f, const char* name, int stream_err) {
  if (f == nullptr) return true;
  int err = 0;
  if (std::ferror(f) != 0) err = stream_err != 0 ? stream_err : EIO;
  if (std::fclose(f) != 0 && err == 0) err = errno;
  f = nullptr;
  if (err != 0) std::fprintf(err_to, "kvt5151: writing \"%s\" failed: %s\n", name, std::strerror(err));
  return err == 0;
}

}  // namespace

bool Out::close_all() {
  status.end();
  bool ok = true;
  for (size_t k = 0; k < kStreams; ++k) end_line(*this, k);
  if (FILE* c = f[kConsole]; c != nullptr) {
    int err = errs[kConsole];
    if (std::fflush(c) != 0 && err == 0) err = errno;
    if (err == 0 && std::ferror(c) != 0) err = EIO;
    if (err != 0) {
      std::fprintf(messages, "kvt5151: writing standard output failed: %s\n", std::strerror(err));
      ok = false;
    }
    f[kConsole] = nullptr;
    if (c != console_to) std::fclose(c);  // held text: nothing of it is shown
  }
  // A file written through a stream is closed as that stream, whatever it writes to now, so a
  // run stopped at start-up drops its held report.
  for (size_t r : kClosingOrder) {
    const OutFile& o = kOutFiles[r];
    FILE*& target = o.stream < 0 ? files[r] : f[static_cast<size_t>(o.stream)];
    ok &= close_one(messages, target, o.name, o.stream < 0 ? 0 : errs[static_cast<size_t>(o.stream)]);
    files[r] = nullptr;
  }
  if (failed) ok = false;
  return ok;
}

void Out::flush_all() {
  for (size_t k = 0; k < kStreams; ++k)
    if (f[k] != nullptr && std::fflush(f[k]) != 0) note_error(*this, k, errno);
}

const char* Out::failed_file() const {
  if (f[kConsole] != nullptr && std::ferror(f[kConsole]) != 0) return "standard output";
  for (const OutFile& o : kOutFiles) {
    if (o.stream < 0) continue;
    FILE* s = f[static_cast<size_t>(o.stream)];
    if (s != nullptr && std::ferror(s) != 0) return o.name;
  }
  return nullptr;
}

std::string Out::kept_results() const {
  return kept.buf == nullptr ? std::string() : std::string(kept.buf, kept.len);
}

const char* Out::removed() const {
  if (!to_disk) return nullptr;
  struct stat st {};
  // A removed folder stays open to the run, with no name left to it.
  if ((dir == AT_FDCWD ? stat(".", &st) : fstat(dir, &st)) == 0 && st.st_nlink == 0) return ".";
  for (size_t r = 0; r < kOutFiles.size(); ++r)
    if (files[r] != nullptr && fstat(fileno(files[r]), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_nlink == 0)
      return kOutFiles[r].name;
  return nullptr;
}

// ---- Capture for tests

void Out::capture_begin() {
  for (size_t k = 0; k < kStreams; ++k) {
    mem[k] = Mem{};
    tails[k] = {};
    f[k] = open_memstream(&mem[k].buf, &mem[k].len);
  }
}

void Out::capture_end(Capture& c) {
  std::string* dst[kStreams] = {&c.con, &c.rep, &c.graft, &c.graftt, &c.nkdpt, &c.results};
  for (size_t k = 0; k < kStreams; ++k) {
    tails[k] = {};
    if (f[k] != nullptr) std::fclose(f[k]);
    f[k] = nullptr;
    if (mem[k].buf != nullptr) dst[k]->assign(mem[k].buf, mem[k].len);
    else dst[k]->clear();
    std::free(mem[k].buf);
    mem[k] = Mem{};
  }
}

Out::~Out() {
  for (size_t k = 0; k < kStreams; ++k) {
    FILE* s = f[k];
    bool is_file = s == console_to;
    for (FILE* file : files) is_file = is_file || s == file;
    if (s != nullptr && !is_file) std::fclose(s);  // held or captured text
    std::free(mem[k].buf);
  }
  for (FILE* file : files)
    if (file != nullptr) std::fclose(file);
  if (lock_fd >= 0) close(lock_fd);
  std::free(kept.buf);
}
