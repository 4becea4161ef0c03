#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// Boarding a parked aeroplane: the on-foot character (tagged "dambul") in this trigger is offered the
// door button; boarding plays the boarding animation and 0.4 s later hands the controls to the flight
// model; bailing out puts the character back at a fixed point in slow motion, and a second later the
// aeroplane is abandoned (gone 2 s after that) and the door button removed for good.
class Samalot : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Helic;     // the aeroplane with its flight model and body
    engine::Handle<engine::SceneObject> Heliccam;  // its camera
    engine::Handle<engine::SceneObject> Mard;      // the on-foot character, its controls and camera
    engine::Handle<engine::SceneObject> Mardbuttons;
    engine::Handle<engine::SceneObject> Mardcamera;
    engine::Handle<engine::SceneObject> Door;  // the boarding button
    engine::Handle<engine::SceneObject> helnel;  // shown only while flying
    engine::Handle<engine::SceneObject> HelicButton;
    engine::Handle<engine::SceneObject> kardinatfiqsich;  // where the character lands after bailing out
    engine::Handle<engine::SceneObject> Particl;
    engine::Handle<engine::SceneObject> Gmpun;
    engine::Handle<engine::Animator> animPivot;  // plays the boarding state
    int trgNumber = 0;  // 1: this trigger offers boarding

    void func3();  // board
    void func4();  // nothing
    void func5();  // boarding complete: fly
    void func6();  // bail out
    void func7();  // abandon the aeroplane

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    // Switches the flight model's animation, audio and landing gear (and, when asked, the pilot's
    // control); false when the aeroplane or one of them is missing.
    bool flightParts(bool on, bool userControl);
    bool doorGone() const;
};
