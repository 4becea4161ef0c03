#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class Time_Mission;

// A timed route's start zone. Every entry binds the shared start button to this zone's route; the
// player's car inside shows the button, and its press starts the route, places the car at the
// route's start and shows the timer.
class Mission_Start_Trigger : public engine::Component {
public:
    engine::Handle<engine::SceneObject> StartButton;
    engine::Handle<engine::SceneObject> Car;  // the last entrant tagged "Player"
    engine::Handle<engine::Button> ActionButton;
    engine::Handle<Time_Mission> Time_Mission_Script;
    engine::Handle<engine::SceneObject> Time_Cucadrich;
    int race_tiv_but = 0;  // 1, 2 or 3; any other route binds nothing

    // Replaces the run-time listeners of ActionButton with this zone's route.
    void start_mission_1();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void runRoute(int route);
};
