// Run-level counters and flags of the driver. Written by src/run/driver.cpp unless noted.
#pragma once
#include <cstdint>

namespace run {

inline int32_t itertmax = 0;      // itert as read; upper bound of every itert sequence
inline int32_t iterseq = 0;       // itert of the current search in the per-iteration mode
inline int32_t variantno = 0;     // random variants of the threshold table completed
inline int32_t besterr = 10000000;  // best error count after the last iteration over the variants
inline int32_t stopflag = 0;      // 99 at every try start; -3 / -4 after a key stop
inline int32_t seqflag = 0;       // -678 at every search start; 99 after a key stop
inline int32_t finreq = 0;        // 5 after a try with sum 0, 9 after a key stop; never reset
inline int32_t endmark = -457;    // 889911 after a key stop
inline int32_t kbpoll = 0;        // decoder iteration steps since the last keyboard poll
inline int32_t resprint = 1;      // 0: the end-of-search report skips the results block
inline int32_t tprev = 0;         // process clock (s) at the previous try start

// Key-stop flags shared by both poll sites; `sflag` is -3 at the end of a try, -4 in the decoder.
inline void set_key_stop(int32_t sflag) {
  seqflag = 99;
  finreq = 9;
  stopflag = sflag;
  endmark = 889911;
}

}  // namespace run
