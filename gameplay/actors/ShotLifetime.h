#pragma once
#include "engine/core/Component.h"

// Ends a robot shot: its copy is destroyed a fixed time after it was fired. Put on the shot
// template; the template itself never comes to life, so it stays.
class ShotLifetime : public engine::Component {
public:
    float seconds = 3.0f;

protected:
    void awake() override;
};
