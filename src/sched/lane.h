// One helper thread of a run: started at its first job and kept, so a try pays no thread start.
// It runs the jobs posted to it in order, holding one more while it runs one; its end waits for
// them and joins the thread, however the run's thread leaves.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "decoder/helper.h"

namespace sched {

class Lane final : public fast::Helper {
 public:
  Lane() = default;
  ~Lane();
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;

  bool post(void (*job)(void*), void* arg) override;
  void wait() override;
  // Jobs run to their end, for tests and measurement.
  long done() const;

 private:
  void loop();

  mutable std::mutex m_;
  std::condition_variable cv_;
  void (*next_)(void*) = nullptr;  // the job held, not begun
  void* next_arg_ = nullptr;
  bool running_ = false;
  // Set by a post, cleared when its job is begun: the thread looks at it while it waits a
  // little before it sleeps.
  std::atomic<bool> posted_{false};
  bool quit_ = false;
  long done_ = 0;
  std::thread thread_;
};

}  // namespace sched
