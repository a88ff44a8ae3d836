// kvt5151._core: the simulator's run inside the interpreter. The package's Python files give it
// its shape (Config, Result, sweep); this file only crosses the border: texts and counts in
// and out, the interpreter's lock released while a run works, Ctrl-C turned into the run's own
// stop.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "app/run_in.h"
#include "io/params.h"
#include "io/platform.h"
#include "report/results_csv.h"

namespace py = pybind11;

namespace {

// What a function writes to a stream, as a string: the console text and messages of a run are
// kept in memory, so that a run without a folder writes no file.
class Captured {
 public:
  Captured() : f_(open_memstream(&buf_, &size_)) {
    if (f_ == nullptr) throw std::bad_alloc();
  }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;
  ~Captured() {
    if (f_ != nullptr) std::fclose(f_);
    std::free(buf_);
  }
  std::FILE* file() { return f_; }
  std::string text() {
    std::fflush(f_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* f_;
};

// Ctrl-C while runs work: the interpreter's own handler only notes the signal for its next
// bytecode, which does not come while a run holds the thread. For the runs' duration a handler
// of ours sets the flag every run looks at once per block, so each stops where a block ends and
// closes in order; the interpreter's handler is back when the last run ends. The disposition of
// a signal is the process's, hence the one set of state here.
extern "C" void on_sigint(int) { plat::interrupted = SIGINT; }

struct SigintState {
  std::mutex lock;
  int runs = 0;  // runs working now
  struct sigaction saved = {};
};
SigintState& sigint_state() {
  static SigintState s;
  return s;
}

class SigintToStop {
 public:
  SigintToStop() {
    SigintState& s = sigint_state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (s.runs++ == 0) {
      struct sigaction sa = {};
      sa.sa_handler = on_sigint;
      sigemptyset(&sa.sa_mask);
      sigaction(SIGINT, &sa, &s.saved);
    }
  }
  SigintToStop(const SigintToStop&) = delete;
  SigintToStop& operator=(const SigintToStop&) = delete;
  // Whether a Ctrl-C stopped the runs; the flag stays up until the last of them has seen it.
  ~SigintToStop() {
    SigintState& s = sigint_state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (--s.runs == 0) {
      sigaction(SIGINT, &s.saved, nullptr);
      if (plat::interrupted == SIGINT) plat::interrupted = 0;
    }
  }
};

// One whole run in `folder` with the settings, its console text and messages kept.
std::tuple<int, std::string, std::string> run_folder(const std::string& folder, int threads,
                                                     const std::vector<std::string>& sets) {
  Captured console;
  Captured messages;
  RunArgs args;
  args.folder = folder;
  args.threads = threads;
  args.sets = sets;
  args.console = console.file();
  args.messages = messages.file();
  int status = 0;
  {
    const py::gil_scoped_release unlocked;
    const SigintToStop sigint;
    status = run_in(args);
  }
  if (status == 128 + SIGINT) {
    PyErr_SetNone(PyExc_KeyboardInterrupt);
    throw py::error_already_set();
  }
  return {status, console.text(), messages.text()};
}

template <class F>
std::string text_of(F print) {
  Captured out;
  print(out.file());
  return out.text();
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The simulator's run, called in-process (use the package kvt5151, not this).";
  m.def("run_folder", &run_folder, py::arg("folder"), py::arg("threads"), py::arg("sets"),
        "One whole run in folder with the NAME=VALUE settings: (status, console, messages).");
  m.def("param_help", [] { return text_of(print_param_help); },
        "Every item of the parameter file with its meaning and range (kvt5151 --help params).");
  m.def("results_columns", [] { return text_of(print_results_columns); },
        "The columns of results.csv (kvt5151 --help columns).");
}
