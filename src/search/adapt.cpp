// Polynomial adaptation and random variants of the threshold table. The adaptation reads the
// weight entries of kdp, jarr, nr and mincheck and writes the tap counts poltap[i][j].n; the
// random variant reads kdpsw, kdpit, amplch, minmpd, shirdiap and itertmax, draws from the
// auxiliary generator and writes kdp and the search position.
#include "search/adapt.h"

#include <cstdint>

#include "code/code_desc.h"
#include "code/random.h"
#include "code/table.h"
#include "io/limits.h"
#include "io/params.h"
#include "search/search_state.h"

namespace {

constexpr int32_t kWeightEntry = 3001;  // kdp[3001 + 40 j + i]: proposed weight of (i, j)
constexpr int32_t kVariantPositions = 7998;

// Total weight of information branch i over the check branches in use. Summed in 64 bits:
// the counts of branches outside the code in use come unchecked from the file.
int64_t branch_weight(const Params& par, const Code& code, size_t i) {
  const int32_t nr = par.nr < 0 ? 0 : (par.nr > lim::kPolyDim ? lim::kPolyDim : par.nr);
  int64_t w = 0;
  for (size_t j = 0; j < static_cast<size_t>(nr); ++j) w += code.poltap[i][j].n;
  return w;
}

}  // namespace

void adapt_polynomials(const Params& par, const Table& tab, Code& code) {
  // Check branch outer, information branch inner: a branch total sees the adapted counts of
  // the check branches below j and the previous counts of those above it.
  for (size_t j = 0; j < lim::kPolyDim; ++j)
    for (size_t i = 0; i < lim::kPolyDim; ++i) {
      int32_t& n = code.poltap[i][j].n;
      const int32_t old = n;
      const int32_t limit = code.jarr[i][j];
      const int32_t proposed =
          tab.kdp[static_cast<size_t>(kWeightEntry) + lim::kPolyDim * j + i];
      n = proposed < limit ? proposed : limit;
      // A change to the limit itself is taken without the weight test.
      if (n != old && n != limit && branch_weight(par, code, i) < par.mincheck) n = old;
    }
}

void random_variant(const Params& par, Table& tab, Gens& gens, Search& srch) {
  const int32_t lo = par.minmpd - par.shirdiap + 1;
  const int32_t hi = par.itertmax + 1;
  for (size_t e = 1; e <= static_cast<size_t>(kVariantPositions); ++e) {
    // One draw per position, used or not, so the bits do not depend on the switches.
    rng::auxgen(gens.aux);
    const bool up = (gens.aux.lo & 1u) != 0;
    const int32_t it = tab.kdpit[e];
    if (tab.kdpsw[e] > 0 && lo < it && it <= hi) tab.kdp[e] += up ? par.amplch : -par.amplch;
  }
  // The next pass's search starts near the end of the table and wraps to its start.
  srch.inm = kVariantPositions;
}
