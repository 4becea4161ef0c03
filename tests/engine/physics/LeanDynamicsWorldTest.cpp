/*
 * Runs the same heap of bodies through Bullet's own discrete world and through the lean one, then
 * compares poses and velocities byte for byte. The heap is a template over the world type, so both
 * runs share the code that builds and steps them, and a difference can come only from the world.
 * Bodies are placed by formulas from their index, with no random numbers, which keeps the two
 * starts identical.
 */
#include "engine/physics/LeanDynamicsWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <memory>
#include <vector>

namespace {

// A heap of spheres, boxes and capsules dropped on a floor, some of them kinematic and sliding along,
// in a world of the given kind.
template <class World>
struct Heap {
    // The world keeps pointers to the four members above it, so they must be declared first.
    // Destruction runs backwards: bodies go before the shapes they use, and the world before its
    // solver and broadphase.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    Heap(float damping, float sweptSquareMotion) {
        world.setGravity({0, -9.81f, 0});
        add(new btBoxShape({50, 0.5f, 50}), 0.0f, btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}), 0.0f);
        for (int i = 0; i < 40; ++i) {
            // The shapes cycle by index as sphere, box, capsule; the casts give the branches one
            // common type.
            btCollisionShape* s = i % 3 == 0   ? static_cast<btCollisionShape*>(new btSphereShape(0.4f))
                                  : i % 3 == 1 ? static_cast<btCollisionShape*>(new btBoxShape({0.3f, 0.4f, 0.5f}))
                                               : static_cast<btCollisionShape*>(new btCapsuleShape(0.3f, 0.8f));
            const float f = static_cast<float>(i);
            // Eight bodies to a layer, layers 0.9 m apart: body 13 starts at x = 1, y = 1.9, z =
            // 1.
            btRigidBody& b = add(s, 1.0f,
                                 btTransform(btQuaternion(0.1f * f, 0.2f, 0.3f),
                                             {static_cast<float>(i % 8) - 4.0f, 1.0f + 0.9f * static_cast<float>(i / 8),
                                              static_cast<float>(i % 5) - 2.0f}),
                                 damping);
            b.setAngularVelocity({0.3f * f, 1, -0.5f});
            // Picks bodies 9, 19, 29 and 39.
            if (i % 10 == 9) b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Body 4 is a box; with a value of zero it keeps Bullet's default, which is no
            // sweeping.
            if (i == 4 && sweptSquareMotion > 0.0f) {
                b.setCcdMotionThreshold(sweptSquareMotion);
                b.setCcdSweptSphereRadius(0.2f);
            }
        }
    }
    // Takes ownership of the shape. A mass of zero leaves the inertia at zero, which makes the
    // body static in Bullet, as the floor is.
    btRigidBody& add(btCollisionShape* s, float mass, const btTransform& at, float damping) {
        shapes.emplace_back(s);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) s->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s, inertia);
        info.m_linearDamping = damping;
        info.m_angularDamping = damping;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *bodies.back();
        // There is no motion state to supply the pose, so it is set here, before the world takes
        // the body in.
        b.setWorldTransform(at);
        // Keeps bodies from falling asleep, so that they are simulated through the whole run.
        b.forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&b);
        return b;
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            for (auto& b : bodies) {
                if (!b->isKinematicObject()) continue;
                btTransform t = b->getWorldTransform();
                // One centimetre a step is 0.5 m/s, or 3 m over 300 steps.
                t.getOrigin() += btVector3(0.01f, 0, 0);
                b->setWorldTransform(t);
            }
            // Zero substeps makes Bullet take exactly one step of the given length, with no time
            // carried over.
            world.stepSimulation(0.02f, 0, 0.02f);
        }
    }
    ~Heap() {
        // The bodies are destroyed before the world, which would otherwise still hold pointers to
        // them.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

template <class T>
bool sameBits(const T& a, const T& b) {
    // Stricter than ==: 0 and -0 count as different, so even a changed sign of zero shows.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct LeanCase {
    const char* name;
    float damping;
    float sweptSquareMotion;  // 0: no body asks Bullet to sweep it
};

void PrintTo(const LeanCase& c, std::ostream* out) {
    *out << c.name;
}

class LeanWorld : public ::testing::TestWithParam<LeanCase> {};

}  // namespace

// The lean world leaves out only work that changes nothing: every pose and velocity matches Bullet's own
// world bit for bit, with and without damping, and when a body does ask to be swept.
TEST_P(LeanWorld, StepsExactlyAsBulletsOwnWorld) {
    Heap<btDiscreteDynamicsWorld> plain(GetParam().damping, GetParam().sweptSquareMotion);
    Heap<engine::LeanDynamicsWorld> lean(GetParam().damping, GetParam().sweptSquareMotion);
    plain.step(300);
    lean.step(300);
    ASSERT_EQ(plain.bodies.size(), lean.bodies.size());
    int moved = 0;
    for (std::size_t i = 0; i < plain.bodies.size(); ++i) {
        const btRigidBody& a = *plain.bodies[i];
        const btRigidBody& b = *lean.bodies[i];
        EXPECT_TRUE(sameBits(a.getWorldTransform(), b.getWorldTransform())) << "body " << i;
        EXPECT_TRUE(sameBits(a.getLinearVelocity(), b.getLinearVelocity())) << "body " << i;
        EXPECT_TRUE(sameBits(a.getAngularVelocity(), b.getAngularVelocity())) << "body " << i;
        // Dropped bodies start at y = 1 or higher, so a centre below 0.5 means one came down; the
        // floor itself adds one to the count.
        if (a.getWorldTransform().getOrigin().y() < 0.5f) ++moved;
    }
    EXPECT_GT(moved, 10) << "the heap fell and settled, so the worlds did real work";
}

INSTANTIATE_TEST_SUITE_P(Physics, LeanWorld,
                         ::testing::Values(LeanCase{"Undamped", 0.0f, 0.0f}, LeanCase{"Damped", 0.1f, 0.0f},
                                           LeanCase{"OneBodySwept", 0.0f, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });
