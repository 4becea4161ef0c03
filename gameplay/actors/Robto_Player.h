#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// Robot mode: the on-foot player switches into the robot and back, the robot jumps and fires
// shots at a fixed point, and the jetpack is set down. All operations but the shots' flight are
// bound to on-screen buttons.
class Robto_Player : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Robot;         // its animator has the bool "Jump_Robot"
    engine::Handle<engine::SceneObject> Mard;          // the on-foot character: user control and character
    engine::Handle<engine::SceneObject> Player_Camer;  // carries the orbit camera
    engine::Handle<engine::SceneObject> Robot_Target;  // where the robot and the jetpack are placed
    engine::Handle<engine::SceneObject> Jet;
    engine::Handle<engine::SceneObject> Bomb;  // the shot template, tagged "Bomb"
    engine::Handle<engine::SceneObject> Bomb_Target;
    float speed = 0.0f;  // shot speed, metres per second

    bool fire = false;
    engine::Handle<engine::SceneObject> Bullet;  // the latest shot: the only one that flies

    void Robot_Button_Func();
    void Mard_Button_Func();
    void Robot_Jump();
    void Robot_Jump_False();
    void Fire_True();
    void Fire_False();
    void JetPack_Trans();

protected:
    void update() override;

private:
    // Turns the on-foot character's control and character components on or off, then points
    // the orbit camera at the new target. Stops with a log line at a missing part.
    void switchTo(engine::SceneObject& target, bool onFoot, float distance, const engine::Vector3& offset);
    // Sets the robot's "Jump_Robot"; false with a log line when the robot or its animator is missing.
    bool setJump(bool jumping);
};
