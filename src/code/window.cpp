// The window of symbol buffers (state/window.h): clearing at try start and the shift.
// Reads win::slidelen; writes every buffer and win::newrow.
#include "code/window.h"

#include <algorithm>

#include "state/window.h"

void clear_window() {
  win::newrow = win::slidelen;
  // md2mark is kept on purpose: rows not yet rewritten show the previous try's counters.
  std::fill_n(win::infsym.begin(), lim::kClearRows, win::Row{});
  std::fill_n(win::chksym.begin(), lim::kClearRows, win::Row{});
  std::fill_n(win::infrx.begin(), lim::kClearRows, win::Row{});
  std::fill_n(win::synd.begin(), lim::kClearRows, win::Row{});
  std::fill_n(win::difreg.begin(), lim::kClearRows, win::Row{});
}

void advance_window() {
  if (--win::newrow >= 0) return;
  const int32_t s = win::slidelen;
  const int32_t k0 = lim::kMaxSlide - s;
  if (k0 >= 0) {
    // Rows 0..k0 move up by s + 1; copy_backward reads each source row before it is overwritten.
    // Rows 0..s keep their content: only the newest row is rewritten by the channel.
    const auto n = static_cast<std::ptrdiff_t>(k0) + 1;
    const auto dst = static_cast<std::ptrdiff_t>(k0) + s + 2;
    std::copy_backward(win::md2mark.begin(), win::md2mark.begin() + n, win::md2mark.begin() + dst);
    std::copy_backward(win::infrx.begin(), win::infrx.begin() + n, win::infrx.begin() + dst);
    std::copy_backward(win::infsym.begin(), win::infsym.begin() + n, win::infsym.begin() + dst);
    std::copy_backward(win::difreg.begin(), win::difreg.begin() + n, win::difreg.begin() + dst);
    std::copy_backward(win::synd.begin(), win::synd.begin() + n, win::synd.begin() + dst);
    std::copy_backward(win::chksym.begin(), win::chksym.begin() + n, win::chksym.begin() + dst);
  }
  win::newrow = s;
}
