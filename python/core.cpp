// kvt5151._core: the simulator's calls inside the interpreter. The package's Python files give
// them their shape (Config, Result, sweep); this file only crosses the border: values in and
// out, the interpreter's lock released while a run works, a refusal turned into the package's
// InputError, Ctrl-C into the run's own stop.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "app/api.h"
#include "io/params.h"
#include "io/platform.h"
#include "report/results_csv.h"

namespace py = pybind11;

namespace {

// What a function writes to a stream, as a string: a run's console text and messages are kept
// in memory, so that a run without a folder writes no file.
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
// of ours raises the flag every run looks at once per block, so each stops where a block ends
// and closes in order; the interpreter's handler is back when the last run ends. A signal's
// disposition is the process's, hence the one set of state here.
std::atomic<bool> g_sigint{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
extern "C" void on_sigint(int) { g_sigint.store(true); }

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
      g_sigint.store(false);
      struct sigaction sa = {};
      sa.sa_handler = on_sigint;
      sigemptyset(&sa.sa_mask);
      sigaction(SIGINT, &sa, &s.saved);
    }
  }
  SigintToStop(const SigintToStop&) = delete;
  SigintToStop& operator=(const SigintToStop&) = delete;
  ~SigintToStop() {
    SigintState& s = sigint_state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (--s.runs == 0) sigaction(SIGINT, &s.saved, nullptr);
  }
};

py::array_t<int32_t> array_of(const int32_t* data, std::size_t size,
                              std::vector<py::ssize_t> shape) {
  py::array_t<int32_t> a(shape);
  std::copy(data, data + size, a.mutable_data());
  a.attr("flags").attr("writeable") = false;
  return a;
}

py::tuple problem_tuple(const Problem& p) {
  return py::make_tuple(p.file, p.line, p.text, p.error);
}

py::dict run(const Inputs& in, const std::string& folder, int threads, bool console,
             RunProgress* progress) {
  Captured console_text;
  Captured messages;
  RunOptions opt;
  opt.folder = folder;
  opt.threads = threads;
  opt.console = console ? console_text.file() : nullptr;
  opt.messages = messages.file();
  opt.stop = &g_sigint;
  // Polled by the caller's progress bar from another thread while the run goes on.
  opt.progress = progress;
  RunResult res;
  bool by_sigint = false;
  {
    const py::gil_scoped_release unlocked;
    const SigintToStop sigint;
    res = run_inputs(in, opt);
    // Read while this run still counts: the next run to start alone lowers the flag.
    by_sigint = res.interrupted && g_sigint.load();
  }
  py::dict out;
  out["status"] = res.status;
  out["message"] = res.message;
  out["interrupted"] = res.interrupted;
  out["sigint"] = by_sigint;
  out["results_csv"] = py::bytes(res.results_csv);
  out["errors_by_iteration"] = res.errors_by_iteration;
  out["console"] = console ? py::object(py::bytes(console_text.text())) : py::object(py::none());
  out["messages"] = messages.text();
  if (res.tuned) out["tuned"] = *res.tuned;
  else out["tuned"] = py::none();
  py::list tuned_blocks;
  for (const TunedBlock& b : res.tuned_blocks)
    tuned_blocks.append(py::make_tuple(b.name, b.inputs));
  out["tuned_blocks"] = tuned_blocks;
  return out;
}

template <class F>
std::string text_of(F print) {
  Captured out;
  print(out.file());
  return out.text();
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The simulator's calls, in-process (use the package kvt5151, not this).";

  // A refusal becomes the package's InputError, a file that cannot be read or written an
  // OSError with its errno.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const InputError& e) {
      py::list problems;
      for (const Problem& q : e.problems) problems.append(problem_tuple(q));
      const py::object cls = py::module_::import("kvt5151").attr("InputError");
      const py::object err = cls(e.what(), e.file, e.line, e.message, problems);
      PyErr_SetObject(cls.ptr(), err.ptr());
    } catch (const std::system_error& e) {
      const py::object err = py::reinterpret_steal<py::object>(
          PyObject_CallFunction(PyExc_OSError, "is", e.code().value(), e.what()));
      PyErr_SetObject(PyExc_OSError, err.ptr());
    }
  });

  py::class_<RunProgress>(m, "RunProgress",
                          "How far a run is, read from any thread while it goes on.")
      .def(py::init<>())
      .def_property_readonly("nan", [](const RunProgress& p) { return p.nan.load(); })
      .def_property_readonly("itert", [](const RunProgress& p) { return p.itert.load(); })
      .def_property_readonly("tries", [](const RunProgress& p) { return p.tries.load(); })
      .def_property_readonly("results", [](const RunProgress& p) { return p.results.load(); })
      .def_property_readonly("errors", [](const RunProgress& p) { return p.errors.load(); })
      // Inside the try in hand, about once a second.
      .def_property_readonly("blocks", [](const RunProgress& p) { return p.blocks.load(); })
      .def_property_readonly("of", [](const RunProgress& p) { return p.of.load(); })
      .def_property_readonly("try_errors", [](const RunProgress& p) { return p.try_errors.load(); })
      .def_property_readonly("blocks_per_s",
                             [](const RunProgress& p) { return p.blocks_per_s.load(); })
      .def_property_readonly("seconds_left",
                             [](const RunProgress& p) { return p.seconds_left.load(); })
      .def_property_readonly("done", [](const RunProgress& p) { return p.done.load(); });

  py::class_<Inputs>(m, "Inputs")
      .def_property_readonly("folder", [](const Inputs& in) { return in.folder; })
      .def_property_readonly("params_text",
                             [](const Inputs& in) { return py::bytes(in.params_text); })
      .def_property_readonly("control_text",
                             [](const Inputs& in) { return py::bytes(in.control_text); })
      .def_property_readonly("wide_text", [](const Inputs& in) {
        return in.has_wide ? py::object(py::bytes(in.wide_text)) : py::object(py::none());
      })
      .def_property_readonly("warnings", [](const Inputs& in) {
        py::list l;
        for (const Problem& q : in.warnings) l.append(problem_tuple(q));
        return l;
      });

  m.def("read", &read_inputs, py::arg("folder"), py::call_guard<py::gil_scoped_release>(),
        "The inputs of folder, read and checked as a run reads them.");
  m.def("params", [](const Inputs& in) {
        py::list l;
        for (const ParamInfo& p : param_list(in))
          l.append(py::make_tuple(p.name, p.meaning, p.range, p.settable, p.value));
        return l;
      }, "[(name, meaning, range, settable, value)] in file order.");
  m.def("get", &get_item, py::arg("inputs"), py::arg("name"),
        "The value of NAME as --set names it.");
  m.def("with_sets", [](const Inputs& in, const std::vector<std::string>& sets) {
        Inputs changed = in;
        {
          const py::gil_scoped_release unlocked;
          apply_sets(changed, sets);
        }
        return changed;
      }, py::arg("inputs"), py::arg("sets"), "A copy with the NAME=VALUE settings, checked.");
  m.def("check", &check_inputs, py::arg("inputs"), "What a run of the inputs would warn about.");
  m.def("write", &write_inputs, py::arg("inputs"), py::arg("folder"), py::arg("force"),
        py::call_guard<py::gil_scoped_release>(), "The input files, as --write writes them.");
  m.def("kdp", [](const Inputs& in) {
        const IntArray a = kdp_values(in);
        return array_of(a.data, a.size, {py::ssize_t(a.size)});
      });
  m.def("kdpsw", [](const Inputs& in) {
        const IntArray a = kdpsw_values(in);
        return array_of(a.data, a.size, {py::ssize_t(a.size)});
      });
  m.def("decp", [](const Inputs& in) {
        const IntArray a = decp_values(in);
        return array_of(a.data, a.size, {py::ssize_t(a.size)});
      });
  m.def("tap_counts", [](const Inputs& in) {
        const std::vector<int32_t> v = tap_counts(in);
        return array_of(v.data(), v.size(), {4, py::ssize_t(v.size() / 4)});
      });
  m.def("tap_delays", [](const Inputs& in) {
        const std::vector<int32_t> v = tap_delays(in);
        return array_of(v.data(), v.size(), {4, 4, py::ssize_t(v.size() / 16)});
      });
  m.def("run", &run, py::arg("inputs"), py::arg("folder"), py::arg("threads"),
        py::arg("console"), py::arg("progress"),
        "One whole run: a dict of its status, results.csv text, counts and tuned inputs.");
  m.def("default_threads", &plat::default_threads);
  m.def("param_help", [] { return text_of(print_param_help); },
        "Every item of the parameter file with its meaning and range (kvt5151 --help params).");
  m.def("results_columns", [] { return text_of(print_results_columns); },
        "The columns of results.csv (kvt5151 --help columns).");
}
