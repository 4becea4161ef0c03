#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The health pickup a mission drops at the player's feet: shown and placed first, armed a moment
// later (its sphere collider and its trigger event switched on), so that it is not taken at once.
// The field names are the mission's own, for the engine's error when a reference is missing.
namespace healthpickup {

// Shows the pickup and puts it at the player's world position; false when a reference is missing
// (the pickup may then be shown but not placed).
bool place(const engine::Component& mission, const engine::Handle<engine::SceneObject>& health,
           std::string_view healthField, const engine::Handle<engine::SceneObject>& player,
           std::string_view playerField);

// Switches on the pickup's sphere collider, then its trigger event; a missing one is logged as an
// error and ends the arming there.
void arm(const engine::Component& mission, const engine::Handle<engine::SceneObject>& health,
         std::string_view healthField);

}  // namespace healthpickup
