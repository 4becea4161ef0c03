#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Animator;
class Image;
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// Hit reactions by mode (`tiv`): props that a vehicle, a robot shot or the player's car knocks
// away (0-2); a door-and-lift sequence walked by the player on foot (3-7); a prop that smokes,
// burns and blows up under robot shots (8); a robot target with a four-step health bar whose
// destruction is counted in the bar (9). The same class carries the crouch button.
class Udar : public engine::Component {
public:
    // Robots destroyed in the bar during the current visit, since the count last completed.
    struct Shared {
        int Robot_Kills = 0;
        engine::SceneId countedVisit = engine::kNoScene;  // the bar's load the count belongs to
    };
    static Shared& shared(engine::Runtime& runtime);

    static constexpr int kRobotHits = 4;
    static constexpr int kRobotsToDestroy = 5;

    int tiv = 0;
    engine::Handle<engine::SceneObject> myPrefab;  // 0-2: spawned piece; 9: wreck; 7: hidden
    engine::Handle<engine::SceneObject> Miyacvox;  // 1: shown on impact; lift and crouch: the character
    engine::Handle<engine::SceneObject> Mard_Cam;  // the orbit player camera
    engine::Handle<engine::SceneObject> Button;
    engine::Handle<engine::Animator> Mut_Bacacum;  // the screen transition
    engine::Handle<engine::SceneObject> smoke;
    engine::Handle<engine::SceneObject> pajar;
    engine::Handle<engine::SceneObject> Traqel;  // explosion
    engine::Handle<engine::SceneObject> Kayc;    // a destroyed robot's sparks
    engine::Handle<engine::SceneObject> Bull;    // plays "krak_effect" on each robot hit
    engine::Handle<engine::Image> Kyanq;         // the robot's health bar
    int bomb = 0;
    int robot_kayc = 0;
    bool state = false;  // crouching
    bool dying = false;  // a robot destroyed and about to go: it is not destroyed again
    engine::Handle<engine::SceneObject> TargetTrig;  // optional: shown at the fifth robot
    engine::Handle<engine::Text> RobotKillsTxt;      // optional: "1/5".."5/5"

    void Crouch_Button();
    void Lift_Verev();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void impact();
    void bombStage();
    void destroyRobot();
    void countRobot();
    void doorAndLift();
    // Knocks the prop away: gone 5 s later, thrown with `velocity`, and a piece spawned.
    bool knock(const engine::Vector3& velocity);
    // A copy of the template at the world position given by this object's local position, made
    // a child of this object there.
    bool placeOn(const engine::Handle<engine::SceneObject>& templ, const char* field);
};
