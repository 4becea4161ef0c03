// Cost of riding the bike: one physics step and one frame update of our bike on the engine, beside
// Bullet's own raycast vehicle with two wheels on the same ground, stepped as often.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>

#include "bike/TorvenixController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "support/BareBulletWorld.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"
#include "tests/bike/BikeObjects.h"

namespace {

constexpr float kStep = 0.02f;  // one frame is one physics step

// The bike of the bike's tests, on their ground, rolling from the far side towards the middle.
std::string rideScene() {
    return "{\"objects\": [" + biketest::groundObject() + ", " +
           biketest::bikeObject(R"(, "bikeInput": {"Accelerate": "W", "SteeringLeft": "A"}, "bikeSettings": {"maxSpeed": 10})",
                                "[0, -0.1, -150]") +
           "]}";
}

// Bullet's raycast vehicle: a 200 kg chassis kept upright, two wheels 1.4 m apart, on a ground box.
struct BulletBike : bench::BareBulletWorld {
    btBoxShape groundShape{btVector3(200, 0.5f, 200)};
    btDefaultMotionState groundMotion{btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0))};
    btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, &groundMotion, &groundShape)};
    btCapsuleShapeZ chassisShape{0.3f, 1.0f};
    btDefaultMotionState chassisMotion{btTransform(btQuaternion::getIdentity(), btVector3(0, 0.7f, -150))};
    std::unique_ptr<btRigidBody> chassis;
    btRaycastVehicle::btVehicleTuning tuning;
    btDefaultVehicleRaycaster raycaster{&world};
    std::unique_ptr<btRaycastVehicle> vehicle;

    BulletBike() {
        world.addRigidBody(&ground);
        btVector3 inertia;
        chassisShape.calculateLocalInertia(200, inertia);
        chassis = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(200, &chassisMotion, &chassisShape, inertia));
        chassis->setAngularFactor(btVector3(0, 0, 0));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(chassis.get());
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis.get(), &raycaster);
        vehicle->setCoordinateSystem(0, 1, 2);
        world.addVehicle(vehicle.get());
        const btVector3 down(0, -1, 0), axle(-1, 0, 0);
        vehicle->addWheel(btVector3(0, 0, 0.7f), down, axle, 0.5f, 0.5f, tuning, true);
        vehicle->addWheel(btVector3(0, 0, -0.7f), down, axle, 0.5f, 0.5f, tuning, false);
        vehicle->applyEngineForce(1500, 1);
        vehicle->setSteeringValue(0.05f, 0);
    }
    ~BulletBike() {
        world.removeVehicle(vehicle.get());
        world.removeRigidBody(chassis.get());
        world.removeRigidBody(&ground);
    }
};

}  // namespace

// One step of riding with the throttle held and a little steering, per step.
static void BM_BikeRideStep(benchmark::State& state) {
    engine::Runtime rt;
    rt.time().setFixedDeltaTime(kStep);
    rt.content().addScene("Bike", rideScene());
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(kStep);
    rt.input().pressKey("W");
    rt.input().pressKey("A");
    for (int i = 0; i < 50; ++i) rt.advance(kStep);  // rolling, past its first gear change
    BulletBike peer;
    for (int i = 0; i < 50; ++i) peer.world.stepSimulation(kStep, 0);
    bench::PeerTimer timer;
    bench::AllocationScope allocations;
    std::uint64_t stepAllocations = 0;
    constexpr int kBatch = 100;
    for (auto _ : state) {
        allocations.reset();
        timer.ours([&] {
            for (int i = 0; i < kBatch; ++i) rt.advance(kStep);
        });
        stepAllocations += allocations.calls();
        timer.peer([&] {
            for (int i = 0; i < kBatch; ++i) peer.world.stepSimulation(kStep, 0);
        });
    }
    const double steps = static_cast<double>(state.iterations()) * kBatch;
    timer.report(state, "us_per_step", "bullet_vehicle_us", steps, 1e-6);
    state.counters["allocs_per_step"] = static_cast<double>(stepAllocations) / steps;
}
BENCHMARK(BM_BikeRideStep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
