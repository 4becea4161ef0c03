/*
 * Moves the character by writing its transform directly, one frame's step for each call of move().
 */
#include "packages/traffic/WalkerCharacter.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"

void WalkerCharacter::move(engine::Vector3 direction) {
    if (!isActiveAndEnabled()) return;
    direction.y = 0.0f;
    float length = direction.magnitude();
    // A near-zero move has no direction to face, so the character keeps its last rotation.
    if (length < 1e-6f) return;
    // Shorter moves keep their length and walk slower: 0.5 gives 1 m/s at the default speed.
    if (length > 1.0f) direction = direction / length;
    transform().setPosition(transform().position() + direction * (moveSpeed * moveSpeedMultiplier * runtime().time().deltaTime()));
    transform().setRotation(engine::Quaternion::lookRotation(direction));
}

ENGINE_CLASS(WalkerCharacter) {
    c.field("moveSpeed", &WalkerCharacter::moveSpeed)
        .field("footsteps", &WalkerCharacter::footsteps)
        .field("moveSpeedMultiplier", &WalkerCharacter::moveSpeedMultiplier)
        .field("animSpeedMultiplier", &WalkerCharacter::animSpeedMultiplier)
        .field("footstepInterval", &WalkerCharacter::footstepInterval);
}
