#include "run/checks.h"

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "report/out.h"
#include "run/params.h"
#include "run/driver.h"
#include "run/platform.h"
#include "run/readers.h"
#include "state/code.h"
#include "state/limits.h"
#include "state/run.h"

namespace diag {
namespace {

constexpr int kShownWarnings = 20;  // a broken file can fail at every later item

[[gnu::format(printf, 1, 0)]] std::string vformat(const char* fmt, va_list ap) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  return buf;
}

void say(const Problem& p) {
  if (p.line > 0)
    std::fprintf(stderr, "%s:%d: %s%s\n", p.file.c_str(), p.line, p.error ? "" : "warning: ",
                 p.text.c_str());
  else
    std::fprintf(stderr, "%s: %s%s\n", p.file.c_str(), p.error ? "" : "warning: ", p.text.c_str());
}

}  // namespace

void warn(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), false});
  va_end(ap);
  if (echo_warnings) {
    if (warnings_shown < kShownWarnings) say(problems.back());
    else if (warnings_shown == kShownWarnings)
      std::fprintf(stderr, "kvt5151: further warnings not shown\n");
    ++warnings_shown;
  }
}

void error(const char* file, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  problems.push_back({file, line, vformat(fmt, ap), true});
  va_end(ap);
}

bool any_error() {
  for (const Problem& p : problems)
    if (p.error) return true;
  return false;
}

void print(bool with_warnings) {
  for (const Problem& p : problems)
    if (p.error || with_warnings) say(p);
}

void clear() {
  problems.clear();
  warnings_shown = 0;
}

void check_params() {
  const ParamLines& at = param_lines();
  const char* f = at.file.c_str();
  const int32_t itm = run::itertmax;

  if (itm < 0 || itm > lim::kMaxItert)
    error(f, at.itert, "itert=%d is outside 0..%d (the iteration tables hold %d iterations)", itm,
          lim::kMaxItert, lim::kMaxItert);
  // minmpd becomes itert at the start of a walk and of every random variant.
  const bool walks = par::dindp > 0 && ((par::totsee == 1 && par::vbdp == 1) || par::longv > 0);
  if (walks && (par::minmpd < 0 || par::minmpd > lim::kMaxItert))
    error(f, at.minmpd,
          "minmpd=%d is outside 0..%d (it becomes itert; the iteration tables hold %d iterations)",
          par::minmpd, lim::kMaxItert, lim::kMaxItert);
  // A walk runs itert from minmpd up to the value read; one that starts above it would decide
  // with more iterations than the window and the tables are checked for.
  else if (walks && itm >= 0 && itm <= lim::kMaxItert && par::minmpd > itm)
    error(f, at.minmpd,
          "minmpd=%d is above itert=%d (with dindp=%d, totsee=%d, longv=%d the run walks itert "
          "from minmpd up to itert)",
          par::minmpd, itm, par::dindp, par::totsee, par::longv);
  // The per-iteration second search runs one search per iteration from 1 up to itert, and
  // starts at 1 whatever itert is; with itert below 1 it would decide with more iterations
  // than the window and the threshold table were checked for.
  if (par::dindp == 1 && par::vbdp == 2 && itm == 0)
    error(f, at.itert,
          "itert=%d with the per-iteration second search (dindp=1, vbdp=2) is below 1 (its "
          "searches run iterations 1..itert)",
          itm);
  if (par::bnd1 < 0)
    error(f, at.bnd1,
          "bnd1=%d is below 0 (allowed: 0 or more; it is the first information branch of group 1 "
          "of the threshold table)",
          par::bnd1);
  const int32_t used = itm < 0 ? 0 : (itm > lim::kDecp ? lim::kDecp : itm);
  for (int w = 0; w < used; ++w)
    if (par::decp[w] < 0)
      error(f, at.decp[static_cast<size_t>(w)],
            "decp[%d]=%d is below 0 (iteration %d would decide a block not yet received)", w,
            par::decp[w], w);
  // The pass start bounds the gaps between decoder places by G = codelen + md2l + 2; with G
  // below 1 every later place is pulled down, possibly below 0.
  if (itm > 0) {
    std::array<int32_t, lim::kDecp + 1> bounded = par::decpx;
    bound_decp_gaps(bounded.data() + 1);
    for (int w = 0; w < used; ++w)
      if (par::decp[w] >= 0 && bounded[static_cast<size_t>(w) + 1] < 0) {
        error(f, at.md2l,
              "md2l=%d makes the gap bound of the decoder places codelen + md2l + 2 = %lld, which "
              "lowers decp[%d] to %d (below 0: iteration %d would decide a block not yet "
              "received)",
              par::md2l, static_cast<long long>(int64_t{code::codelen} + par::md2l + 2), w,
              bounded[static_cast<size_t>(w) + 1], w);
        break;
      }
  }
  // The decoder reads kind 5 of the threshold table at 1 + W + 100 Y + 5 ndlt.
  if (itm > 0) {
    const long long lo = 1 + 5LL * par::ndlt;
    const long long hi = 1 + (itm - 1LL) + 100 + 5LL * par::ndlt;
    if (lo < 1 || hi > lim::kKdpPos)
      error(f, at.ndlt,
            "ndlt=%d puts the decoder's threshold entries at %lld..%lld, outside 1..%d (allowed "
            "ndlt: 0..%lld with itert=%d)",
            par::ndlt, lo, hi, lim::kKdpPos, (lim::kKdpPos - 1 - (itm - 1LL) - 100) / 5, itm);
  }
  if (par::dindp == 1 && par::vbdp != 1 && par::vbdp != 2)
    error(f, at.vbdp,
          "vbdp=%d with dindp=1 is outside 1..2 (no search variant would end the tries: the search "
          "would never end)",
          par::vbdp);
}

void fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string m = vformat(fmt, ap);
  va_end(ap);
  out::close_all();
  plat::terminal_end();
  std::fprintf(stderr, "kvt5151: %s\n", m.c_str());
  std::exit(1);
}

}  // namespace diag
