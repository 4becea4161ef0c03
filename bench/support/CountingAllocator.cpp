/*
 * Replaces the global new and delete for the whole binary, so heap use can be measured by reading
 * running totals before and after some work. The throwing and nothrow forms of new go through one
 * helper that counts, then allocates. Bullet gets its own pair of hooks with a separate total, so
 * its allocations don't show up in the others. The totals only grow: frees leave them untouched.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace {
// Relaxed order is enough throughout, since these are plain tallies that guard no other memory.
std::atomic<std::uint64_t> calls{0};
std::atomic<std::uint64_t> bytes{0};
std::atomic<std::uint64_t> bulletCalls{0};

void* bulletTake(std::size_t size) {
    bulletCalls.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void bulletGive(void* p) { std::free(p); }

// Installed before main, so every Bullet world of the binary allocates through it.
const bool kBulletCounted = [] {
    btAlignedAllocSetCustom(bulletTake, bulletGive);
    return true;
}();

// Counts before allocating, so a failed request is counted too, with the size as asked for, not as
// rounded. Returns null on failure; an align of 0 selects plain malloc.
void* take(std::size_t size, std::size_t align) {
    calls.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers would take for exhausted memory.
    if (size == 0) size = 1;
    // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become (40 + 31) / 32 * 32 =
    // 64.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size);
    return p;
}
}  // namespace

namespace bench {
std::uint64_t allocations() { return calls.load(std::memory_order_relaxed); }
std::uint64_t allocatedBytes() { return bytes.load(std::memory_order_relaxed); }
std::uint64_t bulletAllocations() { return kBulletCounted ? bulletCalls.load(std::memory_order_relaxed) : 0; }
}  // namespace bench

void* operator new(std::size_t size) {
    if (void* p = take(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = take(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = take(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = take(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
// Hands the null on instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size, 0); }
// free() accepts blocks from both malloc and aligned_alloc, so each form of delete can ignore size
// and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
