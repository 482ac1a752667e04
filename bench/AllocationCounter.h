#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// GCC sees malloc under operator new once both are inlined and warns about the pairing; the
// pairing is ours and consistent.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations of the whole process; include in exactly one benchmark file, which
// then replaces the global operator new.
namespace AllocationCounter {
inline std::atomic<long long> count{0};
inline long long Now() { return count.load(std::memory_order_relaxed); }
}  // namespace AllocationCounter

void* operator new(std::size_t n) {
    AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
