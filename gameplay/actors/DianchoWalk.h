#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class NavMeshAgent;
class SceneObject;
}  // namespace engine

// The girl's walk: once sent off she steers her agent to her target, following it as it moves,
// until she is within 2 m of it; then she idles ("Walk&Idle"). Her dance and idles are her buttons'.
class DianchoWalk : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::NavMeshAgent> agent;

    static constexpr float kArrived = 2.0f;  // she stops walking closer than this to the target

    bool walking() const { return walking_; }

    void DiannaWaking();
    void DiannaWaking2();
    void DiannaDance();
    void WALK();

protected:
    void start() override;
    void update() override;

private:
    bool steer();
    engine::Animator* animator();

    engine::Handle<engine::Animator> animator_;
    bool walking_ = false;
};
