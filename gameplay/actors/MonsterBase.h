#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class NavMeshAgent;
}  // namespace engine

// What the monsters of the mission scenes share: each frame a living monster chases the player
// character over the navigation mesh within its radius and attacks when it gets close; every
// robot shot (tag "Bomb") that enters it costs a share of its health bar, and the hit that empties
// the bar kills it, once. Each monster class gives its Kind (states, distances, loss per hit) and
// what its death does besides.
class MonsterBase : public engine::Component {
public:
    // How one monster class chases and takes hits.
    struct Kind {
        bool chasesAtRadius;       // also chases a player exactly `distance` away
        bool idlesBeyondRadius;    // out of reach: agent stopped, state "idle", bool "Idle" false
        bool runsOnIdleBool;       // chasing: bool "Idle" true and the agent resumes (else bool "Run" true)
        float attackDistance;
        const char* attackState;
        const char* hitState;
        const char* deathState;
        float fillPerHit;          // share of the health bar a shot takes
    };

    static constexpr double kAttackRecoverySeconds = 2.5;
    static constexpr double kHitParticleSeconds = 0.5;
    static constexpr float kFirstAidFill = 0.5f;

    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::SceneObject> player;  // the object tagged "Animal" when left empty
    engine::Handle<engine::Animator> Monster;    // plays "MonsterKilll" on every hit
    engine::Handle<engine::Animator> Monster_Anim;
    float distance = 0.0f;  // chase radius
    engine::Handle<engine::AudioSource> Death_sfx;
    engine::Handle<engine::AudioSource> feetAudio;
    engine::Handle<engine::AudioSource> MonstrUdar;
    engine::Handle<engine::Image> MonstrHit;  // fill 1 full .. 0 dead
    engine::Handle<engine::SceneObject> MonstrHit_Object;
    engine::Handle<engine::SceneObject> GreenPartycle;
    // Only the monster classes that register them have foot dust or a first-aid kit.
    engine::Handle<engine::ParticleSystem> FootLeft;
    engine::Handle<engine::ParticleSystem> FootRight;
    engine::Handle<engine::SceneObject> Aptechka;  // optional
    bool Hitbul = true;
    bool Death = true;  // alive
    bool runbul = true;

    void MoveToPlayer();
    void Monstr();
    void Green_Partycle_False();
    void feetsfx();
    void Monstr_Udar();
    void Foot_left();
    void Foot_Right();

    void onTriggerEnter(engine::Collider& other) override;

    // The fields and operations every monster class has; a class adds the foot dust, the
    // first-aid kit and its own parts with the two helpers below.
    static void describe(engine::ClassBuilder<MonsterBase>& c);
    template <class T>
    static void describeFeet(engine::ClassBuilder<T>& c) {
        c.field("FootLeft", static_cast<engine::Handle<engine::ParticleSystem> T::*>(&MonsterBase::FootLeft))
            .field("FootRight", static_cast<engine::Handle<engine::ParticleSystem> T::*>(&MonsterBase::FootRight))
            .op("Foot_left", static_cast<void (T::*)()>(&MonsterBase::Foot_left))
            .op("Foot_Right", static_cast<void (T::*)()>(&MonsterBase::Foot_Right));
    }
    template <class T>
    static void describeFirstAid(engine::ClassBuilder<T>& c) {
        c.field("Aptechka", static_cast<engine::Handle<engine::SceneObject> T::*>(&MonsterBase::Aptechka));
    }

protected:
    explicit MonsterBase(const Kind& kind) : kind_(kind) {}

    void start() override;
    void update() override;

    // The rest of the death, after the death state has started and `Death` is cleared.
    virtual void died() = 0;

    // Helpers of the deaths.
    // Stops the agent; false (with the engine's error) when the scene left it unset.
    bool stopAgent();
    // Hides the health bar; false (with the engine's error) when the scene left it unset.
    bool hideBar();
    void destroyLater();
    // The log line of a death whose mission controller is not in the scene.
    void missingMission(const char* mission, const char* hook) const;

private:
    void chase(engine::SceneObject& target);
    void attack(engine::SceneObject& target);
    bool withinRadius(float d) const;

    Kind kind_;
};
