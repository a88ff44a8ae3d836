// The fast loop's kept erasures. noisegen restarts from kst at every try, so every try at one
// rate sees the same erasures: each block's erasure byte is made once per seed and rate and kept,
// with noisegen's call count at every kCheckEvery-th block, from which its state after any block
// is found quickly.
//
// A block reads 16 draws: four information symbols (3 calls, then a discarded draw of 2) and
// four checks (2 calls, then a discarded draw of 2), each draw one call more per rejected index.
// The calls' erased and rejected bits come in bitmaps (rng::next_unit); a block without a
// rejection among the 16 calls it reads takes 36 calls and its byte is a gather of 8 bits. A
// rejection moves the draw and every later one of the block up by one call.
#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <new>
#include <thread>

#include "decoder/fast_internal.h"
#include "io/platform.h"

namespace fast {
namespace {

constexpr uint64_t bits(std::initializer_list<int> at) {
  uint64_t m = 0;
  for (int k : at) m |= uint64_t{1} << k;
  return m;
}
// The calls (counted from the block's first, from 0) whose indices the 16 draws read when none
// is rejected, and those of the 8 kept draws.
constexpr uint64_t kUsed = bits({2, 4, 7, 9, 12, 14, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35});
constexpr uint64_t kKeep = bits({2, 7, 12, 17, 21, 25, 29, 33});
constexpr uint64_t kBlockCalls = 36;
// What make_byte gathers.
static_assert((uint64_t{0x8421} << 2 | uint64_t{0x1111} << 21) == kKeep);
// A block's bits are read as one 64-bit load, and its calls may run past the window.
constexpr uint64_t kAhead = 128;

// Blocks a producer makes before it publishes them and looks for a stop.
constexpr int32_t kChunk = 1024;

uint64_t seed_word(int32_t kst) { return uint64_t{uint32_t(kst)} | uint64_t{rng::kHighSeed} << 32; }

void restart(Maker& m, int32_t kst, int32_t nan) {
  rng::start_units(m.units, as_gen(seed_word(kst)));
  m.first = m.end = m.calls = 0;
  m.nan = nan;
}

// Keeps the buffer from the word of the current call on and fills the rest with new units.
void refill(Maker& m) {
  const std::size_t from = std::size_t((m.calls - m.first) / 64);
  const std::size_t had = std::size_t((m.end - m.first) / 64);
  std::copy(m.erased.begin() + long(from), m.erased.begin() + long(had), m.erased.begin());
  std::copy(m.rejected.begin() + long(from), m.rejected.begin() + long(had), m.rejected.begin());
  m.first += 64 * uint64_t(from);
  std::size_t w = had - from;
  for (; w + rng::kUnitWords <= Maker::kWords; w += rng::kUnitWords)
    rng::next_unit(m.units, m.nan, &m.erased[w], &m.rejected[w]);
  m.end = m.first + 64 * uint64_t(w);
}

// Bits o..o+56 of a bitmap (the bits above are 0), by one load from the byte of bit o: the next
// block's start waits for this, so it is kept short.
constexpr int kWindow = 57;
inline uint64_t window(const uint64_t* a, uint64_t o) {
  uint64_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(a) + (o >> 3), sizeof v);
  return v >> (o & 7);
}

inline bool bit(const uint64_t* a, uint64_t o) { return a[o >> 6] >> (o & 63) & 1; }

// A block the slow way: draw by draw, however many rejections.
uint32_t walk(Maker& m) {
  uint32_t e = 0;
  for (int d = 0; d < 16; ++d) {
    m.calls += d < 8 && d % 2 == 0 ? 3 : 2;
    for (;;) {
      if (m.calls + kAhead > m.end) refill(m);
      if (!bit(m.rejected.data(), m.calls - 1 - m.first)) break;
      ++m.calls;
    }
    if (d % 2 == 0) e |= uint32_t(bit(m.erased.data(), m.calls - 1 - m.first)) << (d / 2);
  }
  return e;
}

// The bits of calls first.. with the bit at f (a set bit, or none when f is 0) taken out: the
// calls after a rejected one move down by one.
inline uint64_t drop(uint64_t v, uint64_t f) {
  const uint64_t below = f - 1;
  return (v & below) | (v >> 1 & ~below);
}

#if defined(__x86_64__)
// The bits of v at the set bits of mask, packed: the machine's bit gather (BMI2), run only where
// make_blocks finds it. Written out, as the rest of the loop is built for any x86-64.
inline uint64_t pext(uint64_t v, uint64_t mask) {
  uint64_t r;
  asm("pextq %2, %1, %0" : "=r"(r) : "r"(v), "rm"(mask));
  return r;
}
#endif

// `calls` stands for m.calls, kept in a register by the caller: the stores of the bytes could
// change m.calls as far as the compiler knows, and the next block's start waits for it. Pext:
// with the machine's bit gather (BMI2).
template <bool Pext = false>
inline uint32_t make_byte(Maker& m, uint64_t& calls) {
  if (calls + kAhead > m.end) {
    m.calls = calls;
    refill(m);
  }
  const uint64_t o = calls - m.first;
  uint64_t rj = window(m.rejected.data(), o);
  uint64_t er = window(m.erased.data(), o);
  // A rejected call that a draw reads is dropped from both windows, and the block takes one call
  // more; then every draw reads the same place as in a block without rejections. The first
  // such call is dropped without a branch (it is there in a block of three); more are rare.
  uint64_t x = rj & kUsed;
  uint64_t f = x & (~x + 1);
  if constexpr (Pext) {
#if defined(__x86_64__)
    rj = pext(rj, ~f);
    er = pext(er, ~f);
#endif
  } else {
    rj = drop(rj, f);
    er = drop(er, f);
  }
  uint64_t n = kBlockCalls + (x != 0);
  if ((rj & kUsed) != 0) [[unlikely]] {
    for (; (x = rj & kUsed) != 0; ++n) {
      // Each drop leaves one bit less of the window.
      if (n - kBlockCalls >= kWindow - kBlockCalls) {
        m.calls = calls;
        const uint32_t e = walk(m);
        calls = m.calls;
        return e;
      }
      f = x & (~x + 1);
      rj = drop(rj, f);
      er = drop(er, f);
    }
  }
  calls += n;
#if defined(__x86_64__)
  if constexpr (Pext) return uint32_t(pext(er, kKeep));
#endif
  // Kept draws at calls 2, 7, 12, 17 and 21, 25, 29, 33: each set of four gathered by one
  // product whose partial terms never meet.
  const uint64_t info = ((er >> 2 & 0x8421u) * 0x8888u) >> 15 & 15u;
  const uint64_t chk = ((er >> 21 & 0x1111u) * 0x1248u) >> 12 & 15u;
  return uint32_t(info | chk << 4);
}

// Blocks from..to-1 into the kept bytes, with the calls before every kCheckEvery-th block after
// them (so a checkpoint is written before the blocks up to it are published). Built for the
// machine's bit-manipulation instructions too: variable shifts and lowest-bit tricks are single
// instructions there.
template <bool Pext>
[[gnu::always_inline]] inline void make_blocks_with(Kept& k, Maker& m, int32_t from, int32_t to) {
  uint8_t* const bytes = k.bytes;
  uint64_t* const calls_at = k.calls_at;
  uint64_t calls = m.calls;
  for (auto b = uint32_t(from); b < uint32_t(to); ++b) {
    bytes[b] = uint8_t(make_byte<Pext>(m, calls));
    if ((b + 1) % kCheckEvery == 0) calls_at[(b + 1) / kCheckEvery] = calls;
  }
  m.calls = calls;
}

#if defined(__x86_64__)
[[gnu::target("arch=x86-64-v3")]] void make_blocks_v3(Kept& k, Maker& m, int32_t from, int32_t to) {
  make_blocks_with<true>(k, m, from, to);
}
#endif

void make_blocks(Kept& k, Maker& m, int32_t from, int32_t to) {
#if defined(__x86_64__)
  if (!k.portable && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("avx2"))
    return make_blocks_v3(k, m, from, to);
#endif
  make_blocks_with<false>(k, m, from, to);
}

void produce(Kept* k, int32_t from, int32_t to, const std::atomic<bool>* stop) {
  for (int32_t b = from; b < to && !stop->load(std::memory_order_relaxed);) {
    const int32_t e = std::min(to, b + kChunk);
    make_blocks(*k, *k->maker, b, e);
    b = e;
    k->ready.store(b, std::memory_order_release);
  }
}

std::size_t bytes_for(int32_t blocks) {
  const std::size_t checks = std::size_t(blocks / kCheckEvery) + 2;
  return (std::size_t(blocks) + 63) / 64 * 64 + checks * sizeof(uint64_t);
}

// Room for `blocks` blocks, their pages present from the start (not faulted in one by one as
// the bytes are made); what is kept stays.
void reserve(Kept& k, int32_t blocks) {
  if (blocks <= k.room && k.bytes != nullptr) return;
  const std::size_t size = bytes_for(blocks);
  void* p = plat::populated_memory(size);
  if (p == nullptr) throw plat::NoMemory("the erasures kept for the tries", size);
  auto* bytes = static_cast<uint8_t*>(p);
  auto* calls_at = reinterpret_cast<uint64_t*>(bytes + (std::size_t(blocks) + 63) / 64 * 64);
  if (k.bytes != nullptr) {
    if (k.valid) {
      std::memcpy(bytes, k.bytes, std::size_t(k.n));
      std::memcpy(calls_at, k.calls_at, (std::size_t(k.n / kCheckEvery) + 1) * sizeof(uint64_t));
    }
    plat::release_populated(k.bytes, k.mapped);
  }
  k.bytes = bytes;
  k.calls_at = calls_at;
  k.mapped = size;
  k.room = blocks;
}

void produce_job(void* arg) {
  Kept& k = *static_cast<Kept*>(arg);
  produce(&k, k.from, k.until, &k.stop);
}

void join(Kept& k) {
  if (k.producer == nullptr) return;
  k.stop.store(true, std::memory_order_relaxed);
  k.producer->wait();
  k.producer = nullptr;
  k.n = k.ready.load(std::memory_order_acquire);
}

}  // namespace

Kept::Kept() = default;

Kept::~Kept() {
  join(*this);
  plat::release_populated(bytes, mapped);
}

void limit_kept_draws(Tables& t, int32_t blocks) {
  t.cache_limit = std::clamp(blocks, 0, kCacheBlocks);
  t.kept.valid = false;
}

void prepare_kept(Tables& t, int32_t blocks) {
  Kept& k = t.kept;
  if (!k.maker) k.maker = std::make_unique<Maker>();
  reserve(k, std::max(std::min(std::max(blocks, 0), t.cache_limit), 1));  // as Feed asks
}

void prepare_window(Tables& t) { t.pages.make_present(); }

void make_kept(Kept& k, int32_t want, const std::atomic<bool>& stop) { produce(&k, k.n, want, &stop); }

void adopt_made(Kept& k) { k.n = std::max(k.n, k.ready.load(std::memory_order_acquire)); }

Feed::Feed(Tables& t, int32_t kst, int32_t nan, int32_t blocks, bool external) : k_(t.kept) {
  Kept& k = k_;
  nan = std::clamp(nan, 0, 1000);
  want_ = std::min(std::max(blocks, 0), t.cache_limit);
  if (!k.maker) k.maker = std::make_unique<Maker>();
  reserve(k, std::max(want_, 1));
  if (!k.valid || k.kst != kst || k.nan != nan) {
    k.valid = true;
    k.kst = kst;
    k.nan = nan;
    k.n = 0;
    k.calls_at[0] = 0;
    k.noise_blocks = -1;
    restart(*k.maker, kst, nan);
  }
  k.ready.store(k.n, std::memory_order_relaxed);
  if (k.n < want_ && !external) {
    bool started = false;
    // A helper pays only when it has a good many blocks to make before the loop needs them.
    if (t.helper != nullptr && want_ - k.n >= 2 * kChunk) {
      k.stop.store(false, std::memory_order_relaxed);
      k.from = k.n;
      k.until = want_;
      started = t.helper->post(produce_job, &k);  // else none to be had: made here
      if (started) k.producer = t.helper;
    }
    if (!started) {
      make_blocks(k, *k.maker, k.n, want_);
      k.n = want_;
      k.ready.store(k.n, std::memory_order_relaxed);
    }
  }
  bytes_ = k.bytes;
  ready_ = k.ready.load(std::memory_order_acquire);
}

Feed::~Feed() { join(k_); }

uint32_t Feed::later(int32_t b) {
  if (b < want_) {
    // The producer's: wait for it.
    for (int spins = 0;; ++spins) {
      ready_ = k_.ready.load(std::memory_order_acquire);
      if (b < ready_) return bytes_[b];
      if (spins >= 64) std::this_thread::yield();
#if defined(__x86_64__) || defined(__i386__)
      else __builtin_ia32_pause();
#endif
    }
  }
  // Past the kept blocks. The producer, if any, has made all of them (the loop has read the
  // last), so the maker stands at block want_.
  if (b >= chunk_end_) {
    if (chunk_end_ == 0) {
      if (!k_.stream) k_.stream = std::make_unique<Maker>();
      *k_.stream = *k_.maker;
      chunk_end_ = want_;
    }
    Maker& m = *k_.stream;
    chunk_first_ = chunk_end_;
    chunk_calls_ = m.calls;
    uint64_t calls = m.calls;
    for (auto& e : chunk_) e = uint8_t(make_byte(m, calls));
    m.calls = calls;
    chunk_end_ = chunk_first_ + kCheckEvery;
  }
  return chunk_[std::size_t(b - chunk_first_)];
}

uint64_t Feed::noise_after(int32_t blocks) const {
  if (blocks == k_.noise_blocks) return k_.noise_word;
  int32_t from;
  uint64_t calls;
  if (blocks <= want_) {
    from = blocks / kCheckEvery * kCheckEvery;
    calls = k_.calls_at[blocks / kCheckEvery];
  } else {
    from = chunk_first_;
    calls = chunk_calls_;
  }
  rng::Gen g = rng::after_steps(as_gen(seed_word(k_.kst)), calls * rng::kNoiseSteps);
  for (int32_t b = from; b < blocks; ++b) {
    for (int i = 0; i < 4; ++i) {
      rng::udraw(g, 3);
      rng::udraw(g, 2);
    }
    for (int j = 0; j < 8; ++j) rng::udraw(g, 2);
  }
  k_.noise_blocks = blocks;
  k_.noise_word = as_word(g);
  return k_.noise_word;
}

}  // namespace fast
