// Benchmark of one try: plain simulation at three channel rates and a first-search-sized loop of
// short tries. Prints blocks per second, nanoseconds per block-iteration (one decoder iteration of
// one block), the peak memory of the process and a signature (the errors left after the last
// iteration, summed over the workload) that changes whenever a result changes. Times are the
// thread's CPU time.
//
//   kvt_bench [--reference] [--quick]
//
// --reference runs the block loop as written out instead of the fast one; --quick runs a tenth of
// the blocks.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <memory>

#include "app/driver.h"

namespace {

// A rate-4/8 code with ten checks per information symbol: tap counts 3, 3, 2, 2 across the check
// branches (rotated per information branch), delays below 64.
void bench_code(Code& code) {
  static const int delays[4][4][3] = {
      {{0, 17, 41}, {3, 29, 58}, {9, 46, 0}, {22, 37, 0}},
      {{5, 33, 0}, {0, 12, 51}, {14, 39, 62}, {7, 55, 0}},
      {{26, 60, 0}, {19, 44, 0}, {0, 24, 53}, {2, 31, 48}},
      {{11, 35, 57}, {38, 63, 0}, {6, 28, 0}, {0, 15, 43}},
  };
  static const int counts[4][4] = {{3, 3, 2, 2}, {2, 3, 3, 2}, {2, 2, 3, 3}, {3, 2, 2, 3}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      Poly& p = code.poltap[std::size_t(i)][std::size_t(j)];
      p.n = counts[i][j];
      for (int t = 0; t < p.n; ++t) p.d[std::size_t(t)] = delays[i][j][t];
    }
  code.codelen = 64;
}

long clock_zero() { return 0; }
bool no_key_waiting() { return false; }
int no_key() { return -1; }
std::string no_calendar() { return "Thu Jan  1 00:00:00 1970\n"; }

// The run's settings for a workload; the try state (kept draws, md2mark) carries over.
void setup(Run& r, int itert, int nan, int blocks) {
  Params& par = r.par;
  par.nk = par.nr = 4;
  par.itertmax = itert;
  for (int w = 0; w < lim::kDecp; ++w) par.decp[std::size_t(w)] = 64 + 48 * w;
  par.nan = nan;
  par.ndkdd = blocks;
  par.prtper = blocks / 5;
  par.kst = 1;
  par.kst1 = 7;
  par.vartotssc = 13;
  par.errlim = 100000000;
  par.dindp = 1;
  par.vbdp = 1;
  par.wcp = 1;
  par.md2l = 4;
  par.ndlt = 100;
  par.bnd1 = 2;
  for (int k = 0; k < lim::kBranches; ++k) par.branches[std::size_t(k)] = k < 2 ? 0 : 1;
  bench_code(r.code);
  r.now.itert = itert;
  r.now.nan = nan;
  r.now.decp = par.decp;
  r.now.slidelen = 2 * (34102 - r.code.codelen) - par.decp[std::size_t(itert - 1)];
  r.ts.gens.kst1 = par.kst1;
  r.wide.read_done = true;
}

struct Result {
  double seconds = 0;
  long blocks = 0, iterations = 0;
  long errors = 0;
};

// CPU time of this thread: other work on the machine disturbs it far less than the wall clock.
double now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void one_try(Run& run, Result& r) {
  const double t0 = now();
  ::one_try(run);
  r.seconds += now() - t0;
  const Stats& stats = run.ts.stats;
  const long blocks = stats.mc4[0] / 4;
  r.blocks += blocks;
  r.iterations += blocks * run.now.itert;
  r.errors += stats.last_errors(run.now.itert);
}

void print(const char* name, const Result& r) {
  std::printf("%-36s %9.0f blocks/s %6.2f ns/block-iteration  errors left %ld\n", name,
              double(r.blocks) / r.seconds, 1e9 * r.seconds / double(r.iterations), r.errors);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  auto run = std::make_unique<Run>();
  run->sys = {no_key_waiting, no_key, clock_zero, no_calendar};
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--reference") == 0) run->loop = Loop::reference;
    else if (std::strcmp(argv[a], "--quick") == 0) quick = true;
    else {
      std::fprintf(stderr, "usage: kvt_bench [--reference] [--quick]\n");
      return 2;
    }
  }
  FILE* devnull = std::fopen("/dev/null", "w");
  run->out.f[size_t(Stream::console)] = run->out.f[size_t(Stream::report)] = devnull;
  const int scale = quick ? 10 : 1;
  long signature = 0;
  std::printf("block loop: %s\n", run->loop == Loop::reference ? "written out (reference)" : "fast");

  {
    // The draws are the same in every try of a run; the first try makes them. Time that apart.
    Result r;
    setup(*run, 20, 0, 200000 / scale);
    run->now.itert = 0;
    one_try(*run, r);
    std::printf("%-36s %9.1f ms, once per run\n", "first try (makes the kept draws)", 1e3 * r.seconds);
  }
  for (int nan : {300, 400, 450}) {
    Result r;
    setup(*run, 20, nan, 200000 / scale);
    one_try(*run, r);
    char name[64];
    std::snprintf(name, sizeof name, "plain itert=20 ndkdd=%d nan=%d", 200000 / scale, nan);
    print(name, r);
    signature += r.errors;
  }

  // A first search: many short tries at one rate, the threshold table changing between them.
  Result r;
  setup(*run, 20, 400, 20000 / scale);
  for (int t = 0; t < 60; ++t) {
    run->tab.kdp[std::size_t(1 + 15 + t % 5 + 100 * (t % 2) + 5 * run->par.ndlt)] = t % 3;
    one_try(*run, r);
  }
  char name[64];
  std::snprintf(name, sizeof name, "search 60 tries ndkdd=%d nan=400", 20000 / scale);
  print(name, r);
  signature += r.errors;

  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("peak memory %.1f MiB\n", double(ru.ru_maxrss) / 1024.0);
  std::printf("signature %ld\n", signature);
  run->out.f.fill(nullptr);
  std::fclose(devnull);
  return 0;
}
