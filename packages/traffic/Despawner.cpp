/*
 * Compares the object's position with the center's each frame and has the runtime destroy the
 * object beyond the limit.
 */
#include "packages/traffic/Despawner.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Vector3.h"

void Despawner::update() {
    const engine::SceneObject* from = center.get();
    if (!from) return;
    const engine::Vector3 apart = transform().position() - from->transform().position();
    // Squares are compared to spare a square root: 300 m gives a limit of 90000.
    if (apart.sqrMagnitude() > distance * distance) runtime().destroy(object());
}

ENGINE_CLASS(Despawner) { c.field("center", &Despawner::center).field("distance", &Despawner::distance); }
