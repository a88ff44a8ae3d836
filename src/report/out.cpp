/*
 * Formats printf-style text to the console, the main report and the side files, and keeps the
 * state needed to close them properly. Output goes through vput, which notes the first failed
 * write and whether the stream's last format ended a line. A run calls hold first, so early text
 * collects in memory; then release creates the files and moves that text into them, or discard
 * drops it. At the end close_all completes the last lines, closes the files and reports failures.
 * The capture pair points the same stream pointers at memory instead.
 */
#include "report/out.h"

#include "run/progress.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace out {
namespace {

bool failed = false;
int fail_errno = 0;  // errno of the first failed write

// Held start-up text.
char* held_con = nullptr;
// With the pointer above, this is written by the memory stream itself, and is current only after a
// flush or close of that stream.
size_t held_con_len = 0;
char* held_rep = nullptr;
size_t held_rep_len = 0;

// The six files that are created and left empty.
FILE* empty_f[6] = {};

// Capture buffers for tests.
struct Mem {
  char* buf = nullptr;
  size_t len = 0;
};
// Indexed in the order console, report, graft, graftt, nkdpt, which capture_begin and capture_end
// must share.
Mem cap[5];

// Whether each text stream has been written to and whether its last format ended a line, so
// that closing can end every non-empty text with a line end (the formats begin their lines
// with "\n" instead of ending them).
struct Tail {
  FILE* f;
  bool wrote;
  bool newline;
};
Tail tails[5] = {};

Tail* tail_of(FILE* f) {
  for (Tail& t : tails)
    if (t.f == f) return &t;
  // A free slot is taken only after the whole table was searched, so a slot cleared earlier in the
  // table can't give a stream a second record.
  for (Tail& t : tails)
    if (t.f == nullptr) {
      t = {f, false, false};
      return &t;
    }
  return nullptr;
}

void vput(FILE* f, const char* fmt, va_list ap) {
  if (f == nullptr) return;
  if (f == con_f) prog::hide();  // the status line shares the terminal with the console
  // Only the first failure is kept, since later ones would overwrite errno with a less telling
  // cause.
  if (std::vfprintf(f, fmt, ap) < 0 && !failed) {
    failed = true;
    fail_errno = errno;
  }
  if (f == con_f || f == rep_f || f == graft_f || f == graftt_f || f == nkdpt_f) {
    if (Tail* t = tail_of(f)) {
      size_t n = std::strlen(fmt);
      // An empty format prints nothing, so it leaves the record as it was.
      if (n > 0) {
        t->wrote = true;
        t->newline = fmt[n - 1] == '\n';
      }
    }
  }
}

void end_line(FILE* f) {
  if (f == nullptr) return;
  for (Tail& t : tails)
    if (t.f == f) {
      // A text whose last format was "\n itert=%d" gets its line end here; a stream never written
      // to stays empty.
      if (t.wrote && !t.newline && std::fputc('\n', f) == EOF) failed = true;
      t = {};
    }
}

FILE* create(const char* name) {
  FILE* f = std::fopen(name, "w");
  if (f == nullptr) {
    std::fprintf(stderr, "kvt5151: cannot create output file \"%s\": %s\n", name, std::strerror(errno));
    std::exit(1);
  }
  return f;
}

// Closes one file and clears the caller's pointer, so a repeated call does nothing and returns
// true.
bool close_one(FILE*& f, const char* name) {
  if (f == nullptr) return true;
  int err = 0;
  // The error flag outlives the errno of the write that set it, hence the saved value, or EIO when
  // none was saved.
  if (std::ferror(f) != 0) err = fail_errno != 0 ? fail_errno : EIO;
  // Buffered text may reach the disk only now, so a full disk can first show up in fclose.
  if (std::fclose(f) != 0 && err == 0) err = errno;
  f = nullptr;
  if (err != 0) std::fprintf(stderr, "kvt5151: writing \"%s\" failed: %s\n", name, std::strerror(err));
  return err == 0;
}

}  // namespace

void con(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(con_f, fmt, ap);
  va_end(ap);
}

void rep(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(rep_f, fmt, ap);
  va_end(ap);
}

void to(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput(f, fmt, ap);
  va_end(ap);
}

namespace {

void vput_twin(const char* cfmt, const char* rfmt, va_list ap) {
  va_list ap2;
  // Printing uses up the argument list, so the copy for the second format must be taken before the
  // first one runs.
  va_copy(ap2, ap);
  vput(con_f, cfmt, ap);
  vput(rep_f, rfmt, ap2);
  va_end(ap2);
}

}  // namespace

void twin(const char* cfmt, const char* rfmt, ...) {
  va_list ap;
  va_start(ap, rfmt);
  vput_twin(cfmt, rfmt, ap);
  va_end(ap);
}

void both(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vput_twin(fmt, fmt, ap);
  va_end(ap);
}

void hold() {
  con_f = open_memstream(&held_con, &held_con_len);
  rep_f = open_memstream(&held_rep, &held_rep_len);
  if (con_f == nullptr || rep_f == nullptr) {
    std::fprintf(stderr, "kvt5151: out of memory at start\n");
    std::exit(1);
  }
}

void discard() {
  for (Tail& t : tails) t = {};
  // After release the console is the real standard output, which must stay open.
  if (con_f != nullptr && con_f != stdout) std::fclose(con_f);
  if (rep_f != nullptr) std::fclose(rep_f);
  con_f = rep_f = nullptr;
  std::free(held_con);
  std::free(held_rep);
  held_con = held_rep = nullptr;
}

void release() {
  // Flushing brings the held pointers and lengths up to date before they are read below.
  std::fflush(con_f);
  std::fflush(rep_f);
  // The run's files, in the order the run opens them (the two input files are already read).
  FILE* report = create("KVT5151t.c");
  graft_f = create("graft.c");
  graftt_f = create("graftt.c");
  empty_f[0] = create("xdecvt.c");
  empty_f[1] = create("xcmpg.c");
  empty_f[2] = create("xcmp1.c");
  nkdpt_f = create("Nkdpt.c");
  empty_f[3] = create("xcmp2.c");
  empty_f[4] = create("xcmp3.c");
  empty_f[5] = create("xferr.c");
  // Written only once every file exists, because create exits on failure and the held text then
  // stays unprinted.
  if (std::fwrite(held_con, 1, held_con_len, stdout) != held_con_len) failed = true;
  if (std::fwrite(held_rep, 1, held_rep_len, report) != held_rep_len) failed = true;
  // Hands the line-end records over to the real streams; this has to happen while con_f and rep_f
  // still hold the old pointers.
  for (Tail& t : tails) {
    if (t.f == con_f) t.f = stdout;
    else if (t.f == rep_f) t.f = report;
  }
  std::fclose(con_f);
  std::fclose(rep_f);
  std::free(held_con);
  std::free(held_rep);
  held_con = held_rep = nullptr;
  con_f = stdout;
  rep_f = report;
}

bool close_all() {
  prog::end();
  bool ok = true;
  // Line ends are themselves writes, so they come before the flush and the closes that check for
  // errors.
  for (FILE* f : {con_f, rep_f, graft_f, graftt_f, nkdpt_f}) end_line(f);
  if (con_f != nullptr) {
    // Standard output is flushed and checked but not closed.
    int err = std::fflush(con_f) != 0 ? errno : 0;
    if (err == 0 && std::ferror(con_f) != 0) err = fail_errno != 0 ? fail_errno : EIO;
    if (err != 0) {
      std::fprintf(stderr, "kvt5151: writing standard output failed: %s\n", std::strerror(err));
      ok = false;
    }
    con_f = nullptr;
  }
  // Closing order of the run: main report, Nkdpt.c, xcmp1..3, xferr, xdecvt, graft, xcmpg, graftt.
  ok &= close_one(rep_f, "KVT5151t.c");
  // The &= form evaluates its right side even when ok is already false, so one failure doesn't
  // leave later files open.
  ok &= close_one(nkdpt_f, "Nkdpt.c");
  ok &= close_one(empty_f[2], "xcmp1.c");
  ok &= close_one(empty_f[3], "xcmp2.c");
  ok &= close_one(empty_f[4], "xcmp3.c");
  ok &= close_one(empty_f[5], "xferr.c");
  ok &= close_one(empty_f[0], "xdecvt.c");
  ok &= close_one(graft_f, "graft.c");
  ok &= close_one(empty_f[1], "xcmpg.c");
  ok &= close_one(graftt_f, "graftt.c");
  if (failed) ok = false;
  return ok;
}

void flush_all() {
  for (FILE* f : {con_f, rep_f, graft_f, graftt_f, nkdpt_f})
    if (f != nullptr) std::fflush(f);
}

bool write_failed() { return failed; }

const char* failed_file() {
  if (con_f != nullptr && std::ferror(con_f) != 0) return "standard output";
  if (rep_f != nullptr && std::ferror(rep_f) != 0) return "KVT5151t.c";
  if (graft_f != nullptr && std::ferror(graft_f) != 0) return "graft.c";
  if (graftt_f != nullptr && std::ferror(graftt_f) != 0) return "graftt.c";
  if (nkdpt_f != nullptr && std::ferror(nkdpt_f) != 0) return "Nkdpt.c";
  return nullptr;
}

void capture_begin() {
  FILE** sinks[5] = {&con_f, &rep_f, &graft_f, &graftt_f, &nkdpt_f};
  for (int k = 0; k < 5; ++k) {
    cap[k] = Mem{};
    *sinks[k] = open_memstream(&cap[k].buf, &cap[k].len);
  }
}

void capture_end(Capture& c) {
  FILE** sinks[5] = {&con_f, &rep_f, &graft_f, &graftt_f, &nkdpt_f};
  std::string* dst[5] = {&c.con, &c.rep, &c.graft, &c.graftt, &c.nkdpt};
  for (int k = 0; k < 5; ++k) {
    // The record goes before the stream closes, as a later stream could get the same address and
    // inherit it.
    for (Tail& t : tails)
      if (t.f == *sinks[k]) t = {};
    // Closing settles the buffer and its length, which the copy below relies on; the buffer is
    // then ours to free.
    std::fclose(*sinks[k]);
    *sinks[k] = nullptr;
    dst[k]->assign(cap[k].buf, cap[k].len);
    std::free(cap[k].buf);
    cap[k] = Mem{};
  }
}

}  // namespace out
