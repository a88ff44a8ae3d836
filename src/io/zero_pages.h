// One large table on the heap, allocated zeroed by the operating system: pages that are never
// written are never faulted in, so a window of 68308 rows costs only the rows a try reaches.
#pragma once
#include <cstdlib>
#include <new>
#include <type_traits>

template <class T>
class ZeroPages {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "all zero must be a valid start state");

 public:
  ZeroPages() : p_(static_cast<T*>(std::calloc(1, sizeof(T)))) {
    if (p_ == nullptr) throw std::bad_alloc();
  }
  ~ZeroPages() { std::free(p_); }
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;

  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_; }
  const T* operator->() const { return p_; }

 private:
  T* p_;
};
