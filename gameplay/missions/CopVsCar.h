#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Rigidbody;
class SceneObject;
}  // namespace engine

// A police car among the traffic. The player's car, or the race opponent, touching its trigger arms
// it (also while the component is disabled): lights, siren, and 2 s later the component is enabled
// and chases the object tagged "MardPolice" at a fixed speed, turning towards it each physics step,
// with the radio off and the action music on. Every step spent more than 30 units from the target
// schedules a give-up 20 s later; none is ever cancelled, and each one that runs before the police
// car is removed (10 s after the first) gives up again.
class CopVsCar : public engine::Component {
public:
    static constexpr double kEnableSeconds = 2.0;
    static constexpr float kNearDistance = 14.0f;
    static constexpr float kFarDistance = 30.0f;
    static constexpr double kArrestSeconds = 25.0;
    static constexpr double kGiveUpSeconds = 20.0;
    static constexpr double kRemoveSeconds = 10.0;

    float speed = 30.0f;
    float rotatingSpeed = 8.0f;
    engine::Handle<engine::SceneObject> target;  // tagged "MardPolice"
    engine::Handle<engine::Rigidbody> mybody;
    engine::Handle<engine::SceneObject> migalkeq;  // the flashing lights
    engine::Handle<engine::AudioSource> PoliceSound;
    engine::Handle<engine::AudioSource> PoliceActionMusic;  // tagged "ActionMusic", with an Animator
    engine::Handle<engine::SceneObject> ArrestedDialog;     // set in the scene, not used
    engine::Handle<engine::SceneObject> Music;              // the radio, tagged "CarMusic"
    bool activ2 = false;

    void miacnox();
    void stopscript();
    // What an arrest does is not settled: it does nothing.
    void Arrested();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void arm();
    void playMusicState(const char* state);
    // Set when an Arrested is scheduled, cleared by the cancel, so the steps far from the target
    // cancel only when there may be something to cancel.
    bool arrestScheduled_ = false;
};
