#include "sched/lane.h"

#include <new>
#include <system_error>

namespace sched {

Lane::~Lane() {
  {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return next_ == nullptr && !running_; });
    quit_ = true;
  }
  cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool Lane::post(void (*job)(void*), void* arg) {
  std::unique_lock lock(m_);
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread(&Lane::loop, this);
    } catch (const std::system_error&) {
      return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  cv_.wait(lock, [this] { return next_ == nullptr; });
  next_ = job;
  next_arg_ = arg;
  lock.unlock();
  cv_.notify_all();
  return true;
}

void Lane::wait() {
  std::unique_lock lock(m_);
  cv_.wait(lock, [this] { return next_ == nullptr && !running_; });
}

long Lane::done() const {
  std::lock_guard lock(m_);
  return done_;
}

void Lane::loop() {
  std::unique_lock lock(m_);
  for (;;) {
    cv_.wait(lock, [this] { return next_ != nullptr || quit_; });
    if (next_ == nullptr) return;
    void (*const job)(void*) = next_;
    void* const arg = next_arg_;
    next_ = nullptr;
    running_ = true;
    lock.unlock();
    cv_.notify_all();  // a post waiting for the slot
    job(arg);
    lock.lock();
    running_ = false;
    ++done_;
    cv_.notify_all();
  }
}

}  // namespace sched
