// One large table, allocated zeroed by the operating system (plat::zero_pages): pages that are
// never written are never faulted in, so a window of 68308 rows costs only the rows a try reaches.
#pragma once
#include <new>
#include <type_traits>

#include "io/platform.h"

template <class T>
class ZeroPages {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "all zero must be a valid start state");

 public:
  ZeroPages() : p_(static_cast<T*>(plat::zero_pages(sizeof(T)))) {
    if (p_ == nullptr) throw std::bad_alloc();
  }
  ~ZeroPages() { plat::release_zero_pages(p_, sizeof(T)); }
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;

  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_; }
  const T* operator->() const { return p_; }

 private:
  T* p_;
};
