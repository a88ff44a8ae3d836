/*
 * Draws the status line in two stages: a block countdown decides when the clock is read, and the
 * time since the last drawing decides whether to rewrite. begin() must come first, since
 * try_begin() and block() do nothing until it sets active.
 */
#include "run/progress.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "run/params.h"
#include "state/stats.h"

namespace prog {
namespace {

constexpr int32_t kBlocksPerLook = 2048;
constexpr double kRedrawSeconds = 0.25;

bool shown = false;
double try_start = 0;
double last_draw = 0;
int32_t tries = 0;
int32_t last_nan = -1;

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void begin() {
  active = isatty(STDERR_FILENO) != 0;
  countdown = kBlocksPerLook;
  last_draw = now();
}

void try_begin() {
  if (!active) return;
  // Tries are numbered from 1 again whenever par::nan changes.
  if (par::nan != last_nan) tries = 0;
  last_nan = par::nan;
  ++tries;
  try_start = now();
  countdown = kBlocksPerLook;
}

void update(int32_t b) {
  countdown = kBlocksPerLook;
  const double t = now();
  if (t - last_draw < kRedrawSeconds) return;
  last_draw = t;
  // For example, 4096 blocks in 2 s give 2048 blocks/s, and with ndkdd=10240 the remaining 6144
  // need 3 s.
  const double rate = t > try_start ? b / (t - try_start) : 0.0;
  const double left = rate > 0 ? (par::ndkdd - b) / rate : 0.0;
  const int32_t errs = stats::mc4[static_cast<size_t>(par::itert + 2)];
  std::fprintf(stderr, "\r nan=%d  try %d  block %d/%d  %.0f blocks/s  errors %d  %.0f s left\x1b[K",
               par::nan, tries, b, par::ndkdd, rate, errs, left);
  std::fflush(stderr);
  shown = true;
}

void hide() {
  if (!shown) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  shown = false;
}

void end() {
  hide();
  active = false;
}

}  // namespace prog
