// One large table, allocated zeroed by the operating system (plat::zero_pages): pages that are
// never written are never faulted in, so a window of 68308 rows costs only the rows a try reaches.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "io/platform.h"

template <class T>
class ZeroPages {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "all zero must be a valid start state");

 public:
  ZeroPages() : p_(static_cast<T*>(plat::zero_pages(sizeof(T)))) {
    if (p_ == nullptr) throw plat::NoMemory(nullptr, sizeof(T));
  }
  ~ZeroPages() { plat::release_zero_pages(p_, sizeof(T)); }
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;

  friend void swap(ZeroPages& a, ZeroPages& b) noexcept { std::swap(a.p_, b.p_); }

  // All of its pages present from here on.
  void make_present() { plat::make_present(p_, sizeof(T)); }

  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_; }
  const T* operator->() const { return p_; }

 private:
  T* p_;
};

// An array of a size known only at run time, in the same kind of memory; its contents are not
// kept when it grows.
template <class T>
class ZeroArray {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);

 public:
  ZeroArray() = default;
  ~ZeroArray() { plat::release_zero_pages(p_, n_ * sizeof(T)); }
  ZeroArray(const ZeroArray&) = delete;
  ZeroArray& operator=(const ZeroArray&) = delete;

  // Room for n elements.
  T* room(std::size_t n) {
    if (n > n_) {
      plat::release_zero_pages(p_, n_ * sizeof(T));
      p_ = nullptr;
      n_ = 0;
      if (n > SIZE_MAX / sizeof(T)) throw plat::NoMemory(nullptr, SIZE_MAX);
      p_ = static_cast<T*>(plat::zero_pages(n * sizeof(T)));
      if (p_ == nullptr) throw plat::NoMemory(nullptr, n * sizeof(T));
      n_ = n;
    }
    return p_;
  }
  T* data() { return p_; }

 private:
  T* p_ = nullptr;
  std::size_t n_ = 0;
};
