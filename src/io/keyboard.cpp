#include "io/keyboard.h"

#include <unistd.h>

#include <cstdio>

#include "io/out.h"

namespace kbd {

bool stop_requested(const plat::Services& sys, Out& out, Site site) {
  if (!sys.key_waiting()) return false;
  const bool dec = site == Site::decoder;
  out.con(dec ? "\n wait for sign" : "\n =============== wait for sign ===============");
  out.flush_all();
  // With the console text going to a file, the prompt would be seen by no one and the run would
  // look frozen: say it on the terminal too.
  if (isatty(STDOUT_FILENO) == 0) {
    out.status.hide();
    std::fputs("kvt5151: wait for sign: 'e' stops the search (or a key, then '9'); other keys go on\n",
               stderr);
  }
  // A signal while a key is awaited ends the read with -1; the run then closes at once.
  auto key = [&] {
    const int c = sys.read_key();
    if (c < 0) plat::check_interrupt(out);
    return c;
  };
  key();  // the key that interrupted the run
  if (key() == 'e') return true;
  if (key() == '9') return true;
  out.con(dec ? "\n I  continue" : "\n ------- I  continue   -------- ");
  return false;
}

}  // namespace kbd
