// The start-up checks of the values read: ranges of the parameter file and the code
// description, the window for every itert the run can use, whether its tries can decide
// anything, and how long it would take.
#include "app/checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "code/table.h"
#include "code/window.h"
#include "io/input.h"
#include "search/estimate.h"

namespace {

// The allowed range of an item, from the parameter table.
int32_t lo_of(const char* name) { return param_row(name)->lo; }
int32_t hi_of(const char* name) { return param_row(name)->hi; }

// The decoder places as the first pass start will bound them.
std::array<int32_t, lim::kDecp> bounded_places(const Run& r) {
  std::array<int32_t, lim::kDecp> b = r.par.decp;
  bound_decp_gaps(b.data(), r.code.codelen, r.par.md2l);
  return b;
}

// Every integer item against its range in the parameter table, where the range applies. The
// items with a check of their own below are left to it.
void check_ranges(const Params& par, const ParamLines& at, Diag& diag) {
  for (const ParamRow& row : param_table()) {
    int32_t v = 0;
    if (!param_value(par, row, v) || in_range(row, v)) continue;
    if (row.applies != nullptr && !row.applies(par)) continue;
    static constexpr const char* kOwnCheck[] = {"itert", "minmpd", "bnd1", "vbdp"};
    if (std::any_of(std::begin(kOwnCheck), std::end(kOwnCheck),
                    [&](const char* n) { return std::strcmp(n, row.name) == 0; }))
      continue;
    // The second nlan and ndlan lines carry the same label as the first.
    std::string label = row.name;
    if (label.size() > 1 && label.back() == '2') label.pop_back();
    std::string allowed = row.hi == INT32_MAX ? std::to_string(row.lo) + " or more"
                          : row.lo == INT32_MIN ? std::to_string(row.hi) + " or less"
                                                : std::to_string(row.lo) + ".." + std::to_string(row.hi);
    if (row.when != nullptr) allowed += std::string(" ") + row.when;
    diag.error(at.file.c_str(), at.line(row.name), "%s=%d is outside the allowed values %s (%s)",
               label.c_str(), v, allowed.c_str(), row.meaning);
  }
}

}  // namespace

void check_params(Run& r) {
  const Params& par = r.par;
  const ParamLines& at = r.lines;
  Diag& diag = r.diag;
  const char* f = at.file.c_str();
  check_ranges(par, at, diag);
  const int32_t itm = par.itertmax;
  const int32_t it_lo = lo_of("itert"), it_hi = hi_of("itert");

  if (itm < it_lo || itm > it_hi)
    diag.error(f, at.line("itert"),
               "itert=%d is outside %d..%d (the iteration tables hold %d iterations)", itm, it_lo,
               it_hi, lim::kMaxItert);
  // minmpd becomes itert at the start of a walk and of every random variant.
  const bool walks = par.mode.minmpd_is_itert;
  const int32_t mp_lo = lo_of("minmpd"), mp_hi = hi_of("minmpd");
  if (walks && (par.minmpd < mp_lo || par.minmpd > mp_hi))
    diag.error(f, at.line("minmpd"),
               "minmpd=%d is outside %d..%d (it becomes itert; the iteration tables hold %d "
               "iterations)",
               par.minmpd, mp_lo, mp_hi, lim::kMaxItert);
  // A walk runs itert from minmpd up to the value read; one that starts above it would decide
  // with more iterations than the window and the tables are checked for.
  else if (walks && itm >= it_lo && itm <= it_hi && par.minmpd > itm)
    diag.error(f, at.line("minmpd"),
               "minmpd=%d is above itert=%d (with dindp=%d, totsee=%d, longv=%d the run walks "
               "itert from minmpd up to itert)",
               par.minmpd, itm, par.dindp, par.totsee, par.longv);
  // The per-iteration second search runs one search per iteration from 1 up to itert, and
  // starts at 1 whatever itert is; with itert below 1 it would decide with more iterations
  // than the window and the threshold table were checked for.
  if (par.mode.per_iteration && itm == 0)
    diag.error(f, at.line("itert"),
               "itert=%d with the per-iteration second search (dindp=1, vbdp=2) is below 1 (its "
               "searches run iterations 1..itert)",
               itm);
  if (par.bnd1 < lo_of("bnd1"))
    diag.error(f, at.line("bnd1"),
               "bnd1=%d is below %d (allowed: %d or more; it is the first information branch of "
               "group 1 of the threshold table)",
               par.bnd1, lo_of("bnd1"), lo_of("bnd1"));
  const int32_t used = std::clamp(itm, 0, lim::kDecp);
  for (int w = 0; w < used; ++w)
    if (par.decp[static_cast<size_t>(w)] < lo_of("decp"))
      diag.error(f, at.decp[static_cast<size_t>(w)],
                 "decp[%d]=%d is below 0 (iteration %d would decide a block not yet received)", w,
                 par.decp[static_cast<size_t>(w)], w);
  // The pass start bounds the gaps between decoder places by G = codelen + md2l + 2; with G
  // below 1 every later place is pulled down, possibly below 0.
  if (itm > 0) {
    const std::array<int32_t, lim::kDecp> bounded = bounded_places(r);
    for (int w = 0; w < used; ++w) {
      const auto uw = static_cast<size_t>(w);
      if (par.decp[uw] >= 0 && bounded[uw] < 0) {
        diag.error(f, at.line("md2l"),
                   "md2l=%d makes the gap bound of the decoder places codelen + md2l + 2 = %lld, "
                   "which lowers decp[%d] to %d (below 0: iteration %d would decide a block not "
                   "yet received)",
                   par.md2l, static_cast<long long>(int64_t{r.code.codelen} + par.md2l + 2), w,
                   bounded[uw], w);
        break;
      }
    }
  }
  // The decoder reads kind 5 of the threshold table at 1 + W + 100 Y + 5 ndlt.
  if (itm > 0) {
    const long long lo = 1 + 5LL * par.ndlt;
    const long long hi = 1 + (itm - 1LL) + 100 + 5LL * par.ndlt;
    if (lo < 1 || hi > lim::kKdpPos)
      diag.error(f, at.line("ndlt"),
                 "ndlt=%d puts the decoder's threshold entries at %lld..%lld, outside 1..%d "
                 "(allowed ndlt: 0..%lld with itert=%d)",
                 par.ndlt, lo, hi, lim::kKdpPos, (lim::kKdpPos - 1 - (itm - 1LL) - 100) / 5, itm);
  }
  // A try's statistics are 32-bit sums over its blocks: the erasures left in the decoding row's
  // checks (mcsw) and wdist grow by at most 2 w + 4 a block, w the checks of a row plus every
  // tap that can come into use.
  {
    int64_t w = 0;
    for (size_t j = 0; j < lim::kNr; ++j) {
      w += 1;
      for (size_t i = 0; i < lim::kNk; ++i) {
        int64_t n = std::max(r.code.poltap[i][j].n, r.code.massJw[i][j]);
        if (par.jcheck > 0) n = std::max<int64_t>(n, r.code.jarr[i][j]);
        w += std::clamp<int64_t>(n, 0, lim::kTaps);
      }
    }
    const int64_t most = INT32_MAX / (2 * w + 4);
    if (par.ndkdd > most)
      diag.error(f, at.line("ndkdd"),
                 "ndkdd=%d is more blocks than a try's 32-bit statistics hold with this code (at "
                 "most %lld: the checks of a block hold up to %lld erasures)",
                 par.ndkdd, static_cast<long long>(most), static_cast<long long>(w));
  }
  if (par.mode.searching && (par.vbdp < lo_of("vbdp") || par.vbdp > hi_of("vbdp")))
    diag.error(f, at.line("vbdp"),
               "vbdp=%d with dindp=1 is outside %d..%d (no search variant would end the tries: "
               "the search would never end)",
               par.vbdp, lo_of("vbdp"), hi_of("vbdp"));
}

void check_window(Run& r) {
  const Params& par = r.par;
  // Every itert a search can start with: the value read, the walk from minmpd (totsee and the
  // random variants) and the per-iteration sequence from 1.
  const int32_t top = par.itertmax;
  if (top < 0 || top > lim::kMaxItert) return;  // refused by the parameter checks
  int32_t low = top;
  if (par.mode.minmpd_is_itert) low = std::min(low, par.minmpd);
  if (par.mode.per_iteration) low = std::min(low, 1);
  if (par.mode.walks_from_minmpd && r.now.itert < low) low = r.now.itert;
  low = std::max(low, 0);

  Current c = r.now;
  c.decp = bounded_places(r);
  const int64_t far = farthest_read(c.decp.data(), top, longest_delay(r.code, par));
  for (int32_t it = low; it <= top; ++it) {
    const int64_t slide = slide_for(c, it, r.code.codelen);
    if (slide < 0 || slide > lim::kMaxSlide) {
      r.diag.error(in::kParamFile, r.lines.decp[static_cast<size_t>(std::max(it - 1, 0))],
                   "slide length %lld (2*(34102-codelen) - decp[%d] with codelen=%d) is outside "
                   "0..%d",
                   static_cast<long long>(slide), it - 1, r.code.codelen, lim::kMaxSlide);
      return;
    }
    if (slide + far > lim::kLastRow) {
      r.diag.error(in::kParamFile, r.lines.line("itert"),
                   "the decoder reads %lld rows behind the newest block, past the window of %d "
                   "rows (slide length %lld at itert=%d)",
                   static_cast<long long>(far), lim::kLastRow + 1, static_cast<long long>(slide),
                   it);
      return;
    }
  }
}

void check_tries_decide(Run& r) {
  const Params& par = r.par;
  if (par.itertmax < 0 || par.itertmax > lim::kMaxItert) return;  // refused by check_params
  const char* f = r.lines.file.c_str();
  const SearchPlan plan = plan_searches(par);
  const std::array<int32_t, lim::kDecp> places = bounded_places(r);
  // The results block divides the errors by the symbols that reached the last iteration's
  // decoder place: 4 for every block past it, none for the blocks before it. With itert = 0
  // that place is 1.
  int32_t worst = -1, used = 0;
  int64_t least = 0;
  for (int32_t it = 0; it <= par.itertmax; ++it) {
    if (!plan.uses(it)) continue;
    ++used;
    const int64_t need = (it == 0 ? 1 : int64_t{places[static_cast<size_t>(it - 1)]}) + 1;
    if (need > least) least = need, worst = it;
  }
  if (worst == 0 && par.ndkdd < least)
    r.diag.error(f, r.lines.line("ndkdd"),
                 "ndkdd=%d is too few blocks: with itert=0 a try's result is taken at decoder "
                 "place 1, so a try decides nothing below ndkdd=%lld",
                 par.ndkdd, static_cast<long long>(least));
  else if (worst > 0 && par.ndkdd < least) {
    const auto w = static_cast<size_t>(worst - 1);
    char with[64] = "", lowered[160] = "";
    if (used > 1) std::snprintf(with, sizeof with, "with itert=%d ", worst);
    if (places[w] != par.decp[w])
      std::snprintf(lowered, sizeof lowered,
                    " (decp[%d]=%d, lowered by the gap bound codelen + md2l + 2 = %lld)", worst - 1,
                    par.decp[w], static_cast<long long>(int64_t{r.code.codelen} + par.md2l + 2));
    r.diag.error(f, r.lines.line("ndkdd"),
                 "ndkdd=%d is too few blocks: %siteration %d decides at decoder place %d%s, so a "
                 "try decides nothing below ndkdd=%lld",
                 par.ndkdd, with, worst, places[w], lowered, static_cast<long long>(least));
  }

  // The error limit is in force without a search (a search sets it to 100000000). A try stops
  // at the first block that finds more errors after the last iteration than errlim: every try
  // starts with none, and an error is counted only once its symbol reached the last place.
  // Without an iteration the "errors" are the erased check symbols, up to 4 from the first
  // block, before any symbol reached place 1.
  const bool no_iteration = plan.uses(0);
  const int32_t least_limit = no_iteration && par.nan > 0 ? lim::kNr : 0;
  if (par.errlim < 0)
    r.diag.error(f, r.lines.line("errlim"),
                 "errlim=%d stops every try before its first block (a try stops at the first block "
                 "that finds more errors than errlim, and it starts with none); the least that "
                 "works is errlim=%d",
                 par.errlim, least_limit);
  else if (par.errlim < least_limit)
    r.diag.error(f, r.lines.line("errlim"),
                 "errlim=%d can stop a try after its first block, before any symbol reaches "
                 "decoder place 1 (with itert=0 a try's errors are its erased check symbols, up "
                 "to %d a block); the least that works is errlim=%d",
                 par.errlim, lim::kNr, least_limit);
}

namespace {

// "42", "950 thousand", "16 million"
std::string about_count(double n) {
  static const struct {
    double unit;
    const char* name;
  } kUnits[] = {{1e12, "trillion"}, {1e9, "billion"}, {1e6, "million"}, {1e3, "thousand"}};
  char b[64];
  std::snprintf(b, sizeof b, "%.0f", n);
  if (n < 1e4) return b;
  for (const auto& u : kUnits)
    if (n >= u.unit) {
      std::snprintf(b, sizeof b, n < 10 * u.unit ? "%.1f %s" : "%.0f %s", n / u.unit, u.name);
      break;
    }
  return b;
}

std::string about_time(double s) {
  char b[64];
  if (s < 1) std::snprintf(b, sizeof b, "under a second");
  else if (s < 120) std::snprintf(b, sizeof b, "about %.0f s", s);
  else if (s < 7200) std::snprintf(b, sizeof b, "about %.0f min", s / 60);
  else if (s < 2 * 86400) std::snprintf(b, sizeof b, "about %.0f hours", s / 3600);
  else if (s < 2 * 365.25 * 86400) std::snprintf(b, sizeof b, "about %.0f days", s / 86400);
  else std::snprintf(b, sizeof b, "about %.0f years", s / (365.25 * 86400));
  return b;
}

std::string about_bytes(double n) {
  char b[64];
  if (n < 1e9) std::snprintf(b, sizeof b, "%.0f MB", n / 1e6);
  else if (n < 1e12) std::snprintf(b, sizeof b, "%.0f GB", n / 1e9);
  else std::snprintf(b, sizeof b, "%.0f TB", n / 1e12);
  return b;
}

constexpr double kDaySeconds = 86400;
constexpr double kMostBytes = 10e9;

// How far a run goes past what can be waited for: past a day's work or past 10 GB of text,
// whichever it passes by more. Above 1 it is warned about.
double excess(const RunSize& s, bool by_time) {
  return by_time ? seconds_for(s.block_iterations) / kDaySeconds : s.bytes / kMostBytes;
}

// 1-based line of the kdpsw switch of `entry` in the search-control file, as read: the values
// are counted from the one after inmst, kdp first. 0 when the text is not laid out so.
int switch_line(const in::Source& cf, int entry) {
  const std::string& t = cf.text;
  size_t at = t.find("inmst=");
  if (at == std::string::npos) return 0;
  at += 6;
  auto skip_token = [&t, &at] {
    while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
    while (at < t.size() && !std::isspace(static_cast<unsigned char>(t[at]))) ++at;
  };
  skip_token();  // inmst's value
  for (int k = 0; k < lim::kKdpPos + entry - 1; ++k) skip_token();
  while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
  return at < t.size() ? in::line_of(cf, at) : 0;
}

// An item that can make a run long, and its shape with that item at its least.
struct Culprit {
  const char* name;
  bool (*applies)(const RunShape& s, const Params& par);
  void (*least)(RunShape& s);
};

bool variants(const Params& par) { return par.mode.variants; }

const Culprit kCulprits[] = {
    {"nstep", [](const RunShape& s, const Params&) { return s.search != Searching::none && s.rounds > 1; },
     [](RunShape& s) { s.rounds = 1; }},
    {"kdpsw", [](const RunShape& s, const Params&) { return s.search == Searching::first; },
     [](RunShape& s) {
       for (int64_t& n : s.open) n = std::min<int64_t>(n, 1);
     }},
    {"longv", [](const RunShape& s, const Params& par) { return variants(par) && s.plan.passes > 1; },
     [](RunShape& s) { s.plan.passes = 1; }},
    {"ndlan", [](const RunShape& s, const Params& par) { return !variants(par) && s.plan.passes > 1; },
     [](RunShape& s) { s.plan.passes = 1; }},
    {"ndkdd", [](const RunShape& s, const Params&) { return s.blocks > 1; },
     [](RunShape& s) { s.blocks = 1; }},
    {"mbmod", [](const RunShape& s, const Params&) { return s.dump_bytes > 0; },
     [](RunShape& s) { s.dump_bytes = 0; }},
    {"sprt", [](const RunShape& s, const Params&) { return s.line_bytes > 0; },
     [](RunShape& s) { s.line_bytes = 0; }},
};

}  // namespace

// The estimate is rough: the tries of a search depend on what its tries find (see size_of),
// and its pace is the fast end of this program's (see kNsPerBlockIteration). The line names
// the pace, so that a reader can scale the time to the machine at hand.
void warn_long_run(Run& r, const in::Source& cf) {
  const Params& par = r.par;
  const RunShape shape = shape_of(par, r.tab);
  const RunSize size = size_of(shape);
  const bool by_time = excess(size, true) >= excess(size, false);
  if (excess(size, by_time) <= 1) return;

  // The item most responsible: the one whose least value shrinks the run most.
  const Culprit* worst = nullptr;
  double best = excess(size, by_time);
  for (const Culprit& c : kCulprits) {
    if (!c.applies(shape, par)) continue;
    RunShape s = shape;
    c.least(s);
    const double e = excess(size_of(s), by_time);
    if (e < best) best = e, worst = &c;
  }
  const std::string_view culprit = worst != nullptr ? worst->name : "ndkdd";

  // Where the warning points, and how it names the item.
  const char* file = r.lines.file.c_str();
  int line = 0;
  char what[200];
  if (culprit == "nstep" || culprit == "kdpsw") {
    file = cf.name.c_str();
    const size_t at = cf.text.find("nstep");
    line = at == std::string::npos ? 0 : in::line_of(cf, at);
  }
  if (culprit == "nstep") {
    std::snprintf(what, sizeof what, "nstep=%d", r.tab.nstep);
  } else if (culprit == "kdpsw") {
    // At the switch of the first position open in the search with the most.
    int64_t most = 0;
    int32_t most_at = par.itertmax;
    for (int32_t it = 0; it <= lim::kMaxItert; ++it)
      if (const int64_t n = shape.open[static_cast<size_t>(it)]; n > most) most = n, most_at = it;
    for (int32_t i = 0; i < lim::kKdpPos; ++i)
      if (active(r.tab, par, most_at, i)) {
        if (const int l = switch_line(cf, i + 1); l > 0) line = l;
        break;
      }
    std::snprintf(what, sizeof what, "kdpsw, with %lld positions open to the first search,",
                  static_cast<long long>(most));
  } else if (culprit == "ndlan") {
    line = r.lines.line("ndlan2");
    std::snprintf(what, sizeof what, "ndlan=%d, with %lld channel rates from nan=%d down to nlan=%d,",
                  par.ndlan, static_cast<long long>(shape.plan.passes), par.nan, par.nlan);
  } else if (culprit == "mbmod") {
    line = r.lines.line("mbmod");
    std::snprintf(what, sizeof what, "mbmod=%d, with a window dump at every iteration of every block,",
                  par.mbmod);
  } else if (culprit == "sprt") {
    line = r.lines.line("sprt");
    std::snprintf(what, sizeof what, "sprt=%d, with a line at every iteration of every block,", par.sprt);
  } else {
    const std::string name(culprit);
    int32_t v = 0;
    param_value(par, *param_row(name.c_str()), v);
    line = r.lines.line(name.c_str());
    std::snprintf(what, sizeof what, "%s=%d", name.c_str(), v);
  }
  r.diag.warn(file, line,
              "%s makes about %s tries of %d blocks (%s at %.0f ns a block-iteration) and "
              "about %s of console text and report; the run may never end in practice",
              what, about_count(size.tries).c_str(), par.ndkdd,
              about_time(seconds_for(size.block_iterations)).c_str(), kNsPerBlockIteration,
              about_bytes(size.bytes).c_str());
}
