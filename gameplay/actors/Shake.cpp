/*
 * Moves an object over the ground towards its target in the physics step and turns it to face the
 * target. The other methods are separate operations, registered by name, that switch the camera
 * shake on and off and spawn copies of templates at marked places.
 */
#include "gameplay/actors/Shake.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

void Shake::fixedUpdate() {
    NEED(goal, target);
    const engine::Vector3 t = goal->transform().position();
    engine::Transform& self = transform();
    const engine::Vector3 p = self.position();
    const float step = runtime().time().deltaTime();  // the fixed step inside a physics step
    // With speed 0.5 and a step of 0.02 s, a gap of 10 m shrinks by 0.1 m to 9.9 m. speed x step
    // has to stay below 1, or the move reaches or passes the target in one step. The zero keeps
    // the object's own height.
    self.setPosition(p + engine::Vector3{(t.x - p.x) * speed * step, 0.0f, (t.z - p.z) * speed * step});
    // The full position: a target above or below tilts the giant.
    self.lookAt(t);
}

void Shake::ShakeCamera() {
    NEED(shake, ShakeCam);
    shake->setActive(true);
}

void Shake::ShakeCamerafales() {
    NEED(shake, ShakeCam);
    shake->setActive(false);
}

void Shake::Boxel() {
    NEED(original, Qar);
    NEED(place, Trans);
    // The copy takes the marker's position but not its rotation.
    runtime().instantiate(*original, place->transform().position(), engine::Quaternion::identity());
}

void Shake::Xlinqner() {
    NEED(original, Xlinq);
    NEED(first, XlinqTrans1);
    // Both places are fetched before the first copy is made, so if either is unset nothing is
    // spawned.
    NEED(second, XlinqTrans2);
    for (const engine::SceneObject* place : {first, second}) {
        const engine::Vector3 at = place->transform().position();
        // x and y come from the marker and z is set to 0, so a marker at (4, 2, 9) gives a copy at
        // (4, 2, 0).
        runtime().instantiate(*original, engine::Vector3{at.x, at.y, 0.0f}, engine::Quaternion::identity());
    }
}

ENGINE_CLASS(Shake) {
    c.field("target", &Shake::target)
        .field("speed", &Shake::speed)
        .field("ShakeCam", &Shake::ShakeCam)
        .field("Trans", &Shake::Trans)
        .field("Qar", &Shake::Qar)
        .field("XlinqTrans1", &Shake::XlinqTrans1)
        .field("XlinqTrans2", &Shake::XlinqTrans2)
        .field("Xlinq", &Shake::Xlinq)
        .op("ShakeCamera", &Shake::ShakeCamera)
        .op("ShakeCamerafales", &Shake::ShakeCamerafales)
        .op("Boxel", &Shake::Boxel)
        .op("Xlinqner", &Shake::Xlinqner);
}
