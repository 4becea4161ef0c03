#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace world {

// Shows or hides the object a component's field names; false (with the engine's error naming the
// field) when the scene left it unset or it is gone, so the caller stops there.
inline bool showNeeded(const engine::Component& owner, const engine::Handle<engine::SceneObject>& object,
                       const char* field, bool shown) {
    engine::SceneObject* o = owner.need(object, field);
    if (o) o->setActive(shown);
    return o != nullptr;
}

}  // namespace world
