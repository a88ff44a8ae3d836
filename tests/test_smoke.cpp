/*
 * Checks that besterr holds 10000000 once the test state has been reset.
 */
#include <gtest/gtest.h>

#include "support.h"

TEST(Smoke, StateResets) {
  test::reset_state();
  EXPECT_EQ(run::besterr, 10000000);
}
