#include "app/try_ahead.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "app/run.h"
#include "decoder/blocks.h"
#include "decoder/decoder.h"
#include "decoder/fast.h"
#include "io/stop.h"
#include "search/search_variant.h"
#include "search/try_result.h"

namespace {

bool no_key() { return false; }
int key_none() { return -1; }

// The inputs compared byte for byte: plain values without padding, so equal bytes are equal
// values and the other way round.
static_assert(std::has_unique_object_representations_v<Current>);
static_assert(std::has_unique_object_representations_v<Code>);
static_assert(std::has_unique_object_representations_v<Table>);
template <class T>
bool same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The table as a try reads it; the scratch cell is the searches' own and read by no try.
bool same_table(const Table& a, const Table& b) {
  return a.kdp == b.kdp && a.kdpsw == b.kdpsw && a.kdpit == b.kdpit && a.nstep == b.nstep &&
         a.inmst == b.inmst && a.controln == b.controln;
}

// kst1 once the start of the try about to start (not yet started) has reseeded the generators.
int32_t seed_walk_at_start(const Run& r) {
  Gens g;
  g.kst1 = r.ts.gens.kst1;
  rng::reseed(g, r.par.kst, r.par.vartotssc);
  return g.kst1;
}

void join(TryAhead& a, Run& r) {
  if (!a.running) return;
  a.lane->wait();
  a.running = false;
  r.sched.lend_draws(r.ts.fast, false);
}

void run_try_ahead(void* arg) {
  TryAhead& a = *static_cast<TryAhead*>(arg);
  try {
    a.ts.gens.kst1 = a.kst1;
    begin_try(a.par, a.now, a.ts, Loop::fast);
    a.ts.prtcnt = 0;  // the run's count goes on from where it stands when the try is taken
    a.end = decode_blocks(a.par, a.now, a.code, a.tab, a.ts, a.sys, a.out, Loop::fast);
  } catch (const RunStop&) {
    // The run's own thread sees the same cause (the signal's flag, or the try's bounds, which it
    // checks before it starts a try ahead) and ends the run itself.
    a.stopped = true;
  } catch (const std::bad_alloc&) {
    a.stopped = true;  // its kept erasures: the run's thread decodes the try itself
  }
}

}  // namespace

TryAhead::~TryAhead() {
  if (running) lane->wait();
}

void TryAheadFree::operator()(TryAhead* a) const {
  a->~TryAhead();
  plat::release_populated(a, sizeof(TryAhead));
}

void prepare_ahead(Run& r) {
  if (r.sched.ahead_lane() == nullptr) return;
  // Without it the run goes on without tries ahead.
  void* mem = plat::populated_memory(sizeof(TryAhead));
  if (mem == nullptr) return;
  try {
    // Without `()`, as the run's state (see run_in): every member has its initialiser, and the
    // memory, already zero, is not zeroed once more.
    r.ahead = TryAheadPtr(new (mem) TryAhead);
  } catch (const std::bad_alloc&) {  // its windows
    plat::release_populated(mem, sizeof(TryAhead));
    return;
  }
  TryAhead& a = *r.ahead;
  a.par = r.par;
  a.sys = {no_key, key_none, r.sys.clock_ms, r.sys.calendar};
  a.lane = r.sched.ahead_lane();
  a.ts.fast.helper = r.sched.ahead_draws();
}

bool claim_ahead(Run& r) {
  if (!r.ahead || !r.ahead->running) return false;
  TryAhead& a = *r.ahead;
  join(a, r);
  if (a.stopped) {
    a.usable = false;
    return false;
  }
  // The try ahead's seed walk is compared after its reseed, with the one this try's start makes.
  if (!same(a.now, r.now) || !same(a.code, r.code) || !same_table(a.tab, r.tab) ||
      a.ts.gens.kst1 != seed_walk_at_start(r) || r.loop != Loop::fast) {
    ++a.dropped;
    return false;
  }
  ++a.taken;
  return true;
}

TryEnd take_ahead(Run& r) {
  const TryAhead& a = *r.ahead;
  TryState& ts = r.ts;
  ts.stats = a.ts.stats;
  ts.gens = a.ts.gens;
  ts.md2cnt = a.ts.md2cnt;
  ts.kbpoll = a.ts.kbpoll;
  ts.prtcnt += a.ts.prtcnt;
  ts.win->newrow = a.ts.win->newrow;
  // md2mark of the rows written is left as it was: only the dump reads it (mbmod = 2), and a
  // run with the dump runs no try ahead.
  return a.end;
}

void start_ahead(Run& r, bool started) {
  if (!r.ahead || !r.ahead->usable || !r.wide.read_done) return;
  TryAhead& a = *r.ahead;
  // The search step on copies, after a try with the guessed sum. Its lines go nowhere.
  a.now = r.now;
  a.code = r.code;
  a.tab = r.tab;
  a.srch = r.srch;
  a.sec = r.sec;
  const int32_t sst = a.srch.sst;
  const int32_t sum = a.guess == Guess::better && sst > INT32_MIN ? sst - 1 : sst;
  a.stats.mc4[Stats::slot(a.now.itert - 1)] = sum;
  a.stats.wdist = sum;
  try_result(a.par, a.now.itert, a.stats, a.tab, a.srch, a.out);
  if (search_after_try(r.search, {a.par, a.now, a.stats, r.run.variantno, a.tab, a.code, a.srch,
                                  a.sec, a.out}) != AfterTry::another)
    return;
  // A try that the run's thread would refuse (fatal) is left to it.
  if (!try_bounds_problem(a.par, a.now, a.code).empty()) return;
  a.kst1 = started ? r.ts.gens.kst1 : seed_walk_at_start(r);
  a.end = TryEnd::done;
  ++a.started;
  r.sched.lend_draws(r.ts.fast, true);
  a.running = true;
  if (!a.lane->post(run_try_ahead, &a)) {
    // No thread, or no memory for one: no try runs ahead from here on.
    a.running = false;
    a.usable = false;
    --a.started;
    r.sched.lend_draws(r.ts.fast, false);
  }
}

void drop_ahead(Run& r) {
  if (r.ahead) join(*r.ahead, r);
}
