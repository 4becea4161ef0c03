#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

// A body kicked hard by whatever hits it that carries a timed self-destruction (Destroy_Time).
// Every collision names the other object in the log.
class CollisionChecker : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> Rb;

    void onCollisionEnter(const engine::Collision& collision) override;
};
