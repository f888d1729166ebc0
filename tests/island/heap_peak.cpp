/*
 * Replaces the global `new` and `delete` to keep a running total of the heap bytes held and the
 * highest value it has reached. Take raises both and Give lowers only the total; a HeapPeak resets
 * the high mark to the current total, then reads how far it has risen.
 */
#include "heap_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace quintaro {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Take(std::size_t size) {
    // malloc(0) may return null, which would be taken for a failed allocation.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    const std::size_t now =
        held.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) + malloc_usable_size(memory);
    std::size_t most = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `most`, so the loop ends once another thread has stored a peak no
    // lower than `now`.
    while (now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
    return memory;
}

void Give(void* memory) {
    if (!memory) return;
    // Read before the block is freed, by the same measure that Take added.
    held.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

HeapPeak::HeapPeak() : start_(held.load()) {
    peak.store(start_);
}

std::size_t HeapPeak::Above() const {
    return peak.load() - start_;
}

}  // namespace quintaro

// Every form of `new` and `delete` goes through the count. Aligned forms are not used by the game.
void* operator new(std::size_t size) {
    return quintaro::Take(size);
}
void* operator new[](std::size_t size) {
    return quintaro::Take(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return quintaro::Take(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return quintaro::Take(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    quintaro::Give(memory);
}
void operator delete[](void* memory) noexcept {
    quintaro::Give(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    quintaro::Give(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    quintaro::Give(memory);
}
