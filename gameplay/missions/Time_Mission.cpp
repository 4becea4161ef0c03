/*
 * Moves one gate object along a table of rows and closes a route with a dialog and a payment. A
 * route start sets tiv to the route's first row; each entry by the driven car then reads the row
 * at tiv, applies it and adds one. The end row leads to complete() instead, which hides the gate.
 */
#include "gameplay/missions/Time_Mission.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "gameplay/missions/PlayerCar.h"
#include "gameplay/missions/TimedRoutes.h"
#include "gameplay/missions/Timeing.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/economy/Point.h"

namespace {
engine::Quaternion yawRotation(float yaw) { return engine::Quaternion::euler({0.0f, yaw, 0.0f}); }
}  // namespace

void Time_Mission::beginRoute(int route) {
    // Routes count from 1 and the array from 0: route 3 reads kStarts[2], whose firstStep is 25.
    const timedroutes::RouteStart& start = timedroutes::kStarts[static_cast<std::size_t>(route - 1)];
    NEED(gate, Target);
    gate->setActive(true);
    gate->transform().setPositionAndRotation(start.gate, yawRotation(start.gateYaw));
    tiv = start.firstStep;
    NEED(hud, Hud);
    hud->setHidden(kCheckpointMarker, false);
    NEED(countdown, Time);
    countdown->StartMission();
}

void Time_Mission::Time_Mission_1() { beginRoute(1); }
void Time_Mission::Time_Mission_2() { beginRoute(2); }
void Time_Mission::Time_Mission_3() { beginRoute(3); }

void Time_Mission::Dialoge_False() {
    NEED(dialog, Mission_Completed);
    dialog->setActive(false);
}

void Time_Mission::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entrant = other.object();
    // Recorded before the driven check, so a Player entrant is kept here even when the handler
    // then returns.
    if (entrant.compareTag("Player")) Player_Car = &entrant;
    if (!playercar::isDriven(entrant)) return;
    // tiv is also a registered field, so it is checked before it indexes the table.
    if (tiv < 0 || tiv >= timedroutes::kSteps) return;
    const timedroutes::Checkpoint& row = timedroutes::kCheckpoints[static_cast<std::size_t>(tiv)];
    if (row.end) {
        complete();
        return;
    }
    NEED(gate, Target);
    if (row.activates) gate->setActive(true);
    // The row holds the next position: reaching route 2's first gate at tiv 15 moves the gate to x
    // 755.58 and leaves tiv at 16.
    gate->transform().setPosition(row.gate);
    if (row.yaw) gate->transform().setRotation(yawRotation(*row.yaw));
    NEED(countdown, Time);
    // The end row has returned above, so only rows that move the gate add time.
    countdown->Time_Plus();
    tiv += 1;
}

// tiv stays at the end step; the gate is hidden, so nothing more happens until a route starts again.
void Time_Mission::complete() {
    NEED(dialog, Mission_Completed);
    dialog->setActive(true);
    auto* animator = needPart<engine::Animator>(*dialog, "Mission_Completed");
    if (!animator) return;
    animator->play("Dialog_Mission_Completed");
    // The string is the op name registered below, so the two must be renamed together.
    invoke("Dialoge_False", kDialogSeconds);
    NEED(countdown, Time);
    countdown->EndMission();
    countdown->object().setActive(false);
    NEED(hud, Hud);
    hud->setHidden(kCheckpointMarker, true);
    Point::AddCoin2(runtime());
    NEED(gate, Target);
    gate->setActive(false);
}

ENGINE_CLASS(Time_Mission) {
    c.field("Target", &Time_Mission::Target)
        .field("Player_Car", &Time_Mission::Player_Car)
        .field("Mission_Completed", &Time_Mission::Mission_Completed)
        .field("Time", &Time_Mission::Time)
        .field("Hud", &Time_Mission::Hud)
        .field("tiv", &Time_Mission::tiv)
        .op("Time_Mission_1", &Time_Mission::Time_Mission_1)
        .op("Time_Mission_2", &Time_Mission::Time_Mission_2)
        .op("Time_Mission_3", &Time_Mission::Time_Mission_3)
        .op("Dialoge_False", &Time_Mission::Dialoge_False);
}
