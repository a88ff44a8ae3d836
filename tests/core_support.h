// Set-up shared by the simulation-core tests: a small code, a try configuration and a quiet
// platform (frozen clock, no keys).
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "decoder/blocks.h"
#include "decoder/fast.h"
#include "support.h"

namespace core {

// Tests that run tries run them on both block loops.
class BothLoops : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<test::World> w = test::make();
  Loop loop() const { return GetParam() ? Loop::reference : Loop::fast; }
};
inline std::string loop_name(const ::testing::TestParamInfo<bool>& p) {
  return p.param ? "reference" : "fast";
}

// After a try: the window in ts.win, whichever loop ran.
inline void sync_window(Run& r) {
  if (r.loop == Loop::fast) fast::export_window(r.ts.fast, *r.ts.win);
}

struct Tap {
  int i, j;
  std::vector<int> d;  // delays of the taps in use
};

// Polynomials of the 4 x 4 block; every other polynomial has no tap.
inline void set_code(Code& code, std::initializer_list<Tap> taps) {
  for (auto& row : code.poltap)
    for (auto& p : row) p = {};
  for (const Tap& t : taps) {
    Poly& p = code.poltap[static_cast<size_t>(t.i)][static_cast<size_t>(t.j)];
    p.n = static_cast<int32_t>(t.d.size());
    for (size_t k = 0; k < t.d.size(); ++k) p.d[k] = t.d[k];
  }
}

// A code with two or three taps on every polynomial, distinct delays up to 19.
inline void default_code(Code& code) {
  set_code(code, {{0, 0, {0, 7}},   {0, 1, {2, 11}},  {0, 2, {4, 13}},  {0, 3, {1, 17}},
                  {1, 0, {0, 5}},   {1, 1, {3, 12}},  {1, 2, {6, 19}},  {1, 3, {2, 9}},
                  {2, 0, {1, 8}},   {2, 1, {0, 14}},  {2, 2, {5, 10}},  {2, 3, {3, 16, 18}},
                  {3, 0, {2, 15}},  {3, 1, {4, 6}},   {3, 2, {0, 18}},  {3, 3, {7, 11}}});
  code.codelen = 20;
}

// A plain configuration of `r` (fresh from test::make()): itert iterations at decp 0, step,
// 2 step, ...; a window that never shifts within ndkdd blocks unless `slide` is given; no
// prints; no keyboard; the block loop `loop`.
// Works the run mode and its search out again from the items, as reading the parameter file
// does: for a test that changes dindp, vbdp, totsee or longv by hand.
inline void settle(Run& r) {
  r.par.mode = run_mode(r.par);
  r.search = search_variant(r.par.mode);
}
// The same after setting dindp.
inline void set_dindp(Run& r, int32_t dindp) {
  r.par.dindp = dindp;
  settle(r);
}

inline void configure(Run& r, Loop loop, int itert, int nan, int ndkdd, int step = 10,
                      int slide = -1) {
  r.loop = loop;
  r.sys = test::quiet();
  Params& par = r.par;
  par.nk = par.nr = 4;
  par.itertmax = itert;
  for (int w = 0; w < lim::kDecp; ++w) par.decp[static_cast<size_t>(w)] = 20 + step * w;
  par.nan = nan;
  par.ndkdd = ndkdd;
  par.prtper = ndkdd / 5;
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
  for (int k = 0; k < lim::kBranches; ++k) par.branches[static_cast<size_t>(k)] = k < 2 ? 0 : 1;
  r.wide.read_done = true;  // no wide-threshold file in these tests
  default_code(r.code);
  r.now.itert = itert;
  r.now.nan = nan;
  r.now.decp = par.decp;
  r.now.slidelen = slide >= 0 ? slide : 68200 - par.decp[static_cast<size_t>(itert > 0 ? itert - 1 : 0)] - 20;
  r.ts.gens.kst1 = par.kst1;
  settle(r);
}

// One try of `r` as the driver makes it: start, then the blocks.
inline TryEnd run_try(Run& r) { return one_try(r); }

}  // namespace core
