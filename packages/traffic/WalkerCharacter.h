#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Traffic and vehicle package: the on-foot character. It walks where its user control (or any
// other driver) tells it, turning to face the way it walks. A disabled character ignores moves.
class WalkerCharacter : public engine::Component {
public:
    float moveSpeed = 2.0f;  // metres per second at a full move
    bool footsteps = true;   // the footstep switch: steps are heard only while it is on
    float moveSpeedMultiplier = 1.0f;  // scales moveSpeed (crouching walks at another pace)
    float animSpeedMultiplier = 1.0f;  // how fast its walk is animated
    float footstepInterval = 0.5f;     // seconds between footsteps

    // Walks this frame along a world direction on the ground; a longer move than 1 counts as 1.
    void move(engine::Vector3 direction);
};
