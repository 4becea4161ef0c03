#pragma once

namespace engine {
class SceneObject;
}

namespace playercar {

// The car the player drives: the entrant is tagged "Player" and its vehicle's status is Player.
// A traffic car tagged "Player" (status AI) or a parked one is not.
bool isDriven(const engine::SceneObject& entrant);

}  // namespace playercar
