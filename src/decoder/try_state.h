// Everything a try writes, as one value: the window, the statistics and the error ring, the
// generators, the block counters and the fast loop's tables. The try start clears the
// statistics, the ring, the window and the block counters and reseeds the generators; the rest
// carries over from one try to the next: md2mark (read only by the dumps, which show the
// earlier try's marks in the rows this try has not written yet), the kept draws (the noise
// restarts from kst at every try, so every try at one rate meets the same erasures) and kst1,
// which steps on at every try so that the random variants choose anew. Two of these run side
// by side without touching each other.
#pragma once
#include <cstdint>

#include "code/random.h"
#include "code/window.h"
#include "decoder/fast_tables.h"
#include "decoder/stats.h"
#include "io/zero_pages.h"

// Which block loop runs the tries: the one written out step by step (the reference the tests
// compare against) or the fast one, which gives the same numbers.
enum class Loop { reference, fast };

enum class TryEnd {
  done,      // all ndkdd blocks ran; the search step follows
  errlimit,  // the error limit ended the try early
  keystop,   // a key stop inside the decoder ended the try
};

struct TryState {
  ZeroPages<Window> win;  // the window of the block loop written out; md2mark and newrow for both
  Stats stats;
  Gens gens;
  int32_t md2cnt = 0;  // md2 block counter, 1..md2l, 0 at try start
  int32_t prtcnt = 0;  // blocks since the last progress print; 0 at every search start
  int32_t kbpoll = 0;  // decoder iteration steps since the last keyboard poll
  int32_t tprev = 0;   // process clock (s) at the previous try start
  fast::Tables fast;   // the fast loop's own window, plan and kept draws
};
