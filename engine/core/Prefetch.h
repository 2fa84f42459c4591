#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Asks the processor to bring `bytes` of memory from `at` into cache, a cache line at a time, for hot
// loops over objects spread across the heap. A hint only: nothing is read, so any address is harmless.
// Every line the range touches is asked for, also when it does not start on a line.
inline void PrefetchBytes(const void* at, size_t bytes) {
  constexpr size_t kLine = 64;
  const char* p = static_cast<const char*>(at);
  const size_t span = bytes + reinterpret_cast<uintptr_t>(p) % kLine;
  for (size_t offset = 0; offset < span; offset += kLine) __builtin_prefetch(p + offset);
}

// Enough of a transform for its values and layout settings, a UI rectangle's included.
inline constexpr size_t kTransformPrefetchBytes = 256;

}  // namespace engine
