#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Getting on and off a parked motorbike: an on-foot character tagged "Animal" in this trigger is
// offered the enter button; entering swaps the character, its controls and its camera for the bike
// with its rider, the bike's controls and cameras, and the exit button swaps back. Nothing is moved:
// the character is shown where it was hidden and the bike stays where it was ridden.
class MotoNstel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> PlayerCanvas;
    engine::Handle<engine::SceneObject> PlayerCamera;
    engine::Handle<engine::SceneObject> MotoPlayer;
    engine::Handle<engine::SceneObject> MotoCanvas;
    engine::Handle<engine::SceneObject> MotoCamera;
    engine::Handle<engine::SceneObject> CinemCam;
    engine::Handle<engine::SceneObject> Button_Enter;
    engine::Handle<engine::SceneObject> Button_Exit;

    void EnterBike();
    void ExitBike();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
