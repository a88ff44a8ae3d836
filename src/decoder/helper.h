// Another thread's time, lent to the fast loop by the layer that owns the threads (src/sched/).
// The loop hands it one job at a time and waits for it; it never starts a thread of its own, and
// without a helper it does the same work on the run's thread, with the same numbers.
#pragma once

namespace fast {

class Helper {
 public:
  // Runs job(arg) on the helper's thread, after the job it may hold; false when no thread can
  // be had, and then nothing runs: the caller does the work itself.
  virtual bool post(void (*job)(void*), void* arg) = 0;
  // Returns once every job posted has ended.
  virtual void wait() = 0;

 protected:
  ~Helper() = default;
};

}  // namespace fast
