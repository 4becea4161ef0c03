/*
 * Binds a shared button to one timed route and carries out the start when it is pressed. Entering
 * the zone replaces the button's listeners; the press then goes through runRoute, which starts the
 * route, places the car and shows the timer. Car, filled on entry, is what both the press and the
 * exit test rely on.
 */
#include "gameplay/missions/Mission_Start_Trigger.h"

#include <cstddef>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "gameplay/missions/PlayerCar.h"
#include "gameplay/missions/TimedRoutes.h"
#include "gameplay/missions/Time_Mission.h"
#include "packages/traffic/Vehicle.h"

void Mission_Start_Trigger::start_mission_1() {
    NEED(button, ActionButton);
    button->onClick.removeAllListeners();
    // The old listeners are already gone at this point, so a number outside 1..kRoutes leaves the
    // button without a run-time listener.
    if (race_tiv_but < 1 || race_tiv_but > timedroutes::kRoutes) return;
    // The listener outlives nothing: a zone that is gone reads empty and the press does nothing.
    button->onClick.addListener([zone = engine::Handle<Mission_Start_Trigger>(this), route = race_tiv_but] {
        if (Mission_Start_Trigger* z = zone.get()) z->runRoute(route);
    });
}

// The start button stays up after the press; it goes when the car leaves the zone.
void Mission_Start_Trigger::runRoute(int route) {
    NEED(routes, Time_Mission_Script);
    switch (route) {
        case 1: routes->Time_Mission_1(); break;
        case 2: routes->Time_Mission_2(); break;
        default: routes->Time_Mission_3(); break;
    }
    // The listener was bound only for a route from 1 to kRoutes, so the index stays in range:
    // route 2 reads kStarts[1].
    const timedroutes::RouteStart& start = timedroutes::kStarts[static_cast<std::size_t>(route - 1)];
    // The route is already running here; a missing car stops the placing and the timer, not the
    // route.
    NEED(car, Car);
    car->transform().setPositionAndRotation(start.car, engine::Quaternion::euler({0.0f, start.carYaw, 0.0f}));
    NEED(timer, Time_Cucadrich);
    timer->setActive(true);
}

void Mission_Start_Trigger::onTriggerEnter(engine::Collider& other) {
    start_mission_1();
    engine::SceneObject& entrant = other.object();
    // Remembered before the driven test, so a tagged car that nobody drives replaces the earlier
    // one too.
    if (entrant.compareTag("Player")) Car = &entrant;
    if (!playercar::isDriven(entrant)) return;
    NEED(button, StartButton);
    button->setActive(true);
}

void Mission_Start_Trigger::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    const engine::SceneObject* car = Car.get();
    // The status is read from the remembered Car, not from the object leaving. With no Car, or one
    // without a vehicle, the button stays as it is.
    const Vehicle* vehicle = car ? Vehicle::of(*car) : nullptr;
    if (!vehicle || vehicle->status != VehicleStatus::Player) return;
    NEED(button, StartButton);
    button->setActive(false);
}

ENGINE_CLASS(Mission_Start_Trigger) {
    c.field("StartButton", &Mission_Start_Trigger::StartButton)
        .field("Car", &Mission_Start_Trigger::Car)
        .field("ActionButton", &Mission_Start_Trigger::ActionButton)
        .field("Time_Mission_Script", &Mission_Start_Trigger::Time_Mission_Script)
        .field("Time_Cucadrich", &Mission_Start_Trigger::Time_Cucadrich)
        .field("race_tiv_but", &Mission_Start_Trigger::race_tiv_but)
        .op("start_mission_1", &Mission_Start_Trigger::start_mission_1);
}
