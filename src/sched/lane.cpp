#include "sched/lane.h"

#include <chrono>
#include <new>
#include <system_error>

namespace sched {
namespace {

// After a job the thread waits this long for the next before it sleeps. The run's thread posts
// the next later part a few hundred microseconds after the last one ended (the merge, the try's
// end, the next try's start), and a sleeping thread takes some 50 microseconds to wake on a
// virtual machine: at a few hundred tries a second that was a few percent of a split run.
constexpr auto kKeenFor = std::chrono::microseconds(400);

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

Lane::~Lane() {
  {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return next_ == nullptr && !running_; });
    quit_ = true;
    posted_.store(true, std::memory_order_relaxed);  // ends a wait before sleep at once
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
  posted_.store(true, std::memory_order_relaxed);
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
    if (next_ == nullptr && !quit_ && done_ > 0) {
      lock.unlock();
      const auto until = std::chrono::steady_clock::now() + kKeenFor;
      for (unsigned k = 1; !posted_.load(std::memory_order_relaxed); ++k) {
        relax();
        if (k % 64 == 0 && std::chrono::steady_clock::now() > until) break;
      }
      lock.lock();
    }
    cv_.wait(lock, [this] { return next_ != nullptr || quit_; });
    if (next_ == nullptr) return;
    void (*const job)(void*) = next_;
    void* const arg = next_arg_;
    next_ = nullptr;
    posted_.store(false, std::memory_order_relaxed);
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
