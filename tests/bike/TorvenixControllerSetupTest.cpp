/*
 * Builds bike scenes from JSON text and checks what the controller derives from them while it
 * starts: ray lengths, wheelbase, pitch offset, gears, curves and copies of its prefabs. A variant
 * comes from extra JSON handed to the fixture or from replacing a piece of its text before the
 * scene is built. Results can be read right after construction, since the scene has run the bike's
 * first frame by then. Further frames show that warnings do not repeat and let key changes take
 * effect. The last two tests call the start, stop and input methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "bike/SkidmarkController.h"
#include "bike/TorvenixController.h"
#include "bike/UiButton_Orbelk.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/MathPrinters.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "tests/bike/BikeScene.h"

using namespace engine;
using biketest::Scene;
using Torvenix::BikeControl;
using Torvenix::TorvenixController;

namespace {

// Skidmarks sits at x = 4, so a copy found at the origin must have been moved there. Empty has no
// components and serves as a prefab that is assigned but lacks the expected part.
const Scene::Templates kTemplates = {
    {"Skidmarks", R"({"name": "Skidmarks", "position": [4, 0, 0], "components": [{"type": "SkidmarkController"}]})"},
    {"TireSmoke", R"({"name": "TireSmoke", "components": [{"type": "ParticleSystem"}]})"},
    {"Empty", R"({"name": "Empty"})"},
};

// Both arguments are pasted in as raw JSON, so a caller passes the word null or an object naming a
// template. The last brace closes bikeReferences.
std::string withPrefabs(const char* marks, const char* smoke) {
    return biketest::bikeObject(std::string(R"(, "bikeReferences": {)") + R"("Rotator": "Bike/Rotator", "WheelieTransform": "Bike/Rotator/Wheelie",
      "LeanTransform": "Bike/Rotator/Wheelie/Lean", "FrontWheelParent": "Bike/Rotator/Wheelie/Lean/FrontMount",
      "RearWheelParent": "Bike/Rotator/Wheelie/Lean/RearMount", "FrontWheel": "Bike/Rotator/Wheelie/Lean/FrontMount/FrontWheel",
      "RearWheel": "Bike/Rotator/Wheelie/Lean/RearMount/RearWheel", "BikeSteering": "Bike/Rotator/Wheelie/Lean/Steering",
      "BikeRb": "Bike", "collider": "Bike", "skidmarksPrefab": )" + marks + R"(, "tireSmokePrefab": )" + smoke + "}");
}

}  // namespace

TEST(TorvenixControllerSetup, RayLengthsFollowTheRadiusAndTheSuspensionAngle) {
    struct Row {
        float radius, angle, length;
    };
    // Each length is the radius plus the radius divided by the cosine of the angle: 0.5 + 0.5 /
    // cos 15 = 0.5 + 0.5176 = 1.0176, and 1 + 1 / cos 60 = 3. The -45 row shows that the sign of
    // the angle does not matter.
    const Row rows[] = {{0.5f, 15.0f, 1.0176f}, {0.5f, 0.0f, 1.0f}, {0.4f, 30.0f, 0.8619f},
                        {1.0f, 60.0f, 3.0f},    {0.3f, -45.0f, 0.7243f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.radius << " m at " << row.angle << " deg");
        const std::string geometry = R"(, "bikeGeometry": {"FrontWheelRadius": )" + std::to_string(row.radius) +
                                     R"(, "FrontWheelAngle": )" + std::to_string(row.angle) + R"(, "RearWheelRadius": )" +
                                     std::to_string(row.radius) + R"(, "RearWheelAngle": )" +
                                     std::to_string(row.angle) + "}";
        Scene s(biketest::bikeObject(geometry));
        EXPECT_NEAR(s.bike().maxFrontRaycastDistance, row.length, 1e-4);
        EXPECT_NEAR(s.bike().maxRearRaycastDistance, row.length, 1e-4);
    }
}

TEST(TorvenixControllerSetup, TheFirstFrameReadsTheBikesShape) {
    Scene s(biketest::groundObject() + "," + biketest::bikeObject());
    TorvenixController& bike = s.bike();
    EXPECT_NEAR(bike.maxFrontRaycastDistance, 1.0176f, 1e-4) << "default geometry";
    EXPECT_NEAR(bike.maxRearRaycastDistance, 1.0f, 1e-6);
    EXPECT_FALSE(bike.bikeReferences.BikeRb.get()->useGravity()) << "the bike brings its own gravity";
    EXPECT_FALSE(bike.wasGrounded);
    // The mounts stand at z 0.7 and -0.7, which gives 1.4.
    EXPECT_NEAR(bike.wheelbase, 1.4f, 1e-5);
    EXPECT_EQ(bike.projectedBikeForward, Vector3::forward());
    EXPECT_EQ(bike.projectedBikeUp, Vector3::up());
    EXPECT_NEAR(bike.projectedForwardOffsetAngle, 0.0f, 1e-3) << "mounts level with the heading";
    EXPECT_EQ(bike.currentGear, 1);
    EXPECT_EQ(bike.gearSpeeds, (std::vector<int>{40, 80, 120, 160, 220}));
    EXPECT_TRUE(bike.canAccelerate);
    EXPECT_EQ(bike.skidmarkIndexFront, -1);
    EXPECT_EQ(bike.skidmarkIndexRear, -1);
    EXPECT_FLOAT_EQ(bike.bikeCurves.AccelerationCurve.evaluate(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(bike.bikeCurves.FrictionCurve.evaluate(2.0f), 0.1f) << "holds its last key";
    EXPECT_FLOAT_EQ(bike.bikeCurves.LeanCurve.evaluate(0.5f), 0.6f);
}

// The mounts are 1.4 m apart along z, so a height difference of 0.7 m gives atan(0.7 / 1.4) =
// 26.565 degrees, the same for up and down. With both mounts in one place there is no line to
// measure, and the angle must come out as 0 rather than as not-a-number.
TEST(TorvenixControllerSetup, TheOffsetAngleIsTheUnsignedPitchAgainstTheWheelLine) {
    struct Row {
        const char* name;
        const char* front;
        float angle;
    };
    // The rear mount stays at (0, 0.5, -0.7); the front mount moves.
    const Row rows[] = {{"front higher", "[0, 1.2, 0.7]", 26.565f},
                        {"front lower", "[0, -0.2, 0.7]", 26.565f},
                        {"on top of the rear", "[0, 0.5, -0.7]", 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bike = biketest::bikeObject();
        const std::string mount = R"("name": "FrontMount", "position": [0, 0.5, 0.7])";
        // If the fixture's text no longer holds this exact piece, find returns npos and replace
        // throws, so the test fails instead of running on an unmodified bike.
        bike.replace(bike.find(mount), mount.size(), std::string(R"("name": "FrontMount", "position": )") + row.front);
        Scene s(bike);
        EXPECT_NEAR(s.bike().projectedForwardOffsetAngle, row.angle, 1e-3);
    }
}

TEST(TorvenixControllerSetup, CreationCopiesTheMarksToTheRootAndTheSmokeUnderTheRearWheel) {
    Scene s(withPrefabs(R"({"template": "Skidmarks"})", R"({"template": "TireSmoke"})"), kTemplates);
    TorvenixController& bike = s.bike();
    Torvenix::SkidmarkController* marks = bike.skidmarkController.get();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->object().transform().parent(), nullptr) << "marks stay in the world when the bike moves";
    EXPECT_EQ(marks->object().transform().position(), Vector3::zero());
    EXPECT_FLOAT_EQ(marks->SkidmarkWidth, 0.5f);
    ParticleSystem* smoke = bike.tireSmoke_ps.get();
    ASSERT_NE(smoke, nullptr);
    // Unlike the marks, the smoke has a parent: as a child of the rear wheel it follows the bike,
    // half a unit above the wheel's own origin.
    EXPECT_EQ(smoke->object().transform().parent(), &s.obj("Bike/Rotator/Wheelie/Lean/RearMount/RearWheel").transform());
    EXPECT_EQ(smoke->object().transform().localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_FALSE(smoke->isPlaying()) << "no smoke until the wheels slide";
    EXPECT_TRUE(s.warnings().empty());
}

TEST(TorvenixControllerSetup, TheMarksTakeTheRearWheelWidth) {
    std::string bike = withPrefabs(R"({"template": "Skidmarks"})", "null");
    // A replacement of length zero inserts the geometry in front of bikeReferences. 0.3 differs
    // from the 0.5 seen with default geometry, so the width must have come from this setting.
    bike.replace(bike.find(R"("bikeReferences")"), 0, R"("bikeGeometry": {"RearWheelWidth": 0.3}, )");
    Scene s(bike, kTemplates);
    EXPECT_FLOAT_EQ(s.bike().skidmarkController.get()->SkidmarkWidth, 0.3f);
}

TEST(TorvenixControllerSetup, MissingPrefabsAndTheirPartsAreWarnedOnce) {
    struct Row {
        const char* marks;
        const char* smoke;
        std::vector<std::string> warnings;
    };
    const Row rows[] = {
        {"null", "null", {"No Skidmarks Prefab has been assigned", "No Tire Smoke Prefab has been assigned"}},
        {R"({"template": "Empty"})", R"({"template": "Empty"})",
         {"No Skidmarks Controller found in the prefab", "No ParticleSystem found in the Tire Smoke prefab"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marks);
        Scene s(withPrefabs(row.marks, row.smoke), kTemplates);
        // A warning raised on every frame would show up again here and break the exact list
        // comparison below.
        s.frames(3);
        EXPECT_EQ(s.warnings(), row.warnings);
        EXPECT_EQ(s.bike().skidmarkController.get(), nullptr);
        EXPECT_EQ(s.bike().tireSmoke_ps.get(), nullptr);
        EXPECT_TRUE(s.errors().empty());
    }
}

// Moving the front mount to the rear mount's z makes the wheelbase 0. Two gear limits are 0 as
// well, at indices 1 and 3, but the expected list names index 1 alone. The comparison is exact, so
// order matters too: prefabs first, then the wheelbase, then the gear.
TEST(TorvenixControllerSetup, DivisorsOfZeroAreWarnedOnceNamingTheBikeAndTheField) {
    std::string bike = biketest::bikeObject(R"(, "gearSpeeds": [40, 0, 120, 0])");
    const std::string mount = R"("name": "FrontMount", "position": [0, 0.5, 0.7])";
    bike.replace(bike.find(mount), mount.size(), R"("name": "FrontMount", "position": [0, 0.5, -0.7])");
    Scene s(bike);
    s.frames(3);
    EXPECT_EQ(s.warnings(), (std::vector<std::string>{
                                "No Skidmarks Prefab has been assigned", "No Tire Smoke Prefab has been assigned",
                                "TorvenixController Bike: wheelbase is 0, so the bike does not turn",
                                "TorvenixController Bike: gearSpeeds[1] is 0, so the engine pitch stays at its "
                                "lowest in that gear"}));
}

TEST(TorvenixControllerSetup, StartAndStopSwitchTheDriveAndTheEngineSound) {
    Scene s(biketest::bikeObject());
    TorvenixController& bike = s.bike();
    AudioSource& engineSound = *bike.bikeAudio.engineSound.get();
    bike.StopBike();
    EXPECT_FALSE(bike.canAccelerate);
    EXPECT_TRUE(engineSound.mute());
    bike.StopBike();
    EXPECT_FALSE(bike.canAccelerate);
    bike.StartBike();
    EXPECT_TRUE(bike.canAccelerate);
    EXPECT_FALSE(engineSound.mute());

    bike.bikeAudio.engineSound = nullptr;
    bike.StopBike();
    EXPECT_FALSE(bike.canAccelerate) << "the drive stops before the missing sound is found";
    EXPECT_EQ(s.errors().size(), 1u);
}

TEST(TorvenixControllerSetup, AControlIsHeldByItsKeyOrItsAssignedPressedButton) {
    Scene s(biketest::bikeObject(R"(, "bikeInput": {"Accelerate": "W", "SteeringLeft": "A"})"));
    TorvenixController& bike = s.bike();
    SceneObject& buttonObject = s.rt.createObject("Throttle");
    auto* button = buttonObject.addComponent<Torvenix::UiButton_Orbelk>();
    struct Row {
        bool key, assigned, pressed, held;
    };
    const Row rows[] = {{false, false, false, false}, {true, false, false, true}, {false, true, false, false},
                        {false, true, true, true},    {true, true, true, true},   {false, false, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.key << row.assigned << row.pressed);
        if (row.key) s.rt.input().pressKey("W");
        else s.rt.input().releaseKey("W");
        s.frames(1);
        // The button is assigned and pressed after the frame has run, so held() has to read it at
        // the moment of the call. In the last row the button is pressed but not assigned, and the
        // control is not held.
        bike.bikeInput.AccelerateButton = row.assigned ? button : nullptr;
        button->isPressed = row.pressed;
        EXPECT_EQ(bike.held(BikeControl::Accelerate), row.held);
    }
    EXPECT_FALSE(bike.held(BikeControl::SteeringLeft));
    EXPECT_FALSE(bike.held(BikeControl::Reverse)) << "no key bound";
    s.rt.input().pressKey("A");
    s.frames(1);
    EXPECT_TRUE(bike.held(BikeControl::SteeringLeft));
    EXPECT_FALSE(bike.held(BikeControl::SteeringRight));
}
