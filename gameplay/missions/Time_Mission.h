#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}
class Timeing;
class WaypointHud;

// The timed routes' checkpoint gate, on the gate itself. A route start puts the gate on the route's
// first point, shows HUD marker 1 and starts the countdown; each time the player's car reaches the
// gate it moves on along the table and the countdown gains 5 s, until the route's end step, which
// shows the completion dialog for 9 s, stops the countdown and pays 4000 into the store wallet.
// No progress is kept: every route can be driven again, and every completion pays.
class Time_Mission : public engine::Component {
public:
    static constexpr int kCheckpointMarker = 1;
    static constexpr double kDialogSeconds = 9.0;

    engine::Handle<engine::SceneObject> Target;  // the gate
    engine::Handle<engine::SceneObject> Player_Car;
    engine::Handle<engine::SceneObject> Mission_Completed;  // its Animator has "Dialog_Mission_Completed"
    engine::Handle<Timeing> Time;
    engine::Handle<WaypointHud> Hud;
    int tiv = 0;

    void Time_Mission_1();
    void Time_Mission_2();
    void Time_Mission_3();
    void Dialoge_False();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void beginRoute(int route);
    void complete();
};
