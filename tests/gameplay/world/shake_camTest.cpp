#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/shake_cam.h"
#include "packages/traffic/CarDriver.h"
#include "packages/traffic/Vehicle.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary: 16 frames are 2 s

// The player character driving a car that runs at a set speed, and a camera with the shake.
constexpr const char* kScene = R"({"objects": [
  {"name": "Driver", "tag": "dambul", "components": [{"type": "CarDriver", "vehicle": "Car"}]},
  {"name": "Car", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "Vehicle", "status": "Player"}]},
  {"name": "Camera", "position": [0, 10, 0]},
  {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false,
     "duration": 100}]},
  {"name": "Shaker", "components": [{"type": "shake_cam", "cameraTransform": "Camera", "Particle": "Sparks"}]}]})";

struct Road {
    Runtime rt;
    LogCapture logs{rt.log()};
    shake_cam* shake = nullptr;
    Rigidbody* car = nullptr;
    ParticleSystem* sparks = nullptr;
    SceneObject* camera = nullptr;
    int plays = 0;

    explicit Road(const char* scene = kScene) {
        rt.content().addScene("Road", scene);
        rt.scenes().loadScene("Road");
        rt.scenes().processRequests();
        shake = rt.findObjectOfType<shake_cam>();
        if (SceneObject* c = rt.find("Car")) car = c->getComponent<Rigidbody>();
        if (SceneObject* s = rt.find("Sparks")) sparks = s->getComponent<ParticleSystem>();
        camera = rt.find("Camera");
    }
    // One frame at the speed (along x), with or without the boost key. The camera is put back each
    // frame, as the rig following the car does.
    Vector3 frame(float speed, bool boost) {
        if (car) car->setVelocity({speed, 0, 0});
        if (boost) rt.input().pressKey("LeftShift");
        else rt.input().releaseKey("LeftShift");
        camera->transform().setPosition({0, 10, 0});
        const bool wasPlaying = sparks && sparks->isPlaying();
        rt.advance(kFrame);
        if (sparks && sparks->isPlaying() && !wasPlaying) ++plays;
        return camera->transform().position() - Vector3{0, 10, 0};
    }
};

}  // namespace

TEST(shake_cam, BoostAboveSpeed50ShakesTheCameraByShakeAmountEachFrame) {
    struct Case {
        float speed;
        bool boost;
        bool shakes;
    };
    for (const Case& c : {Case{50.0f, true, false}, Case{50.1f, true, true}, Case{120.0f, true, true},
                          Case{120.0f, false, false}, Case{0.0f, true, false}}) {
        Road r;
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.boost ? " with" : " without") << " Shift");
        for (int i = 0; i < 3; ++i) {
            const Vector3 moved = r.frame(c.speed, c.boost);
            EXPECT_NEAR(moved.magnitude(), c.shakes ? 0.7f : 0.0f, 1e-4f);
        }
        EXPECT_EQ(r.shake->canShakeNow(), c.shakes);
        EXPECT_TRUE(r.logs.entries().empty());
    }
}

// The shake as a timeline of 1/8 s frames: it lasts while Shift is held and 2 s more, pauses while
// the car is at 50 or slower, and plays the particles only when it starts after an earlier one ran out.
TEST(shake_cam, AShakeLastsTwoSecondsAfterTheKeyPausesWhenSlowAndArmsTheParticlesWhenSpent) {
    Road r;
    struct Span {
        int frames;
        float speed;
        bool boost;
        int shaking;  // frames of these that move the camera
    };
    const std::vector<Span> spans = {
        {5, 80, true, 5},    // held: each frame restarts the 2 s, of which its own shake takes 1/8
        {8, 80, false, 8},   // 1 s more
        {4, 30, false, 0},   // slow: paused with 7/8 s left
        {10, 80, false, 7},  // the rest, then the frame that finds it spent arms the particles
        {3, 80, false, 0},
    };
    int span = 0;
    for (const Span& s : spans) {
        int shaking = 0;
        for (int i = 0; i < s.frames; ++i) shaking += r.frame(s.speed, s.boost).magnitude() > 0.0f;
        EXPECT_EQ(shaking, s.shaking) << "span " << span;
        ++span;
    }
    EXPECT_EQ(r.plays, 0);  // the first shake plays no particles
    EXPECT_TRUE(r.shake->effectArmed());
    EXPECT_EQ(r.shake->shakeTimer(), 0.0f);
    EXPECT_FALSE(r.shake->canShakeNow());
    r.frame(80, true);
    EXPECT_EQ(r.plays, 1);
    EXPECT_FALSE(r.shake->effectArmed());
    // Held on: no more particles while this shake runs.
    for (int i = 0; i < 5; ++i) r.frame(80, true);
    EXPECT_EQ(r.plays, 1);
}

TEST(shake_cam, NothingShakesOnFootOrWithoutAPlayerCharacter) {
    {
        Road r;
        r.rt.find("Driver")->getComponent<CarDriver>()->vehicle = {};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.frame(80, true).magnitude(), 0.0f);
        EXPECT_FALSE(r.shake->canShakeNow());
    }
    {
        std::string untagged = kScene;
        untagged.replace(untagged.find("dambul"), 6, "Untagged");
        Road r(untagged.c_str());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.frame(80, true).magnitude(), 0.0f);
        EXPECT_TRUE(r.logs.entries().empty());
    }
}
