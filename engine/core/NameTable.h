#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// A hashed table from names to entries, filled once and then read many times: a look-up hashes the
// name in one pass over its bytes and compares whole names only where the hashes agree. The names
// are views: whatever holds them must outlive the table (or the table be filled again).
template <class T>
class NameTable {
public:
    void clear() {
        slots_.clear();
        count_ = 0;
    }
    // Adds the name unless it is there already: the first entry given for a name stays.
    void add(std::string_view name, const T* entry) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::uint32_t h = hashOf(name);
        Slot* s = &slots_[h & mask()];
        for (std::size_t i = h & mask(); s->entry; i = (i + 1) & mask(), s = &slots_[i])
            if (s->hash == h && s->name == name) return;
        *s = {name, h, entry};
        ++count_;
    }
    const T* find(std::string_view name) const {
        if (slots_.empty()) return nullptr;
        const std::uint32_t h = hashOf(name);
        for (std::size_t i = h & mask(); slots_[i].entry; i = (i + 1) & mask())
            if (slots_[i].hash == h && slots_[i].name == name) return slots_[i].entry;
        return nullptr;
    }

private:
    struct Slot {
        std::string_view name;
        std::uint32_t hash = 0;
        const T* entry = nullptr;  // nullptr: the slot is free
    };
    static std::uint32_t hashOf(std::string_view s) {
        std::uint32_t h = 2166136261u;  // FNV-1a
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }
    std::size_t mask() const { return slots_.size() - 1; }
    // Doubles the slots (at least 8), so that at most half of them are taken.
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 8 : old.size() * 2);
        for (const Slot& s : old)
            if (s.entry) {
                std::size_t i = s.hash & mask();
                while (slots_[i].entry) i = (i + 1) & mask();
                slots_[i] = s;
            }
    }

    std::vector<Slot> slots_;  // a power of two long
    std::size_t count_ = 0;
};

}  // namespace engine
