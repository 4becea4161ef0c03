#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace missions {

// The component of the kind T on an object a field refers to; nullptr and an error naming the field
// when the object has none (the caller then stops, as at an unset reference).
template <class T>
T* partOf(const engine::Component& self, const engine::SceneObject& object, std::string_view field,
          std::string_view part) {
    if (T* p = object.getComponent<T>()) return p;
    self.log().error(self.className() + ": the object in field " + std::string(field) + " (" + object.path() +
                         ") has no " + std::string(part),
                     self.name());
    return nullptr;
}

}  // namespace missions
