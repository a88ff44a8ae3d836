// The merge at the split of a try split between two threads: whether the later part's start
// state matches the run's at the split, and its counters, put right for the registers, added to
// the run's.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "decoder/fast_split.h"

namespace fast {

// At the top of the split block: whether the run's window, checks ahead and due iterations are
// those the later part had there (registers aside). Rows past the oldest decoding row are never
// read again, and row nr, not yet formed, holds only the register it will pass on.
bool same_at_split(const Split& sp, const Rows& R, const Plan& P) {
  const SplitRows& S = *sp.snap;
  const int32_t nr = sp.nr_s;
  for (int32_t k = nr + 1; k <= sp.live_hi; ++k)
    if (((R.st[size_t(k)] ^ S.st[size_t(k)]) & ~0xF0u) != 0 || sy(R, k) != S.sy[size_t(k)]) return false;
  for (int32_t k = 0; k <= P.maxd; ++k)
    if (R.chk[size_t(kAheadAt + nr - P.maxd + k)] != S.ahead[size_t(k)]) return false;
  for (int32_t k = 0; k <= P.dmax; ++k) {
    const uint32_t slot = uint32_t(sp.s + k) & P.due_mask;
    if (R.due[0][slot] != S.due[size_t(k)][0] || R.due[1][slot] != S.due[size_t(k)][1]) return false;
  }
  return true;
}

// The later part's register masks by lineage, from the run's rows at the split.
void make_masks(Split& sp, const Rows& R) {
  SplitRows& S = *sp.snap;
  for (int32_t k = sp.e_lo; k <= sp.e_hi; ++k)
    S.mask[size_t(k)] = uint8_t((R.st[size_t(k)] ^ S.st[size_t(k)]) >> 4 & 15u);
}

namespace {

// What the blocks of a split try write in the statistics: the per-iteration tables, the branches'
// columns of the error lines in the rows of its iterations, and errspec's first column (no error
// line is printed). The rest, some 80 KB of the 88 that the tables take, stays as the try found
// it: the copies at the split leave it alone, which took the run's thread some 10 microseconds.
void copy_block_counts(Stats& to, const Stats& from, int itert) {
  to.mc4 = from.mc4;
  to.mcinv = from.mcinv;
  to.mcgood = from.mcgood;
  to.mcsw = from.mcsw;
  to.mcflow = from.mcflow;
  to.mcrc = from.mcrc;
  for (size_t w = 0; w < Stats::slot(itert); ++w)
    std::copy_n(from.mcline[w].begin(), lim::kNk, to.mcline[w].begin());
  for (size_t w = 0; w <= size_t(itert); ++w) to.errspec[w][0] = from.errspec[w][0];
  to.wdist = from.wdist;
}

}  // namespace

// The run's counters at the split (folded).
void save_counts(Counts& a, const Rows& R, const Stats& stats, int itert) {
  a.formed_rows = R.formed_rows;
  a.resolved = R.resolved;
  a.late_rows = R.late_rows;
  a.n_late_rows = R.n_late_rows;
  copy_block_counts(a.stats, stats, itert);
}

namespace {

constexpr uint64_t kLow = 0x0F0F0F0F0F0F0F0Full;

// The set bits of eight bytes of at most four bits each (no popcount instruction is assumed).
int32_t bits(uint64_t x) {
  x -= x >> 1 & 0x0505050505050505ull;
  x = (x & 0x0303030303030303ull) + (x >> 2 & 0x0303030303030303ull);
  return int32_t((x * 0x0101010101010101ull) >> 56);
}

}  // namespace

// The later part's counters, put right for the registers and added to the run's at the split:
// into the later part's rows, and into `stats`, which holds the run's statistics at the split.
void merge_counts(Split& sp, const Counts& R, const Plan& P, Stats& stats) {
  SplitRows& S = *sp.snap;
  Rows& T = sp.pages->rows;
  // Rows formed from s on: their first states, and so what they brought, differ by the mask.
  // Summed in locals, stretch by stretch between window shifts: the counters' stores could
  // change the tables as far as the compiler knows.
  const int32_t slide = T.lin_len - 1;
  const uint8_t* const mask = S.mask.data();
  const uint8_t* formed = sp.formed.data();
  // A row's first state `was` (registers in its high four bits) becomes was ^ m << 4: the
  // registers u = was >> 4 become u ^ m, and the flips v = (was ^ was >> 4) & 15 become v ^ m.
  // Eight rows at a time, a byte each, their masks read backwards (rows run downwards).
  int64_t rc = 0, fl = 0;
  for (int32_t nr = sp.nr_s, left = sp.end_b - sp.s; left > 0; nr = slide) {
    const int32_t n = std::min(left, nr + 1);  // rows nr down to nr - n + 1
    int32_t k = 0;
    for (; k + 8 <= n; k += 8) {
      uint64_t w, m;
      std::memcpy(&w, formed + k, 8);
      std::memcpy(&m, mask + (nr - k - 7), 8);
      m = __builtin_bswap64(m);
      const uint64_t u = w >> 4 & kLow, v = (w ^ w >> 4) & kLow;
      rc += bits(u ^ m) - bits(u);
      fl += bits(v ^ m) - bits(v);
    }
    for (; k < n; ++k) {
      const uint32_t was = formed[k], is = was ^ uint32_t{mask[nr - k]} << 4;
      rc += int32_t{pop4[is >> 4]} - pop4[was >> 4];
      fl += int32_t{pop4[(is ^ is >> 4) & 15u]} - pop4[(was ^ was >> 4) & 15u];
    }
    formed += n;
    left -= n;
  }
  T.formed_rows.rc[0] += rc;
  T.formed_rows.fl[0] += fl;
  // Resolutions counted by their register before: each whose register differs moves one count
  // from the one side to the other.
  const uint32_t* log = sp.rlog.data();
  std::array<std::array<int32_t, lim::kNk>, lim::kMaxItert> moved{};
  for (uint32_t k = 0, end = T.n_rlog; k < end; ++k) {
    const uint32_t v = log[k];
    const uint32_t i = v >> 1 & 3u;
    // +1 for a register 0 before (its count goes to 1), -1 for a register 1.
    const int32_t flip = int32_t(mask[v >> 12] >> i & 1u);
    moved[v >> 3 & 511u][i] += flip - 2 * flip * int32_t(v & 1u);
  }
  for (int W = 0; W < P.itert; ++W)
    for (size_t i = 0; i < lim::kNk; ++i) {
      auto& n = T.resolved[size_t(W)][i];
      n[0] -= moved[size_t(W)][i];
      n[1] += moved[size_t(W)][i];
    }
  // The run's counters to the split, then the later part's.
  for (size_t i = 0; i < lim::kNk; ++i)
    for (size_t r = 0; r < T.formed_rows.err[i].size(); ++r) T.formed_rows.err[i][r] += R.formed_rows.err[i][r];
  for (size_t r = 0; r < T.formed_rows.rc.size(); ++r) {
    T.formed_rows.rc[r] += R.formed_rows.rc[r];
    T.formed_rows.fl[r] += R.formed_rows.fl[r];
    T.formed_rows.sw[r] += R.formed_rows.sw[r];
  }
  for (int W = 0; W < P.itert; ++W)
    for (size_t i = 0; i < lim::kNk; ++i)
      for (size_t v = 0; v < 2; ++v) T.resolved[size_t(W)][i][v] += R.resolved[size_t(W)][i][v];
  // The rows with errors after the last iteration: the run's, then the later part's, whose
  // places count from s.
  const uint64_t na = R.n_late_rows, nb = T.n_late_rows, n = na + nb;
  std::array<Rows::LateRow, 1024> merged;
  for (uint64_t k = n > 1024 ? n - 1024 : 0; k < n; ++k) {
    Rows::LateRow e;
    if (k < na) {
      e = R.late_rows[k & 1023u];
    } else {
      e = T.late_rows[(k - na) & 1023u];
      e.place += stats.mc4[0];
    }
    merged[k & 1023u] = e;
  }
  T.late_rows = merged;
  T.n_late_rows = n;
  const Stats& add = sp.stats;
  for (size_t k = 0; k < stats.mc4.size(); ++k) stats.mc4[k] += add.mc4[k];
  stats.mcsw[2] += add.mcsw[2];
  for (size_t w = 0; w < Stats::slot(P.itert); ++w)
    for (size_t i = 0; i < lim::kNk; ++i) stats.mcline[w][i] += add.mcline[w][i];
  for (size_t w = 0; w < stats.errspec.size(); ++w) stats.errspec[w][0] += add.errspec[w][0];
}

// The top-of-block and keyboard-count steps of blocks s..end_b - 1 (and the top of end_b when
// the error limit ended the try there), decoded without them: md2mark, md2cnt, prtcnt, kbpoll.
void replay_counts(int32_t s, int32_t nr_s, int32_t end_b, bool errlimit, TryState& ts,
                   Window& win, const Params& par, int itert, int32_t slide) {
  if (par.mode.decoder_polls_keys) ts.kbpoll = polls_moved(ts.kbpoll, int64_t{end_b - s} * itert);
  const int32_t last = errlimit ? end_b : end_b - 1;  // the last block begun
  // In locals: a store to md2mark could change the counters as far as the compiler knows.
  int32_t nr = nr_s, md2cnt = ts.md2cnt, prtcnt = ts.prtcnt;
  const int32_t md2l = par.md2l;
  int32_t* const mark = win.md2mark.data();
  for (int32_t b = s; b < end_b; ++b) {
    if (--nr < 0) {
      shift_marks(mark, slide);
      nr = slide;
    }
    if (b + 1 > last) break;
    ++prtcnt;
    if (++md2cnt > md2l) md2cnt = 1;
    mark[nr] = md2cnt;
  }
  ts.md2cnt = md2cnt;
  ts.prtcnt = prtcnt;
}

void adopt_later_part(Tables& t, Split& sp, Stats& stats, int32_t nr, int32_t low, int32_t first,
                      bool shifted) {
  Rows& R = t.pages->rows;
  const Plan& P = t.pages->plan;
  copy_block_counts(stats, sp.at_split.stats, P.itert);
  merge_counts(sp, sp.at_split, P, stats);
  // Its rows' registers, as the statistics read them at the end.
  Rows& T = sp.pages->rows;
  const int32_t top = sp.nr_end + 1;
  for (int32_t r = top; r <= std::min<int32_t>(top + P.dmax, lim::kLastRow); ++r) {
    const int32_t lin = r >= T.lin_cut ? r - T.lin_len : r;
    T.st[size_t(r)] ^= uint32_t(sp.snap->mask[size_t(lin)]) << 4;
  }
  // Its rows become the run's; the run's go to the later part, cleaned. Each set of rows may be
  // cleared for the other's: the union serves both.
  clean_after(R, P, nr);
  swap(t.pages, sp.pages);
  mark_dirty(t.dirty_lo, t.dirty_hi, low, first, shifted);
  t.dirty_lo = sp.dirty_lo = std::min(sp.dirty_lo, t.dirty_lo);
  t.dirty_hi = sp.dirty_hi = std::max(sp.dirty_hi, t.dirty_hi);
}

}  // namespace fast
