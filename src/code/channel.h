// One block's channel step.
#pragma once
#include <cstdint>

#include "code/random.h"
#include "code/window.h"

struct Code;

// What a block's channel step adds to the statistics.
struct Sent {
  int32_t info;         // information symbols sent (always 4)
  int32_t info_erased;  // of them erased
  int32_t chk_erased;   // check symbols erased
  int32_t chk_rows;     // checks of the newest row that hold an erasure
};

// The symbols of the newest row, their erasures at rate nan and the row's syndrome.
Sent send_newest_row(const Code& code, int32_t nan, Window& win, Gens& gens);
