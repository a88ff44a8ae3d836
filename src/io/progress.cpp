#include "io/progress.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr int32_t kBlocksPerLook = 2048;
constexpr double kRedrawSeconds = 0.25;

double monotonic_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void Status::begin() {
  active = isatty(STDERR_FILENO) != 0;
  countdown = kBlocksPerLook;
  last_draw = monotonic_seconds();
}

void Status::try_begin(int32_t nan) {
  if (!active) return;
  if (nan != last_nan) tries = 0;
  last_nan = nan;
  ++tries;
  try_start = monotonic_seconds();
  countdown = kBlocksPerLook;
}

void Status::update(int32_t b, int32_t ndkdd, int32_t nan, int32_t errs) {
  countdown = kBlocksPerLook;
  const double t = monotonic_seconds();
  if (t - last_draw < kRedrawSeconds) return;
  last_draw = t;
  const double rate = t > try_start ? b / (t - try_start) : 0.0;
  const double left = rate > 0 ? (ndkdd - b) / rate : 0.0;
  std::fprintf(stderr, "\r nan=%d  try %d  block %d/%d  %.0f blocks/s  errors %d  %.0f s left\x1b[K",
               nan, tries, b, ndkdd, rate, errs, left);
  std::fflush(stderr);
  shown = true;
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
