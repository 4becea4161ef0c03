/*
 * Logs each collision that has an object behind it, then pushes the body if that object carries
 * the timer component.
 */
#include "gameplay/world/CollisionChecker.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/world/Destroy_Time.h"

namespace {
// Applied as an impulse, so mass divides it: a body of mass 1000 gains velocity (2, 4, 3).
constexpr engine::Vector3 kKick{2000.0f, 4000.0f, 3000.0f};
}

void CollisionChecker::onCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (!other) return;
    log().log(other->name(), name());
    if (!other->getComponent<Destroy_Time>()) return;
    NEED(body, Rb);
    body->addForce(kKick, engine::ForceMode::Impulse);
}

ENGINE_CLASS(CollisionChecker) { c.field("Rb", &CollisionChecker::Rb); }
