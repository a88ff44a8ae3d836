// The window of symbol buffers: clearing at try start and the shift; and the geometry that
// keeps a search's decoder inside it.
#include "code/window.h"

#include <algorithm>
#include <cstddef>

#include "code/code_desc.h"
#include "io/params.h"

void clear_window(Window& win, int32_t slidelen) {
  win.newrow = slidelen;
  // md2mark is kept on purpose: rows not yet rewritten show the previous try's counters.
  std::fill_n(win.infsym.begin(), lim::kClearRows, Window::Row{});
  std::fill_n(win.chksym.begin(), lim::kClearRows, Window::Row{});
  std::fill_n(win.infrx.begin(), lim::kClearRows, Window::Row{});
  std::fill_n(win.synd.begin(), lim::kClearRows, Window::Row{});
  std::fill_n(win.difreg.begin(), lim::kClearRows, Window::Row{});
}

void advance_window(Window& win, int32_t slidelen) {
  if (--win.newrow >= 0) return;
  const int32_t s = slidelen;
  const int32_t k0 = lim::kMaxSlide - s;
  if (k0 >= 0) {
    // Rows 0..k0 move up by s + 1; copy_backward reads each source row before it is overwritten.
    // Rows 0..s keep their content: only the newest row is rewritten by the channel.
    const auto n = static_cast<std::ptrdiff_t>(k0) + 1;
    const auto dst = static_cast<std::ptrdiff_t>(k0) + s + 2;
    std::copy_backward(win.md2mark.begin(), win.md2mark.begin() + n, win.md2mark.begin() + dst);
    std::copy_backward(win.infrx.begin(), win.infrx.begin() + n, win.infrx.begin() + dst);
    std::copy_backward(win.infsym.begin(), win.infsym.begin() + n, win.infsym.begin() + dst);
    std::copy_backward(win.difreg.begin(), win.difreg.begin() + n, win.difreg.begin() + dst);
    std::copy_backward(win.synd.begin(), win.synd.begin() + n, win.synd.begin() + dst);
    std::copy_backward(win.chksym.begin(), win.chksym.begin() + n, win.chksym.begin() + dst);
  }
  win.newrow = s;
}

void bound_decp_gaps(int32_t* decp, int32_t codelen, int32_t md2l) {
  const int64_t g = int64_t{codelen} + md2l + 2;
  for (int e = 0; e <= 97; ++e)
    if (int64_t{decp[e + 1]} - decp[e] >= g) decp[e + 1] = static_cast<int32_t>(decp[e] + g);
}

int64_t slide_for(const Current& now, int32_t itert, int32_t codelen) {
  // Without an iteration the last decoding row is decp[-1], which is always 1.
  return 2 * (34102 - int64_t{codelen}) - now.place(itert - 1);
}

int64_t farthest_read(const int32_t* decp, int32_t itert, int32_t maxdelay) {
  int64_t far = maxdelay;
  for (int w = 0; w < itert; ++w) far = std::max<int64_t>(far, decp[w]);
  return far;
}

int32_t longest_delay(const Code& code, const Params& par) {
  int32_t m = 0;
  for (size_t i = 0; i < lim::kNk; ++i)
    for (size_t j = 0; j < lim::kNr; ++j) {
      const Poly& p = code.poltap[i][j];
      int32_t cnt = std::max(p.n, code.massJw[i][j]);
      if (par.jcheck > 0) cnt = std::max(cnt, code.jarr[i][j]);
      cnt = std::clamp(cnt, 0, lim::kTaps);
      for (int t = 0; t < cnt; ++t) m = std::max(m, p.d[static_cast<size_t>(t)]);
    }
  return m;
}
