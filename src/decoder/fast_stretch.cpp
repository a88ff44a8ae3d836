// The stretches of plain blocks: the loops that the run's thread and the later part of a split try
// spend nearly all their time in, each a function of its own built for 512-bit vectors too.
#include <cstdint>

#include "code/random.h"
#include "decoder/fast_step.h"

namespace fast {

// Blocks b..until - 1 with nothing but their channel steps, their iterations and the counters
// every block moves; the caller ends the stretch before a window shift, a print, a fold, a
// keyboard poll, a status redraw or a split. Stops before a block that the error limit ends,
// and returns the first block not run. A function of its own: the engine's events would take
// the registers this loop needs. Built for 512-bit vectors too, for the dense sends.
KVT_TARGET_CLONES("avx512f", "default")
[[gnu::noinline]] int32_t plain_blocks(const Try& c, Feed& feed, Fresh& fresh, int32_t b, int32_t until,
                                       Plain& p, bool polls) {
  Pages& pg = c.pg;
  Stats& stats = c.stats;
  const Plan& P = pg.plan;
  const int32_t errlim = c.par.errlim, md2l = c.par.md2l, dmax = P.dmax, itert = P.itert;
  const uint32_t due_mask = P.due_mask;
  const size_t last = Stats::slot(itert - 1);
  int32_t* const md2mark = c.win.md2mark.data();
  int32_t nr = p.nr, md2cnt = p.md2cnt, kbpoll = p.kbpoll;
  for (; b < until; ++b) {
    if (errlim < stats.mc4[last]) break;
    if (++md2cnt > md2l) md2cnt = 1;
    md2mark[nr] = md2cnt;
    block<true>(c, fresh, feed.at(b), Here{b, nr, dmax, due_mask});
    if (polls) count_polls(kbpoll, itert);
    --nr;
  }
  p = {nr, md2cnt, kbpoll};
  return b;
}

// Blocks b..until - 1 of the later part of a split try, from after the split block on, with
// nothing but their channel steps (their first states written to `formed`), their iterations
// and the error test; the caller ends the stretch before a window shift, a fold and a look at
// the run's thread. Stops before a block whose errors at its top pass `errrel`, and returns the
// first block not run; errs_top: the errors at the top of the last block begun. As plain_blocks,
// a function of its own.
KVT_TARGET_CLONES("avx512f", "default")
[[gnu::noinline]] int32_t tail_blocks(const Try& c, const uint8_t* bytes, Fresh& fresh, int32_t b,
                                      int32_t until, int32_t& nr_io, uint8_t* formed, int64_t errrel,
                                      int32_t& errs_top) {
  Pages& pg = c.pg;
  Stats& stats = c.stats;
  const Plan& P = pg.plan;
  const int32_t dmax = P.dmax;
  const uint32_t due_mask = P.due_mask;
  const size_t last = Stats::slot(P.itert - 1);
  int32_t nr = nr_io, top = errs_top;
  for (; b < until; ++b) {
    top = stats.mc4[last];
    if (errrel < top) break;
    uint32_t st;
    block<true, false, true>(c, fresh, bytes[b], Here{b, nr, dmax, due_mask}, &st);
    *formed++ = uint8_t(st);
    --nr;
  }
  nr_io = nr;
  errs_top = top;
  return b;
}

}  // namespace fast
