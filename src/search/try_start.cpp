// The try start: the head lines, the resets of the try state, the first read of the wide
// thresholds and the time lines. Reads the search position and, in the second variant's window
// phase, the window; writes the try state (through begin_try) and ts.tprev.
#include "search/try_start.h"

#include <cstdint>

#include "code/table.h"
#include "code/wide.h"
#include "decoder/blocks.h"
#include "io/out.h"
#include "io/params.h"
#include "io/platform.h"
#include "search/search_state.h"

void try_start(const Params& par, const Current& now, const Code& code, const Search& srch,
               const Second& sec, Table& tab, Wide& wide, TryState& ts,
               const plat::Services& sys, Out& out, Loop loop) {
  if (wide.thresholdcount != 0) reset_wide_stats(wide);
  out.twin("\n ---------==========----------  itert=%d",  // console
           "\n ------==============----- itert=%d",       // report
           now.itert);

  begin_try(par, now, ts, loop);

  if (par.mode.second_variant_line)
    out.twin("\n  new step ======> 2-nd  din  prog  work   ntry=%d varW=%d",  // console
             " \n  new step ======>  2-nd vardin prog work   ntry=%d varW=%d",  // report
             srch.ntry, 2);
  const int64_t i = srch.inm;
  out.twin(" i=%d kdp=%d  ",    // console
           "\n i=%d kdp=%d  ",  // report
           srch.inm, tab.entry_or_0(1 + i));
  out.both(" i=%d kdp=%d  ", srch.inm + 100, tab.entry_or_0(1 + i + 100));
  if (sec.ind2t == 2)
    out.twin(" \n -NS->> {nap1=%d - nap2=%d} (nx1=%d--nx2=%d) (nx3=%d - nx4=%d) sstc=%d",     // console
             " \n  new S-->  (nap1=%d-nap2=%d)  (nx1=%d nx2=%d)  (nx3=%d-x4=%d)  sstc=%d",  // report
             sec.nap1, sec.nap2, sec.nx1, sec.nx2, sec.nx3, sec.nx4, sec.sstc);

  const long t = plat::seconds(sys);
  if (!wide.read_done) read_wide(par, code, wide, tab, out);
  out.twin(" \n  time is    %ld s   %ld s  nan=%d  ",         // console
           " \n  time is       %ld s    %ld s   nan=%d   ",   // report
           t - ts.tprev, t, now.nan);
  ts.tprev = static_cast<int32_t>(t);
  out.con("\n -------------====== start  time ========----------");
  out.rep("\n -------------=======start  time=======----------");
  out.both("\n   Current time: %.19s\n", sys.calendar().c_str());
  const long t2 = plat::seconds(sys);
  out.twin(" \n  time is       %d s    ",  // console
           "\n  time is       %d s    ",   // report
           static_cast<int>(t2));
  out.rep("\n =======start  time2=========");
  out.rep(" \n      begin work inm start- inm =%d ===========nstep=%d==========", srch.inm,
          tab.nstep);
  out.rep("\n   =========new var inm start- inmst=%d ========", tab.inmst);
}
