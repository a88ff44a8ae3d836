// Error places: the ring of the errors left after the last iteration, the error lines and the
// preliminary error lines. Reads itert, wcp, the run mode, codelen and mc4; writes the ring and its
// companions in Stats.
#include "decoder/errlog.h"

#include <algorithm>

#include "io/out.h"
#include "io/params.h"

void clear_errlog(Stats& stats) {
  stats.errplace.fill(0);
  stats.errdist.fill(0);
  stats.errpos = 1;
  stats.lasterr = 0;
  stats.lastpre = 0;
}

void log_outcome(const Params& par, int32_t itert, int32_t codelen, Stats& stats, int W, int i,
                 int e, Out& out) {
  if (e != 1) return;
  const int32_t sent = stats.mc4[0];
  if (W == itert - 1) {
    // The place counts symbols of the newest row; the error itself is decp[itert-1] blocks older.
    ring_store(stats, sent - lim::kNk + i);
    if (par.wcp == 0) {
      out.twin("\n%d - branch, place=%ld  error-%ld  distance=%ld",  // console
               "\n%d - branch,place=%ld  error-%ld  distance=%ld",   // report
               i, long(stats.last_errors(itert)), long(sent), long(sent - stats.lasterr));
      stats.lasterr = sent;
    }
  } else if (W == itert - 2 && par.wcp == 0) {
    const long q = long(codelen + 5) * lim::kNk + sent;
    const long place = stats.errors_before_last(itert);
    const long d = long(sent) - stats.lastpre;
    out.con("\n%d -branch,place=%ld preliminary error-%ld   distance=%ld", i, place, q, d);
    if (par.mode.preliminary_in_report)
      out.rep("\n%d - branch,place=%ld preliminary error-%ld   distance=%ld", i, place, q, d);
    stats.lastpre = sent;
  }
}

void list_ring(const Stats& stats, Out& out) {
  // Whole rows of 40 slots; slots past errpos show 0 or, after a wrap, older entries.
  const int rows = stats.errpos / 40 + 1;
  out.rep("\n -- error places ----------------------");
  for (int r = 0; r < rows; ++r) {
    out.both("\n  ");
    for (int s = 40 * r + 1; s <= 40 * r + 40; ++s)
      out.both(" %ld", long(stats.errplace[static_cast<std::size_t>(s)]));
  }
  out.rep("\n -- error distances----------------------");
  for (int r = 0; r < rows; ++r) {
    out.both("\n  ");
    for (int s = 40 * r + 1; s <= 40 * r + 40; ++s)
      out.both(" %d", stats.errdist[static_cast<std::size_t>(s)]);
  }
}
