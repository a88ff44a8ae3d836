// The fast loop's plan of a try: what the code's taps and the iterations come to, worked out
// once per try from the current itert, decp, taps and kind-5 entries.
//
// - Tap groups: the taps of an information branch that meet check rows a given number of rows
//   apart, as the counts and tap numbers that a resolution takes away; lane by lane for checks
//   already formed (and summed by the first pass of the check row that sees the change), and a
//   row at a time for checks of blocks that have not arrived yet.
// - Send lists: the later checks that the erasures of a newest row join, by its erasure flags.
// - The pass order: a row meets the iterations in the order of (decp[W], W), and the first pass
//   of a row of any age is looked up, not searched.
#include <algorithm>

#include "code/code_desc.h"
#include "code/table.h"
#include "decoder/decoder.h"
#include "decoder/fast_internal.h"
#include "io/params.h"

namespace fast {
namespace {

struct Tap {
  int32_t d;
  int j;
  uint32_t id;
};

// Writes the taps that `off` places (off >= 0) to `dst`, grouped by offset; returns the count.
template <size_t N, class Off>
uint32_t group(const std::array<Tap, N>& taps, size_t n, Off off, Group* dst) {
  std::array<Group, N> g;  // left uninitialised: only the first m are read
  size_t m = 0;
  for (size_t k = 0; k < n; ++k) {
    const int32_t o = off(taps[k]);
    if (o < 0) continue;
    const int sh = 16 * taps[k].j;
    g[m++] = {o, 1, uint64_t{1} << sh, uint64_t{taps[k].id} << (sh + kIdShift)};
  }
  std::sort(g.begin(), g.begin() + long(m), [](const Group& a, const Group& b) { return a.off < b.off; });
  uint32_t out = 0;
  for (size_t k = 0; k < m; ++k) {
    if (out > 0 && dst[out - 1].off == g[k].off) {
      // Two taps of one polynomial with one delay take 2 from their check; their numbers differ.
      dst[out - 1].add += g[k].add;
      dst[out - 1].ids ^= g[k].ids;
      dst[out - 1].n += 1;
      continue;
    }
    dst[out++] = g[k];
  }
  return out;
}

}  // namespace

void prepare(Plan& P, const Params& par, const Current& now, const Code& code, const Table& tab, bool dense) {
  const int itert = now.itert;
  P.itert = itert;
  // The last iteration's errors are read at every block (the error limit, the status line); the
  // one before it is read as it goes only when error lines are printed.
  P.first_late = std::max(0, itert - (par.wcp == 0 ? 2 : 1));
  int32_t maxd = 0;
  std::array<std::array<Tap, kPerStep>, lim::kNk> taps{};
  std::array<size_t, lim::kNk> ntaps{};
  std::array<uint32_t, lim::kNr> ids{};
  for (int i = 0; i < lim::kNk; ++i)
    for (int j = 0; j < lim::kNr; ++j) {
      const Poly& p = code.poltap[size_t(i)][size_t(j)];
      for (int t = 0; t < p.n; ++t) {
        const int32_t d = p.d[size_t(t)];
        const uint32_t id = ids[size_t(j)]++;
        P.tap[size_t(j)][id] = {d, 1u << (kAlone + 4 * i + j)};
        taps[size_t(i)][ntaps[size_t(i)]++] = {d, j, id};
        maxd = std::max(maxd, d);
      }
    }
  P.maxd = maxd;

  std::array<uint64_t, lim::kNk> add0{}, ids0{};
  for (size_t i = 0; i < lim::kNk; ++i) {
    for (size_t k = 0; k < ntaps[i]; ++k)
      if (taps[i][k].d == 0) {
        add0[i] += uint64_t{1} << (16 * taps[i][k].j);
        ids0[i] ^= uint64_t{taps[i][k].id} << (16 * taps[i][k].j + kIdShift);
      }
  }
  for (uint32_t m = 0; m < 16; ++m) {
    std::array<Tap, kPerStep * lim::kNk> all{};
    size_t n = 0;
    for (size_t i = 0; i < lim::kNk; ++i)
      if (m >> i & 1)
        for (size_t k = 0; k < ntaps[i]; ++k) all[n++] = taps[i][k];
    std::array<Group, kPerStep * lim::kNk> g;  // left uninitialised: only the first sends_n are read
    P.sends_n[m] = group(all, n, [](const Tap& a) { return a.d > 0 ? a.d : -1; }, g.data());
    for (uint32_t k = 0; k < P.sends_n[m]; ++k) P.sends[m][k] = {-std::ptrdiff_t{g[k].off}, g[k].add, g[k].ids};
  }
  // Stretches of 8 rows from the newest row's down reach maxd + 7 rows before it and 7 rows
  // after it: entries M - off stay within 9..M + 7.
  P.dense = dense && dense_sends_available() && maxd >= 1 && maxd <= kDenseMaxd;
  P.dense_m = maxd + 16;
  for (size_t k = 0; k < 8; ++k)
    for (size_t r = 0; r < 8; ++r) P.dense_keep[k][r] = r == k ? 0 : ~uint64_t{0};
  if (P.dense)
    for (uint32_t m = 0; m < 16; ++m) {
      P.dense_add[m].fill(0);
      P.dense_ids[m].fill(0);
      for (uint32_t k = 0; k < P.sends_n[m]; ++k) {
        const auto at = size_t(P.dense_m + P.sends[m][k].at);
        P.dense_add[m][at] += P.sends[m][k].add;
        P.dense_ids[m][at] ^= P.sends[m][k].ids;
      }
    }
  for (uint32_t m = 0; m < 16; ++m) {
    P.now_add[m] = P.now_ids[m] = P.chk_add[m] = P.chk_flag[m] = 0;
    for (size_t k = 0; k < 4; ++k)
      if (m >> k & 1) {
        P.now_add[m] += add0[k];
        P.now_ids[m] ^= ids0[k];
        P.chk_add[m] += uint64_t{1} << (16 * k);
        P.chk_flag[m] |= uint64_t{0x8000} << (16 * k);
      }
  }

  // The order of the passes.
  auto& delay = P.delay;
  auto& w_at = P.w_at;
  auto& d_at = P.d_at;
  P.dmax = 0;
  for (int W = 0; W < itert; ++W) {
    delay[size_t(W)] = now.decp[size_t(W)];
    w_at[size_t(W)] = W;
    P.dmax = std::max(P.dmax, delay[size_t(W)]);
  }
  const int32_t dmax = P.dmax;
  std::stable_sort(w_at.begin(), w_at.begin() + itert,
                   [&delay](int32_t a, int32_t b) { return delay[size_t(a)] < delay[size_t(b)]; });
  for (int r = 0; r < itert; ++r) {
    P.rank_of[size_t(w_at[size_t(r)])] = r;
    d_at[size_t(r)] = delay[size_t(w_at[size_t(r)])];
  }
  for (int32_t a = 0, r = 0; a <= dmax; ++a) {
    while (r < itert && d_at[size_t(r)] < a) ++r;
    P.first_at[size_t(a)] = uint8_t(r);
  }
  for (int32_t a = 0; a <= dmax; ++a) {
    const int32_t r = P.first_at[size_t(a)];
    P.next_at[size_t(a)] = r < itert ? Next{d_at[size_t(r)] - a, uint8_t(w_at[size_t(r)]), uint8_t(d_at[size_t(r)] == a)}
                                     : Next{0, 0, 1};
  }
  uint32_t sring = 1;
  while (sring <= uint32_t(dmax)) sring <<= 1;
  P.due_mask = sring - 1;

  // Every (W, i) gets the same number of lanes and of places, padded with entries that change
  // nothing, so the loops over them run a fixed number of times and their ends are predicted.
  // The lanes of (W, i) are those of every tap of branch i whatever decp[W] is (formed or not),
  // and a (W, i) has no more places of first passes than formed groups, which are most with the
  // longest decp.
  struct Groups {
    std::array<Group, kPerStep> formed, ahead;
    std::array<Taken, kPerStep> taken;
    uint32_t f, m, l;
  };
  const auto build = [&](int W, int i, Groups& g) {
    const int32_t dw = delay[size_t(W)];
    const auto& t = taps[size_t(i)];
    const size_t n = ntaps[size_t(i)];
    // Check row x - d is formed when d <= dw; later checks lie d - dw blocks ahead.
    g.f = group(t, n, [dw](const Tap& a) { return a.d <= dw ? a.d : -1; }, g.formed.data());
    g.m = 0;
    for (uint32_t k = 0; k < g.f; ++k) {
      const int32_t rank = pass_from(P, dw - g.formed[k].off, W);
      uint32_t u = 0;
      while (u < g.m && g.taken[u].rank != rank) ++u;
      if (u == g.m) g.taken[g.m++] = {rank, 0};
      g.taken[u].n += g.formed[k].n;
    }
    g.l = group(t, n, [dw](const Tap& a) { return a.d > dw ? a.d - dw : -1; }, g.ahead.data());
  };
  const auto lanes_of = [](const Group* gs, uint32_t n) {
    uint32_t lanes = 0;
    for (uint32_t k = 0; k < n; ++k)
      for (int j = 0; j < lim::kNr; ++j) lanes += (gs[k].add >> (16 * j) & 0xFF) != 0;
    return lanes;
  };
  Groups g;
  P.n_lanes = P.n_taken = 0;
  if (itert > 0) {
    const int longest = w_at[size_t(itert - 1)];  // the pass order runs from the shortest decp
    for (int i = 0; i < lim::kNk; ++i) {
      build(longest, i, g);
      P.n_lanes = std::max(P.n_lanes, lanes_of(g.formed.data(), g.f) + lanes_of(g.ahead.data(), g.l));
      P.n_taken = std::max(P.n_taken, g.f);
    }
  }
  P.n_lanes += P.n_lanes & 1;  // the loop takes two at a time
  for (int W = 0; W < itert; ++W) {
    P.usable[size_t(W)] = 0;
    for (int i = 0; i < lim::kNk; ++i) {
      const auto checks = std::clamp<int64_t>(dec::check_limit(par, tab, W, i), 0, lim::kNr);
      P.usable[size_t(W)] |= ((1u << checks) - 1) << (4 * i);
    }
  }
  for (int W = 0; W < itert; ++W)
    for (int i = 0; i < lim::kNk; ++i) {
      build(W, i, g);
      const int32_t dw = delay[size_t(W)];
      LaneTap* lanes = &P.lanes[groups_of(W, i, P.n_lanes)];
      Taken* taken = &P.taken[groups_of(W, i, P.n_taken)];
      uint32_t f = 0;
      // Formed check row x - d is lane 4 (x - d) + j of the formed checks; the row ahead with
      // that number lies kWinRows rows before it.
      const auto put = [&](const Group& h, int32_t d, int32_t rows_back, uint16_t one) {
        for (int j = 0; j < lim::kNr; ++j) {
          const auto sub = uint16_t(h.add >> (16 * j) & 0xFF);
          if (sub != 0)
            lanes[f++] = {j - 4 * (d + rows_back), sub, uint16_t(h.ids >> (16 * j) & 0xFF00), one, 0};
        }
      };
      for (uint32_t k = 0; k < g.f; ++k) put(g.formed[k], g.formed[k].off, 0, 1);
      for (uint32_t k = 0; k < g.l; ++k) put(g.ahead[k], g.ahead[k].off + dw, lim::kWinRows, 0xFFFF);
      for (; f < P.n_lanes; ++f) lanes[f] = {0, 0, 0, 0xFFFF, 0};
      for (uint32_t k = 0; k < P.n_taken; ++k) taken[k] = k < g.m ? g.taken[k] : Taken{};
    }
}

}  // namespace fast
