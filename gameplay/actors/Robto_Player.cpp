/*
 * Switches control and camera between the on-foot character and the robot, and handles the robot's
 * jump, its shots and the placing of the jetpack. The two mode buttons both go through switchTo,
 * which sets the character's components and the orbit camera together. Jumping and firing raise a
 * flag that a delayed call lowers again. The shots themselves are made and moved in update, which
 * reads the fire flag set by the button.
 */
#include "gameplay/actors/Robto_Player.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "packages/traffic/OrbitCamera.h"
#include "packages/traffic/WalkerCharacter.h"
#include "packages/traffic/WalkerUserControl.h"

namespace {

constexpr float kRobotCameraDistance = 2.68f;
constexpr engine::Vector3 kRobotCameraOffset{0.0f, 0.92f, 0.0f};
constexpr float kOnFootCameraDistance = 3.18f;
constexpr engine::Vector3 kOnFootCameraOffset{0.0f, 1.66f, 0.0f};
constexpr float kJetpackYaw = -71.581f;
constexpr double kJumpSeconds = 1.0;
constexpr double kFireSeconds = 0.01;

}  // namespace

// The steps run in order and are not rolled back: if the camera is missing, the character's
// components have already been switched. The character object itself stays active, as only its two
// components change.
void Robto_Player::switchTo(engine::SceneObject& target, bool onFoot, float distance, const engine::Vector3& offset) {
    NEED(mard, Mard);
    auto* control = needPart<WalkerUserControl>(*mard, "Mard");
    if (!control) return;
    control->setEnabled(onFoot);
    auto* character = needPart<WalkerCharacter>(*mard, "Mard");
    if (!character) return;
    character->setEnabled(onFoot);
    NEED(cameraObject, Player_Camer);
    auto* camera = needPart<OrbitCamera>(*cameraObject, "Player_Camer");
    if (!camera) return;
    camera->target = &target;
    camera->distance = distance;
    camera->targetOffset = offset;
}

void Robto_Player::Robot_Button_Func() {
    NEED(robot, Robot);
    robot->setActive(true);
    // The robot is already shown by now, so without a Robot_Target it appears where it last stood
    // and the control and camera stay on foot.
    NEED(place, Robot_Target);
    robot->transform().setPositionAndRotation(place->transform().position(), place->transform().rotation());
    switchTo(*robot, false, kRobotCameraDistance, kRobotCameraOffset);
}

void Robto_Player::Mard_Button_Func() {
    NEED(robot, Robot);
    // The robot is hidden before the switch, so it disappears even when the character is unset.
    robot->setActive(false);
    NEED(mard, Mard);
    switchTo(*mard, true, kOnFootCameraDistance, kOnFootCameraOffset);
}

// The result tells Robot_Jump whether there is a jump to end, so a failed one schedules no clear.
bool Robto_Player::setJump(bool jumping) {
    auto* robot = need(Robot, "Robot");
    if (!robot) return false;
    auto* animator = needPart<engine::Animator>(*robot, "Robot");
    if (!animator) return false;
    animator->setBool("Jump_Robot", jumping);
    return true;
}

void Robto_Player::Robot_Jump() {
    // Each press clears its own jump a second later, so a second press within that second is cut
    // short by the first one's clear.
    if (setJump(true)) invoke("Robot_Jump_False", kJumpSeconds);
}

void Robto_Player::Robot_Jump_False() { setJump(false); }

void Robto_Player::Fire_True() {
    fire = true;
    // A second way for the press to end: update clears the flag itself when it sees it, and this
    // call clears one that is still standing.
    invoke("Fire_False", kFireSeconds);
}

void Robto_Player::Fire_False() { fire = false; }

void Robto_Player::JetPack_Trans() {
    NEED(jet, Jet);
    NEED(place, Robot_Target);
    // Only the position comes from the marker; the jetpack takes its own fixed yaw rather than the
    // marker's rotation.
    jet->transform().setPositionAndRotation(place->transform().position(),
                                            engine::Quaternion::euler({0.0f, kJetpackYaw, 0.0f}));
    // Setting the jetpack down also ends robot mode. With Jet or Robot_Target unset, this is not
    // reached and the mode stays as it was.
    Mard_Button_Func();
}

void Robto_Player::update() {
    if (fire) {
        // One press, one shot: the press is used up here, so a stopped clock (whose delayed
        // clear never falls due) cannot turn it into a stream of copies.
        fire = false;
        NEED(shot, Bomb);
        // Overwriting Bullet drops the previous shot from the flight below, so it stays where it
        // had got to.
        Bullet = runtime().instantiate(*shot, transform().position(), engine::Quaternion::identity());
    }
    engine::SceneObject* flying = Bullet.get();
    // Empty before the first shot.
    if (!flying) return;
    NEED(goal, Bomb_Target);
    engine::Transform& t = flying->transform();
    // Moves at most speed x frame time and stops at the goal: at speed 20 and a 0.02 s frame that
    // is 0.4 m, or less if the goal is nearer. The goal is read anew each frame, so a moving one
    // is followed.
    t.setPosition(engine::Vector3::moveTowards(t.position(), goal->transform().position(),
                                               speed * runtime().time().deltaTime()));
}

ENGINE_CLASS(Robto_Player) {
    c.field("Robot", &Robto_Player::Robot)
        .field("Mard", &Robto_Player::Mard)
        .field("Player_Camer", &Robto_Player::Player_Camer)
        .field("Robot_Target", &Robto_Player::Robot_Target)
        .field("Jet", &Robto_Player::Jet)
        .field("Bomb", &Robto_Player::Bomb)
        .field("Bomb_Target", &Robto_Player::Bomb_Target)
        .field("speed", &Robto_Player::speed)
        .field("fire", &Robto_Player::fire)
        .field("Bullet", &Robto_Player::Bullet)
        .op("Robot_Button_Func", &Robto_Player::Robot_Button_Func)
        .op("Mard_Button_Func", &Robto_Player::Mard_Button_Func)
        .op("Robot_Jump", &Robto_Player::Robot_Jump)
        .op("Robot_Jump_False", &Robto_Player::Robot_Jump_False)
        .op("Fire_True", &Robto_Player::Fire_True)
        .op("Fire_False", &Robto_Player::Fire_False)
        .op("JetPack_Trans", &Robto_Player::JetPack_Trans);
}
