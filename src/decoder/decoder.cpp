// The threshold decoding step, executed as written: every iteration looks at every branch of its
// decoding row. Reads par::itert, decp, branches, ndlt, sprt, dindp, mbmod, md2l, tab::kdp and
// code::poltap; changes infrx, synd and difreg of the window in place.
#include "decoder/decoder.h"

#include <algorithm>

#include "decoder/errlog.h"
#include "decoder/stats.h"
#include "report/out.h"
#include "run/keyboard.h"
#include "run/params.h"
#include "state/code.h"
#include "state/run.h"
#include "state/stats.h"
#include "state/table.h"
#include "state/window.h"

namespace dec {

int64_t kind5_entry(int W, int i) {
  return 1 + int64_t{W} + 100 * int64_t{par::branches[static_cast<std::size_t>(i)]} +
         5 * int64_t{par::ndlt};
}

int64_t check_limit(int W, int i) {
  return lim::kNr - int64_t{tab::kdp[static_cast<std::size_t>(kind5_entry(W, i))]};
}

DumpRow window_row(int32_t k) {
  const auto r = static_cast<std::size_t>(k);
  DumpRow d{win::md2mark[r], {}, {}, {}, {}};
  for (std::size_t c = 0; c < 4; ++c) {
    d.difreg[c] = win::difreg[r][c];
    d.infsym[c] = win::infsym[r][c];
    d.infrx[c] = win::infrx[r][c];
    d.synd[c] = win::synd[r][c];
  }
  return d;
}

void dump_rows(int32_t x, DumpRow (*row)(int32_t k)) {
  // Rows outside the window are left out (the design leaves them open).
  const auto k_lo = static_cast<int32_t>(std::max<int64_t>(0, int64_t{x} - par::md2l));
  const auto k_hi =
      static_cast<int32_t>(std::min<int64_t>(lim::kLastRow, int64_t{x} + par::md2l - 1));
  out::twin("\n ========>  mc4[0]= %d",   // console
            "\n  =========>  mc4[0]= %d",  // report
            stats::mc4[0]);
  out::both("\n  ");
  for (int32_t k = k_lo; k <= k_hi; ++k) out::both(" %ld", long(row(k).mark));
  for (int part = 0; part < 3; ++part)
    for (std::size_t i = 0; i < lim::kNk; ++i) {
      out::both("\n  ");
      for (int32_t k = k_lo; k <= k_hi; ++k) {
        const DumpRow d = row(k);
        const int16_t* cells = part == 0 ? d.difreg : part == 1 ? d.infsym : d.infrx;
        out::both(" %ld", long(cells[i]));
      }
    }
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    out::both("\n  ");
    for (int32_t k = k_lo; k <= k_hi; ++k) out::both(" %d", row(k).synd[j]);
  }
}

}  // namespace dec

namespace {

// One decision on information branch i of row x; true when it resolved the symbol.
bool branch_step(int W, int i, int32_t x) {
  const auto ui = static_cast<std::size_t>(i);
  const auto ux = static_cast<std::size_t>(x);
  if (win::infrx[ux][ui] != 1) return false;
  const int64_t L = dec::check_limit(W, i);
  const int32_t newest = win::newrow;
  int m = 4567;
  for (std::size_t j = 0; j < lim::kNr && int64_t(j) < L; ++j) {
    const code::Poly& p = code::poltap[ui][j];
    for (int t = 0; t < p.n; ++t) {
      const int32_t r = x - p.d[static_cast<std::size_t>(t)];
      if (r >= newest) m = std::min<int>(m, win::synd[static_cast<std::size_t>(r)][j]);
    }
  }
  if (m != 1) return false;
  win::infrx[ux][ui] = 0;
  // The symbol leaves every received equation that holds it, the left-out ones included.
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    const code::Poly& p = code::poltap[ui][j];
    for (int t = 0; t < p.n; ++t) {
      const int32_t r = x - p.d[static_cast<std::size_t>(t)];
      if (r >= newest) --win::synd[static_cast<std::size_t>(r)][j];
    }
  }
  win::difreg[ux][ui] = static_cast<int16_t>(1 - win::difreg[ux][ui]);
  return true;
}

}  // namespace

void iteration_head(int W) {
  if (par::sprt == 2)
    out::twin("\n iter=%d   mc40=%d",  // console
              "\n iter=%d  mc40=%d",   // report
              W + 1, stats::mc4[0]);
}

bool key_stop_in_decoder() {
  if (par::dindp >= 1 || ++run::kbpoll <= 1000) return false;
  run::kbpoll = 0;
  if (!kbd::stop_requested(kbd::Site::decoder)) return false;
  run::set_key_stop(-4);
  out::rep("\n I go to end");
  out::con("\n I go to end");
  return true;
}

bool decode_block() {
  for (int W = 0; W < par::itert; ++W) {
    iteration_head(W);
    if (key_stop_in_decoder()) return false;
    const int32_t x = win::newrow + par::decp[W];
    const auto ux = static_cast<std::size_t>(x);
    for (int i = 0; i < lim::kNk; ++i) {
      const bool resolved = branch_step(W, i, x);
      const auto ui = static_cast<std::size_t>(i);
      const int v = win::infrx[ux][ui];
      const int e = v > win::infsym[ux][ui] ? v - win::infsym[ux][ui] : win::infsym[ux][ui] - v;
      count_branch(W, i, resolved, e, win::difreg[ux][ui]);
      log_outcome(W, i, e);
    }
    count_row(W, x);
    if (par::mbmod == 2) dec::dump_rows(x, dec::window_row);
  }
  return true;
}
