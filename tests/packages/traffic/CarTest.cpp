/*
 * Drives a player's car, a rival and a despawning object through fixed steps and compares their
 * motion with values worked out by hand. Road loads the scene, sets the input axes and steps the
 * runtime; the speed is read through the driver, which measures the body of the vehicle it refers
 * to. The tests change one thing at a time, such as the vehicle's status, its body, the driver's
 * vehicle or the rival's kinematic flag, and check what the parts do about it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/traffic/CarDrive.h"
#include "packages/traffic/CarDriver.h"
#include "packages/traffic/Despawner.h"
#include "packages/traffic/OpponentDrive.h"
#include "packages/traffic/Vehicle.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// The car cannot tip over or leave its height and has no gravity, so the drive alone sets its
// motion. "Door" has a collider but no Vehicle of its own. "Police" starts 100 from the car,
// inside its distance of 150.
constexpr const char* kRoad = R"({"objects": [
  {"name": "Car", "components": [
     {"type": "Rigidbody", "useGravity": false, "constraints": ["FreezeRotationX", "FreezeRotationZ", "FreezePositionY"]},
     {"type": "BoxCollider", "size": [2, 1.5, 4]}, {"type": "Vehicle", "status": "Player"},
     {"type": "CarDrive", "maxSpeed": 20, "acceleration": 10, "brakeDeceleration": 20, "turnRate": 90}],
   "children": [{"name": "Door", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Driver", "components": [{"type": "CarDriver", "vehicle": "Car"}]},
  {"name": "Rival", "position": [100, 0, 0], "components": [
     {"type": "Rigidbody", "useGravity": false, "isKinematic": true}, {"type": "BoxCollider"},
     {"type": "OpponentDrive", "target": "Finish", "speed": 10, "arriveDistance": 2}]},
  {"name": "Finish", "position": [100, 0, 50]},
  {"name": "Police", "position": [-100, 0, 0], "components": [{"type": "Despawner", "center": "Car", "distance": 150}]}
]})";

struct Road {
    Runtime rt;
    Road() {
        rt.content().addScene("Road", kRoad);
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        step();
    }
    // Steps are 0.02 s, so 50 of them make one second.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.advance(0.02f);
    }
    // An axis keeps its value over the following steps, so all three are set together and none is
    // left over from an earlier leg of a test.
    void axes(float throttle, float steer, float brake) {
        rt.input().setAxis("Vertical", throttle);
        rt.input().setAxis("Horizontal", steer);
        rt.input().setAxis("Brake", brake);
    }
    SceneObject& car() { return *rt.find("Car"); }
    Rigidbody& body(const char* name) { return *rt.find(name)->getComponent<Rigidbody>(); }
    float speed() { return rt.find("Driver")->getComponent<CarDriver>()->currentSpeed(); }
};

}  // namespace

TEST(Car, ThrottleBrakeAndTopSpeedSetItsSpeedAlongItsForwardAxis) {
    Road r;
    r.axes(1.0f, 0.0f, 0.0f);
    r.step(50);  // 1 s at 10 m/s per second
    EXPECT_NEAR(r.speed(), 10.0f, 0.3f);
    EXPECT_NEAR(r.car().transform().position().x, 0.0f, 1e-3f);
    // From standstill at 10 m/s^2 the car covers about 5 m in the first second.
    EXPECT_GT(r.car().transform().position().z, 4.0f);
    // Two more seconds would bring it to 30 m/s without the limit.
    r.step(100);
    EXPECT_NEAR(r.speed(), 20.0f, 1e-3f);  // held at its top speed
    r.axes(0.0f, 0.0f, 1.0f);
    // Half a second of braking at 20 m/s^2 takes 10 off the 20 m/s.
    r.step(25);
    EXPECT_NEAR(r.speed(), 10.0f, 0.5f);
    r.step(50);
    EXPECT_NEAR(r.speed(), 0.0f, 1e-3f);  // the brake stops it, never backs it up
    r.axes(-1.0f, 0.0f, 0.0f);
    r.step(50);
    // The driver's speed is a magnitude and has no sign, so reversing is read from the velocity
    // along the car's forward axis: about -10 after one second.
    EXPECT_LT(Vector3::dot(r.body("Car").velocity(), r.car().transform().forward()), -9.0f);
}

TEST(Car, SteeringTurnsItOnlyWhileItMovesAndTheOtherWayInReverse) {
    Road r;
    r.axes(0.0f, 1.0f, 0.0f);
    r.step(25);
    EXPECT_NEAR(r.car().transform().eulerAngles().y, 0.0f, 1e-3f);
    r.axes(1.0f, 1.0f, 0.0f);
    r.step(50);
    const float ahead = r.car().transform().eulerAngles().y;
    EXPECT_GT(ahead, 30.0f);  // to the right
    // With a turn rate of 90 degrees a second, one second of steering can turn it by about 90 at
    // most.
    EXPECT_LT(ahead, 95.0f);
    // The car is braked to a stop without steering first, so the next leg starts at rest and its
    // whole turn comes from reversing.
    r.axes(0.0f, 0.0f, 1.0f);
    r.step(50);
    r.axes(-1.0f, 1.0f, 0.0f);
    r.step(50);
    EXPECT_LT(r.car().transform().eulerAngles().y, ahead);
}

TEST(Car, OnlyTheStatusPlayerDrivesIt) {
    for (VehicleStatus status : {VehicleStatus::EmptyOff, VehicleStatus::EmptyOn, VehicleStatus::AI}) {
        Road r;
        // The scene gives the car the status Player, so it is overwritten before any axis is set.
        r.car().getComponent<Vehicle>()->status = status;
        r.axes(1.0f, 1.0f, 0.0f);
        r.step(50);
        EXPECT_NEAR(r.speed(), 0.0f, 1e-5f);
        EXPECT_TRUE(near(r.car().transform().position(), Vector3(), 1e-5f));
    }
}

// The car and the driver keep finding the body of the car after it was destroyed and replaced.
TEST(Car, ABodyDestroyedAndReplacedIsTheOneItDrivesAndMeasures) {
    Road r;
    r.axes(1.0f, 0.0f, 0.0f);
    r.step(50);
    ASSERT_GT(r.speed(), 9.0f);
    r.rt.destroy(r.body("Car"));
    // The destroyed body is gone only after a step.
    r.step();
    ASSERT_EQ(r.car().getComponent<Rigidbody>(), nullptr);
    CarDriver& driver = *r.rt.find("Driver")->getComponent<CarDriver>();
    EXPECT_EQ(driver.currentSpeed(), 0.0f);  // no body, no speed
    auto* fresh = r.car().addComponent<Rigidbody>();
    // The added body starts with default settings, so those the scene gave the old one are
    // repeated here.
    fresh->setUseGravity(false);
    fresh->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ |
                          RigidbodyConstraints::FreezePositionY);
    EXPECT_EQ(driver.currentSpeed(), 0.0f);  // the new body stands
    // Half a second at 10 m/s^2 gives 5 m/s; a speed carried over from the old body would end near
    // 15.
    r.step(25);
    EXPECT_NEAR(fresh->velocity().z, 5.0f, 0.3f);  // driven from standstill
    EXPECT_EQ(driver.currentSpeed(), fresh->velocity().magnitude());
}

TEST(Car, AVehicleIsFoundFromAnyOfItsColliders) {
    Road r;
    // The door has no Vehicle itself, so the search has to go up to its parent.
    EXPECT_EQ(Vehicle::of(*r.rt.find("Car/Door")), r.car().getComponent<Vehicle>());
    EXPECT_EQ(Vehicle::of(r.car()), r.car().getComponent<Vehicle>());
    EXPECT_EQ(Vehicle::of(*r.rt.find("Finish")), nullptr);
}

TEST(Car, OnFootTheDriverHasNoVehicleAndNoSpeed) {
    Road r;
    CarDriver& driver = *r.rt.find("Driver")->getComponent<CarDriver>();
    EXPECT_EQ(driver.currentVehicle(), r.car().getComponent<Vehicle>());
    // Only the driver's reference is emptied; the car stays in the scene with its status Player.
    driver.vehicle.reset();
    r.axes(1.0f, 0.0f, 0.0f);
    r.step(10);
    EXPECT_EQ(driver.currentVehicle(), nullptr);
    EXPECT_EQ(driver.currentSpeed(), 0.0f);
}

TEST(Car, TheOpponentWaitsWhileKinematicThenDrivesToItsTargetAndStops) {
    Road r;
    r.step(25);
    EXPECT_TRUE(near(r.rt.find("Rival")->transform().position(), {100, 0, 0}, 1e-5f));
    r.body("Rival").setIsKinematic(false);
    r.step(100);  // 2 s at 10 m/s
    EXPECT_NEAR(r.rt.find("Rival")->transform().position().z, 20.0f, 0.3f);
    EXPECT_TRUE(near(r.rt.find("Rival")->transform().forward(), {0, 0, 1}, 1e-4f));
    // The remaining 28 m take about 3 s of these 10. It stops at its arrive distance of 2 short of
    // the target: 50 - 2 = 48.
    r.step(500);
    const Vector3 at = r.rt.find("Rival")->transform().position();
    EXPECT_NEAR(at.z, 48.0f, 0.3f);
    EXPECT_NEAR(r.body("Rival").velocity().magnitude(), 0.0f, 1e-4f);
}

TEST(Car, TheDespawnerRemovesItsObjectBeyondItsDistanceUnlessDisabled) {
    for (bool enabled : {true, false}) {
        Road r;
        r.rt.find("Police")->getComponent<Despawner>()->setEnabled(enabled);
        r.step();
        ASSERT_NE(r.rt.find("Police"), nullptr);
        // The car stands at the origin, so this is 151 away, just past the limit of 150.
        r.rt.find("Police")->transform().setPosition({-151, 0, 0});
        r.step();
        EXPECT_EQ(r.rt.find("Police") == nullptr, enabled);
    }
}
