#include "engine/core/ObjectTable.h"

namespace engine {

ObjectTable::Id ObjectTable::add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::remove(Id id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // Generation 0 is never handed out, so a default Id never matches a slot.
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    free_.push_back(id.index);
}

}  // namespace engine
