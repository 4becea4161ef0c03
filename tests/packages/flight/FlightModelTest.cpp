#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/flight/ControlSurfaceAnimation.h"
#include "packages/flight/FlightAudio.h"
#include "packages/flight/FlightModel.h"
#include "packages/flight/FlightUserControl.h"
#include "packages/flight/LandingGear.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// An aeroplane of 1000 kg in empty space (no gravity), nose along z, with every flight part.
struct Sky {
    Runtime rt;
    Rigidbody* body = nullptr;
    FlightModel* model = nullptr;
    explicit Sky(bool kinematic = false) {
        rt.content().addScene("Sky", std::string(R"({"objects": [{"name": "Plane", "components": [
            {"type": "Rigidbody", "mass": 1000, "useGravity": false, "isKinematic": )") +
                                         (kinematic ? "true" : "false") + R"(},
            {"type": "BoxCollider"}, {"type": "AudioSource", "clip": {"name": "Engine", "length": 2}, "loop": true},
            {"type": "FlightModel", "maxEnginePower": 10000, "liftPerSpeedSquared": 2, "maxLift": 1000, "pitchRate": 45},
            {"type": "FlightUserControl"}, {"type": "ControlSurfaceAnimation"}, {"type": "FlightAudio"},
            {"type": "LandingGear", "raiseHeight": 5}]}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        step();
        SceneObject* plane = rt.find("Plane");
        body = plane->getComponent<Rigidbody>();
        model = plane->getComponent<FlightModel>();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.advance(0.02f);
    }
};

}  // namespace

TEST(FlightModel, FullThrottlePushesAlongTheNoseAndTheWingsLiftWithSpeed) {
    Sky s;
    s.rt.input().setAxis("Throttle", 1.0f);
    s.step(51);  // the axis is read from the next step on: 50 steps of thrust, 1 s at 10 m/s^2
    EXPECT_NEAR(s.body->velocity().z, 10.0f, 0.05f);
    // Lift of 2 N per (m/s)^2 on 1000 kg at v = 10 t: the upward speed is 0.2 t^3 / 3 after t seconds
    // (well below the cap of 1000 N).
    EXPECT_NEAR(s.body->velocity().y, 0.2f / 3.0f, 0.005f);
    EXPECT_NEAR(s.model->forwardSpeed(), 10.0f, 0.3f);
}

TEST(FlightModel, AParkedKinematicAeroplaneTakesNoThrust) {
    Sky s(true);
    s.rt.input().setAxis("Throttle", 1.0f);
    s.step(50);
    EXPECT_TRUE(near(s.body->transform().position(), Vector3::zero()));
}

TEST(FlightModel, TheStickTurnsTheAeroplaneOnlyWhileThePilotControlsIt) {
    Sky s;
    s.rt.input().setAxis("Vertical", 1.0f);
    s.step(2);
    // Nose up at 45 degrees a second, less the body's angular drag over the step.
    EXPECT_NEAR(s.body->angularVelocity().x, -45.0f * 3.14159265f / 180.0f, 2e-3f);
    auto& surfaces = *s.rt.find("Plane")->getComponent<ControlSurfaceAnimation>();
    EXPECT_FLOAT_EQ(surfaces.elevator, 25.0f);

    s.rt.find("Plane")->getComponent<FlightUserControl>()->setEnabled(false);
    EXPECT_FLOAT_EQ(s.model->pitch(), 0.0f) << "letting go of the controls";
    s.body->setAngularVelocity(Vector3::zero());
    s.step(5);
    EXPECT_TRUE(near(s.body->angularVelocity(), Vector3::zero()));
}

TEST(FlightModel, TheEngineSoundRunsWithItsPartAndTheGearFoldsHighUp) {
    Sky s;
    SceneObject& plane = *s.rt.find("Plane");
    AudioSource& sound = *plane.getComponent<AudioSource>();
    EXPECT_TRUE(sound.isPlaying());
    s.rt.input().setAxis("Throttle", 0.5f);
    s.step(2);
    EXPECT_FLOAT_EQ(sound.pitch(), 1.1f);
    plane.getComponent<FlightAudio>()->setEnabled(false);
    EXPECT_FALSE(sound.isPlaying());

    LandingGear& gear = *plane.getComponent<LandingGear>();
    EXPECT_TRUE(gear.gearDown);
    plane.transform().setPosition({0, 6, 0});
    s.step(1);
    EXPECT_FALSE(gear.gearDown);
}
