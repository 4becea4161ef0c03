#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// A hint zone of the mission scenes, for the player ("Animal"). Zones 0 and 1 point at their
// button, slow the game to half speed and darken the screen while the player is inside, and work
// once a scene load; zone 2 only shows its pointer and works at every entry. Leaving any zone
// puts the game back to normal speed and clears the overlay.
class TutorScript : public engine::Component {
public:
    static constexpr float kHintTimeScale = 0.5f;

    engine::Handle<engine::SceneObject> Tut1;     // the pointer
    engine::Handle<engine::SceneObject> KrivBut;  // pointed at by zone 1
    engine::Handle<engine::SceneObject> MatBut;   // pointed at by zone 0
    engine::Handle<engine::Animator> BlackBg;     // the overlay; a zone without one skips it
    int Tut_number = 0;

    // Bound to the normal-speed button.
    void TimeScal_norm();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void pointAt(const engine::Handle<engine::SceneObject>& button, const char* field);
    void overlay(const char* state);
};
