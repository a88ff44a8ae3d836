// The start of a try and its block loop.
#pragma once
#include <cstdint>
#include <string>

namespace chan {

inline int32_t md2cnt = 0;   // md2 block counter, 1..md2l, 0 at try start
inline int32_t prtcnt = 0;   // blocks since the last progress print; reset by the driver
// true: tries run the block loop as written out (the reference the tests compare against);
// false: the fast loop of decoder/fast.h, which gives the same numbers.
inline bool use_reference = false;

enum class TryEnd {
  done,      // all ndkdd blocks ran; the search step follows
  errlimit,  // the error limit ended the try early
  keystop,   // a key stop inside the decoder ended the try
};

// The try start: prints, resets of statistics, window and generators, the first read of the
// wide thresholds.
void try_start();
// Blocks 0..ndkdd-1, through the loop that use_reference selects.
TryEnd run_blocks();
// The block loop as written out.
TryEnd run_blocks_reference();

// Empty when the current itert, decp, slide length, tap table and kind-5 entries keep every
// window row and table entry that a try reaches inside its table; otherwise what does not.
std::string try_bounds_problem();

// One block's channel step: the symbols of the newest row, their erasures and its syndrome.
void send_newest_row();
// The console-only progress lines of the statistics.
void progress_print();

}  // namespace chan
