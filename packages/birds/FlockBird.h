#pragma once
#include "engine/core/Component.h"

// Bird-flock package: one bird of a flock. It sits on its landing spot until the flock is scared;
// then it takes off and climbs away at `climbSpeed` (up and along its forward axis), never to land
// again in this stand-in. Nothing is drawn: what the game sees is the flag and the bird's position.
class FlockBird : public engine::Component {
public:
    float climbSpeed = 4.0f;  // metres per second
    bool flying = false;

    // Takes off (a bird already in the air flies on).
    void takeOff() { flying = true; }

protected:
    void update() override;
};
