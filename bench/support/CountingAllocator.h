#pragma once
// Every benchmark binary counts its heap allocations: the global operator new is replaced by one that
// counts calls and bytes before it asks malloc. Bullet's own allocations (its aligned allocator) are
// counted apart.
#include <cstdint>

namespace bench {

std::uint64_t allocations();
std::uint64_t allocatedBytes();
std::uint64_t bulletAllocations();

// Allocations and bytes since it was made (or last reset).
class AllocationScope {
public:
    AllocationScope() { reset(); }
    void reset() {
        calls_ = allocations();
        bytes_ = allocatedBytes();
    }
    std::uint64_t calls() const { return allocations() - calls_; }
    std::uint64_t bytes() const { return allocatedBytes() - bytes_; }

private:
    std::uint64_t calls_ = 0;
    std::uint64_t bytes_ = 0;
};

}  // namespace bench
