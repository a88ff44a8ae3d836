// The parameter file up to and including the decp list, as one table: a row per item, in the
// order of the file. The labels are positional, not keys: each is matched at the place where
// the previous item ended, with the exact format the stored files were written for, and its
// echo goes out at once. The reader below only walks the rows.
#include "io/params.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "io/out.h"

namespace {

constexpr int32_t kNoLo = INT32_MIN;  // the item has no lower end
constexpr int32_t kNoHi = INT32_MAX;  // the item has no upper end

// Where the scanned values go: an integer (two for the "nk= nr=" pair) or the one float.
struct Into {
  int32_t Params::*a = nullptr;
  int32_t Params::*b = nullptr;
  float Params::*f = nullptr;
};
constexpr Into to(int32_t Params::*a, int32_t Params::*b = nullptr) { return {a, b, nullptr}; }
constexpr Into to(float Params::*f) { return {nullptr, nullptr, f}; }

// What an echo line shows.
enum class Show {
  nothing,    // a fixed text
  item,       // the value just read (a float as a double)
  item_long,  // the value just read, as a long
  other,      // another integer item, named by Echo::other
  zero,       // an int 0 (a value the stored reports show without ever setting it)
  comment,    // the comment line, as text
};

// One echo line: its console and report formats (nullptr: not on that stream) and its value.
struct Echo {
  const char* con = nullptr;
  const char* rep = nullptr;
  Show show = Show::nothing;
  int32_t Params::*other = nullptr;
};
constexpr Echo twin(const char* con, const char* rep, Show s = Show::item) { return {con, rep, s}; }
constexpr Echo both(const char* fmt, Show s = Show::nothing) { return {fmt, fmt, s}; }
constexpr Echo con_only(const char* con, Show s, int32_t Params::*other = nullptr) {
  return {con, nullptr, s, other};
}
constexpr Echo rep_only(const char* rep, Show s = Show::nothing, int32_t Params::*other = nullptr) {
  return {nullptr, rep, s, other};
}

struct Reading {
  in::Source& s;
  Params& par;
  ParamLines& lines;
};
// What an item does beyond reading itself (the values it derives, the list it reads); run after
// its value is read.
using Hook = void (*)(Reading&);
// What an item's echo shows beyond its lines; printed after them.
using Show_more = void (*)(const Params&, Out&);

struct Row {
  ParamRow item;  // name, format (nullptr: the free comment line), meaning, lo, hi
  Into into;
  std::array<Echo, 3> echo;  // in order; unused lines have no format
  Hook after = nullptr;
  int count = 1;  // values of a list item (decp), read by its hook
  Show_more shows = nullptr;
  // Where the value as read is kept for the echo when a later item or the run mode replaces it
  // (the first ndlan, errlim): the echo shows the file as it stood at this item.
  int32_t Params::*as_read = nullptr;
};

// ---- When a range holds

// minmpd becomes itert at the start of a walk and of every random variant.
bool walks(const Params& p) { return p.mode.minmpd_is_itert; }
bool searching(const Params& p) { return p.mode.searching; }
// The rate step ends every pass but those of the random variants.
bool rate_steps(const Params& p) { return !p.mode.variants; }

// ---- Hooks: the items whose reading does more than store and echo a value

void print_period(Reading& r) { r.par.prtper = r.par.ndkdd / 5; }

// The simulator is built for rate 4/8 only, whatever the file says; bnd1 splits the branches
// between the two groups of the threshold table.
void fixed_rate(Reading& r) {
  Params& par = r.par;
  par.nk = lim::kNk;
  par.nr = lim::kNr;
  for (int k = 0; k < lim::kBranches; ++k) par.branches[size_t(k)] = k < par.bnd1 ? 0 : 1;
}

void show_rate(const Params& par, Out& out) {
  out.twin(" nk= %d, nr=%d, R=%d/%d, ",
           " nk= %d, nr=%d, R=%d/%d, ", par.nk, par.nr, par.nk, 8);
  out.rep("\n branches=>  ");
  for (int k = 0; k < par.nk; ++k) out.rep(" %d ", par.branches[size_t(k)]);
  out.rep("   --------------===========  ");
}

void decibels(Reading& r) {
  Params& par = r.par;
  const double ln10 = std::log(10.0);
  par.c1 = std::log(double(par.arate)) * 10.0 / ln10;
  par.ANinf = double(float(par.c1));
  par.ANver_delta = std::log(2.0 - double(par.arate)) * 10.0 / ln10;
  par.ANver = par.ANver_delta;
}

void show_decibels(const Params& par, Out& out) {
  out.twin("\n   c1=%lf  dB",
           "\n  c1=%lf dB", par.c1);
  out.twin("\n   ANinf=%lf dB",
           "\n  ANinf=%lf  dB", par.ANinf);
  out.twin("\n   ANver_delta=%lf ",
           "\n  ANver_delta=%lf ", par.ANver_delta);
  out.twin("\n   ANver=%lf ",
           "\n  ANver=%lf ", par.ANver);
}

void parity_length(Reading& r) {
  Params& par = r.par;
  // Only printed; a huge md2l must not overflow it.
  par.N2 = static_cast<int32_t>(std::clamp<int64_t>(int64_t{par.md2l} * par.nk, INT32_MIN, INT32_MAX));
}

void show_parity_length(const Params& par, Out& out) { out.both("\n L code parity control  N2 = %d   ", par.N2); }

// The 100 decoder places.
void decp_list(Reading& r) {
  for (size_t k = 0; k < size_t(lim::kDecp); ++k) {
    r.lines.decp[k] = in::line_of(r.s, r.s.pos);
    in::scan_item(r.s, "%d ", {"decp[%d]", static_cast<int32_t>(k)}, &r.par.decp[k]);
  }
}

// Echoed five to a line.
void show_decp(const Params& par, Out& out) {
  for (size_t k = 0; k < size_t(lim::kDecp); ++k) {
    if (k >= 5 && k % 5 == 0) out.both("\n  ");
    out.both("%d ", par.decp[k]);
  }
}

// ---- The items, in file order

using P = Params;
constexpr const char* kShown = "read and shown only";

constexpr Row kRows[] = {
    {{"code", "  code=%ld ", "run identifier, shown at the head of the report", kNoLo, kNoHi},
     to(&P::code),
     {twin("\n  code=%ld ",
           "\n  ----------------  code=%ld  -----------------------", Show::item_long)}},
    {{"comment", nullptr, "free text line after the code (79 characters at most), copied to the report",
      kNoLo, kNoHi},
     {},
     {rep_only("\n ===========================================================\n"),
      rep_only("%s", Show::comment),
      rep_only("\n ===========================================================")}},
    {{"kst", "  kst=%ld ", "seed of the noise generator", kNoLo, kNoHi},
     to(&P::kst),
     {twin("\n  kst=%ld ",
           "\n  kst=%ld ", Show::item_long)}},
    {{"kst1", "  kst1=%ld ", "seed of the auxiliary generator; steps by vartotssc at every try", kNoLo, kNoHi},
     to(&P::kst1),
     {twin("\n  kst1=%ld ",
           "\n  kst1=%ld ", Show::item_long)}},
    {{"arate", "  arate=%f ", "ratio (a fraction) whose decibel values c1, ANinf and ANver are shown",
      kNoLo, kNoHi},
     to(&P::arate),
     {twin("\n  arate=%f times",
           "\n  arate=%f times")}},
    {{"erts", "  erts=%ld ", kShown, kNoLo, kNoHi},
     to(&P::erts),
     {twin("\n   erts=%ld   var erasure  ",
           "\n  erts=%ld    var erasure ", Show::item_long)}},
    {{"nporpls", "  nporpls=%d ", kShown, kNoLo, kNoHi},
     to(&P::nporpls),
     {twin("\n  nporpls=%d  dop por right place  ",
           "\n  nporpls=%d    dop por right place ")}},
    {{"n2winf", "  n2winf=%d ", kShown, kNoLo, kNoHi},
     to(&P::n2winf),
     {twin("\n  n2winf=%d   inf_w_dop_threshold  ",
           "\n  n2winf=%d   inf_w_dop_threshold ")}},
    {{"kwmay", "  kwmay=%d ", kShown, kNoLo, kNoHi},
     to(&P::kwmay),
     {twin("\n  kwmay=%d   can changes in syndrom weights  ",
           "\n  kwmay=%d  can changes in syndrom weights ")}},
    {{"nwvalue", "  nwvalue=%d ", kShown, kNoLo, kNoHi},
     to(&P::nwvalue),
     {twin("\n  nwvalue=%d    values in syndrom weights  ",
           "\n  nwvalue=%d   values in syndrom weights ")}},
    {{"fprk", " fprk=%d ", kShown, kNoLo, kNoHi},
     to(&P::fprk),
     {twin("\n  fprk=%d ",
           "\n  fprk=%d ")}},
    {{"nmccd", " nmccd=%d ", kShown, kNoLo, kNoHi},
     to(&P::nmccd),
     {twin("\n  nmccd =%d ",
           "\n  nmccd =%d -number  of ouputing file")}},
    {{"wvar2", "  wvar2=%ld ", "0: threshold entries 1..200 are set to 0 at every pass start", kNoLo, kNoHi},
     to(&P::wvar2),
     {twin("\n  wvar2=%d   All kdp =0 if wvar2=0",
           "\n  wvar2=%d  All kdp =0 if wvar2=0")}},
    {{"infind", " infind=%d ", kShown, kNoLo, kNoHi},
     to(&P::infind),
     {twin("\n  infind =%d ",
           "\n  infind =%d ")}},
    {{"nabc", " nabc=%d ", kShown, kNoLo, kNoHi},
     to(&P::nabc),
     {twin("\n  nabc=%d ",
           "\n  nabc =%d  (if =0 --> 0 check noise)")}},
    {{"nopt", " nopt=%d ", kShown, kNoLo, kNoHi},
     to(&P::nopt),
     {twin("  nopt=%d ",
           "\n nopt=%d 1 - norm work, 0 - opt  true input")}},
    {{"vardist", " vardist=%d ",
      "what the searches minimise: 0 the try's error distances, else the errors after the last "
      "iteration",
      kNoLo, kNoHi},
     to(&P::vardist),
     {twin("  vardist=%d ",
           "\n vardist=%d 1 - norm work dp1, 0 - opt  ~true decoding ")}},
    {{"ndkdd", " ndkdd=%ld ", "blocks per try (the symbols sent, 4 a block, are counted in 32 bits)", 1,
      INT32_MAX / lim::kNk},
     to(&P::ndkdd),
     {twin("\n   ndkdd=%ld ",
           "\n   ndkdd=%ld ", Show::item_long)}},
    {{"errlim", " errlim=%ld ", "errors that end a try early (100000000 under a search, dindp > 0)", kNoLo,
      kNoHi},
     to(&P::errlim),
     {twin("  errlim=%ld ",
           "  errlim=%ld ", Show::item_long)},
     nullptr,
     1,
     nullptr,
     &P::errlim_read},
    {{"ndlt", " ndlt=%d ", "stride of the threshold table", kNoLo, kNoHi},
     to(&P::ndlt),
     {twin("\n   ndlt=%d realm for kdp ",
           "\n   ndlt=%d realm for kdp "),
      rep_only("\n  1-99 kdp - weights ")}},
    {{"sprt", " sprt=%d ", "2: per-iteration prints of the decoder", kNoLo, kNoHi},
     to(&P::sprt),
     {twin("\n   sprt=%d print erasures if =2 ",
           "\n   sprt=%d print erasures if =2 "),
      both("\n  print erasures if =2 ")}},
    {{"dindp", " dindp=%d ", "1: the threshold table is searched; 0 or less: plain simulation", kNoLo,
      kNoHi},
     to(&P::dindp),
     {twin("   dindp=%d ",
           "\n   dindp=%d ")}},
    {{"rcminuse", " rcminuse=%d ", kShown, kNoLo, kNoHi},
     to(&P::rcminuse),
     {twin("   rcminuse=%d ",
           "    ======>  rcminuse=%d ")}},
    {{"nvshir", " nvshir=%d ", kShown, kNoLo, kNoHi},
     to(&P::nvshir),
     {twin("   nvshir=%d ",
           " \n   nvshir=%d ")}},
    {{"nvdlta", " nvdlta=%d ", kShown, kNoLo, kNoHi},
     to(&P::nvdlta),
     {twin("   nvdlta=%d ",
           "    nvdlta=%d ")}},
    {{"totsee", " totsee=%d ", "1: itert walks up from minmpd (with dindp = 1 and vbdp = 1)", kNoLo, kNoHi},
     to(&P::totsee),
     {twin("   totsee=%d ",
           "    totsee=%d ")}},
    {{"vbdp", "   vbdp=%d ", "search variant: 1 the first, 2 the second", 1, 2, searching, "with dindp=1"},
     to(&P::vbdp),
     {twin("\n   vbdp=%d ",
           "\n   vbdp=%d ")}},
    {{"minmpd", "  minmpd=%d ", "first itert of a walk and of every random variant", 0, lim::kMaxItert, walks,
      "when itert walks or variants run"},
     to(&P::minmpd),
     {twin("   minmpd=%d ",
           "   minmpd=%d ")}},
    {{"shirdiap", "  shirdiap=%d ",
      "iterations below itert whose threshold entries are searched and varied", 0, 1000},
     to(&P::shirdiap),
     {twin("   shirdiap=%d ",
           "   shirdiap=%d ")}},
    {{"vartotssc", "  vartotssc=%d ", "step added to kst1 at every try", kNoLo, kNoHi},
     to(&P::vartotssc),
     {twin("   vartotssc=%d ",
           "   vartotssc=%d ")}},
    {{"longv", "  longv=%d ", "random variants of the threshold table", 0, 1000000},
     to(&P::longv),
     {twin("   longv=%d ",
           "\n   longv=%d ")}},
    {{"amplch", "  amplch=%d ", "amplitude of a random variant", -1000, 1000},
     to(&P::amplch),
     {twin("   amplch=%d ",
           "\n   amplch=%d ")}},
    {{"jcheck", "  jcheck=%d ", "above 0: the polynomials are adapted between tries", kNoLo, kNoHi},
     to(&P::jcheck),
     {twin("   jcheck=%d ",
           "\n   jcheck=%d ")}},
    {{"mincheck", "  mincheck=%d ", "lowest branch weight the adaptation keeps", kNoLo, kNoHi},
     to(&P::mincheck),
     {twin("   mincheck=%d ",
           "\n   mincheck=%d ")}},
    {{"addJw", "  addJw=%d ", kShown, kNoLo, kNoHi},
     to(&P::addJw),
     {twin("   addJw=%d ",
           "\n   addJw=%d "),
      rep_only("\n   ======================================"),
      rep_only("\n  start variants looked for    -=-   longv=%d ", Show::other, &P::longv)}},
    {{"itert", "itert=%d ", "decoder iterations (the top of the walk when itert walks up from minmpd)",
      0, lim::kMaxItert},
     to(&P::itertmax),
     {twin("n  itert=%d ",
           "\n  itert=%d ")},
     print_period},
    {{"strp", "strp=%d ", kShown, kNoLo, kNoHi},
     to(&P::strp),
     {twin("n  strp=%d ",
           "\n  strp=%d ")}},
    {{"bnd1", "bnd1=%d ", "first information branch of group 1 of the threshold table", 0, kNoHi},
     to(&P::bnd1),
     {twin("n  bnd1=%d ",
           "\n  bnd1=%d ")}},
    {{"wcp", " wcp(if=0-curprint)=%d ", "0: current error prints and the periodic progress print", kNoLo,
      kNoHi},
     to(&P::wcp),
     {twin("\n   wcp=%d (if=0-curprint)",
           "\n   curprt   wcp=%d (if=0-curprint err  last  and  before)")}},
    {{"rkk", " rkk=%d ", kShown, kNoLo, kNoHi},
     to(&P::rkk),
     {twin("\n    rkk=%d ",
           "         rkk=%d ")}},
    {{"nptc", " nptc(if=1 - form tests)=%d ", kShown, kNoLo, kNoHi},
     to(&P::nptc),
     {twin("\n  nptc=(if=1 - form tests)%d \n",
           "\n    nptc(if=1 - form tests)=%d   \n")}},
    {{"nk", " nk=%d nr=%d ", "information and check branches (nk=, nr=): read, then 4 and 4 (rate 4/8)",
      kNoLo, kNoHi},
     to(&P::nk, &P::nr),
     {},
     fixed_rate,
     1,
     show_rate},
    {{"nan", " nan=%d ", "erasure rate in thousandths: the first rate of the sweep", 0, 1000},
     to(&P::nan),
     {twin("\n   nan=%d ",
           "\n  nan=%d ")}},
    {{"nlan", " nlan=%d ", "the sweep stops when the rate falls below it", 0, 1000},
     to(&P::nlan),
     {twin("\n   nlan=%d ",
           "\n  nlan=%d ")}},
    {{"ndlan", " ndlan=%d ", "step of the sweep as first given (ndlan2 replaces it)", kNoLo, kNoHi},
     to(&P::ndlan),
     {twin("\n   ndlan=%d ",
           "\n  ndlan=%d ")},
     decibels,
     1,
     show_decibels,
     &P::ndlan_first},
    // nlan and ndlan again: the second nlan is shown, never used; the report line names a
    // value that is never set, the console line the first nlan.
    {{"nlan2", " nlan=%d ", "nlan given again: read, never used", kNoLo, kNoHi},
     to(&P::nlan2),
     {rep_only("\n  lan=%d ", Show::zero),
      con_only("\n   nlan=%d ", Show::other, &P::nlan)}},
    {{"ndlan2", " ndlan=%d ", "step of the sweep in force (replaces the first ndlan)", 1, 1000,
      rate_steps, "unless random variants run"},
     to(&P::ndlan),
     {rep_only("\n  ndlan=%d ", Show::item),
      con_only("\n   dlan=%d ", Show::other, &P::nlan2)}},
    {{"dindc", " dindc=%d ", kShown, kNoLo, kNoHi},
     to(&P::dindc),
     {twin("\n   dindc=%d ",
           "  dindc=%d ")}},
    {{"mbmod", " mbmod=%d ", "2: per-iteration window dumps", kNoLo, kNoHi},
     to(&P::mbmod),
     {twin("  mbmod=%d ",
           "  mbmod=%d ")}},
    {{"md2l", " md2l=%d ",
      "cycle of the md2 block counter; with codelen + 2 it bounds the gaps between decoder places",
      kNoLo, kNoHi},
     to(&P::md2l),
     {twin("  md2l=%d ",
           "  md2l=%d ")},
     parity_length,
     1,
     show_parity_length},
    {{"decp", "  decp= ",
      "decoder places: iteration W decides decp[W] blocks behind the newest", 0, kNoHi},
     {},
     {twin("\n decp= ",
           "\n  decp= ", Show::nothing)},
     decp_list,
     lim::kDecp,
     show_decp},
};
constexpr size_t kRowCount = std::size(kRows);
static_assert(kRowCount <= std::tuple_size_v<decltype(ParamLines::by_row)>, "ParamLines::by_row");

// ---- The table's formats checked against what they are given

// The conversion of a format ("d", "ld", "f", "lf", "s"), "" for none, "?" for more than one
// or one the echo never uses.
consteval std::string_view conversion(const char* fmt) {
  std::string_view found;
  for (const char* p = fmt; *p != 0; ++p) {
    if (*p != '%') continue;
    const char* b = ++p;
    if (*p == 'l') ++p;
    if (*p != 'd' && *p != 'f' && *p != 's') return "?";
    if (!found.empty()) return "?";
    found = std::string_view(b, static_cast<size_t>(p - b) + 1);
  }
  return found;
}

consteval bool format_fits(const char* fmt, const Row& r, const Echo& e) {
  if (fmt == nullptr) return true;
  const std::string_view c = conversion(fmt);
  switch (e.show) {
    case Show::nothing: return c.empty();
    case Show::item:
      if (r.into.f != nullptr) return c == "f" || c == "lf";
      return r.into.a != nullptr && r.into.b == nullptr && c == "d";
    case Show::item_long: return r.into.a != nullptr && r.into.b == nullptr && c == "ld";
    case Show::other: return e.other != nullptr && c == "d";
    case Show::zero: return c == "d";
    case Show::comment: return c == "s";
  }
  return false;
}

// The scan stores one value per conversion: %d / %ld into integers, %f into the float.
consteval bool scan_fits(const Row& r) {
  const char* fmt = r.item.format;
  if (fmt == nullptr) return r.into.a == nullptr && r.into.f == nullptr;
  int ints = 0, floats = 0;
  for (const char* p = fmt; *p != 0; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == 'l') ++p;
    if (*p == 'd') ++ints;
    else if (*p == 'f') ++floats;
    else return false;
  }
  const int want_ints = (r.into.a != nullptr ? 1 : 0) + (r.into.b != nullptr ? 1 : 0);
  return ints == want_ints && floats == (r.into.f != nullptr ? 1 : 0);
}

consteval bool table_fits() {
  for (const Row& r : kRows) {
    if (!scan_fits(r) || r.item.lo > r.item.hi) return false;
    for (const Echo& e : r.echo)
      if (!format_fits(e.con, r, e) || !format_fits(e.rep, r, e)) return false;
  }
  return true;
}
static_assert(table_fits(), "a format of the parameter table does not fit its values");

// ---- Reading

// The table's formats are not literals; table_fits() has checked every one of them against the
// value it is given, which is what -Wformat would have done.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
void put(Out& out, Stream to_, const char* fmt, const Row& r, const Echo& e, const Params& par) {
  if (fmt == nullptr) return;
  switch (e.show) {
    case Show::nothing: out.to(to_, fmt); break;
    case Show::item:
      if (r.into.f != nullptr) out.to(to_, fmt, double(par.*r.into.f));
      else out.to(to_, fmt, par.*(r.as_read != nullptr ? r.as_read : r.into.a));
      break;
    case Show::item_long: out.to(to_, fmt, long(par.*(r.as_read != nullptr ? r.as_read : r.into.a))); break;
    case Show::other: out.to(to_, fmt, par.*e.other); break;
    case Show::zero: out.to(to_, fmt, 0); break;
    case Show::comment: out.to(to_, fmt, par.comment.data()); break;
  }
}
#pragma GCC diagnostic pop

void read_comment(in::Source& s, Params& par) {
  // The free line after the code value: kept as read, line end included when it fits.
  const std::string c = in::line79(s);
  par.comment = {};
  std::memcpy(par.comment.data(), c.data(), c.size());
}

void scan_row(in::Source& s, const Row& r, Params& par) {
  void* a = r.into.f != nullptr ? static_cast<void*>(&(par.*r.into.f))
            : r.into.a != nullptr ? static_cast<void*>(&(par.*r.into.a))
                                  : nullptr;
  void* b = r.into.b != nullptr ? static_cast<void*>(&(par.*r.into.b)) : nullptr;
  in::scan(s, r.item.format, a, b);
}

// "any", "0 or more", "0..97": the allowed values of an item as --help params shows them.
std::string range_text(const ParamRow& p) {
  if (p.format == nullptr) return "text";
  if (p.lo == kNoLo && p.hi == kNoHi) return "any";
  if (p.hi == kNoHi) return std::to_string(p.lo) + " or more";
  if (p.lo == kNoLo) return std::to_string(p.hi) + " or less";
  return std::to_string(p.lo) + ".." + std::to_string(p.hi);
}

constexpr std::array<ParamRow, kRowCount> public_rows() {
  std::array<ParamRow, kRowCount> p{};
  for (size_t k = 0; k < kRowCount; ++k) p[k] = kRows[k].item;
  return p;
}
constexpr std::array<ParamRow, kRowCount> kPublic = public_rows();

}  // namespace

Current start_of_run(const Params& par) {
  Current c;
  // The walk upwards starts from minmpd; itertmax keeps the value read as its upper end.
  c.itert = par.mode.walks_from_minmpd ? par.minmpd : par.itertmax;
  c.nan = par.nan;
  c.decp = par.decp;
  c.slidelen = 0;
  return c;
}

std::span<const ParamRow> param_table() { return kPublic; }

std::string param_range(const ParamRow& row) { return range_text(row); }

bool param_value(const Params& par, const ParamRow& row, int32_t& value) {
  const Row& r = kRows[static_cast<size_t>(&row - kPublic.data())];
  if (r.into.a == nullptr || r.into.b != nullptr || r.count > 1) return false;
  value = par.*r.into.a;
  return true;
}

bool in_range(const ParamRow& row, int64_t v) { return v >= row.lo && v <= row.hi; }

const ParamRow* param_row(const char* name) {
  for (const ParamRow& p : kPublic)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

int ParamLines::line(const char* name) const {
  const ParamRow* p = param_row(name);
  return p == nullptr ? 0 : by_row[static_cast<size_t>(p - kPublic.data())];
}

void print_param_help(std::FILE* f) {
  std::fputs(
      "The items of the parameter file KVT5151d.c, in the order the file must give them. Each\n"
      "label is matched as written (the blanks around it may be any white space); the code\n"
      "description follows the decp list.\n\n",
      f);
  std::fprintf(f, "  %-13s %-12s %s\n", "item", "allowed", "meaning");
  for (const Row& r : kRows) {
    std::string name = r.item.name;
    if (r.count > 1) name += "[0.." + std::to_string(r.count - 1) + "]";
    std::string meaning = r.item.meaning;
    if (r.item.when != nullptr) meaning += std::string(" (range ") + r.item.when + ")";
    std::fprintf(f, "  %-13s %-12s %s\n", name.c_str(), range_text(r.item).c_str(), meaning.c_str());
  }
}

void read_params(in::Source& s, Params& par, ParamLines& lines) {
  lines = {};
  lines.file = s.name;
  Reading reading{s, par, lines};
  for (size_t k = 0; k < kRowCount; ++k) {
    const Row& r = kRows[k];
    lines.by_row[k] = in::line_of(s, s.pos);
    lines.offset[k] = s.pos;
    if (r.item.format == nullptr) read_comment(s, par);
    else scan_row(s, r, par);
    if (r.as_read != nullptr) par.*r.as_read = par.*r.into.a;
    if (r.after != nullptr) r.after(reading);
  }
  par.mode = run_mode(par);
  // A search keeps every try to its full length; the echo of errlim still shows the file's value.
  if (par.mode.full_tries) par.errlim = kFullTriesErrlim;
}

void echo_params(const Params& par, Out& out) {
  for (const Row& r : kRows) {
    // Console and report are separate texts: only the order within each matters.
    for (const Echo& e : r.echo) {
      put(out, Stream::console, e.con, r, e, par);
      put(out, Stream::report, e.rep, r, e, par);
    }
    if (r.shows != nullptr) r.shows(par, out);
  }
}
