#include "io/progress.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "io/platform.h"

namespace {

constexpr int32_t kBlocksPerLook = 2048;
// Between looks at the clock, about this long at the try's pace so far: often enough for the
// line and the file, rarely enough that the block loop keeps its long stretches of plain blocks
// (each look ends one), which at some ten million blocks a second would otherwise come every
// few hundred microseconds.
constexpr double kLookSeconds = 0.05;
constexpr int32_t kMostBlocksPerLook = 1 << 20;

int32_t blocks_to_next_look(double rate) {
  const double n = rate * kLookSeconds;
  if (!(n > kBlocksPerLook)) return kBlocksPerLook;
  return n < kMostBlocksPerLook ? static_cast<int32_t>(n) : kMostBlocksPerLook;
}
constexpr double kRedrawSeconds = 0.25;
constexpr double kTellSeconds = 1.0;

double monotonic_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The progress file is a help to whoever watches: a folder that will not take it (full, or
// something else at its name) costs the run nothing, and the reports say the rest.
void write_file(int dir, const ProgressFigures& p) {
  char text[256];
  const int n = progress_text(text, sizeof text, p);
  if (n <= 0 || n >= static_cast<int>(sizeof text)) return;
  // Not through a link, and never waiting on a FIFO someone left at the name.
  const int fd = openat(dir, kProgressTemp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                        0666);
  if (fd < 0) return;
  const bool whole = plat::write_all(fd, text, static_cast<size_t>(n)) == 0;
  if (close(fd) != 0 || !whole) {
    unlinkat(dir, kProgressTemp, 0);
    return;
  }
  if (renameat(dir, kProgressTemp, dir, kProgressFile) != 0) unlinkat(dir, kProgressTemp, 0);
}

}  // namespace

int progress_text(char* buf, int size, const ProgressFigures& p) {
  return std::snprintf(buf, static_cast<size_t>(size),
                       "blocks=%d\nof=%d\npass=%d\nnan=%d\nerrors=%d\nblocks_per_s=%.1f\n"
                       "seconds_left=%.1f\ndone=%d\n",
                       p.blocks, p.of, p.pass, p.nan, p.errors, p.blocks_per_s, p.seconds_left,
                       p.done ? 1 : 0);
}

void Status::begin(int folder, bool line) {
  terminal = line && isatty(STDERR_FILENO) != 0;
  file = folder != kNoFolder;
  dir = folder;
  active = true;
  countdown = kBlocksPerLook;
  run_start = last_draw = monotonic_seconds();
  last_told = run_start - 2 * kTellSeconds;  // the first try tells at once
  now = {};
  run_blocks = 0;
  if (file) unlinkat(dir, kProgressFile, 0);
}

void Status::try_begin(int32_t nan, int32_t blocks) {
  if (!active) return;
  if (nan != now.nan || now.pass == 0) {
    tries = 0;
    ++now.pass;
  }
  ++tries;
  run_blocks += now.of;
  now.nan = nan;
  now.of = blocks;
  now.blocks = 0;
  now.errors = 0;
  try_start = monotonic_seconds();
  countdown = kBlocksPerLook;
  if (try_start - last_told >= kTellSeconds) {
    last_told = try_start;
    tell();
  }
}

void Status::update(int32_t b, int32_t ndkdd, int32_t nan, int32_t errs) {
  const double t = monotonic_seconds();
  const double rate = t > try_start ? b / (t - try_start) : 0.0;
  countdown = blocks_to_next_look(rate);
  const bool draw = terminal && t - last_draw >= kRedrawSeconds;
  const bool told = t - last_told >= kTellSeconds;
  if (!draw && !told) return;
  const double left = rate > 0 ? (ndkdd - b) / rate : 0.0;
  if (draw) {
    last_draw = t;
    std::fprintf(stderr, "\r nan=%d  try %d  block %d/%d  %.0f blocks/s  errors %d  %.0f s left\x1b[K",
                 nan, tries, b, ndkdd, rate, errs, left);
    std::fflush(stderr);
    shown = true;
  }
  if (told) {
    last_told = t;
    now.blocks = b + 1;  // b counts from 0: it is the block just run
    now.of = ndkdd;
    now.nan = nan;
    now.errors = errs;
    now.blocks_per_s = rate;
    now.seconds_left = left;
    tell();
  }
}

void Status::tell() {
  if (file) write_file(dir, now);
  if (hook != nullptr) hook(now, hook_context);
}

void Status::hide() {
  if (!shown) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  shown = false;
}

void Status::end() {
  hide();
  active = false;
}

void Status::finish(int32_t errors) {
  if (now.pass == 0) return;  // never begun, or no try ran
  const double t = monotonic_seconds();
  const int64_t blocks = run_blocks + now.of;
  now.blocks = now.of;
  now.errors = errors;
  now.blocks_per_s = t > run_start ? static_cast<double>(blocks) / (t - run_start) : 0.0;
  now.seconds_left = 0;
  now.done = true;
  tell();
  file = false;
  hook = nullptr;
}
