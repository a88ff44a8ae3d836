// The one way a run ends before its end: a refusal once the inputs were read, a write error, a
// folder or report removed under it, a signal, a try that cannot run. Thrown where it is seen and
// caught at the run's top, which joins the run's threads, closes its reports in order, restores
// the terminal and only then says why; the caller turns the status into the process's exit
// status. Nothing below the top ends the process: a run may live inside another program.
#pragma once
#include <string>

struct RunStop {
  int status = 1;       // the exit status the command line gives
  std::string message;  // the line for standard error, without "kvt5151: " and the line end
  int signal = 0;       // the signal that stopped the run, 0 for none
};
