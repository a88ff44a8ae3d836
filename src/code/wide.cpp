#include "code/wide.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "code/code_desc.h"
#include "code/table.h"
#include "io/diag.h"
#include "io/input.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"

namespace {

using std::size_t;

constexpr const char* kFile = "threshold.c";
// An "nthr" field with this value marks the last threshold of the file.
constexpr int32_t kEndMark = 1000000;
// Wide threshold t gives or takes its value at this entry of the threshold table.
constexpr int kTableBase = 4001;

size_t ix(int32_t v) { return static_cast<size_t>(v); }

// At start-up a limit exceeded is recorded and the file read on (but not past a symbol count
// beyond the room of a group); once the run has begun the file can no longer be refused, so a
// limit exceeded then stops the run.
struct Refusal {
  Diag* diag = nullptr;  // start-up check: the problem is recorded here
  Out* out = nullptr;    // first try: the run stops, closing these outputs
};

[[gnu::format(printf, 4, 5)]] void limit(const Refusal& to, const in::Source& s, size_t at,
                                         const char* fmt, ...) {
  char msg[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  const int line = in::line_of(s, at);
  if (to.diag != nullptr) to.diag->error(kFile, line, "%s", msg);
  else fatal(*to.out, "%s:%d: %s", kFile, line, msg);
}

// T as the table and the prints take it: truncated toward zero, held to the 32-bit range.
int32_t whole(float t) {
  const double d = t;
  if (!(d == d)) return 0;
  if (d >= 2147483647.0) return INT32_MAX;
  if (d <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(d);
}

bool fits_whole(float t) {
  const double d = t;
  return d == d && d < 2147483648.0 && d > -2147483649.0;
}

int32_t symbols(const WideThreshold& w) { return std::clamp(w.ninf, 0, lim::kWideSym); }
int32_t elements(const WideThreshold& w) { return std::clamp(w.nsynelem, 0, lim::kWideElem); }

int32_t thr_position(const WideThreshold& w) {
  const int32_t n = symbols(w);
  if (n == 0) return 0;
  int32_t p = w.sym[0].pos;
  for (int32_t j = 1; j < n; ++j) p = std::max(p, w.sym[ix(j)].pos);
  return p;
}

// A check covered by an even number of the group's symbols says nothing about the group, so a
// second cover takes the element out again; the rest keep their order of first insertion.
// False when the list has no room for one more element.
bool toggle(WideThreshold& w, int32_t k, int32_t e) {
  const int32_t n = w.nsynelem;
  for (int32_t q = 0; q < n; ++q) {
    if (w.elem[ix(q)].branch != k || w.elem[ix(q)].pos != e) continue;
    for (int32_t r = q + 1; r < n; ++r) w.elem[ix(r - 1)] = w.elem[ix(r)];
    w.nsynelem = n - 1;
    return true;
  }
  if (n >= lim::kWideElem) return false;
  w.elem[ix(n)] = {k, e};
  w.nsynelem = n + 1;
  return true;
}

// The checks covering an odd number of the group's symbols, with the tap counts now in force.
// False when the list would outgrow its room.
bool derive(const Params& par, const Code& code, WideThreshold& w) {
  w.nsynelem = 0;
  const int32_t nr = std::clamp(par.nr, 0, lim::kNr);
  for (int32_t j = 0; j < symbols(w); ++j) {
    const WideSym sy = w.sym[ix(j)];
    if (sy.branch < 0 || sy.branch >= lim::kNk) continue;  // refused when read
    for (int32_t k = 0; k < nr; ++k) {
      const Poly& pl = code.poltap[ix(sy.branch)][ix(k)];
      const int32_t n = std::min(pl.n, lim::kTaps);
      for (int32_t s = 0; s < n; ++s) {
        const int64_t e = int64_t{sy.pos} - pl.d[ix(s)];
        if (e < 0 || e > INT32_MAX) continue;
        if (!toggle(w, k, static_cast<int32_t>(e))) return false;
      }
    }
  }
  return true;
}

// Reads the header and the thresholds into `wide`. Kept (with the table), every threshold is
// added to wide.thr and sets or takes its table entry. Checked (no table), `wide` is the
// check's own and every threshold passes through its one record, so nothing of the run's
// state changes.
void parse(in::Source& s, const Params& par, const Code& code, Wide& wide, Table* tab,
           const Refusal& to) {
  const bool keep = tab != nullptr;
  int32_t& usethisthr = wide.usethisthr;
  int32_t& thresholdcount = wide.thresholdcount;
  wide.thr.clear();
  if (!keep) wide.thr.resize(1);
  in::scan(s, "systemcode=%d\n", &wide.systemcode);
  in::scan(s, "usethisthr=%d\n", &usethisthr);
  in::scan(s, "thresholdcount=%d\n", &thresholdcount);

  int32_t nthr = 0;
  for (int32_t t = 0; t < thresholdcount; ++t) {
    const size_t at = s.pos;
    if (t >= lim::kWide) {
      limit(to, s, at, "more than %d wide thresholds (thresholdcount=%d, no end marker nthr=%d among the first %d)",
            lim::kWide, thresholdcount, kEndMark, lim::kWide);
      return;
    }
    if (keep) wide.thr.emplace_back();
    WideThreshold& w = wide.thr.back();
    w = WideThreshold{};
    in::scan(s, "nthr=%d\n", &nthr);
    in::scan(s, "ninf=%d\n", &w.ninf);
    if (w.ninf > lim::kWideSym) {
      // The file is refused; reading on would try up to 2^31 symbols for a count like that.
      limit(to, s, at, "wide threshold %d has %d symbols; at most %d are allowed", t + 1, w.ninf,
            lim::kWideSym);
      return;
    }
    for (int32_t j = 0; j < w.ninf; ++j) {
      WideSym& sy = w.sym[ix(j)];
      const size_t sp = s.pos;
      in::scan(s, "nk=%d", &sy.branch);
      in::scan(s, " n=%d\n", &sy.pos);
      if (sy.branch < 0 || sy.branch >= lim::kNk)
        limit(to, s, sp, "wide threshold %d, symbol %d: branch nk=%d is outside 0..%d", t + 1, j + 1,
              sy.branch, lim::kNk - 1);
    }
    const size_t tp = s.pos;
    in::scan(s, "T=%f\n", &w.T);
    if (usethisthr == 0) {
      if (keep) w.T = static_cast<float>(tab->kdp[ix(kTableBase + t)]);
    } else if (!fits_whole(w.T)) {
      limit(to, s, tp, "wide threshold %d: T=%g does not fit a threshold-table entry", t + 1,
            static_cast<double>(w.T));
    } else if (keep) {
      tab->kdp[ix(kTableBase + t)] = whole(w.T);
    }
    if (!derive(par, code, w))
      limit(to, s, at, "wide threshold %d has more than %d syndrome elements", t + 1, lim::kWideElem);
    w.thrpos = thr_position(w);
    if (nthr == kEndMark) {
      thresholdcount = t + 1;
      break;
    }
  }
}

// Thresholds held: thresholdcount, which never exceeds those read (a negative count holds none).
int32_t count_of(const Wide& wide) {
  return static_cast<int32_t>(std::min<int64_t>(wide.thresholdcount, int64_t(wide.thr.size())));
}

void print_params(const Wide& wide, Out& out) {
  const int32_t count = count_of(wide);
  out.both("\n\n-------------  wide threshold parameters --------------------\n");
  out.both("wide threshold count=%d\n", wide.thresholdcount);
  for (int32_t t = 0; t < count; ++t) {
    const WideThreshold& w = wide.thr[ix(t)];
    out.both("\nnthr=%d\n", t + 1);
    out.both("thr position=%d\n", w.thrpos);
    out.both("ninf=%d\n", w.ninf);
    for (int32_t j = 0; j < symbols(w); ++j) {
      out.both("nk=%d  ", w.sym[ix(j)].branch);
      out.both("n=%d\n", w.sym[ix(j)].pos);
    }
    out.both("T=%d\n", whole(w.T));
    out.both("\nSyndrome elements for wide threshold number %d\n", t + 1);
    out.both("Quantity of syndrome elements =%d\n", w.nsynelem);
    for (int32_t q = 0; q < elements(w); ++q) {
      out.both("nr=%d  ", w.elem[ix(q)].branch);
      out.both("n=%d\n", w.elem[ix(q)].pos);
    }
  }
}

// One threshold's statistic; the console version leaves out the position.
void statistic(const WideThreshold& w, int32_t t, Stream f, bool with_position, Out& out) {
  out.to(f, "\n\nstatistic for wide threshold %d\n", t + 1);
  out.to(f, "ninf=%d\n", w.ninf);
  if (with_position) out.to(f, "thr position=%d\n", w.thrpos);
  for (int32_t j = 0; j < symbols(w); ++j) {
    out.to(f, "nk=%d  ", w.sym[ix(j)].branch);
    out.to(f, "n=%d\n", w.sym[ix(j)].pos);
  }
  out.to(f, "T=%d\n", whole(w.T));
  out.to(f, "\nSyndrome elements for wide threshold number %d\n", t + 1);
  out.to(f, "Quantity of syndrome elements =%d\n", w.nsynelem);
  for (int32_t q = 0; q < elements(w); ++q) {
    out.to(f, "nr=%d  ", w.elem[ix(q)].branch);
    out.to(f, "n=%d\n", w.elem[ix(q)].pos);
  }
  out.to(f, "good correction=%d\n", w.goodcorr);
  out.to(f, "error correction=%d\n", w.errcorr);
  out.to(f, "input errors in inf simbols=%d\n", w.inerr);
  out.to(f, "output errors in inf simbols=%d\n", w.outerr);
}

}  // namespace

void read_wide(const Params& par, const Code& code, Wide& wide, Table& tab, Out& out) {
  if (wide.read_done) return;
  wide.read_done = true;
  in::Source s;  // no problem list: the start-up check has already shown what does not match
  // A missing file was noted at start-up; the run goes on without wide thresholds.
  if (!in::load(s, kFile)) return;
  parse(s, par, code, wide, &tab, Refusal{nullptr, &out});
  reset_wide_stats(wide);
  if (wide.thresholdcount != 0) print_params(wide, out);
}

void reset_wide_stats(Wide& wide) {
  const int32_t count = count_of(wide);
  for (int32_t t = 0; t < count; ++t) {
    WideThreshold& w = wide.thr[ix(t)];
    w.goodcorr = w.errcorr = w.inerr = w.outerr = 0;
  }
}

void wide_stat_report(Wide& wide, Out& out) {
  const int32_t count = count_of(wide);
  out.both("\n*****************wide thresholds statistic****************\n");
  for (int32_t t = 0; t < count; ++t) {
    const WideThreshold& w = wide.thr[ix(t)];
    statistic(w, t, Stream::report, true, out);
    statistic(w, t, Stream::console, false, out);
  }
  out.both("****************************************************\n\n");
  reset_wide_stats(wide);
}

void check_wide(const Params& par, const Code& code, const Table& /*tab*/, Diag& diag) {
  in::Source s;
  if (!in::load(s, kFile)) {
    std::fprintf(stderr, "%s: not found or unreadable; the run goes on without wide thresholds\n",
                 kFile);
    return;
  }
  s.diag = &diag;
  Wide scratch;  // header and one record on the heap; the run's own Wide stays untouched
  parse(s, par, code, scratch, nullptr, Refusal{&diag, nullptr});
}
