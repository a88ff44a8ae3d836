// The search-control file and the rules of the threshold table: which entries a search may
// change, where it starts, and the listings of the entries it may change.
#include "code/table.h"

#include <cstddef>
#include <cstdint>

#include "code/code_desc.h"
#include "io/diag.h"
#include "io/limits.h"
#include "io/out.h"
#include "io/params.h"

namespace {

size_t z(int v) { return static_cast<size_t>(v); }

// The start-position test walks no further than this position.
constexpr int kStartEnd = 7899;
// Below this position the entries belong to a decoder iteration.
constexpr int kIterPart = 3000;
// First entry of the polynomial weights in jcheck mode, and the check branches they cover.
constexpr int kWeightEntry = 3001;
constexpr int kWeightBranches = 20;
// Largest size of a threshold-table entry as read; the search steps are bounded likewise.
constexpr int32_t kKdpValue = 1000000000;
constexpr int32_t kStepMax = 1000000;
// Entry printed by the reports only; its switch keeps every search off it.
constexpr int kModemEntry = 99;

// Whether 1-based iteration number `it` lies in the last `width` iterations of `itert`; the
// window's upper end is `top`.
bool in_window(int32_t it, int32_t width, int32_t itert, int32_t top) {
  return int64_t{itert} - width < it && it <= top;
}

// Algorithms of the start position: the first position from inmst on whose switch is not
// negative and whose iteration lies in the window, bounded by itertmax; the iteration test
// covers the positions from 3000 on as well.
int32_t start_position(const Table& tab, const Params& par, int32_t itert, int32_t p) {
  for (;;) {
    const size_t e = z(p + 1);
    if (tab.kdpsw[e] >= 0 && in_window(tab.kdpit[e], par.shirdiap, itert, par.itertmax)) return p;
    ++p;
    if (p >= kStartEnd) return p;
  }
}

}  // namespace

void read_search_control(in::Source& s, const Params& par, const Code& code, Table& tab) {
  in::scan(s, " nstep=%d ", &tab.nstep);
  const size_t inmst_at = s.pos;
  in::scan(s, " inmst=%d ", &tab.inmst);
  tab.inmst_read = tab.inmst;
  // The step of a search grows up to nstep + 1 and is added to an entry.
  if (s.diag != nullptr && (tab.nstep < 0 || tab.nstep > kStepMax))
    s.diag->error(s.name.c_str(), in::line_of(s, s.text.find("nstep")),
                  "nstep=%d is outside 0..%d (the search step grows up to it)", tab.nstep, kStepMax);

  // The searches move entries by their steps and the random variants by amplch: values beyond
  // kKdpValue could be pushed out of 32 bits.
  for (int e = 1; e <= lim::kKdpPos; ++e) {
    const size_t at = s.pos;
    in::scan_item(s, " %d", {"kdp entry %d", e}, &tab.kdp[z(e)]);
    const int32_t v = tab.kdp[z(e)];
    if (s.diag != nullptr && (v < -kKdpValue || v > kKdpValue))
      s.diag->error(s.name.c_str(), in::line_of(s, s.text.find_first_not_of(" \t\r\n", at)),
                    "kdp entry %d is %d, outside -%d..%d (the searches and random variants move "
                    "entries by their steps)",
                    e, v, kKdpValue, kKdpValue);
  }
  // kdp[99] keeps the value of the file: it is never searched, only shown by the reports.
  for (int e = 1; e <= lim::kKdpPos; ++e) in::scan_item(s, " %d", {"kdpsw entry %d", e}, &tab.kdpsw[z(e)]);

  // With every information branch in group 0, the group-1 entries stay out of the walks.
  // The -5 entries are set before the start position is sought, the -6 ones after it.
  const bool one_group = par.bnd1 > par.nk;
  if (one_group)
    for (int l = 0; l < 10; ++l)
      for (int e = 101 + 200 * l; e <= 198 + 200 * l; ++e) tab.kdpsw[z(e)] = -5;

  for (int e = 1; e <= lim::kWrapPos; ++e) tab.kdpit[z(e)] = e % 100 == 0 ? e : e % 100;


  if (tab.inmst < 0 || tab.inmst > lim::kWrapPos - 1) {
    if (s.diag != nullptr)
      s.diag->error(s.name.c_str(), in::line_of(s, inmst_at),
                    "inmst=%d is outside 0..%d (the start position must name an entry of the "
                    "threshold table)",
                    tab.inmst, lim::kWrapPos - 1);
  } else {
    // The window's lower end is the itert of the run's first search (minmpd when it walks).
    tab.inmst = start_position(tab, par, start_of_run(par).itert, tab.inmst);
  }

  if (one_group)
    for (int l = 0; l < 4; ++l)
      for (int e = 2301 + 200 * l; e <= 2398 + 200 * l; ++e) tab.kdpsw[z(e)] = -6;
  tab.kdpsw[kModemEntry] = -2;
  if (par.jcheck < 1) {
    for (int e = kWeightEntry; e <= 3996; ++e) tab.kdpsw[z(e)] = -8;
  } else {
    // In jcheck mode the switch of a weight entry is also the weight's upper limit.
    for (int j = 0; j < kWeightBranches; ++j)
      for (int i = 0; i < lim::kPolyDim; ++i)
        tab.kdpsw[z(kWeightEntry + 40 * j + i)] = code.jarr[z(i)][z(j)];
  }

  in::scan(s, " controln=%d ", &tab.controln);
  in::expect_end(s, "the last item, controln");
}

void echo_search_control(const Table& tab, Out& out) {
  out.rep(" \n control width     nstep=%d ", tab.nstep);
  out.rep(" \n  start  DP   inmst=%d ", tab.inmst_read);
  out.rep("\n =====================");
  out.rep("\n ===========---    inmst=%d   ----=====start place  for optimization ====",
          tab.inmst_read);
  out.rep("\n ===========--- nstep=%d  --ширина динамического поиска--=========", tab.nstep);
  out.twin(" \n      ===== old var inm start- inmst=%d =====================",
           " \n      ===== old var inm start- inmst=%d =====================", tab.inmst_read);
  out.rep(" \n  controln=%d ", tab.controln);
}

void copy_start_weights(const Code& code, Table& tab) {
  for (int j = 0; j < kWeightBranches; ++j)
    for (int i = 0; i < lim::kPolyDim; ++i)
      tab.kdp[z(kWeightEntry + 40 * j + i)] = code.poltap[z(i)][z(j)].n;
}

bool active(const Table& tab, const Params& par, int32_t itert, int32_t i) {
  if (i < 0 || i >= lim::kKdpPos) return false;
  const size_t e = z(i + 1);
  if (tab.kdpsw[e] <= 0) return false;
  return i >= kIterPart || in_window(tab.kdpit[e], par.shirdiap, itert, itert);
}

namespace {

// Both listings break their line every 100 positions, but only after a line that printed.
template <class Break, class Line>
void list_active(const Table& tab, const Params& par, int32_t itert, Break brk, Line line) {
  int c = 0;
  bool printed = false;
  for (int32_t i = 0; i < lim::kKdpPos; ++i) {
    if (++c == 100) {
      if (printed) brk();
      printed = false;
      c = 0;
    }
    if (active(tab, par, itert, i)) {
      line(i);
      printed = true;
    }
  }
}

}  // namespace

void list_active_report(const Table& tab, const Params& par, int32_t itert, Out& out) {
  list_active(tab, par, itert, [&out] { out.rep(" \n "); },
              [&out, &tab](int32_t i) {
                // The first eleven weight rows start on a line of their own.
                if (i >= kIterPart && i <= kIterPart + 400 && (i - kIterPart) % 40 == 0)
                  out.rep("\n ");
                out.rep("!!!! i=%d <> kdp=%d  ", i, tab.kdp[z(i + 1)]);
              });
}

void list_active_console(const Table& tab, const Params& par, int32_t itert, Out& out) {
  list_active(tab, par, itert, [&out] { out.con(" \n "); },
              [&out, &tab](int32_t i) { out.con("|||  i=%d kdp=%d ", i, tab.kdp[z(i + 1)]); });
}

void pass_reset(const Params& par, Table& tab) {
  if (par.wvar2 != 0) return;
  for (int e = 1; e <= 200; ++e) tab.kdp[z(e)] = 0;
}
