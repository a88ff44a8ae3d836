// One block's channel step: the newest row of the window, its erasures and its syndrome.
#include "code/channel.h"

#include <cstddef>

#include "code/code_desc.h"

Sent send_newest_row(const Code& code, int32_t nan, Window& win, Gens& gens) {
  Sent sent{};
  const auto nr = static_cast<std::size_t>(win.newrow);
  for (std::size_t i = 0; i < lim::kNk; ++i) {
    ++sent.info;
    // Its value is not used here; only the random variants read the generator.
    rng::auxgen(gens.aux);
    win.infsym[nr][i] = 0;
  }
  win.chksym[nr] = {};
  for (std::size_t i = 0; i < lim::kNk; ++i) {
    const int32_t v = rng::udraw(gens.noise, 3);
    rng::udraw(gens.noise, 2);
    win.infrx[nr][i] = v < nan ? 1 : 0;
    if (v < nan) ++sent.info_erased;
  }
  for (std::size_t j = 0; j < lim::kNr; ++j) {
    const int32_t v = rng::udraw(gens.noise, 2);
    rng::udraw(gens.noise, 2);
    win.synd[nr][j] = v < nan ? 1 : 0;
    if (v < nan) ++sent.chk_erased;
  }
  // Older rows hold the erasures as the decoder has left them, so resolved ones do not count.
  for (std::size_t j = 0; j < lim::kNr; ++j)
    for (std::size_t i = 0; i < lim::kNk; ++i) {
      const Poly& p = code.poltap[i][j];
      for (int t = 0; t < p.n; ++t) {
        const auto d = static_cast<std::size_t>(p.d[static_cast<std::size_t>(t)]);
        win.synd[nr][j] = static_cast<int16_t>(win.synd[nr][j] + win.infrx[nr + d][i]);
      }
    }
  for (std::size_t j = 0; j < lim::kNr; ++j)
    if (win.synd[nr][j] > 0) ++sent.chk_rows;
  return sent;
}
