// Helpers shared by the unit tests: a clean process state, and capture of the output.
#pragma once
#include <string>

#include "report/out.h"
#include "run/params.h"
#include "state/code.h"
#include "state/report.h"
#include "state/rng.h"
#include "state/run.h"
#include "state/search.h"
#include "state/stats.h"
#include "state/table.h"
#include "state/window.h"
#include "code/channel.h"
#include "run/checks.h"

namespace test {

// Every table and scalar back to its program-start value.
inline void reset_state() {
  par::code = 0;
  par::comment = {};
  par::kst = par::kst1 = 0;
  par::arate = 0;
  par::erts = par::nporpls = par::n2winf = par::kwmay = par::nwvalue = par::fprk = par::nmccd = 0;
  par::wvar2 = par::infind = par::nabc = par::nopt = par::vardist = 0;
  par::ndkdd = par::errlim = par::ndlt = par::sprt = par::dindp = 0;
  par::rcminuse = par::nvshir = par::nvdlta = par::totsee = par::vbdp = par::minmpd = 0;
  par::shirdiap = par::vartotssc = par::longv = par::amplch = par::jcheck = par::mincheck = 0;
  par::addJw = par::itert = par::strp = par::bnd1 = par::wcp = par::rkk = par::nptc = 0;
  par::nk = par::nr = 0;
  par::nan = par::nlan = par::ndlan = par::nlan2 = par::dindc = par::mbmod = par::md2l = 0;
  par::decpx = {};
  par::branches = {};
  par::c1 = par::ANinf = par::ANver_delta = par::ANver = 0;
  par::N2 = par::prtper = 0;

  run::itertmax = run::iterseq = run::variantno = 0;
  run::besterr = 10000000;
  run::stopflag = run::seqflag = run::finreq = 0;
  run::endmark = -457;
  run::kbpoll = 0;
  run::resprint = 1;
  run::tprev = 0;

  code::poltap = {};
  code::jarr = {};
  code::massJw = {};
  code::infweight = {};
  code::codedist = code::codelen = 0;
  code::kpr40 = code::nmk82 = code::lim88 = code::nmk9 = code::limmart = 0;
  code::jbform = {};
  code::jcount = {};

  tab::kdp = {};
  tab::kdpsw = {};
  tab::kdpit = {};
  tab::nstep = tab::inmst = tab::controln = 0;

  win::infsym = {};
  win::chksym = {};
  win::infrx = {};
  win::synd = {};
  win::difreg = {};
  win::md2mark = {};
  win::newrow = win::slidelen = 0;

  rng::noise = {0, 7799};
  rng::aux = {0, 7799};

  stats::mc4 = {};
  stats::mcinv = {};
  stats::mcgood = {};
  stats::mcsw = {};
  stats::mcflow = {};
  stats::mcrc = {};
  stats::mcline = {};
  stats::errspec = {};
  stats::wdist = 0;
  stats::errplace = {};
  stats::errdist = {};
  stats::errpos = 1;
  stats::lasterr = stats::lastpre = 0;

  srch::sum = srch::secpar = srch::sst = srch::nlast = srch::ssterr = 0;
  srch::startsum = -3451;
  srch::ntry = srch::inm = srch::nmark = srch::kdpbest = 0;
  srch::ntstep = 1;
  srch::nnmb = srch::nph = srch::nfst = srch::secpar22 = 0;
  srch::dpend = -4;
  srch::nw = srch::nnee = 0;
  srch::ind2t = srch::itdp2 = srch::nap1 = srch::nap2 = 0;
  srch::nx1 = srch::nx2 = srch::nx3 = srch::nx4 = 0;
  srch::sstc = srch::sstcflag = srch::ntr1 = srch::ntr2 = 0;
  srch::dpcode = -53;
  srch::dp2res = {};
  srch::dp2tried = {};

  rpt::pinf = rpt::pchk = rpt::p_dec = 0;
  rpt::ndec = 0;
  rpt::AN = 0.0;
  wide::systemcode = wide::usethisthr = wide::thresholdcount = 0;
  wide::read_done = false;

  chan::md2cnt = chan::prtcnt = 0;
  chan::use_reference = false;
  diag::clear();
}

// Captures console, main report and side reports while alive.
struct Capture {
  out::Capture c;
  bool open = true;
  Capture() { out::capture_begin(); }
  ~Capture() { finish(); }
  out::Capture& finish() {
    if (open) out::capture_end(c);
    open = false;
    return c;
  }
};

}  // namespace test
