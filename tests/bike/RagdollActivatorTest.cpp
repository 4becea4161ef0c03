#include "bike/RagdollActivator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bike/CameraController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/math/MathPrinters.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/bike/BikeScene.h"

using namespace engine;
using Torvenix::RagdollActivator;

namespace {

constexpr float kTol = 1e-4f;

// The same turn, within a hundredth of a degree.
testing::AssertionResult sameTurn(Quaternion a, Quaternion b) {
    const float degrees = Quaternion::angle(a, b);
    if (degrees < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << degrees << " degrees apart";
}

// The crash parts beside the bike: its activator, a seated rider whose rig has a head but no chest, a
// chase camera, and two templates: a ragdoll with a chest but no head (and a spare body that starts
// hidden) and a loose bike of two bodies.
const char* kActivator = R"({"type": "AudioSource", "loop": true},
      {"type": "RagdollActivator", "bikeController": "Bike", "cameraController": "Bike/Chase",
       "dummyBikePrefab": {"template": "Dummy"}, "characterRagdollPrefab": {"template": "Doll"},
       "characterAnimator": "Bike/Rider"},)";

const char* kParts = R"(,
  {"name": "Rider", "components": [{"type": "Animator"},
     {"type": "HumanBoneMap", "bones": {"Hips": "Rig/Hips", "LeftUpperLeg": "Rig/Hips/Leg", "Head": "Rig/Hips/Head"}}],
   "children": [{"name": "Rig", "children": [{"name": "Hips", "position": [0, 1, -0.2], "rotation": [10, 0, 0], "children": [
      {"name": "Leg", "position": [-0.1, 0, 0], "rotation": [-80, 5, 0]}, {"name": "Head", "position": [0, 0.6, 0]}]}]}]},
  {"name": "Chase", "components": [{"type": "CameraController", "bikeController": "Bike", "cameras": ["Bike/Chase/Near"]}],
   "children": [{"name": "Near", "components": [{"type": "VirtualCamera", "Follow": "Bike", "LookAt": "Bike/Rotator"}]}]})";

const biketest::Scene::Templates kTemplates = {
    {"Doll", R"({"name": "Doll", "components": [{"type": "Animator"},
        {"type": "HumanBoneMap", "bones": {"Hips": "Hips", "LeftUpperLeg": "Hips/Leg", "Chest": "Hips/Chest"}}],
      "children": [{"name": "Hips", "position": [0, 1, -0.2], "components": [{"type": "Rigidbody", "mass": 10},
          {"type": "BoxCollider", "size": [0.3, 0.2, 0.2]}], "children": [
        {"name": "Leg", "position": [-0.1, 0, 0], "components": [{"type": "Rigidbody", "mass": 5}]},
        {"name": "Chest", "position": [0, 0.1, 0], "rotation": [0, 0, 30]},
        {"name": "Spare", "active": false, "components": [{"type": "Rigidbody", "mass": 1}]}]}]})"},
    {"Dummy", R"({"name": "Dummy", "components": [{"type": "Rigidbody", "mass": 200}, {"type": "BoxCollider"}],
      "children": [{"name": "Wheel", "components": [{"type": "Rigidbody", "mass": 10}]}]})"}};

std::string demoFile(const std::string& path) {
    std::ifstream file(std::string(CITYGAME_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string withActivator(std::string bike) {
    const std::string audio = R"({"type": "AudioSource", "loop": true},)";
    bike.replace(bike.find(audio), audio.size(), kActivator);
    return bike;
}

struct Crash : biketest::Scene {
    RagdollActivator& crash;
    Rigidbody& body;
    SceneObject& leanPivot;  // held: hidden objects are not found by path
    Animator& rider;
    int activated = 0;
    int reEnabled = 0;
    explicit Crash(const std::string& extra = "")
        : Scene(withActivator(biketest::bikeObject(extra, "[0, 0.12, 0]", kParts)), kTemplates),
          crash(*obj("Bike").getComponent<RagdollActivator>()),
          body(*obj("Bike").getComponent<Rigidbody>()),
          leanPivot(obj("Bike/Rotator/Wheelie/Lean")),
          rider(*obj("Bike/Rider").getComponent<Animator>()) {
        rt.time().setFixedDeltaTime(1000.0f);  // no physics step: what the test writes stays
        crash.onRagdollActivated.addListener([this] { ++activated; });
        crash.onBikeReEnabled.addListener([this] { ++reEnabled; });
    }
    Torvenix::TorvenixController& controller() { return *crash.bikeController.get(); }
    SceneObject* doll() { return crash.characterRagdollInstance.get(); }
    SceneObject* dummy() { return crash.bikeRagdollInstance.get(); }
    VirtualCamera& camera() { return *obj("CameraController_Bike/Near").getComponent<VirtualCamera>(); }
    SceneObject& lean() { return leanPivot; }
    int copies(const std::string& name) {
        int n = 0;
        for (SceneObject* o : rt.allObjects())
            if (o->name() == name) ++n;
        return n;
    }
    // A collision as the bike would hear it: one contact at a height above the bounds centre (in
    // the lean pivot's axes) and the given total impulse.
    Collision hit(float heightAboveCentre, float impulse) {
        Collision c;
        const Vector3 centre = crash.bikeCollider.get()->bounds().center;
        ContactPoint point;
        point.point = centre + lean().transform().up() * heightAboveCentre;
        c.contacts.push_back(point);
        c.impulse = Vector3{0.0f, 0.0f, -impulse};
        return c;
    }
};

}  // namespace

TEST(RagdollActivator, SetUpTakesTheBikesBodyAndColliderAndSubscribesTheCameraSteps) {
    Crash s;
    EXPECT_EQ(s.crash.bikeRigidbody.get(), &s.body);
    EXPECT_EQ(s.crash.bikeCollider.get(), s.controller().bikeReferences.collider.get());
    EXPECT_FALSE(s.crash.isRagdollActivated);
    EXPECT_EQ(s.crash.onRagdollActivated.listenerCount(), 2u) << "its own camera step and the test's";
    EXPECT_EQ(s.crash.onBikeReEnabled.listenerCount(), 2u);
}

// The crash test: the velocity change is the impulse over the bike's mass (200 kg), strictly above
// the threshold; a contact at or below the middle of the bike counts only with the flag clear.
TEST(RagdollActivator, TheCrashTestWeighsTheImpulseAndTheContactHeight) {
    struct Row {
        float impulse;  // N s
        float height;   // m above the collider's bounds centre, in the lean pivot's axes
        bool ignoreBottom;
        bool throws;
    };
    const Row rows[] = {
        {1999.0f, 0.3f, true, false},  // 9.995 m/s: below
        {2000.0f, 0.3f, true, false},  // exactly 10 m/s
        {2001.0f, 0.3f, true, true},   // just above
        {6000.0f, 0.0f, true, false},  // at the centre's height: a bottom contact
        {6000.0f, -0.5f, true, false}, // the wheels meeting the ground
        {6000.0f, 0.0f, false, true},  // the same with the flag clear
        {6000.0f, -0.5f, false, true},
        {2000.0f, -0.5f, false, false},
    };
    Crash s;
    s.lean().transform().setLocalEulerAngles({0, 0, 30});  // leaned: heights go by the pivot's axes
    for (const Row& row : rows) {
        s.crash.IgnoreBottomCollision = row.ignoreBottom;
        EXPECT_EQ(s.crash.IsHardHit(s.hit(row.height, row.impulse)), row.throws)
            << row.impulse << " N s at " << row.height << " m, ignoring the bottom " << row.ignoreBottom;
    }
    Collision none;
    none.impulse = {0, 0, 1e6f};
    EXPECT_FALSE(s.crash.IsHardHit(none)) << "a collision without a contact point is ignored";
}

TEST(RagdollActivator, ACrashSeatsTheRagdollAsTheRiderSatAndThrowsBothCopiesWithTheBikesVelocity) {
    Crash s;
    s.lean().transform().setLocalEulerAngles({0, 0, 25});
    const Vector3 velocity{1, 2, 13}, spin{0.1f, -0.2f, 0.3f};
    s.body.setVelocity(velocity);
    s.body.setAngularVelocity(spin);
    s.crash.ForceActivateRagdoll();

    ASSERT_TRUE(s.crash.isRagdollActivated);
    ASSERT_NE(s.doll(), nullptr);
    ASSERT_NE(s.dummy(), nullptr);
    for (SceneObject* copy : {s.doll(), s.dummy()}) {
        EXPECT_EQ(copy->transform().parent(), nullptr) << copy->name();
        EXPECT_TRUE(near(copy->transform().position(), s.lean().transform().position(), kTol)) << copy->name();
        EXPECT_TRUE(sameTurn(copy->transform().rotation(), s.lean().transform().rotation())) << copy->name();
    }
    // Bones both rigs have take the rider's world rotation; each rig's extra bone keeps its own.
    Animator& rider = s.rider;
    Animator& doll = *s.doll()->getComponent<Animator>();
    for (HumanBone bone : {HumanBone::Hips, HumanBone::LeftUpperLeg})
        EXPECT_TRUE(sameTurn(doll.boneTransform(bone)->rotation(), rider.boneTransform(bone)->rotation()))
            << humanBoneName(bone);
    Transform& chest = *doll.boneTransform(HumanBone::Chest);
    EXPECT_TRUE(sameTurn(chest.localRotation(), Quaternion::euler(0, 0, 30))) << "the rider has no chest";
    EXPECT_FALSE(sameTurn(chest.rotation(), Quaternion::euler(0, 0, 30))) << "it turned with the hips";

    // Every active body of both copies moves as the bike did; the hidden one is left alone.
    std::vector<Rigidbody*> parts = s.doll()->getComponentsInChildren<Rigidbody>();
    for (Rigidbody* p : s.dummy()->getComponentsInChildren<Rigidbody>()) parts.push_back(p);
    ASSERT_EQ(parts.size(), 4u);
    for (Rigidbody* p : parts) {
        EXPECT_TRUE(near(p->velocity(), velocity, kTol)) << p->object().path();
        EXPECT_TRUE(near(p->angularVelocity(), spin, kTol)) << p->object().path();
    }
    Transform* spareBone = s.doll()->transform().find("Hips/Spare");
    ASSERT_NE(spareBone, nullptr);
    Rigidbody& spare = *spareBone->object().getComponent<Rigidbody>();
    EXPECT_TRUE(near(spare.velocity(), Vector3::zero(), kTol));

    // The bike with its rider is hidden and the camera follows the ragdoll's hips; the event ran once.
    EXPECT_FALSE(s.controller().object().activeSelf());
    EXPECT_EQ(s.camera().Follow.get(), &doll.boneTransform(HumanBone::Hips)->object());
    EXPECT_EQ(s.camera().LookAt.get(), &doll.boneTransform(HumanBone::Hips)->object());
    EXPECT_EQ(s.activated, 1);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(RagdollActivator, ACrashDuringACrashMakesNoSecondPairAndResetOutsideOneChangesNothing) {
    Crash s;
    s.crash.ResetBike();
    s.crash.ReEnableBike();
    EXPECT_EQ(s.reEnabled, 0) << "no event outside a crash";
    EXPECT_TRUE(s.crash.object().activeSelf());

    s.crash.ForceActivateRagdoll();
    SceneObject* first = s.doll();
    s.crash.ForceActivateRagdoll();
    s.frames(1);
    EXPECT_EQ(s.doll(), first);
    EXPECT_EQ(s.copies("Doll(Clone)"), 1);
    EXPECT_EQ(s.copies("Dummy(Clone)"), 1);
    EXPECT_EQ(s.activated, 1);
}

TEST(RagdollActivator, ReEnablingGivesTheBikeBackInPlaceUprightAtRestAndDrivable) {
    Crash s;
    s.lean().transform().setLocalEulerAngles({0, 0, 25});
    s.body.setVelocity({0, 0, 20});
    s.body.setAngularVelocity({0, 1, 0});
    s.crash.ForceActivateRagdoll();
    const Vector3 spot = s.crash.object().transform().position();
    s.controller().canAccelerate = false;
    AudioSource& engineSound = *s.controller().bikeAudio.engineSound.get();
    engineSound.setPitch(1.7f);

    s.crash.ResetBike();
    EXPECT_FALSE(s.crash.isRagdollActivated);
    EXPECT_TRUE(s.crash.object().activeSelf());
    EXPECT_TRUE(near(s.crash.object().transform().position(), spot, kTol));
    EXPECT_TRUE(s.controller().canAccelerate);
    EXPECT_FLOAT_EQ(engineSound.pitch(), s.controller().bikeAudio.minPitch);
    EXPECT_TRUE(sameTurn(s.lean().transform().localRotation(), Quaternion::identity()));
    EXPECT_TRUE(near(s.body.velocity(), Vector3::zero(), kTol));
    EXPECT_TRUE(near(s.body.angularVelocity(), Vector3::zero(), kTol));
    EXPECT_EQ(s.camera().Follow.get(), &s.crash.object());
    EXPECT_EQ(s.camera().LookAt.get(), &s.obj("Bike/Rotator"));
    EXPECT_EQ(s.reEnabled, 1);
    s.frames(1);
    EXPECT_EQ(s.copies("Doll(Clone)"), 0);
    EXPECT_EQ(s.copies("Dummy(Clone)"), 0);
    EXPECT_EQ(s.crash.characterRagdollInstance.get(), nullptr);
}

TEST(RagdollActivator, CopiesDestroyedByOthersReadEmptyAndTheBikeStillComesBack) {
    Crash s;
    s.crash.ForceActivateRagdoll();
    s.rt.destroy(*s.doll());
    s.rt.destroy(*s.dummy());
    s.frames(1);
    EXPECT_EQ(s.doll(), nullptr);
    s.crash.ReEnableBike();
    EXPECT_TRUE(s.crash.object().activeSelf());
    EXPECT_EQ(s.reEnabled, 1);
    EXPECT_TRUE(s.errors().empty());
}

TEST(RagdollActivator, AMissingTemplateIsOneErrorAndTheBikeRidesOn) {
    Crash s;
    s.crash.characterRagdollPrefab = nullptr;
    s.crash.ForceActivateRagdoll();
    EXPECT_FALSE(s.crash.isRagdollActivated);
    EXPECT_TRUE(s.crash.object().activeSelf());
    EXPECT_EQ(s.copies("Dummy(Clone)"), 0);
    EXPECT_EQ(s.errors(), (std::vector<std::string>{
                              "The field characterRagdollPrefab of RagdollActivator has not been assigned (object Bike)"}));
}

// A real hit on the engine's physics: the bike dropped flat onto the ground from 2 m lands on its
// wheels' side, which throws the rider only with the bottom test switched off.
TEST(RagdollActivator, AHardLandingThrowsTheRiderOnlyWhenBottomHitsCount) {
    for (bool ignoreBottom : {true, false}) {
        biketest::Scene s(biketest::groundObject() + "," +
                              withActivator(biketest::bikeObject("", "[0, 2, 0]", kParts)),
                          kTemplates);
        RagdollActivator& crash = *s.obj("Bike").getComponent<RagdollActivator>();
        crash.IgnoreBottomCollision = ignoreBottom;
        crash.impactThreshold = 3.0f;
        // Without its controller's set-up the body falls as a plain body would.
        s.bike().setEnabled(false);
        s.obj("Bike").getComponent<Rigidbody>()->setUseGravity(true);
        s.obj("Bike").getComponent<Rigidbody>()->setVelocity({0, -8, 0});
        s.frames(60);
        EXPECT_EQ(crash.isRagdollActivated, !ignoreBottom) << "ignoring the bottom " << ignoreBottom;
        EXPECT_EQ(crash.object().activeSelf(), ignoreBottom);
    }
}

// The demo's rider ragdoll is jointed physics: dropped from a height its limbs stay joined while it
// falls and comes to rest on the ground, not in it.
TEST(RagdollActivator, TheDemoRagdollHangsTogetherAndLiesOnTheGround) {
    biketest::Scene s(biketest::groundObject(), {{"CharacterRagdoll", demoFile("templates/CharacterRagdoll.json")}},
                      {{"layers", demoFile("resources/layers.json")}});
    SceneObject* doll = s.rt.instantiate(*s.rt.findTemplate("CharacterRagdoll"), {0, 2, 0},
                                         Quaternion::euler(-40, 0, 20));
    ASSERT_NE(doll, nullptr);
    struct Link {
        Transform* limb;
        Vector3 rest;  // where the joint holds it in its parent's axes
    };
    std::vector<Link> links;
    for (Joint* j : doll->getComponentsInChildren<Joint>()) links.push_back({&j->transform(), j->transform().localPosition()});
    ASSERT_EQ(links.size(), 14u) << "fifteen bodies, each but the hips joined to its parent";
    for (int frame = 0; frame < 240; ++frame) {
        s.frames(1);
        for (const Link& l : links)
            ASSERT_LT(Vector3::distance(l.limb->localPosition(), l.rest), 0.05f)
                << l.limb->object().path() << " at frame " << frame;
    }
    for (Rigidbody* b : doll->getComponentsInChildren<Rigidbody>()) {
        EXPECT_GT(b->object().transform().position().y, 0.0f) << b->object().path() << " went into the ground";
        EXPECT_LT(b->object().transform().position().y, 0.5f) << b->object().path() << " is not lying down";
    }
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}
