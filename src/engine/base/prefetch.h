#pragma once

#include <cstddef>

namespace quintaro {

/// Asks the processor to bring `bytes` from `start` on into its cache, and returns at once: for a walk through objects
/// that lie all over memory, which otherwise waits at the first byte it reads of each.
inline void Prefetch(const void* start, size_t bytes) {
    constexpr size_t kCacheLine = 64;
    const auto* first = static_cast<const char*>(start);
    for (size_t line = 0; line < bytes; line += kCacheLine) __builtin_prefetch(first + line);
}

}  // namespace quintaro
