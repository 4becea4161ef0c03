/*
 * Moves a flying bird along its climb path each frame, scaled by frame time.
 */
#include "packages/birds/FlockBird.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"

void FlockBird::update() {
    if (!flying) return;
    engine::Transform& t = transform();
    // Normalising keeps the speed at climbSpeed whatever the tilt: 4 m/s over 0.5 s is 2 m.
    const engine::Vector3 away = (engine::Vector3::up() + t.forward()).normalized();
    t.setPosition(t.position() + away * (climbSpeed * runtime().time().deltaTime()));
}

ENGINE_CLASS(FlockBird) { c.field("climbSpeed", &FlockBird::climbSpeed).field("flying", &FlockBird::flying); }
