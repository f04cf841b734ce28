/*
 * Counts heap allocations made through the global operator new, and through SDL once CountSdl has
 * run, while a switch is on. The replaced operators and the SDL wrappers take their memory from
 * the C library and reach Count first, which adds to one atomic total only between Start and Stop.
 * Releases are not counted. Switch and total belong to the whole process, so allocations on any
 * thread are included and two measurements cannot overlap.
 */
#include "tests/alloc/AllocationCounter.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void Count() {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
}

void* CountedMalloc(std::size_t size) {
  Count();
  return std::malloc(size);
}
void* CountedCalloc(std::size_t n, std::size_t size) {
  Count();
  return std::calloc(n, size);
}
void* CountedRealloc(void* p, std::size_t size) {
  Count();
  return std::realloc(p, size);
}
void CountedFree(void* p) {
  std::free(p);
}

}  // namespace

// Every form of the global operator new and delete, so that each pair matches.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  Count();
  // malloc(0) may return null, which the throwing form would take for a failure, so an empty
  // request asks for one byte.
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size) {
  // Counting happens in the nothrow form, so a request that goes through it counts once.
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
  // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at 16 become (20 +
  // 15) / 16 * 16 = 32.
  return std::aligned_alloc(a, (size + a - 1) / a * a);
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
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept {
  std::free(p);
}
// Memory from aligned_alloc is released with free like any other, so the alignment is not needed
// here.
void operator delete(void* p, std::align_val_t /*align*/) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t /*align*/) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t /*align*/, const std::nothrow_t& /*tag*/) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t /*align*/,
                       const std::nothrow_t& /*tag*/) noexcept {
  std::free(p);
}

namespace wp::testing {

void AllocationCounter::CountSdl() {
  SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree);
}

void AllocationCounter::Start() {
  // Zeroed before the switch goes on, or an allocation between the two lines could be lost from
  // the count.
  gAllocations = 0;
  gCounting = true;
}

long AllocationCounter::Stop() {
  gCounting = false;
  return gAllocations.load();
}

}  // namespace wp::testing
