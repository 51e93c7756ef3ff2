#pragma once
// Heap allocation counting for the benchmarks that print it: every operator new, and apart those
// Bullet makes through its own allocator once CountBulletAllocations() has installed it. Include it
// in a benchmark's one source file: it replaces the global operator new and delete.

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::uint64_t gNewAllocations = 0;
inline std::uint64_t gBulletAllocations = 0;

// Not inlined, so that the compiler does not pair a malloc it sees with a delete it sees.
[[gnu::noinline]] inline void* Allocate(std::size_t size) {
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] inline void CountedFree(void* memory) {
  std::free(memory);
}

inline void* BulletAlloc(std::size_t size) {
  ++gBulletAllocations;
  return Allocate(size);
}

inline void CountBulletAllocations() {
  btAlignedAllocSetCustom(&BulletAlloc, &CountedFree);
}

}  // namespace bench

void* operator new(std::size_t size) {
  ++bench::gNewAllocations;
  if (void* memory = bench::Allocate(size))
    return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  bench::CountedFree(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  bench::CountedFree(memory);
}
