/*
 * Counts heap allocations between Start and Stop by replacing the program's global new and delete,
 * and SDL's memory functions once CountSdl has run. The counter is shared by all threads.
 */
#include "tests/support/AllocationCounter.h"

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
  // Counts as one allocation even if the block grows in place.
  Count();
  return std::realloc(p, size);
}
void CountedFree(void* p) {
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  Count();
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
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

namespace wp::testing {

// Call before SDL allocates anything, as its blocks are released through CountedFree from then on.
void AllocationCounter::CountSdl() {
  SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree);
}

void AllocationCounter::Start() {
  gAllocations = 0;
  gCounting = true;
}

long AllocationCounter::Stop() {
  gCounting = false;
  return gAllocations.load();
}

}  // namespace wp::testing
