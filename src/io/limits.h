// Sizes of every fixed table of the simulator, and how they relate.
#pragma once
#include <cstdint>

namespace lim {

constexpr int kNk = 4;           // information branches in use
constexpr int kNr = 4;           // check branches in use
constexpr int kPolyDim = 40;     // the tap and limit tables are 40 x 40 polynomials
constexpr int kTaps = 16;        // delays stored per polynomial

constexpr int kDecp = 100;       // decoder places decp[0..99]; decp[-1] is stored in front
constexpr int kBranches = 101;   // branches[0..100]

constexpr int kWinRows = 68308;  // rows allocated for the window
constexpr int kLastRow = 68300;  // rows 0..68300 form the live window
constexpr int kClearRows = 68302;  // try start clears rows 0..68301
constexpr int kMaxSlide = 68299;

constexpr int kKdp = 8002;       // kdp, kdpsw hold entries 1..8001 (index 0 unused)
constexpr int kKdpPos = 8001;    // positions 0..8000
constexpr int kWrapPos = 8000;   // the searches wrap their walk here

constexpr int kStat = 128;       // per-iteration tables; iteration W owns entry W + 3
constexpr int kStatClear = 126;  // entries 0..125 are cleared at try start
constexpr int kLineSlots = 126;
constexpr int kLineCols = 90;
constexpr int kSpecRows = 148;
constexpr int kSpecCols = 40;

constexpr int kJcount = 100;     // jcount rows and columns
constexpr int kRing = 2008;      // error ring slots

// The largest itert every table can hold: jcount row 3 + W must exist (and with it the
// check form, the statistics rows up to itert + 3 and errspec rows up to itert).
constexpr int kMaxItert = kJcount - 3;
static_assert(kMaxItert + 3 < kStatClear, "statistics rows printed up to itert+3 must be cleared");
static_assert(kMaxItert + 1 <= kSpecRows, "errspec rows 0..itert");
static_assert(kMaxItert <= kDecp, "decp holds an entry per iteration");
static_assert(kMaxItert + 3 < kLineSlots, "mcline slots");

constexpr int kWide = 4000;        // wide thresholds
constexpr int kWideSym = 100;      // symbols per wide threshold
constexpr int kWideElem = 500;     // syndrome elements per wide threshold

constexpr int kRes = 100;          // dp2res is kRes x kRes

}  // namespace lim
