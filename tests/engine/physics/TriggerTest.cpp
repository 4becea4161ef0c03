#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/ContactProbe.h"

using namespace engine;
using enginetest::PhysicsScene;
using Lines = std::vector<std::string>;

namespace {

// A trigger zone T at the origin and a ball B outside it, both with probes.
struct TriggerZone : PhysicsScene, ::testing::Test {
    SceneObject& zone = trigger("T", {0, 0, 0});
    SceneObject& b = ball("B", {10, 0, 0});

    void enter() {
        b.transform().setPosition({0, 0, 0});
        step();
        take();
    }
};

}  // namespace

TEST_F(TriggerZone, MovingIntoTheZoneIsFoundAtTheNextStep) {
    step();
    EXPECT_TRUE(take().empty());
    b.transform().setPosition({0.5f, 0, 0});
    EXPECT_TRUE(take().empty()) << "nothing happens before the step";
    step();
    EXPECT_EQ(take(), (Lines{"T enter B", "B enter T"}));
    step(3);
    EXPECT_TRUE(take().empty()) << "staying inside says nothing more";
    b.transform().setPosition({10, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"T exit B", "B exit T"}));
}

TEST_F(TriggerZone, AKinematicBodyAndAMovedZoneCountToo) {
    b.getComponent<Rigidbody>()->setIsKinematic(true);
    step();
    zone.transform().setPosition({10, 0, 0});  // the static zone is moved onto the body
    step();
    EXPECT_EQ(take(), (Lines{"T enter B", "B enter T"}));
}

TEST_F(TriggerZone, HidingTheBallEndsTheContactAndShowingItInsideStartsOne) {
    enter();
    b.setActive(false);
    EXPECT_EQ(take(), (Lines{"T exit B"})) << "at once, and the hidden ball hears nothing";
    step(2);
    EXPECT_TRUE(take().empty());
    b.setActive(true);
    step();
    EXPECT_EQ(take(), (Lines{"T enter B", "B enter T"}));
}

TEST_F(TriggerZone, HidingTheZoneEndsTheContactForTheBall) {
    enter();
    zone.setActive(false);
    EXPECT_EQ(take(), (Lines{"B exit T"}));
    zone.setActive(true);
    step();
    EXPECT_EQ(take(), (Lines{"T enter B", "B enter T"}));
}

TEST_F(TriggerZone, DisablingAColliderEndsTheContactForBothSides) {
    enter();
    auto* sphere = b.getComponent<SphereCollider>();
    sphere->setEnabled(false);
    EXPECT_EQ(take(), (Lines{"T exit B", "B exit T"})) << "the ball's object is still active";
    step();
    EXPECT_TRUE(take().empty());
    sphere->setEnabled(true);
    step();
    EXPECT_EQ(take(), (Lines{"T enter B", "B enter T"}));
}

TEST_F(TriggerZone, DestroyingTheBallEndsTheContactAtTheEndOfTheFrame) {
    enter();
    rt.destroy(b);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(take(), (Lines{"T exit B"})) << "the destroyed ball hears nothing";
    EXPECT_EQ(rt.physics().contactCount(), 0u);
}

TEST_F(TriggerZone, CallbacksReachDisabledComponents) {
    zone.getComponent<enginetest::ContactProbe>()->setEnabled(false);
    enter();
    b.transform().setPosition({10, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"T exit B", "B exit T"}));
}

TEST_F(TriggerZone, AHiddenZoneReportsNothing) {
    zone.setActive(false);
    b.transform().setPosition({0, 0, 0});
    step(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(TriggerZone, TurningTheZoneSolidEndsItsContacts) {
    enter();
    zone.getComponent<BoxCollider>()->setIsTrigger(false);
    EXPECT_EQ(take(), (Lines{"T exit B", "B exit T"}));
}

TEST_F(TriggerZone, ExitsComeBeforeEntersWithinAStep) {
    SceneObject& other = trigger("U", {20, 0, 0});
    (void)other;
    enter();
    b.transform().setPosition({20, 0, 0});
    step();
    // Within a pair, the collider registered first hears first.
    EXPECT_EQ(take(), (Lines{"T exit B", "B exit T", "B enter U", "U enter B"}));
}

TEST(Triggers, StaticCollidersNeverMeetStaticTriggers) {
    PhysicsScene s;
    s.trigger("T", {0, 0, 0});
    SceneObject& wall = s.object("W", {10, 0, 0});
    s.box(wall, {1, 1, 1});
    s.step();
    wall.transform().setPosition({0, 0, 0});
    s.step(2);
    EXPECT_TRUE(s.take().empty()) << "neither side has a body or a character controller";
}

// A crowd hidden between two steps (more than a few colliders leaving at once): each one's contacts end,
// whichever side of its pairs it is on, and the others go on touching.
TEST(Triggers, ACrowdLeavingAtOnceEndsExactlyItsOwnContacts) {
    PhysicsScene s;
    std::vector<SceneObject*> balls;
    auto spot = [](std::size_t i) {
        return Vector3{-1.8f + 0.6f * static_cast<float>(i % 7), 0.0f, -1.5f + 0.6f * static_cast<float>(i / 7)};
    };
    for (int i = 0; i < 20; ++i) balls.push_back(&s.ball(std::to_string(i).insert(0, 1, 'A'), spot(balls.size())));  // before the zone
    SceneObject& zone = s.trigger("T", {0, 0, 0}, {4, 4, 4});
    for (int i = 0; i < 20; ++i) balls.push_back(&s.ball(std::to_string(i).insert(0, 1, 'B'), spot(balls.size())));
    s.step();
    s.take();
    ASSERT_EQ(s.rt.physics().contactCount(), 40u);

    // 30 balls in a shuffled order, then the zone, all between the same two steps.
    Lines expected;
    for (std::size_t k = 0; k < 30; ++k) {
        SceneObject& b = *balls[(k * 7) % balls.size()];
        b.setActive(false);
        expected.push_back("T exit " + b.name());
    }
    EXPECT_EQ(s.take(), expected);
    EXPECT_EQ(s.rt.physics().contactCount(), 10u);
    // The balls still inside hear the zone go, in the order they were made: those made before it
    // first, whose pairs it is the second side of.
    zone.setActive(false);
    expected.clear();
    for (SceneObject* b : balls)
        if (b->activeSelf()) expected.push_back(b->name() + " exit T");
    EXPECT_EQ(s.take(), expected);
    EXPECT_EQ(s.rt.physics().contactCount(), 0u);
    s.step();
    EXPECT_TRUE(s.take().empty()) << "nothing ends twice";

    zone.setActive(true);
    for (SceneObject* b : balls) b->setActive(true);
    s.step();
    s.take();
    ASSERT_EQ(s.rt.physics().contactCount(), 40u) << "all are found again";
    // Half of them leave; the other half stay inside through the next step, and hear nothing.
    for (std::size_t k = 0; k < 20; ++k) balls[(k * 3) % balls.size()]->setActive(false);
    s.take();
    EXPECT_EQ(s.rt.physics().contactCount(), 20u);
    s.step();
    EXPECT_TRUE(s.take().empty());
    EXPECT_EQ(s.rt.physics().contactCount(), 20u);
}

TEST(Triggers, TwoTriggersMeetWhenOneRidesOnABody) {
    PhysicsScene s;
    s.trigger("T", {0, 0, 0});
    SceneObject& b = s.ball("B", {0, 0, 0});
    b.getComponent<SphereCollider>()->setIsTrigger(true);
    s.step();
    EXPECT_EQ(s.take(), (Lines{"T enter B", "B enter T"}));
}

TEST(Triggers, ATriggerOnAChildReportsToItsObjectAndToTheBodys) {
    PhysicsScene s;
    SceneObject& car = s.ball("Car", {10, 0, 0});
    SceneObject& sensor = s.rt.createObject("Sensor", &car.transform());
    sensor.addComponent<enginetest::ContactProbe>();
    s.box(sensor, {1, 1, 1}, true);
    SceneObject& crate = s.ball("Crate", {10, 0, 0.6f}, true);
    (void)crate;
    s.step();
    // The sensor rides on the car's body: its parts never meet each other.
    EXPECT_EQ(s.take(), (Lines{"Sensor enter Crate", "Car enter Crate", "Crate enter Sensor"}));
    EXPECT_EQ(s.rt.find("Sensor")->getComponent<BoxCollider>()->attachedRigidbody(), car.getComponent<Rigidbody>());
}

TEST(Triggers, ACharacterControllerIsFound) {
    PhysicsScene s;
    s.trigger("T", {0, 1, 0});
    SceneObject& player = s.object("P", {10, 1, 0});
    player.addComponent<CharacterController>();
    s.step();
    player.getComponent<CharacterController>()->move({-10, 0, 0});
    s.step();
    EXPECT_EQ(s.take(), (Lines{"T enter P", "P enter T"}));
}

TEST(Triggers, AnObjectHiddenByAnEarlierCallbackHearsNothingMore) {
    PhysicsScene s;
    SceneObject& zone = s.trigger("T", {0, 0, 0});
    SceneObject& first = s.ball("B1", {-0.6f, 0, 0});
    SceneObject& second = s.ball("B2", {0.6f, 0, 0});
    (void)first;
    zone.getComponent<enginetest::ContactProbe>()->onEnter = [&](enginetest::ContactProbe&, Collider& other) {
        if (other.name() == "B1") second.setActive(false);
    };
    s.step();
    // B2's enter was still waiting when B2 was hidden: it is dropped, and so is its exit.
    EXPECT_EQ(s.take(), (Lines{"T enter B1", "B1 enter T"}));
    second.setActive(true);
    s.step();
    EXPECT_EQ(s.take(), (Lines{"T enter B2", "B2 enter T"}));
}

TEST(Triggers, AnObjectDestroyedByAnEarlierCallbackHearsNothingMore) {
    PhysicsScene s;
    SceneObject& zone = s.trigger("T", {0, 0, 0});
    s.ball("B1", {-0.6f, 0, 0});
    SceneObject& second = s.ball("B2", {0.6f, 0, 0});
    zone.getComponent<enginetest::ContactProbe>()->onEnter = [&](enginetest::ContactProbe& p, Collider& other) {
        if (other.name() == "B1") p.runtime().destroy(second);
    };
    s.step();
    // The destruction waits for the end of the frame: the zone still hears B2 come in and go.
    EXPECT_EQ(s.take(), (Lines{"T enter B1", "B1 enter T", "T enter B2", "T exit B2"}));
}

TEST(Triggers, ObjectsMadeInACallbackJoinAtTheNextStep) {
    PhysicsScene s;
    SceneObject& zone = s.trigger("T", {0, 0, 0});
    s.ball("B", {-0.6f, 0, 0});
    int made = 0;
    zone.getComponent<enginetest::ContactProbe>()->onEnter = [&](enginetest::ContactProbe&, Collider& other) {
        if (other.name() == "B" && made++ == 0) s.ball("New", {0.6f, 0, 0});
    };
    s.step();
    EXPECT_EQ(s.take(), (Lines{"T enter B", "B enter T"}));
    s.step();
    EXPECT_EQ(s.take(), (Lines{"T enter New", "New enter T"}));
}

// At the boundary a pair is inside as soon as the shapes overlap and out as soon as they part, whatever
// the two shapes are: a box zone against a ball, a capsule and a convex hull, and a capsule zone against
// a ball, each moved to just touching (a millimetre in) and to just apart (a millimetre out).
TEST(Triggers, EnterAndExitAtTheBoundaryOfEveryConvexPair) {
    struct Case {
        const char* what;
        bool capsuleZone;
        int mover;          // 0 ball (radius 0.25), 1 upright capsule (radius 0.25), 2 hull (a cube of side 0.5)
        float touching;     // x of the mover where its surface meets the zone's
    };
    const Case cases[] = {
        {"box zone, ball", false, 0, 1.25f},
        {"box zone, capsule", false, 1, 1.25f},
        {"box zone, hull", false, 2, 1.29f},  // a hull wears its 4 cm margin outside its points
        {"capsule zone, ball", true, 0, 0.75f},
        {"capsule zone, capsule", true, 1, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        SceneObject& zone = s.object("T", {0, 0, 0});
        if (c.capsuleZone) {
            auto* cap = zone.addComponent<CapsuleCollider>();
            cap->setRadius(0.5f);
            cap->setHeight(3.0f);
            cap->setIsTrigger(true);
        } else {
            s.box(zone, {2, 2, 2}, true);
        }
        SceneObject& m = s.object("M", {5, 0, 0});
        m.addComponent<Rigidbody>()->setUseGravity(false);
        if (c.mover == 0) {
            m.addComponent<SphereCollider>()->setRadius(0.25f);
        } else if (c.mover == 1) {
            auto* cap = m.addComponent<CapsuleCollider>();
            cap->setRadius(0.25f);
            cap->setHeight(1.0f);
        } else {
            auto* mc = m.addComponent<MeshCollider>();
            std::vector<Vector3> corners;
            for (int i = 0; i < 8; ++i)
                corners.push_back({i & 1 ? 0.25f : -0.25f, i & 2 ? 0.25f : -0.25f, i & 4 ? 0.25f : -0.25f});
            mc->setMesh(corners, {0, 1, 3});
            mc->setConvex(true);
        }
        s.step();
        s.take();
        constexpr float mm = 0.001f;
        m.transform().setPosition({c.touching + mm, 0, 0});
        s.step();
        EXPECT_TRUE(s.take().empty()) << "just apart is out";
        m.transform().setPosition({c.touching - mm, 0, 0});
        s.step();
        EXPECT_EQ(s.take(), (Lines{"T enter M", "M enter T"})) << "just touching is in";
        s.step(3);
        EXPECT_TRUE(s.take().empty()) << "and stays in";
        m.transform().setPosition({c.touching + mm, 0, 0});
        s.step();
        EXPECT_EQ(s.take(), (Lines{"T exit M", "M exit T"})) << "just apart again is out";
    }
}

// A street of zones around a wide ground, added in two batches and one of them moved later: things at
// rest are kept and rebuilt apart from moving ones, and a ball walked along the street is in exactly the
// zone it stands in at every step.
TEST(TriggerStreet, ABallWalkedAlongIsInEachZoneInTurn) {
    auto zone = [](int i) { return std::to_string(i).insert(0, 1, 'Z'); };
    PhysicsScene s;
    s.box(s.object("Ground", {0, -2, 0}, false), {2000, 1, 2000});
    SceneObject& b = s.ball("B", {-50, 0, 0});
    auto addZones = [&](int from, int to) {
        for (int i = from; i < to; ++i) s.trigger(zone(i), {4.0f * static_cast<float>(i), 0, 0});
        s.step(3);  // long enough for the world to count them as at rest
        s.take();
    };
    std::set<std::string> inside;
    auto standAt = [&](float x) {
        b.transform().setPosition({x, 0, 0});
        s.step();
        for (const std::string& line : s.take()) {
            const auto space = line.find(' ');
            const std::string who = line.substr(0, space), what = line.substr(space + 1);
            if (who == "B") continue;
            if (what == "enter B") {
                EXPECT_TRUE(inside.insert(who).second) << who << " entered twice";
            } else if (what == "exit B") {
                EXPECT_EQ(inside.erase(who), 1u) << who << " left without entering";
            }
        }
    };
    auto expectInside = [&](const std::string& zone, float x) {
        standAt(x);
        EXPECT_EQ(inside, std::set<std::string>{zone}) << "at x = " << x;
    };
    addZones(0, 40);
    for (int i = 0; i < 40; ++i) expectInside(zone(i), 4.0f * static_cast<float>(i));
    addZones(40, 50);
    for (int i = 49; i >= 0; --i) expectInside(zone(i), 4.0f * static_cast<float>(i));
    standAt(-50);
    EXPECT_TRUE(inside.empty());
    s.rt.find("Z20")->transform().setPosition({-8, 0, 0});
    s.step(3);
    expectInside("Z20", -8);
    expectInside("Z21", 84);
}
