/*
 * Replaces the global operator new and delete, and supplies wrappers for SDL, so that both kinds
 * of allocation pass through the same few helpers. Count tallies requests, Taken adds a block's
 * bytes and raises the peak, and GiveBack subtracts them. The tallies are process-wide atomics,
 * since any thread may allocate, and they change only while the counting flag is set between Start
 * and Stop. SDL's memory joins in only once CountSdl has been called.
 */
#include "tests/alloc/AllocationCounter.h"

#include <SDL.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
/// Bytes taken since Start less those given back (which may have been taken before), and the
/// most that ever was.
std::atomic<long> gLiveBytes{0};
std::atomic<long> gPeakBytes{0};

// Runs before the allocation is tried, so a request that fails is counted too.
void Count() {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
}

// Measures the block by its usable size, which may exceed the size asked for, because GiveBack can
// find the same figure from the pointer alone. Null adds nothing and is passed through.
void* Taken(void* p) {
  if (p != nullptr && gCounting.load(std::memory_order_relaxed)) {
    // fetch_add returns the total before the addition, so the size is added again to get the new
    // one.
    const long live = gLiveBytes.fetch_add(static_cast<long>(malloc_usable_size(p))) +
                      static_cast<long>(malloc_usable_size(p));
    long peak = gPeakBytes.load();
    // A failed exchange reloads peak. With live 500 and peak 300, if another thread stores 600
    // first, peak becomes 600 and the loop ends without lowering it.
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
  }
  return p;
}

// Must run before the block is freed, while its size can still be read. Blocks taken before Start
// can bring the live total below zero; the peak stays at zero or above.
void GiveBack(void* p) {
  if (p != nullptr && gCounting.load(std::memory_order_relaxed)) {
    gLiveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)));
  }
}

void Free(void* p) {
  GiveBack(p);
  std::free(p);
}

void* CountedMalloc(std::size_t size) {
  Count();
  return Taken(std::malloc(size));
}
void* CountedCalloc(std::size_t n, std::size_t size) {
  Count();
  return Taken(std::calloc(n, size));
}
void* CountedRealloc(void* p, std::size_t size) {
  Count();
  // The old size is taken off first, since realloc may free the block. Growing a block from 100 to
  // 150 usable bytes thus adds 50 and counts as one allocation.
  GiveBack(p);
  return Taken(std::realloc(p, size));
}
void CountedFree(void* p) {
  Free(p);
}

}  // namespace

// Every form of the global operator new and delete, so that each pair matches.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  Count();
  // malloc may return null for zero bytes, which would look like a failure, so one byte is asked
  // for.
  return Taken(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size) {
  // Goes through the nothrow form, which does the counting, so a request is counted once.
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align,
                   const std::nothrow_t& /*tag*/) noexcept {
  Count();
  const auto a = static_cast<std::size_t>(align);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 40 bytes aligned
  // to 32 become 71 / 32 * 32 = 64.
  return Taken(std::aligned_alloc(a, (size + a - 1) / a * a));
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = operator new(size, align, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return operator new(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  return operator new(size, align, tag);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept {
  Free(p);
}
void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept {
  Free(p);
}
void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept {
  Free(p);
}
// Memory from aligned_alloc is released with free like the rest, so the alignment is not needed
// here.
void operator delete(void* p, std::align_val_t /*align*/) noexcept {
  Free(p);
}
void operator delete[](void* p, std::align_val_t /*align*/) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  Free(p);
}
void operator delete(void* p, std::align_val_t /*align*/, const std::nothrow_t& /*tag*/) noexcept {
  Free(p);
}
void operator delete[](void* p, std::align_val_t /*align*/,
                       const std::nothrow_t& /*tag*/) noexcept {
  Free(p);
}

namespace wp::testing {

void AllocationCounter::CountSdl() {
  SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree);
}

// Clears the tallies before raising the flag, so nothing counted is wiped afterwards.
void AllocationCounter::Start() {
  gAllocations = 0;
  gLiveBytes = 0;
  gPeakBytes = 0;
  gCounting = true;
}

// Leaves the tallies standing, so PeakBytes can still be read until the next Start.
long AllocationCounter::Stop() {
  gCounting = false;
  return gAllocations.load();
}

long AllocationCounter::PeakBytes() {
  return gPeakBytes.load();
}

}  // namespace wp::testing
