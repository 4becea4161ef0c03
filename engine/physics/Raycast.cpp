/*
 * Finds the body behind a ray hit through its collider.
 */
#include "engine/physics/Raycast.h"

#include "engine/physics/Collider.h"

namespace engine {

// Null when the handle no longer gives a collider, or when that collider has no body.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
