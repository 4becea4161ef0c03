#pragma once
// A bike whose physics step runs on its own: the engine's clock is stopped, the controls are held
// through the input, the ground contact is written into the controller, and every call the step
// makes of the body is recorded.
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyCall.h"
#include "tests/bike/BikeScene.h"

namespace biketest {

inline const char* kKeys =
    R"(, "bikeInput": {"Accelerate": "W", "Reverse": "S", "HandBrake": "Space", "SteeringLeft": "A",
                      "SteeringRight": "D", "Wheelie": "LeftShift"})";

struct StepBench : Scene {
    Torvenix::TorvenixController& b = bike();
    engine::Rigidbody& body = *b.bikeReferences.BikeRb.get();
    std::vector<engine::RigidbodyCall> calls;

    explicit StepBench(const std::string& extra = "") : Scene(groundObject() + "," + bikeObject(kKeys + extra)) {
        rt.time().setTimeScale(0.0f);
        body.setRecorder([this](const engine::RigidbodyCall& c) { calls.push_back(c); });
    }
    // Holds exactly these keys (latched by one frame of the stopped clock).
    void hold(const std::vector<std::string>& keys) {
        for (const char* k : {"W", "S", "Space", "A", "D", "LeftShift"}) rt.input().releaseKey(k);
        for (const std::string& k : keys) rt.input().pressKey(k);
        rt.advance(kFrame);
    }
    // Both wheels on flat ground at the given ray distances, moving at v (the rotator is unturned,
    // so the local velocity is v).
    void grounded(float front, float rear, engine::Vector3 v = {}) {
        b.frontWheelIsGrounded = b.rearWheelIsGrounded = b.bikeIsGrounded = true;
        b.frontWheelHit.distance = front;
        b.rearWheelHit.distance = rear;
        b.frontWheelHit.normal = b.rearWheelHit.normal = engine::Vector3::up();
        b.groundNormal = b.projectedBikeUp = engine::Vector3::up();
        b.projectedBikeForward = engine::Vector3::forward();
        body.setVelocity(v);
    }
    void airborne(engine::Vector3 v = {}) {
        b.frontWheelIsGrounded = b.rearWheelIsGrounded = b.bikeIsGrounded = false;
        body.setVelocity(v);
    }
    // One physics step; the calls it made.
    std::vector<engine::RigidbodyCall> step() {
        calls.clear();
        b.fixedUpdate();
        return calls;
    }
};

}  // namespace biketest
