// Helpers shared by the unit tests: a run's state built fresh, a quiet platform, and capture
// of the output.
#pragma once
#include <memory>
#include <string>

#include "app/run.h"

namespace test {

inline bool key_never() { return false; }
inline int no_key() { return -1; }
inline long clock_zero() { return 0; }
inline std::string calendar_fixed() { return "Mon Jan  1 00:00:00 2024\n"; }

// The platform of a test: no keys, a frozen clock and calendar.
inline plat::Services quiet() { return {key_never, no_key, clock_zero, calendar_fixed}; }

// A whole run's state at its program-start values, with the quiet platform. Large: keep it on
// the heap (a fixture member, or make()).
struct World : Run {
  World() { sys = quiet(); }
};
inline std::unique_ptr<World> make() { return std::make_unique<World>(); }

// Captures console, main report and side reports of `out` while alive.
struct Capture {
  Out& out;
  Out::Capture c;
  bool open = true;
  explicit Capture(Out& o) : out(o) { out.capture_begin(); }
  ~Capture() { finish(); }
  Out::Capture& finish() {
    if (open) out.capture_end(c);
    open = false;
    return c;
  }
};

}  // namespace test
