#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slots for every live scene object and component. A slot's generation changes when its
// object dies, so a handle taken earlier reads as empty from then on.
class ObjectTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    Id add(Object* object);
    void remove(Id id);
    Object* lookup(Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
