// The parameter file up to and including the decp list. Each item is matched with the exact
// format the stored files were written for and echoed at once; the labels are positional, so
// the order of the calls below is the file's order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "report/out.h"
#include "run/params.h"
#include "run/readers.h"
#include "state/run.h"

namespace {

// Shared by item's callers and param_lines(); each read_params() starts it afresh, so a reference
// taken earlier shows the newest read.
ParamLines lines;

// Scans one item and remembers the line it started on.
int item(in::Source& s, const char* fmt, int32_t* v, int* line = nullptr) {
  // Taken before the scan moves s.pos, so the line found is where the item starts and not where
  // reading stopped.
  size_t at = s.pos;
  int n = in::scan(s, fmt, v);
  if (line != nullptr) *line = in::line_of(s, at);
  return n;
}

}  // namespace

// Hands out the one shared record, not a copy; a caller that needs the lines after another
// read_params() must copy them first.
const ParamLines& param_lines() { return lines; }

// Walks the file once from top to bottom, and each step relies on s.pos as the step before left
// it. The counts returned by the scans are not looked at, so an item that fails to match does not
// end the reading. Overrides are placed after the echo of the value they replace, and derived
// values after the items they need; keep both orders when moving or adding an item.
void read_params(in::Source& s) {
  lines = {};
  lines.file = s.name;

  item(s, "  code=%ld ", &par::code);
  {
    // The free line after the code value: kept as read, line end included when it fits.
    std::string c = in::line79(s);
    // Zeroing first drops the tail of a longer earlier comment and leaves a NUL behind the copied
    // bytes. The array holds 80, so the line may bring at most 79 for that NUL to remain.
    par::comment = {};
    std::memcpy(par::comment.data(), c.data(), c.size());
  }
  out::rep("\n  ----------------  code=%ld  -----------------------", long(par::code));
  out::rep("\n ===========================================================\n");
  out::rep("%s", par::comment.data());
  out::rep("\n ===========================================================");
  out::con("\n  code=%ld ", long(par::code));

  item(s, "  kst=%ld ", &par::kst);
  // Both formats are filled from the same argument, so their conversions must agree with its type:
  // an int32_t is widened to long for %ld and passed as it is for %d.
  out::twin("\n  kst=%ld ",
            "\n  kst=%ld ", long(par::kst));
  item(s, "  kst1=%ld ", &par::kst1);
  out::twin("\n  kst1=%ld ",
            "\n  kst1=%ld ", long(par::kst1));
  in::scan(s, "  arate=%f ", &par::arate);
  out::twin("\n  arate=%f times",
            "\n  arate=%f times", double(par::arate));
  item(s, "  erts=%ld ", &par::erts);
  out::twin("\n   erts=%ld   var erasure  ",
            "\n  erts=%ld    var erasure ", long(par::erts));
  item(s, "  nporpls=%d ", &par::nporpls);
  out::twin("\n  nporpls=%d  dop por right place  ",
            "\n  nporpls=%d    dop por right place ", par::nporpls);
  item(s, "  n2winf=%d ", &par::n2winf);
  out::twin("\n  n2winf=%d   inf_w_dop_threshold  ",
            "\n  n2winf=%d   inf_w_dop_threshold ", par::n2winf);
  item(s, "  kwmay=%d ", &par::kwmay);
  out::twin("\n  kwmay=%d   can changes in syndrom weights  ",
            "\n  kwmay=%d  can changes in syndrom weights ", par::kwmay);
  item(s, "  nwvalue=%d ", &par::nwvalue);
  out::twin("\n  nwvalue=%d    values in syndrom weights  ",
            "\n  nwvalue=%d   values in syndrom weights ", par::nwvalue);
  item(s, " fprk=%d ", &par::fprk);
  out::twin("\n  fprk=%d ",
            "\n  fprk=%d ", par::fprk);
  item(s, " nmccd=%d ", &par::nmccd);
  out::twin("\n  nmccd =%d ",
            "\n  nmccd =%d -number  of ouputing file", par::nmccd);
  item(s, "  wvar2=%ld ", &par::wvar2);
  out::twin("\n  wvar2=%d   All kdp =0 if wvar2=0",
            "\n  wvar2=%d  All kdp =0 if wvar2=0", par::wvar2);
  item(s, " infind=%d ", &par::infind);
  out::twin("\n  infind =%d ",
            "\n  infind =%d ", par::infind);
  item(s, " nabc=%d ", &par::nabc);
  out::twin("\n  nabc=%d ",
            "\n  nabc =%d  (if =0 --> 0 check noise)", par::nabc);
  item(s, " nopt=%d ", &par::nopt);
  out::twin("  nopt=%d ",
            "\n nopt=%d 1 - norm work, 0 - opt  true input", par::nopt);
  item(s, " vardist=%d ", &par::vardist);
  out::twin("  vardist=%d ",
            "\n vardist=%d 1 - norm work dp1, 0 - opt  ~true decoding ", par::vardist);
  item(s, " ndkdd=%ld ", &par::ndkdd);
  out::twin("\n   ndkdd=%ld ",
            "\n   ndkdd=%ld ", long(par::ndkdd));
  item(s, " errlim=%ld ", &par::errlim);
  out::twin("  errlim=%ld ",
            "  errlim=%ld ", long(par::errlim));
  item(s, " ndlt=%d ", &par::ndlt, &lines.ndlt);
  out::twin("\n   ndlt=%d realm for kdp ",
            "\n   ndlt=%d realm for kdp ", par::ndlt);
  out::rep("\n  1-99 kdp - weights ");
  item(s, " sprt=%d ", &par::sprt);
  out::twin("\n   sprt=%d print erasures if =2 ",
            "\n   sprt=%d print erasures if =2 ", par::sprt);
  out::both("\n  print erasures if =2 ");
  item(s, " dindp=%d ", &par::dindp, &lines.dindp);
  out::twin("   dindp=%d ",
            "\n   dindp=%d ", par::dindp);
  item(s, " rcminuse=%d ", &par::rcminuse);
  out::twin("   rcminuse=%d ",
            "    ======>  rcminuse=%d ", par::rcminuse);
  item(s, " nvshir=%d ", &par::nvshir);
  out::twin("   nvshir=%d ",
            " \n   nvshir=%d ", par::nvshir);
  item(s, " nvdlta=%d ", &par::nvdlta);
  out::twin("   nvdlta=%d ",
            "    nvdlta=%d ", par::nvdlta);
  item(s, " totsee=%d ", &par::totsee);
  out::twin("   totsee=%d ",
            "    totsee=%d ", par::totsee);
  // A search keeps every try to its full length; the echo above still shows the file's value.
  if (par::dindp > 0) par::errlim = 100000000;
  item(s, "   vbdp=%d ", &par::vbdp, &lines.vbdp);
  out::twin("\n   vbdp=%d ",
            "\n   vbdp=%d ", par::vbdp);
  item(s, "  minmpd=%d ", &par::minmpd, &lines.minmpd);
  out::twin("   minmpd=%d ",
            "   minmpd=%d ", par::minmpd);
  item(s, "  shirdiap=%d ", &par::shirdiap);
  out::twin("   shirdiap=%d ",
            "   shirdiap=%d ", par::shirdiap);
  item(s, "  vartotssc=%d ", &par::vartotssc);
  out::twin("   vartotssc=%d ",
            "   vartotssc=%d ", par::vartotssc);
  item(s, "  longv=%d ", &par::longv, &lines.longv);
  out::twin("   longv=%d ",
            "\n   longv=%d ", par::longv);
  item(s, "  amplch=%d ", &par::amplch);
  out::twin("   amplch=%d ",
            "\n   amplch=%d ", par::amplch);
  item(s, "  jcheck=%d ", &par::jcheck);
  out::twin("   jcheck=%d ",
            "\n   jcheck=%d ", par::jcheck);
  item(s, "  mincheck=%d ", &par::mincheck);
  out::twin("   mincheck=%d ",
            "\n   mincheck=%d ", par::mincheck);
  item(s, "  addJw=%d ", &par::addJw);
  out::twin("   addJw=%d ",
            "\n   addJw=%d ", par::addJw);
  out::rep("\n   ======================================");
  out::rep("\n  start variants looked for    -=-   longv=%d ", par::longv);

  item(s, "itert=%d ", &par::itert, &lines.itert);
  // Whole-number division: ndkdd=1000 gives 200, ndkdd=12 gives 2, and 0 to 4 give 0.
  par::prtper = par::ndkdd / 5;
  out::twin("n  itert=%d ",
            "\n  itert=%d ", par::itert);
  // The walk upwards starts from minmpd; itertmax keeps the value read as its upper end.
  run::itertmax = par::itert;
  // All three switches must be exactly 1. With itert=60 and minmpd=20 in the file, the echo shows
  // 60, itertmax becomes 60 and itert becomes 20. Moved above the copy, this line would make the
  // walk's upper end 20 as well.
  if (par::totsee == 1 && par::dindp == 1 && par::vbdp == 1) par::itert = par::minmpd;

  item(s, "strp=%d ", &par::strp);
  out::twin("n  strp=%d ",
            "\n  strp=%d ", par::strp);
  item(s, "bnd1=%d ", &par::bnd1, &lines.bnd1);
  out::twin("n  bnd1=%d ",
            "\n  bnd1=%d ", par::bnd1);
  item(s, " wcp(if=0-curprint)=%d ", &par::wcp);
  out::twin("\n   wcp=%d (if=0-curprint)",
            "\n   curprt   wcp=%d (if=0-curprint err  last  and  before)", par::wcp);
  item(s, " rkk=%d ", &par::rkk);
  out::twin("\n    rkk=%d ",
            "         rkk=%d ", par::rkk);
  item(s, " nptc(if=1 - form tests)=%d ", &par::nptc);
  out::twin("\n  nptc=(if=1 - form tests)%d \n",
            "\n    nptc(if=1 - form tests)=%d   \n", par::nptc);

  // The scan is still needed to carry the reading position past both numbers; the values it stores
  // are replaced right after, so the file cannot change the rate.
  in::scan(s, " nk=%d nr=%d ", &par::nk, &par::nr);
  // The simulator is built for rate 4/8 only.
  par::nk = lim::kNk;
  par::nr = lim::kNr;
  // Splits the branches at bnd1: with bnd1=3, branches 0 to 2 use group 0 and the rest group 1. A
  // bnd1 of 0 or less puts them all in group 1, and one of kBranches or more puts them all in
  // group 0.
  for (int k = 0; k < lim::kBranches; ++k) par::branches[size_t(k)] = k < par::bnd1 ? 0 : 1;
  out::twin(" nk= %d, nr=%d, R=%d/%d, ",
            " nk= %d, nr=%d, R=%d/%d, ", par::nk, par::nr, par::nk, 8);
  out::rep("\n branches=>  ");
  // Lists the first nk entries only, while the loop above fills all kBranches of them.
  for (int k = 0; k < par::nk; ++k) out::rep(" %d ", par::branches[size_t(k)]);
  out::rep("   --------------===========  ");

  item(s, " nan=%d ", &par::nan);
  out::twin("\n   nan=%d ",
            "\n  nan=%d ", par::nan);
  item(s, " nlan=%d ", &par::nlan);
  out::twin("\n   nlan=%d ",
            "\n  nlan=%d ", par::nlan);
  // This value serves the echo only: the second ndlan further down is read into the same variable.
  item(s, " ndlan=%d ", &par::ndlan);
  out::twin("\n   ndlan=%d ",
            "\n  ndlan=%d ", par::ndlan);

  // Decibels by natural logarithms, 10 * ln(x) / ln(10). arate=0.5 gives c1 = -3.01 and, from 2 -
  // 0.5 = 1.5, ANver_delta = 1.76; arate=1 gives 0 for both. Both results are finite only for
  // arate above 0 and below 2.
  const double ln10 = std::log(10.0);
  par::c1 = std::log(double(par::arate)) * 10.0 / ln10;
  // Passing through float rounds the value to single precision, so ANinf can differ from c1 in its
  // late digits. Dropping the inner cast would change the number that is used and printed.
  par::ANinf = double(float(par::c1));
  par::ANver_delta = std::log(2.0 - double(par::arate)) * 10.0 / ln10;
  par::ANver = par::ANver_delta;
  out::twin("\n   c1=%lf  dB",
            "\n  c1=%lf dB", par::c1);
  out::twin("\n   ANinf=%lf dB",
            "\n  ANinf=%lf  dB", par::ANinf);
  out::twin("\n   ANver_delta=%lf ",
            "\n  ANver_delta=%lf ", par::ANver_delta);
  out::twin("\n   ANver=%lf ",
            "\n  ANver=%lf ", par::ANver);

  // The second nlan is read and shown, never used; its report line names a value that was
  // never set, which prints as 0.
  item(s, " nlan=%d ", &par::nlan2);
  out::rep("\n  lan=%d ", 0);
  out::con("\n   nlan=%d ", par::nlan);
  // The second ndlan is the step in force.
  item(s, " ndlan=%d ", &par::ndlan);
  out::rep("\n  ndlan=%d ", par::ndlan);
  out::con("\n   dlan=%d ", par::nlan2);
  item(s, " dindc=%d ", &par::dindc);
  out::twin("\n   dindc=%d ",
            "  dindc=%d ", par::dindc);
  item(s, " mbmod=%d ", &par::mbmod);
  out::twin("  mbmod=%d ",
            "  mbmod=%d ", par::mbmod);
  // N2 below needs nk, already fixed above. The product is formed in 64 bits and then limited:
  // with nk=4, md2l=100 gives 400, while md2l=600000000 gives 2400000000, which is cut to
  // 2147483647.
  item(s, " md2l=%d ", &par::md2l, &lines.md2l);
  // Only printed; a huge md2l must not overflow it.
  par::N2 = static_cast<int32_t>(std::clamp<int64_t>(int64_t{par::md2l} * par::nk, INT32_MIN, INT32_MAX));
  out::twin("  md2l=%d ",
            "  md2l=%d ", par::md2l);
  out::both("\n L code parity control  N2 = %d   ", par::N2);

  // Matches the label alone; the numbers behind it are taken one at a time by the loop.
  in::scan(s, "  decp= ");
  out::twin("\n decp= ",
            "\n  decp= ");
  for (int k = 0; k < lim::kDecp; ++k) {
    // Every entry gets a line of its own, since the list may run over several lines of the file.
    // Index 0 is the first number read; decp[-1] is left alone here.
    item(s, "%d ", &par::decp[k], &lines.decp[size_t(k)]);
    // The break comes before the entry, so entries 0 to 4 form the first row and 5 to 9 the
    // second. Without k >= 5, entry 0 would also start a new row, as 0 % 5 is 0.
    if (k >= 5 && k % 5 == 0) out::both("\n  ");
    out::both("%d ", par::decp[k]);
  }
}
