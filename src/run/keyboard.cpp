/*
 * Turns a waiting key into a stop or continue answer; with none waiting it returns before any
 * output.
 */
#include "run/keyboard.h"

#include "report/out.h"
#include "run/platform.h"

namespace kbd {

bool stop_requested(Site site) {
  if (!plat::sys.key_waiting()) return false;
  const bool dec = site == Site::decoder;
  out::con(dec ? "\n wait for sign" : "\n =============== wait for sign ===============");
  out::flush_all();
  plat::sys.read_key();  // the key that interrupted the run
  if (plat::sys.read_key() == 'e') return true;
  // Ended input gives -1 for both reads, so the run continues.
  if (plat::sys.read_key() == '9') return true;
  out::con(dec ? "\n I  continue" : "\n ------- I  continue   -------- ");
  return false;
}

}  // namespace kbd
