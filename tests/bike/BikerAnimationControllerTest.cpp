/*
 * Checks how the rider's rig targets follow the pose targets, the lean and the reverse gait. Rider
 * puts a rider with both sets of targets inside the test bike and switches the bike's own update
 * off; a test then writes speed, ground contact, burnout or lean into the bike, runs frames and
 * compares where the rig targets ended up. Most tests use settings under which a blend arrives in
 * one frame, while the blend and gait tests keep the default ones.
 */
#include "bike/BikerAnimationController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/MathPrinters.h"
#include "tests/bike/BikeScene.h"

using namespace engine;
using biketest::Scene;
using Torvenix::BikerAnimationController;

namespace {

constexpr float kTol = 1e-4f;

// These names are used twice, as fields of the controller's record and as names of scene objects,
// so they must match the controller's fields exactly. The _rig ending also tells at() where to
// look.
const std::vector<std::string> kRigTargets = {
    "hipTarget_rig",     "spineRootTarget_rig", "spineTipTarget_rig",  "rightLegTarget_rig", "rightLegHint_rig",
    "leftLegTarget_rig", "leftLegHint_rig",     "rightHandTarget_rig", "leftHandTarget_rig", "headLookAtTarget_rig"};
// The order fixes the places: the first name stands at x = 1, the twelfth, leftlegReverseTarget,
// at x = 12 and the fifteenth, rightlegReverseTarget, at x = 15. The gait test relies on those two
// numbers.
const std::vector<std::string> kPoseTargets = {
    "hipIdleTarget",         "hipNormalSpeedTarget",   "hipHighSpeedTarget",    "hipInAirTarget",
    "hipReverseTarget",      "spineIdleTarget",        "spineNormalSpeedTarget", "spineHighSpeedTarget",
    "spineReverseTarget",    "leftlegIdleTarget",      "leftlegInMotionTarget", "leftlegReverseTarget",
    "rightlegIdleTarget",    "rightlegInMotionTarget", "rightlegReverseTarget", "leftHandTarget",
    "rightHandTarget",       "leftHandReverseTarget",  "rightHandReverseTarget"};

// The rider inside the bike: rig targets under Rig, pose targets under Poses, each pose target at
// its own place (x = its index) and turned by its index about y. The bike's own update is off, so
// the test writes the state the rider reads.
struct Rider : Scene {
    BikerAnimationController* rider = nullptr;
    // The bike stands at the origin and the rider is added through its children. The base class
    // has already run the set-up frame when the body starts, so the rider has been updated once
    // before the test sets anything.
    explicit Rider(const std::string& settings = "") : Scene(biketest::bikeObject("", "[0, 0, 0]", riderObject(settings))) {
        bike().setEnabled(false);
        rider = rt.findObjectOfType<BikerAnimationController>();
    }
    // Static because it runs while the base class is still being constructed. The settings are
    // pasted behind the first fields and so must begin with a comma.
    static std::string riderObject(const std::string& settings) {
        std::string fields = R"("type": "BikerAnimationController", "bikeController": "Bike")" + settings;
        std::string rig, poses;
        for (const std::string& n : kRigTargets) {
            fields += ", \"" + n + "\": \"Bike/Rider/Rig/" + n + "\"";
            rig += std::string(rig.empty() ? "" : ", ") + "{\"name\": \"" + n + "\", \"position\": [0, 0, 0]}";
        }
        for (std::size_t i = 0; i < kPoseTargets.size(); ++i) {
            const std::string& n = kPoseTargets[i];
            fields += ", \"" + n + "\": \"Bike/Rider/Poses/" + n + "\"";
            // Counts from one: hipIdleTarget is at (1, 1, 0) turned by 5 degrees, the nineteenth
            // and last target at (19, 1, 0) turned by 95. No two share a place or a rotation, so a
            // wrong choice of pose cannot pass.
            poses += std::string(poses.empty() ? "" : ", ") + "{\"name\": \"" + n + "\", \"position\": [" +
                     std::to_string(i + 1) + ", 1, 0], \"rotation\": [0, " + std::to_string(5 * (i + 1)) + ", 0]}";
        }
        return ", {\"name\": \"Rider\", \"components\": [{" + fields + "}], \"children\": [{\"name\": \"Rig\", \"children\": [" +
               rig + "]}, {\"name\": \"Poses\", \"children\": [" + poses + "]}]}";
    }
    // The position in the world, with the folder chosen by the ending of the name.
    Vector3 at(const std::string& n) { return obj(n.ends_with("_rig") ? "Bike/Rider/Rig/" + n : "Bike/Rider/Poses/" + n).transform().position(); }
    // Speed is along the bike's local z axis, negative when backing up. With the bike's update
    // off, the values hold until the test writes others.
    void state(float speed, bool grounded, bool burnout) {
        bike().localBikeVelocity = {0, 0, speed};
        bike().bikeIsGrounded = grounded;
        bike().isDoingBurnout = burnout;
    }
};

// Blends that arrive in one frame, and a gait that stands still.
const std::string kSnappy = R"(, "transitionSpeed": 1000, "leanSpeed": 1000, "reverseStepHeight": 0, "reverseStepDistance": 0)";

}  // namespace

TEST(BikerAnimationController, EachLimbTakesThePoseOfTheSpeedGroundAndBurnout) {
    struct Row {
        const char* name;
        float speed;
        bool grounded, burnout, reverseLegs;
        const char *hip, *spine, *rightLeg, *rightHand;
    };
    // The rows fix the edges: exactly 1 and exactly 10 m/s already belong to the faster pose,
    // while exactly -0.5 is still idle. In the air the hip and legs change but the spine goes on
    // following the speed. A burnout cancels the reverse poses altogether; switching reverse legs
    // off cancels them for hip, spine and legs but not for the hands.
    const Row rows[] = {
        {"standing", 0, true, false, true, "hipIdleTarget", "spineIdleTarget", "rightlegIdleTarget", "rightHandTarget"},
        {"exactly 1 m/s", 1, true, false, true, "hipNormalSpeedTarget", "spineNormalSpeedTarget", "rightlegInMotionTarget", "rightHandTarget"},
        {"exactly 10 m/s", 10, true, false, true, "hipHighSpeedTarget", "spineHighSpeedTarget", "rightlegInMotionTarget", "rightHandTarget"},
        {"in the air", 5, false, false, true, "hipInAirTarget", "spineNormalSpeedTarget", "rightlegInMotionTarget", "rightHandTarget"},
        {"standing in the air", 0, false, false, true, "hipInAirTarget", "spineIdleTarget", "rightlegInMotionTarget", "rightHandTarget"},
        {"exactly -0.5 m/s", -0.5f, true, false, true, "hipIdleTarget", "spineIdleTarget", "rightlegIdleTarget", "rightHandTarget"},
        {"backing up", -2, true, false, true, "hipReverseTarget", "spineReverseTarget", "rightlegReverseTarget", "rightHandReverseTarget"},
        {"backing up in a burnout", -2, true, true, true, "hipIdleTarget", "spineIdleTarget", "rightlegIdleTarget", "rightHandTarget"},
        {"backing up without reverse legs", -2, true, false, false, "hipIdleTarget", "spineIdleTarget", "rightlegIdleTarget", "rightHandReverseTarget"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rider for each row, so no blend starts from the pose of the row before.
        Rider r(kSnappy + (row.reverseLegs ? "" : R"(, "useReverseLegAnimation": false)"));
        r.state(row.speed, row.grounded, row.burnout);
        r.frames(1);
        EXPECT_TRUE(near(r.at("hipTarget_rig"), r.at(row.hip), kTol));
        // The spine is compared by rotation, which works because neighbouring poses are 5 degrees
        // apart.
        EXPECT_TRUE(sameRotation(r.obj("Bike/Rider/Rig/spineRootTarget_rig").transform().rotation(),
                                 r.obj(std::string("Bike/Rider/Poses/") + row.spine).transform().rotation()));
        EXPECT_TRUE(near(r.at("rightLegTarget_rig"), r.at(row.rightLeg), kTol));
        EXPECT_TRUE(near(r.at("rightHandTarget_rig"), r.at(row.rightHand), kTol));
    }
}

TEST(BikerAnimationController, TheLeanShiftsAndRollsHipsAndSpineAndOpensTheKnees) {
    struct Row {
        float lean;
        int steer;
        Vector3 hipShift, hipRoll, spineRoll;
        float knee;
    };
    // Largest lean 40: a lean of 20 is half, of 60 one and a half.
    const Row rows[] = {
        {20, 1, {-0.1f, -0.05f, 0}, {0, 0, 10}, {0, 0, 5}, 0.05f},
        {-20, -1, {0.1f, -0.05f, 0}, {0, 0, -10}, {0, 0, -5}, 0.05f},
        {20, 0, {-0.1f, -0.05f, 0}, {0, 0, 0}, {0, 0, 5}, 0.05f},  // no steering: no hip roll
        {60, 1, {-0.3f, -0.15f, 0}, {0, 0, 30}, {0, 0, 15}, 0.3f},
    };
    // The lean is not cut off at the maximum: 60 of 40 gives 1.5 times the full shift of (-0.2,
    // -0.1, 0), which is (-0.3, -0.15, 0). A lean to the other side flips the sideways shift and
    // the rolls but not the drop. The knees do not grow in proportion: 0.05 at half lean, 0.3 at
    // one and a half.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lean);
        Rider r(kSnappy);
        r.state(0, true, false);
        r.bike().currentLeanAngle = row.lean;
        r.bike().CurrentSteerInput = row.steer;
        r.frames(1);
        EXPECT_TRUE(near(r.rider->leanPosOffsetForHip, row.hipShift, kTol));
        EXPECT_TRUE(near(r.rider->leanRotOffsetForHip, row.hipRoll, kTol));
        EXPECT_TRUE(near(r.rider->leanRotOffsetForSpine, row.spineRoll, kTol));
        const Transform& pose = r.obj("Bike/Rider/Poses/hipIdleTarget").transform();
        // The shift applies in the pose's own frame, and this pose is turned by 5 degrees, so
        // adding the shift to the world position would miss.
        EXPECT_TRUE(near(r.at("hipTarget_rig"), pose.transformPoint(row.hipShift), kTol));
        // The hints start at local zero and move apart: left to negative x, right to positive x,
        // whichever way the bike leans.
        EXPECT_TRUE(near(r.obj("Bike/Rider/Rig/leftLegHint_rig").transform().localPosition(), {-row.knee, 0, 0}, kTol));
        EXPECT_TRUE(near(r.obj("Bike/Rider/Rig/rightLegHint_rig").transform().localPosition(), {row.knee, 0, 0}, kTol));
    }
}

TEST(BikerAnimationController, ALargestLeanOfZeroGivesNoOffsetsRatherThanNaN) {
    Rider r(kSnappy);
    r.state(0, true, false);
    // The lean is taken as a share of this value, so 20 / 0 would give infinity, and infinity
    // times a zero component gives NaN.
    r.bike().bikeSettings.maxLeanAngle = 0.0f;
    r.bike().currentLeanAngle = 20.0f;
    r.bike().CurrentSteerInput = 1;
    // Several frames, because a blend starts from its last value: a NaN that got in once would
    // stay.
    r.frames(3);
    EXPECT_EQ(r.rider->leanPosOffsetForHip, Vector3::zero());
    EXPECT_EQ(r.rider->leanRotOffsetForHip, Vector3::zero());
    EXPECT_TRUE(near(r.at("hipTarget_rig"), r.at("hipIdleTarget"), kTol));
    EXPECT_FALSE(std::isnan(r.obj("Bike/Rider/Rig/leftLegHint_rig").transform().localPosition().x));
}

TEST(BikerAnimationController, BlendsMoveAFractionOfTheWayEachFrame) {
    Rider r;  // transitionSpeed 5: a twelfth of the way in a 1/60 s frame
    r.state(5, true, false);
    // Read rather than assumed to be zero, because the set-up frame has already moved the hip
    // target a little.
    const Vector3 from = r.at("hipTarget_rig");
    r.frames(1);
    const Vector3 goal = r.at("hipNormalSpeedTarget");
    // The share is 5 * 1/60 = 1/12 of what is left of the way. The hands must be at their target
    // after the same single frame.
    EXPECT_TRUE(near(r.at("hipTarget_rig"), from + (goal - from) / 12.0f, kTol));
    EXPECT_TRUE(near(r.at("rightHandTarget_rig"), r.at("rightHandTarget"), kTol)) << "hands are copied";
}

TEST(BikerAnimationController, TheReverseGaitStepsOnGameTimeHalfACycleApart) {
    Rider r;
    r.frames(10);
    // The phase is game time times 5. Height follows the sine, cut to 0..1, and the fore-and-aft
    // place follows the cosine. At a phase of half pi the left target would be at height 1 + 0.25
    // with z = 0; the right one, pi further on, has a negative sine and stays at height 1.
    const float p = r.rt.time().time() * 5.0f;
    const Vector3 left = r.obj("Bike/Rider/Poses/leftlegReverseTarget").transform().localPosition();
    const Vector3 right = r.obj("Bike/Rider/Poses/rightlegReverseTarget").transform().localPosition();
    // The left target started at (12, 1, 0), the right at (15, 1, 0).
    EXPECT_TRUE(near(left, {12, 1 + 0.25f * std::fmax(0.0f, std::fmin(1.0f, std::sin(p))), 0.5f * std::cos(p)}, kTol));
    EXPECT_TRUE(near(right, {15, 1 + 0.25f * std::fmax(0.0f, std::fmin(1.0f, std::sin(p + 3.1415927f))),
                             0.5f * std::cos(p + 3.1415927f)}, kTol));
    // Frames still run at time scale 0, but game time stands still and so does the phase. That is
    // why the last check can ask for exact equality.
    r.rt.time().setTimeScale(0.0f);
    r.frames(5);
    EXPECT_EQ(r.obj("Bike/Rider/Poses/leftlegReverseTarget").transform().localPosition(), left) << "paused, it stands";
}
