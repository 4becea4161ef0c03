#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The home interior's zones and buttons. As a trigger zone (`trgNumber` 2 to 6) it makes the girl or
// the dog (`MyPivot`) play an idle and starts a sound when the player steps in; zone 3 shows the door
// button instead, and any collider leaving any zone hides it again. As the receiver of the interior's
// buttons it opens and closes the door, takes an object, sits down and gets up, and fades to night
// (`MyPivot2`, the player's camera rig) before calling the girl or seating the player on the sofa.
// The toggling buttons share the one `state` of their copy, so any of them flips it for the others.
class CameraRotete : public engine::Component {
public:
    engine::Handle<engine::SceneObject> MyPivot;
    engine::Handle<engine::SceneObject> MyPivot2;
    engine::Handle<engine::SceneObject> Door;
    engine::Handle<engine::SceneObject> Mard;
    engine::Handle<engine::SceneObject> GirlButtonCul;
    int trgNumber = 0;

    bool state() const { return state_; }
    bool girlCalled() const { return GirlCall_; }

    // Bound to the interior's buttons; func8 and func10 are also the night fades' delayed calls.
    void func3();
    void func4();
    void func5();
    void func6();
    void func7();
    void func8();
    void func9();
    void func10();
    void func11();
    void func12();
    void func13();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    engine::Animator* pivotAnimator();
    engine::Animator* rigAnimator();
    bool playPivot(std::string_view state);
    // Plays "Open Door", "Take", ... while the toggle is on, the other state while it is off; flips it.
    void toggle(std::string_view soundName, std::string_view whenOn, std::string_view whenOff);
    bool showDoor(bool shown);
    bool setOrbitHeight(float height);
    bool seatBody(bool seated);

    engine::Handle<engine::Animator> animPivot;
    engine::Handle<engine::Animator> animPivot2;
    bool state_ = true;
    bool GirlCall_ = false;
};
