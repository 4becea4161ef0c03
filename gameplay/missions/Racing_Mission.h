#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Canvas;
class SceneObject;
}  // namespace engine

// The street race against one opponent, one copy on the start zone (Trig_tiv 0) and one on the
// finish trigger (Trig_tiv 1), both pointing at the same race objects. The start button runs the
// start in scaled time: the screen transition and the traffic switched off, 1 s later the car on the
// start line and the countdown, 3 s later the opponent released, 25 s later the finish trigger
// armed. The player's car at the finish brings the transition again, the traffic back and the
// completion dialog. The race pays nothing and cannot be lost.
class Racing_Mission : public engine::Component {
public:
    static constexpr double kTransitionSeconds = 1.0;
    static constexpr double kCountdownSeconds = 3.0;
    static constexpr double kFinishArmSeconds = 25.0;

    engine::Handle<engine::SceneObject> Car_Other_Player;  // tagged "RacingCar"; kinematic until the go
    engine::Handle<engine::Animator> Mut_Bacacum;          // the screen transition
    engine::Handle<engine::Animator> Start_Number_Anim;    // the countdown display
    engine::Handle<engine::SceneObject> My_Car_Trans;      // the last entrant tagged "Player"
    engine::Handle<engine::Animator> Start_Button;
    engine::Handle<engine::Animator> Blure_Effect;
    engine::Handle<engine::Canvas> Canvas_car;
    engine::Handle<engine::SceneObject> Arrow;
    engine::Handle<engine::SceneObject> Ai_Controller;  // the traffic; off during the race
    engine::Handle<engine::SceneObject> Smoke_Effect;   // its box collider is the finish trigger
    engine::Handle<engine::SceneObject> Mission_Completed_Racing;
    int Trig_tiv = 0;  // 0 the start zone, 1 the finish trigger

    void Racing_Start_Invoke();
    void Start_Tver();
    void Start_Racing();
    void Finish_Trig();
    void Finish_invoke();
    void Finish();

    void onTriggerEnter(engine::Collider& other) override;

private:
};
