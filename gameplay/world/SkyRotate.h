#pragma once
#include "engine/core/Component.h"

// Turns the sky: after each frame's updates the skybox material's "_Rotation" is the game time x -1.2,
// so the sky turns 1.2 degrees a second of game time, continuously across scene loads. Without a
// skybox it does nothing.
class SkyRotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = -1.2f;

protected:
    void lateUpdate() override;
};
