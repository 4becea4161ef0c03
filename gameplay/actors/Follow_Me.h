#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class SceneObject;
}  // namespace engine

// The waking chaser: it stands until something tagged "Player" enters its trigger, then follows
// its target for ever, and dies a second after it touches an object tagged "Xlinq". Its agent's
// object carries the animator that gets the float "Speed", the squared speed of the agent.
class Follow_Me : public engine::Component {
public:
    static constexpr double kDeathSeconds = 1.0;

    engine::Handle<engine::NavMeshAgent> enemy;
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::AudioSource> SFX;
    engine::Handle<engine::AudioSource> Monster_Die;

    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    void start() override;
    void update() override;

private:
    engine::CachedPart<engine::Animator> animator_;  // on the agent's object
};
