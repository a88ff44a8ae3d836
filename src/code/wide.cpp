#include "code/wide.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "code/code_desc.h"
#include "code/table.h"
#include "io/diag.h"
#include "io/input.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"

namespace {

using std::size_t;

// An "nthr" field with this value marks the last threshold of the file.
constexpr int32_t kEndMark = 1000000;
// Wide threshold t gives or takes its value at this entry of the threshold table.
constexpr int kTableBase = 4001;

size_t ix(int32_t v) { return static_cast<size_t>(v); }

// A limit exceeded: recorded like every other problem of the file, and the file read on (but
// not past a symbol count beyond the room of a group).
[[gnu::format(printf, 3, 4)]] void limit(const in::Source& s, size_t at, const char* fmt, ...) {
  if (s.diag == nullptr) return;
  char msg[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  s.diag->error(in::kWideFile, in::line_of(s, at), "%s", msg);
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

// Reads the header and the thresholds into `wide`, every problem into s.diag. Kept (with the
// table), every threshold is added to wide.thr and sets or takes its table entry. Checked (no
// table), `wide` is the check's own and every threshold passes through its one record, so
// nothing of the run's state changes.
void parse(in::Source& s, const Params& par, const Code& code, Wide& wide, Table* tab) {
  const bool keep = tab != nullptr;
  int32_t& usethisthr = wide.usethisthr;
  int32_t& thresholdcount = wide.thresholdcount;
  wide.thr.clear();
  if (!keep) wide.thr.resize(1);
  in::scan(s, "systemcode=%d\n", &wide.systemcode);
  in::scan(s, "usethisthr=%d\n", &usethisthr);
  in::scan(s, "thresholdcount=%d\n", &thresholdcount);

  int32_t nthr = 0;
  int32_t t = 0;
  for (; t < thresholdcount; ++t) {
    const size_t at = s.pos;
    if (t >= lim::kWide) {
      limit(s, at, "more than %d wide thresholds (thresholdcount=%d, no end marker nthr=%d among the first %d)",
            lim::kWide, thresholdcount, kEndMark, lim::kWide);
      return;
    }
    if (keep) wide.thr.emplace_back();
    WideThreshold& w = wide.thr.back();
    w = WideThreshold{};
    in::scan_item(s, "nthr=%d\n", {"nthr (wide threshold %d)", t + 1}, &nthr);
    in::scan_item(s, "ninf=%d\n", {"ninf (wide threshold %d)", t + 1}, &w.ninf);
    if (s.stuck) return;  // refused where reading stopped; what follows was never read
    if (w.ninf > lim::kWideSym) {
      // The file is refused; reading on would try up to 2^31 symbols for a count like that.
      limit(s, at, "wide threshold %d has %d symbols; at most %d are allowed", t + 1, w.ninf,
            lim::kWideSym);
      return;
    }
    for (int32_t j = 0; j < w.ninf; ++j) {
      WideSym& sy = w.sym[ix(j)];
      const size_t sp = s.pos;
      const size_t said = s.diag != nullptr ? s.diag->problems.size() : 0;
      in::scan_item(s, "nk=%d", {"nk (wide threshold %d, symbol %d)", t + 1, j + 1}, &sy.branch);
      in::scan_item(s, " n=%d\n", {"n (wide threshold %d, symbol %d)", t + 1, j + 1}, &sy.pos);
      if (s.stuck) return;
      // A number beyond 32 bits has been refused as such: its stand-in, held to 32 bits, would
      // only put a number into the message that the file does not hold.
      if (s.diag != nullptr && s.diag->problems.size() != said) continue;
      if (sy.branch < 0 || sy.branch >= lim::kNk)
        limit(s, sp, "wide threshold %d, symbol %d: branch nk=%d is outside 0..%d", t + 1, j + 1,
              sy.branch, lim::kNk - 1);
      // A position counts blocks behind the newest one, as the window's rows do: one the window
      // cannot hold names no symbol of the stream.
      if (sy.pos < 0 || sy.pos > lim::kLastRow)
        limit(s, sp,
              "wide threshold %d, symbol %d: position n=%d is outside 0..%d (the window holds the "
              "blocks up to %d behind the newest one)",
              t + 1, j + 1, sy.pos, lim::kLastRow, lim::kLastRow);
    }
    const size_t tp = s.pos;
    in::scan_item(s, "T=%f\n", {"T (wide threshold %d)", t + 1}, &w.T);
    if (s.stuck) return;
    if (usethisthr == 0) {
      if (keep) w.T = static_cast<float>(tab->kdp[ix(kTableBase + t)]);
    } else if (!fits_whole(w.T)) {
      limit(s, tp, "wide threshold %d: T=%g does not fit a threshold-table entry", t + 1,
            static_cast<double>(w.T));
    } else if (keep) {
      tab->kdp[ix(kTableBase + t)] = whole(w.T);
    }
    if (!derive(par, code, w))
      limit(s, at, "wide threshold %d has more than %d syndrome elements", t + 1, lim::kWideElem);
    w.thrpos = thr_position(w);
    if (nthr == kEndMark) {
      thresholdcount = t + 1;
      break;
    }
  }

  // Only white space may follow where the reading stopped: thresholds the file holds beyond
  // the count or the marker would never be read, and the run would go without them unsaid.
  char last[160];
  if (thresholdcount <= 0)
    std::snprintf(last, sizeof last, "thresholdcount=%d, which reads no wide threshold", thresholdcount);
  else if (nthr == kEndMark)
    std::snprintf(last, sizeof last, "wide threshold %d, which ends the list (nthr=%d)", thresholdcount,
                  kEndMark);
  else
    std::snprintf(last, sizeof last, "wide threshold %d, the last of thresholdcount=%d", thresholdcount,
                  thresholdcount);
  in::expect_end(s, last);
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

// threshold.c from the run's folder, or as the caller gave it.
bool load_file(in::Source& s, const Wide& wide, int dir, std::string& why, bool& missing) {
  if (!wide.given) return in::load(s, in::kWideFile, &why, &missing, dir);
  missing = !wide.present;
  if (missing) return false;
  s.name = in::kWideFile;
  s.text = wide.text;
  return true;
}

}  // namespace

void read_wide(const Params& par, const Code& code, Wide& wide, Table& tab, Out& out) {
  if (wide.read_done) return;
  wide.read_done = true;
  // The start-up check has read this file with the same rules; a problem now means it changed
  // since, and the run, whose output has begun, can only stop.
  in::Source s;
  bool missing = false;
  std::string why;
  if (!load_file(s, wide, out.dir, why, missing)) {
    if (missing) return;  // noted at start-up; the run goes on without wide thresholds
    fatal(out, "%s: cannot be read now (%s); it could at start-up", in::kWideFile, why.c_str());
  }
  Diag diag;
  diag.echo_warnings = false;
  s.diag = &diag;
  parse(s, par, code, wide, &tab);
  for (const Problem& p : diag.problems)
    if (p.error) fatal(out, "%s:%d: %s", in::kWideFile, p.line, p.text.c_str());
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

void check_wide(const Params& par, const Code& code, const Table& /*tab*/, Diag& diag, int dir,
                const Wide* given) {
  in::Source s;
  bool missing = false;
  std::string why;
  const Wide none;
  if (!load_file(s, given != nullptr ? *given : none, dir, why, missing)) {
    // Only a file that is not there means no wide thresholds: one that is there and cannot be
    // read would otherwise be left out without a word.
    if (missing) {
      if (diag.notes)
        std::fprintf(diag.messages, "%s: not found; the run goes on without wide thresholds\n",
                     in::kWideFile);
    } else {
      diag.error(in::kWideFile, 0, "cannot be read: %s (to run without wide thresholds, remove it)",
                 why.c_str());
    }
    return;
  }
  s.diag = &diag;
  Wide scratch;  // header and one record on the heap; the run's own Wide stays untouched
  parse(s, par, code, scratch, nullptr);
}
