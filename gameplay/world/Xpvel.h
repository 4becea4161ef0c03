#pragma once
#include "engine/core/Component.h"

// Plays a hit on collisions: mode 0 on any collision ("Hit_Two"), mode 1 when the player on foot
// runs into it ("Jartvel").
class Xpvel : public engine::Component {
public:
    int nmbr = 0;

    void onCollisionEnter(const engine::Collision& collision) override;
};
