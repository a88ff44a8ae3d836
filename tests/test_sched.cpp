// The helper threads: a lane runs what it is given in order, holding one job while it runs
// another, and its end waits for both; a user that waits sees every job it posted ended.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "sched/lane.h"

namespace {

struct Jobs {
  std::mutex m;
  std::vector<int> order;
};
struct Job {
  Jobs* jobs;
  int id;
  int sleep_ms;
};
void run_job(void* arg) {
  const Job& j = *static_cast<const Job*>(arg);
  std::this_thread::sleep_for(std::chrono::milliseconds(j.sleep_ms));
  const std::lock_guard lock(j.jobs->m);
  j.jobs->order.push_back(j.id);
}

TEST(Lane, JobsRunInOrderAndWaitSeesThemEnded) {
  Jobs jobs;
  // The first is still running when the second is held and the third is handed over.
  const Job a{&jobs, 1, 30}, b{&jobs, 2, 0}, c{&jobs, 3, 0};
  sched::Lane lane;
  EXPECT_EQ(lane.done(), 0);
  ASSERT_TRUE(lane.post(run_job, const_cast<Job*>(&a)));
  ASSERT_TRUE(lane.post(run_job, const_cast<Job*>(&b)));
  ASSERT_TRUE(lane.post(run_job, const_cast<Job*>(&c)));
  lane.wait();
  EXPECT_EQ(lane.done(), 3);
  EXPECT_EQ(jobs.order, (std::vector<int>{1, 2, 3}));
}

TEST(Lane, ItsEndWaitsForTheJobsItHolds) {
  Jobs jobs;
  const Job a{&jobs, 1, 30}, b{&jobs, 2, 0};
  {
    sched::Lane lane;
    ASSERT_TRUE(lane.post(run_job, const_cast<Job*>(&a)));
    ASSERT_TRUE(lane.post(run_job, const_cast<Job*>(&b)));
  }
  EXPECT_EQ(jobs.order, (std::vector<int>{1, 2}));
}

}  // namespace
