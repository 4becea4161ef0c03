/*
 * Exercises CameraController: how it leaves the bike, cycles its virtual cameras, shakes them at
 * speed, widens the view and changes targets. The tests build a scene from JSON text, write the
 * bike's local velocity or press a key, run whole frames and then read the controller's fields and
 * the cameras. Set-up has run by the time a rig is constructed, so its pointers are taken after
 * the chase object left the bike.
 */
#include "bike/CameraController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/MathPrinters.h"
#include "tests/bike/BikeStep.h"

using namespace engine;
using biketest::Scene;
using Torvenix::CameraController;

namespace {

constexpr float kTol = 1e-4f;

// A bike whose chase camera sits inside it with three virtual cameras (the last without noise);
// no physics step falls due, so the bike's velocity is what the test writes.
std::string cameraRig(const std::string& extra) {
    // The extra text lands inside the CameraController component right after its cameras array, so
    // it must be empty or start with a comma.
    return R"(, {"name": "Chase", "position": [0, 2, -4], "components": [{"type": "CameraController",
        "bikeController": "Bike", "cameras": ["Bike/Chase/Near", "Bike/Chase/Far", "Bike/Chase/Side"])" +
           extra + R"(}], "children": [
      {"name": "Near", "components": [{"type": "VirtualCamera", "Follow": "Bike", "LookAt": "Bike/Rotator"}, {"type": "CameraNoise"}]},
      {"name": "Far", "components": [{"type": "VirtualCamera", "Follow": "Bike"}, {"type": "CameraNoise"}]},
      {"name": "Side", "components": [{"type": "VirtualCamera"}]}]})";
}

struct Rig : Scene {
    CameraController* chase = nullptr;
    VirtualCamera* cams[3] = {};
    explicit Rig(const std::string& extra = "")
        : Scene(biketest::bikeObject("", "[0, 0.12, 0]", cameraRig(extra)) + R"(, {"name": "Hips"})") {
        rt.time().setFixedDeltaTime(1000.0f);
        chase = rt.findObjectOfType<CameraController>();
        const char* names[] = {"Near", "Far", "Side"};
        // Far and Side are already inactive here and the chase object has left the bike under a
        // new name, so the cameras are matched by name among all objects, not by their paths in
        // the JSON.
        for (int i = 0; i < 3; ++i)
            for (SceneObject* o : rt.allObjects())
                if (o->name() == names[i]) cams[i] = o->getComponent<VirtualCamera>();
    }
    void speed(float v) { bike().localBikeVelocity = {0, 0, v}; }
    std::vector<bool> shownCameras() const {
        return {cams[0]->object().activeSelf(), cams[1]->object().activeSelf(), cams[2]->object().activeSelf()};
    }
    // The frame after the release lets the key read as up, so a second tap counts as a fresh
    // press.
    void tapSwitch() {
        rt.input().pressKey("C");
        frames(1);
        rt.input().releaseKey("C");
        frames(1);
    }
};

}  // namespace

TEST(CameraController, RemovePrefixStripsOnlyALeadingCaseSensitivePrefix) {
    struct Row {
        const char* name;
        const char* result;
    };
    const Row rows[] = {{"OrbelkBike", "Bike"}, {"orbelkBike", "orbelkBike"}, {"Bike", "Bike"},
                        {"Orbelk", ""},         {"BikeOrbelk", "BikeOrbelk"}};
    for (const Row& row : rows) EXPECT_EQ(CameraController::RemovePrefix(row.name, "Orbelk"), row.result) << row.name;
}

TEST(CameraController, ItLeavesTheBikeKeepingItsPoseAndTakesTheBikesName) {
    Rig r(R"(, "minFOV": 70)");
    ASSERT_NE(r.chase, nullptr);
    EXPECT_EQ(r.chase->transform().parent(), nullptr);
    // The bike stands at y = 0.12 with the chase object 2 above it, so the world height stays 2.12
    // once the parent is gone.
    EXPECT_TRUE(near(r.chase->transform().position(), {0, 2.12f, -4}));
    EXPECT_EQ(r.chase->name(), "CameraController_Bike") << "no prefix to strip";
    EXPECT_EQ(r.shownCameras(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(r.chase->cameraNoise.size(), 3u);
    EXPECT_EQ(r.chase->cameraNoise[2].get(), nullptr) << "the side camera has no noise";
}

TEST(CameraController, TheSwitchKeyCyclesTheCamerasAndStopsTheShake) {
    Rig r;
    r.speed(70);
    r.frames(1);
    ASSERT_TRUE(r.chase->isShaking);
    // A speed still at 70 would start the shake again during the two frames of the tap.
    r.speed(0);
    r.tapSwitch();
    EXPECT_EQ(r.chase->currentCameraIndex, 1);
    EXPECT_EQ(r.shownCameras(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(r.chase->isShaking);
    EXPECT_FLOAT_EQ(r.cams[0]->noise()->amplitudeGain, 0.0f);
    r.tapSwitch();
    r.tapSwitch();
    EXPECT_EQ(r.chase->currentCameraIndex, 0) << "round again";
    EXPECT_EQ(r.shownCameras(), (std::vector<bool>{true, false, false}));
}

TEST(CameraController, TheShakeRunsStrictlyAboveTheThresholdAndGrowsToTheTopSpeed) {
    struct Row {
        float speed;
        bool shaking;
        float amplitude, frequency;
    };
    // Above 50 the gains grow with (speed - 50) / (80 - 50), up to 1.2 for amplitude and 2 for
    // frequency: 65 gives 0.5, hence 0.6 and 1.0, and 95 is held at the values for 80.
    const Row rows[] = {{50.0f, false, 1, 1},  // not shaking: the authored gains stay
                        {51.0f, true, 0.04f, 0.066667f}, {65.0f, true, 0.6f, 1.0f},
                        {80.0f, true, 1.2f, 2.0f}, {95.0f, true, 1.2f, 2.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        Rig r;
        r.speed(row.speed);
        r.frames(1);
        EXPECT_EQ(r.chase->isShaking, row.shaking);
        CameraNoise& noise = *r.cams[0]->noise();
        EXPECT_NEAR(noise.amplitudeGain, row.amplitude, kTol);
        EXPECT_NEAR(noise.frequencyGain, row.frequency, kTol);
    }
    Rig r;
    r.speed(80);
    r.frames(1);
    // Camera 1 is hidden; a gain of 3 put there by hand shows that stopping the shake reaches
    // hidden cameras too.
    r.cams[1]->noise()->amplitudeGain = 3.0f;
    r.speed(20);
    r.frames(1);
    EXPECT_FALSE(r.chase->isShaking);
    EXPECT_FLOAT_EQ(r.cams[0]->noise()->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(r.cams[1]->noise()->amplitudeGain, 0.0f) << "every camera's noise stops";

    r.speed(80);
    r.bike().setEnabled(false);
    r.frames(1);
    EXPECT_FALSE(r.chase->isShaking) << "only an active bike shakes the camera";
}

TEST(CameraController, TheFieldOfViewApproachesItsGoalAtItsRate) {
    Rig r;
    r.speed(40);  // half the top speed: a goal of 70 degrees
    r.frames(1);
    // One frame covers 5 / 60 of the gap to the goal, so the first gives about 60.833. The gap
    // shrinks by the same share each frame and is far below the tolerance after 300 more.
    EXPECT_NEAR(r.chase->smoothFOV, 60.0f + 10.0f * 5.0f / 60.0f, kTol);
    EXPECT_NEAR(r.cams[0]->fieldOfView, r.chase->smoothFOV, kTol);
    r.frames(300);
    EXPECT_NEAR(r.cams[0]->fieldOfView, 70.0f, 1e-3);
    EXPECT_FLOAT_EQ(r.cams[1]->fieldOfView, 60.0f) << "hidden cameras keep theirs";
}

TEST(CameraController, TargetsAreSetOnEveryCameraAndPutBack) {
    Rig r;
    SceneObject& hips = r.obj("Hips");
    // The shake must be running first: isShaking is then read with no frame in between, which
    // shows that SetCameratarget itself ends it.
    r.speed(70);
    r.frames(1);
    r.chase->SetCameratarget(&hips, &hips);
    EXPECT_FALSE(r.chase->isShaking);
    for (VirtualCamera* cam : r.cams) {
        EXPECT_EQ(cam->Follow.get(), &hips);
        EXPECT_EQ(cam->LookAt.get(), &hips);
    }
    r.chase->resetCameratarget();
    EXPECT_EQ(r.cams[0]->Follow.get(), &r.obj("Bike"));
    EXPECT_EQ(r.cams[0]->LookAt.get(), &r.obj("Bike/Rotator"));
    EXPECT_EQ(r.cams[2]->Follow.get(), nullptr);
}

TEST(CameraController, WithoutCamerasOrABikeNothingIsSwitchedShakenOrWidened) {
    Scene s(R"({"name": "Chase", "components": [{"type": "CameraController"}]})");
    // With no cameras the key press must leave the index alone, and with no bike there is no speed
    // to widen the view from its starting 60.
    s.rt.input().pressKey("C");
    s.frames(2);
    auto* chase = s.rt.findObjectOfType<CameraController>();
    EXPECT_EQ(chase->currentCameraIndex, 0);
    EXPECT_FLOAT_EQ(chase->smoothFOV, 60.0f);
    EXPECT_EQ(chase->name(), "Chase");
    EXPECT_TRUE(s.errors().empty());
}
