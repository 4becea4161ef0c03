#pragma once
#include "engine/core/Component.h"

// Ends its object a fixed time after it starts. Objects that carry it kick a CollisionChecker's
// body when they hit it.
class Destroy_Time : public engine::Component {
public:
    float Destroy_MyTime = 0.0f;  // seconds

protected:
    void start() override;
};
