/*
 * Looks up the other side's object when asked, preferring its body's, and gives null when neither
 * handle resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

SceneObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.get()) return &body->object();
    if (Collider* c = collider.get()) return &c->object();
    return nullptr;
}

}  // namespace engine
