#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Rigidbody;
}

// Traffic and vehicle package: a race opponent that drives itself. Each physics step while its body
// is not kinematic it turns to face `target` on the ground plane and drives there at `speed`,
// stopping within `arriveDistance`. A kinematic body (held at the start line) waits.
class OpponentDrive : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    float speed = 25.0f;          // m/s
    float arriveDistance = 5.0f;  // m

protected:
    void fixedUpdate() override;

private:
    engine::CachedPart<engine::Rigidbody> body_;
};
