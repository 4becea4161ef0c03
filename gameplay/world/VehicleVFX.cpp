#include "gameplay/world/VehicleVFX.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Runtime.h"

void VehicleVFX::onCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.gameObject();
    if (other && (other->compareTag("dambul") || other->compareTag("Human"))) return;
    // A contact that reports no point (an exit, a touch within the margin) gives no sparks.
    if (collision.contacts.empty()) return;
    engine::SceneObject* sparks = runtime().findTemplate("SparkRadialExplosionYellow Variant");
    if (!sparks) return;
    runtime().instantiate(*sparks, collision.contacts.front().point, engine::Quaternion::identity(), &transform());
}

ENGINE_CLASS(VehicleVFX) {}
