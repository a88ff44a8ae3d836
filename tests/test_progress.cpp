// How far a run is, as a program running the simulator inside itself is told (the hook), and
// the text of the progress file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/progress.h"

namespace {

void keep(const ProgressFigures& now, void* context) {
  static_cast<std::vector<ProgressFigures>*>(context)->push_back(now);
}

TEST(Progress, HookToldAtOnceThenAtTheEnd) {
  std::vector<ProgressFigures> told;
  Status s;
  s.hook = keep;
  s.hook_context = &told;
  s.begin(kNoFolder, false);
  EXPECT_FALSE(s.terminal);
  // Told with the run's first try, before a block has run: a watcher knows the run is going.
  s.try_begin(450, 3000);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].pass, 1);
  EXPECT_EQ(told[0].nan, 450);
  EXPECT_EQ(told[0].of, 3000);
  EXPECT_FALSE(told[0].done);
  // The countdown runs without a terminal; a second rate is the second pass.
  EXPECT_LT(s.quiet(), INT32_MAX);
  for (int32_t b = 0; b < 3000; ++b) s.block(b, 3000, 450, b / 100);
  s.try_begin(400, 3000);
  for (int32_t b = 0; b < 1000; ++b) s.block(b, 3000, 400, 1);
  s.end();
  s.finish(7);
  ASSERT_GE(told.size(), 2u);
  const ProgressFigures& last = told.back();
  EXPECT_TRUE(last.done);
  EXPECT_EQ(last.pass, 2);
  EXPECT_EQ(last.nan, 400);
  EXPECT_EQ(last.blocks, 3000);
  EXPECT_EQ(last.of, 3000);
  EXPECT_EQ(last.errors, 7);
  EXPECT_EQ(last.seconds_left, 0);
  EXPECT_GT(last.blocks_per_s, 0);
  for (size_t k = 0; k + 1 < told.size(); ++k) EXPECT_FALSE(told[k].done);
  // Told once only.
  s.finish(7);
  EXPECT_EQ(told.back().done, true);
  EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const ProgressFigures& p) { return p.done; }), 1);
}

TEST(Progress, FileText) {
  char buf[256];
  ProgressFigures p;
  p.blocks = 1200000;
  p.of = 20000000;
  p.pass = 1;
  p.nan = 420;
  p.errors = 17;
  p.blocks_per_s = 52000.44;
  p.seconds_left = 361.96;
  const int n = progress_text(buf, sizeof buf, p);
  EXPECT_EQ(std::string(buf, static_cast<size_t>(n)),
            "blocks=1200000\nof=20000000\npass=1\nnan=420\nerrors=17\nblocks_per_s=52000.4\n"
            "seconds_left=362.0\ndone=0\n");
}

}  // namespace
