/*
 * Each test builds a small scene, gives bodies a velocity, force or setting, advances the
 * simulation and compares the result with values worked out by hand. Most bodies come from a
 * helper that turns off gravity and angular drag, so what a test sets is all that acts on them.
 * Forces and moves are queued and show only after a step, while velocity writes show at once, so
 * the place of each step call matters. The last tests compare two whole runs bit for bit and load
 * a body's fields from scene content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ContactProbe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

// Seconds in one step; the expected values hold only while the scene's step advances by this same
// amount. At 1 unit per second a body moves 0.02 in a step.
constexpr float kStep = 0.02f;

// The tolerance is absolute and applies to each component separately, so one wrong vector can
// report three failures. They name a line in this helper, not the caller's.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A body floating free: no gravity, no drag, a unit box collider.
Rigidbody& floating(PhysicsScene& s, const std::string& name, Vector3 at, float mass, Vector3 size = {1, 1, 1}) {
    SceneObject& o = s.object(name, at, false);
    s.box(o, size);
    auto* rb = o.addComponent<Rigidbody>();
    rb->setUseGravity(false);
    // Any angular drag would shave the spins that the tests expect exactly. Linear drag stays at
    // its default, and tests that expect an unchanged velocity rely on that being zero.
    rb->setAngularDrag(0.0f);
    rb->setMass(mass);
    return *rb;
}

struct ModeCase {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one step under 10 units along x
};

class ForceModes : public ::testing::TestWithParam<ModeCase> {};

}  // namespace

TEST_P(ForceModes, ChangeTheVelocityAtTheNextStep) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "B", {0, 0, 0}, GetParam().mass);
    rb.addForce({10, 0, 0}, GetParam().mode);
    // An exact comparison is fine here, since nothing has been integrated yet.
    EXPECT_EQ(rb.velocity(), Vector3::zero()) << "forces show only after the step";
    s.step();
    expectNear(rb.velocity(), {GetParam().expectedSpeed, 0, 0});
    // No new force is added before this second step. If the first one stayed queued, the 5 of the
    // impulse case would become 10.
    s.step();
    // and are cleared by it
    expectNear(rb.velocity(), {GetParam().expectedSpeed, 0, 0});
}

// Force scales by the step and divides by the mass: 10 x 0.02 / 2 = 0.1. Acceleration leaves out
// the mass (0.2), Impulse leaves out the step (10 / 2 = 5) and VelocityChange leaves out both
// (10). A mode run with two masses shows whether the mass counts.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 2.0f, 10.0f * kStep / 2.0f},
                                           ModeCase{ForceMode::Force, 4.0f, 10.0f * kStep / 4.0f},
                                           ModeCase{ForceMode::Acceleration, 2.0f, 10.0f * kStep},
                                           ModeCase{ForceMode::Acceleration, 4.0f, 10.0f * kStep},
                                           ModeCase{ForceMode::Impulse, 2.0f, 5.0f},
                                           ModeCase{ForceMode::VelocityChange, 2.0f, 10.0f},
                                           ModeCase{ForceMode::VelocityChange, 4.0f, 10.0f}));

TEST(Rigidbody, AccelerationsAtAPointIgnoreMassAndInertia) {
    PhysicsScene s;
    Rigidbody& light = floating(s, "Light", {0, 0, 0}, 1.0f);
    // The uneven box has a different inertia about each axis, and the mass is 50 times the
    // other's, so dividing by either would make the two bodies differ.
    Rigidbody& heavy = floating(s, "Heavy", {10, 0, 0}, 50.0f, {3, 1, 2});
    for (Rigidbody* rb : {&light, &heavy}) {
        Vector3 centre = rb->worldCenterOfMass();
        // Measuring from the world centre of mass gives both bodies the same lever arm, (1, 0, 0),
        // wherever they stand.
        rb->addForceAtPosition({0, 0, 5}, centre + Vector3{1, 0, 0}, ForceMode::Acceleration);
    }
    s.step();
    // (1, 0, 0) x (0, 0, 5) = (0, -5, 0): over one step.
    for (Rigidbody* rb : {&light, &heavy}) {
        expectNear(rb->velocity(), {0, 0, 5 * kStep});
        expectNear(rb->angularVelocity(), {0, -5 * kStep, 0});
    }
}

TEST(Rigidbody, TorqueInForceModeDependsOnInertia) {
    PhysicsScene s;
    Rigidbody& small = floating(s, "Small", {0, 0, 0}, 1.0f);
    Rigidbody& big = floating(s, "Big", {10, 0, 0}, 1.0f, {2, 2, 2});
    // An impulse ignores the step length, so the spin gained is simply torque / I.
    small.addTorque({0, 1, 0}, ForceMode::Impulse);
    big.addTorque({0, 1, 0}, ForceMode::Impulse);
    s.step();
    // A unit cube of 1 kg: I = 1/6; a cube of side 2: I = 4/6.
    EXPECT_NEAR(small.inertiaTensor().y, 1.0f / 6.0f, 1e-4f);
    // 1 / (1/6) = 6 and 1 / (4/6) = 1.5. Both stay under the default limit of 7 rad/s; a larger
    // torque would be clamped and no longer show the inertia.
    EXPECT_NEAR(small.angularVelocity().y, 6.0f, 1e-3f);
    EXPECT_NEAR(big.angularVelocity().y, 1.5f, 1e-3f);
}

// The three bodies stand 10 apart and don't touch, so a single step checks three separate effects.
TEST(Rigidbody, GravityDragAndTheAngularLimit) {
    PhysicsScene s;
    Rigidbody& falling = floating(s, "F", {0, 10, 0}, 1.0f);
    falling.setUseGravity(true);
    Rigidbody& dragged = floating(s, "D", {10, 0, 0}, 1.0f);
    dragged.setDrag(5.0f);
    dragged.setVelocity({1, 0, 0});
    Rigidbody& spun = floating(s, "S", {20, 0, 0}, 1.0f);
    spun.setAngularVelocity({0, 100, 0});
    s.step();
    expectNear(falling.velocity(), {0, -9.81f * kStep, 0});
    // The body starts at rest, so it drops in this first step only if gravity's change of velocity
    // already counts towards the move.
    EXPECT_LT(falling.position().y, 10.0f);
    // Drag divides the velocity by 1 + drag x step: 1 / 1.1 = 0.909. Multiplying by 1 - drag x
    // step would give 0.9, well outside the tolerance.
    expectNear(dragged.velocity(), {1.0f / (1.0f + 5.0f * kStep), 0, 0});
    // the default limit is 7 rad/s
    expectNear(spun.angularVelocity(), {0, 7, 0});
}

TEST(Rigidbody, FrozenAxesNeitherMoveNorTurn) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "B", {0, 0, 0}, 1.0f);
    rb.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                      RigidbodyConstraints::FreezeRotationZ);
    // Both velocities have parts along frozen axes as well as free ones; the step must remove the
    // former and leave the latter alone.
    rb.setVelocity({1, 3, 0});
    rb.setAngularVelocity({2, 1, 2});
    s.step(5);
    expectNear(rb.position(), {5 * kStep, 0, 0});
    expectNear(rb.velocity(), {1, 0, 0});
    expectNear(rb.angularVelocity(), {0, 1, 0});
    // 1 rad/s for 5 x 0.02 s is 0.1 rad, or about 5.73 degrees.
    EXPECT_NEAR(rb.rotation().eulerAngles().y, 5 * kStep * 57.29578f, 1e-2f);
}

TEST(Rigidbody, AHiddenBodyKeepsItsVelocityAndDropsForces) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "B", {0, 0, 0}, 1.0f);
    rb.setVelocity({1, 0, 0});
    s.step();
    rb.object().setActive(false);
    EXPECT_EQ(s.rt.physics().bodyCount(), 0u);
    // Nobody takes this up while the body is hidden. Had it been kept, the velocity after showing
    // the body again would be 101 instead of 1.
    rb.addForce({100, 0, 0}, ForceMode::VelocityChange);
    s.step(3);
    expectNear(rb.position(), {kStep, 0, 0});
    rb.object().setActive(true);
    // The velocity is back as soon as the object is shown, before any step, and the motion then
    // resumes from where it stopped.
    expectNear(rb.velocity(), {1, 0, 0});
    s.step();
    expectNear(rb.position(), {2 * kStep, 0, 0});
}

TEST(Rigidbody, CodeMovesTeleportAndKeepTheVelocity) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "B", {0, 0, 0}, 1.0f);
    rb.setVelocity({1, 0, 0});
    s.step();
    rb.transform().setPosition({5, 5, 5});
    s.step();
    // The step starts from the place written by code and then adds the body's own motion, 1 x 0.02
    // along x.
    expectNear(rb.position(), {5 + kStep, 5, 5});
    rb.movePosition({-5, 0, 0});
    // a move waits for the step
    expectNear(rb.position(), {5 + kStep, 5, 5});
    s.step();
    // On a body that isn't kinematic the queued move sets the place first and the velocity still
    // acts in the same step, hence -5 + 0.02.
    expectNear(rb.position(), {-5 + kStep, 0, 0});
}

TEST(Rigidbody, KinematicBodiesFollowTheirTargets) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "K", {0, 0, 0}, 1.0f);
    rb.setIsKinematic(true);
    // Gravity is switched on to show that a kinematic body ignores it: three steps leave it at the
    // origin.
    rb.setUseGravity(true);
    s.step(3);
    expectNear(rb.position(), {0, 0, 0});
    rb.movePosition({1, 0, 0});
    rb.moveRotation(Quaternion::euler(0, 90, 0));
    // One step covers the whole way to both targets, however far they are.
    s.step();
    expectNear(rb.position(), {1, 0, 0});
    EXPECT_NEAR(rb.rotation().eulerAngles().y, 90.0f, 1e-3f);
}

// Writing a parent's pose carries its children along. If the child were written first, the
// parent's later write would push it to x = 5.02 instead of 5.
TEST(Rigidbody, ParentsWriteTheirPoseBeforeTheirChildren) {
    PhysicsScene s;
    Rigidbody& parent = floating(s, "P", {0, 0, 0}, 1.0f);
    SceneObject& child = s.rt.createObject("C", &parent.transform());
    child.transform().setLocalPosition({5, 0, 0});
    s.box(child, {1, 1, 1});
    auto* rb = child.addComponent<Rigidbody>();
    rb->setUseGravity(false);
    parent.setVelocity({1, 0, 0});
    rb->setVelocity({0, 1, 0});
    s.step();
    expectNear(parent.position(), {kStep, 0, 0});
    // the child's own motion, not moved again by its parent
    expectNear(rb->position(), {5, kStep, 0});
}

TEST(Rigidbody, TheRecorderSeesEveryForceAndVelocityWrite) {
    PhysicsScene s;
    Rigidbody& rb = floating(s, "B", {0, 0, 0}, 1.0f);
    std::vector<RigidbodyCall> calls;
    // The recorder is called during each write, so no step is needed before the calls are
    // compared.
    rb.setRecorder([&](const RigidbodyCall& c) { calls.push_back(c); });
    rb.addForce({1, 2, 3}, ForceMode::Acceleration);
    rb.addForceAtPosition({0, 1, 0}, {1, 0, 0});
    rb.addTorque({0, 0, 1}, ForceMode::Impulse);
    rb.setVelocity({4, 0, 0});
    rb.setAngularVelocity({0, 2, 0});
    rb.movePosition({1, 1, 1});
    using K = RigidbodyCall::Kind;
    // Calls without a mode of their own are recorded with a fixed one: VelocityChange for the
    // velocity setters, Force for a move. Operands that a call doesn't use stay at their defaults,
    // and the order of the calls counts.
    std::vector<RigidbodyCall> expected{
        {K::AddForce, {1, 2, 3}, {}, {}, ForceMode::Acceleration},
        {K::AddForceAtPosition, {0, 1, 0}, {1, 0, 0}, {}, ForceMode::Force},
        {K::AddTorque, {0, 0, 1}, {}, {}, ForceMode::Impulse},
        {K::SetVelocity, {4, 0, 0}, {}, {}, ForceMode::VelocityChange},
        {K::SetAngularVelocity, {0, 2, 0}, {}, {}, ForceMode::VelocityChange},
        {K::MovePosition, {1, 1, 1}, {}, {}, ForceMode::Force},
    };
    EXPECT_EQ(calls, expected);
}

TEST(Rigidbody, OnlyFastBodiesThatAskForContinuousCollisionAreStoppedByThinWalls) {
    const std::pair<CollisionDetectionMode, bool> modes[] = {{CollisionDetectionMode::Discrete, false},
                                                             {CollisionDetectionMode::Continuous, true},
                                                             {CollisionDetectionMode::ContinuousDynamic, true},
                                                             {CollisionDetectionMode::ContinuousSpeculative, true}};
    // Each mode gets a fresh scene, so one car can't disturb the next.
    for (auto [mode, stopped] : modes) {
        PhysicsScene s;
        SceneObject& wall = s.object("Wall", {0, 0, 5}, false);
        s.box(wall, {10, 10, 0.1f});
        Rigidbody& car = floating(s, "Car", {0, 0, 0}, 1000.0f, {0.2f, 0.2f, 0.2f});
        car.setCollisionDetectionMode(mode);
        car.setVelocity({0, 0, 80});  // 1.6 m a step
        // Without the wall ten steps cover 16 m. In discrete mode the car is at z = 4.8 after
        // three steps, its front at 4.9, and at 6.4 after four, so no step ends with it
        // overlapping the wall.
        s.step(10);
        EXPECT_EQ(car.position().z < 5.0f, stopped) << "mode " << static_cast<int>(mode);
        if (!stopped) continue;
        // It went the 4.75 m to the wall (its face at 4.95, the car 0.2 deep) and stopped there.
        EXPECT_GT(car.position().z, 4.5f);
        EXPECT_LT(car.velocity().z, 80.0f) << "the wall stopped it";
    }
}

TEST(Rigidbody, ACentreOfMassSetByCodeShiftsTheInertia) {
    struct Case {
        Vector3 centre;
        Vector3 inertia;  // of a 1 m cube of 6 kg: 1 about its own centre
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}},
        {{0, 1, 0}, {7, 1, 7}},          // + m d^2 about the axes across the offset
        {{0.5f, 0, 0.5f}, {1, 4, 4}},    // about the axis through the offset it stays 1; across, 1 + 6 x 0.5
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        Rigidbody& rb = floating(s, "B", {0, 0, 0}, 6.0f);
        rb.setCenterOfMass(c.centre);
        s.step();
        Vector3 i = rb.inertiaTensor();
        std::vector<float> got{i.x, i.y, i.z}, want{c.inertia.x, c.inertia.y, c.inertia.z};
        // For a slanted offset the values are moments about the body's principal axes, whose order
        // need not follow x, y and z. Sorting both sides compares the values alone.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)], 1e-3f);
    }
    // The same torque turns the body about a far centre more slowly.
    PhysicsScene s;
    Rigidbody& near = floating(s, "Near", {0, 0, 0}, 6.0f);
    Rigidbody& far = floating(s, "Far", {5, 0, 0}, 6.0f);
    // The offset of 1 along y lies across the z axis, so the inertia about z grows from 1 to 1 + 6
    // x 1 = 7 and the same impulse gives 1/7 of the spin.
    far.setCenterOfMass({0, 1, 0});
    s.step();
    near.addTorque({0, 0, 1}, ForceMode::Impulse);
    far.addTorque({0, 0, 1}, ForceMode::Impulse);
    s.step();
    EXPECT_NEAR(near.angularVelocity().z, 1.0f, 1e-3f);
    EXPECT_NEAR(far.angularVelocity().z, 1.0f / 7.0f, 1e-3f);
}

TEST(Rigidbody, TheCentreOfMassFollowsTheCollidersUnlessSet) {
    PhysicsScene s;
    SceneObject& o = s.object("B", {0, 0, 0}, false);
    // Only the collider is off centre, so the body's centre of mass must be taken from it.
    s.box(o, {1, 1, 1}).setCenter({1, 0, 0});
    auto* rb = o.addComponent<Rigidbody>();
    rb->setUseGravity(false);
    s.step();
    expectNear(rb->centerOfMass(), {1, 0, 0});
    rb->setCenterOfMass({0, -0.5f, 0});
    rb->transform().setRotation(Quaternion::euler(0, 0, 90));
    s.step();
    // A centre worked out again from the collider would be (1, 0, 0). The value read here is
    // local, so the rotation doesn't alter it.
    expectNear(rb->centerOfMass(), {0, -0.5f, 0});
    // A quarter turn about z takes (x, y) to (-y, x), so (0, -0.5) becomes (0.5, 0).
    expectNear(rb->worldCenterOfMass(), {0.5f, 0, 0});
}

namespace {
// A stack of boxes dropped on the ground, pushed about: the same run twice gives the same numbers.
std::vector<float> pileRun() {
    PhysicsScene s;
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0}, false);
    s.box(ground, {50, 1, 50});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) {
        // The ground's top is at y = 0, so the lowest box starts 0.1 above it, with gaps of 0.05
        // between the boxes. The shift of 0.1 along x makes the stack lean.
        SceneObject& o = s.object("Box" + std::to_string(i), {0.1f * i, 0.6f + 1.05f * i, 0}, false);
        s.box(o, {1, 1, 1});
        auto* rb = o.addComponent<Rigidbody>();
        rb->setMass(1.0f + i);
        bodies.push_back(rb);
    }
    for (int f = 0; f < 120; ++f) {
        // The point is fixed in the world, so the lever arm, and with it the spin, depends on
        // where the box is by then. Each box gets 15 of the 120 pushes.
        bodies[static_cast<std::size_t>(f % 8)]->addForceAtPosition({3, 0, 1}, {0, 1, 0}, ForceMode::Impulse);
        s.step();
    }
    std::vector<float> state;
    for (Rigidbody* rb : bodies) {
        Vector3 p = rb->position(), v = rb->velocity(), w = rb->angularVelocity();
        Quaternion q = rb->rotation();
        // Thirteen numbers for each body, 104 in all; any drift in place, rotation or motion shows
        // up.
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
    }
    return state;
}
}  // namespace

TEST(Rigidbody, TwoIdenticalRunsGiveIdenticalBodies) {
    std::vector<float> first = pileRun();
    std::vector<float> second = pileRun();
    // This compares floats exactly, with no tolerance, so state carried over from the first scene
    // into the second would show too.
    EXPECT_EQ(first, second);
    // Box0 starts at x = 0. Two runs in which nothing moved would also be equal, and this rules
    // that out.
    EXPECT_GT(first[0], 0.1f) << "the pile did move";
}

TEST(Rigidbody, ContentSetsTheBodysFields) {
    Runtime rt;
    // The capture has to exist before the scene loads, or the content error would be missed.
    LogCapture capture(rt.log());
    // Constraints may be a list of names or a single string: the error expected for Bad concerns
    // the unknown name, not the missing list.
    rt.content().addScene("S", R"({"objects": [{"name": "Car", "components": [
        {"type": "BoxCollider", "size": [2, 1, 4], "center": [0, 0.5, 0]},
        {"type": "Rigidbody", "mass": 1200, "drag": 0.1, "useGravity": false, "isKinematic": true,
         "constraints": ["FreezeRotationX", "FreezeRotationZ"], "collisionDetectionMode": "Continuous"}]},
        {"name": "Bad", "components": [{"type": "Rigidbody", "constraints": "FreezeWheels"}]}]})");
    rt.scenes().loadScene(0);
    rt.advance(0.02f);
    SceneObject* car = rt.find("Car");
    // The lines below dereference the object, so a failed lookup must end the test here.
    ASSERT_NE(car, nullptr);
    auto* rb = car->getComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 1200.0f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_EQ(car->getComponent<BoxCollider>()->size(), (Vector3{2, 1, 4}));
    // Exactly one error also means that nothing in Car was rejected. The assertion stops the test
    // before an empty list is indexed.
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.lines(LogLevel::Error)[0],
              "content error: <S>: object Bad: field Rigidbody.constraints: unknown constraint \"FreezeWheels\"");
}
