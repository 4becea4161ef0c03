/*
 * Checks how world objects react to being touched or timed out: a tree cut by strikes, animated
 * figures, a kicked crate, a rocket that removes itself and a car that throws sparks. The tests
 * share one yard description, but each loads its own instance, so strikes and impulses do not
 * carry over. Contacts are handed straight to the runtime's dispatch functions instead of coming
 * from moving bodies. Results are read from animator states, pending impulses, active flags, the
 * log and spawned clones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/CollisionChecker.h"
#include "gameplay/world/TreeCut.h"
#include "gameplay/world/VehicleVFX.h"
#include "gameplay/world/Xpvel.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::at;
using missiontest::Lines;

// Tags and mode numbers here decide the outcomes: Axe is tagged udar and Stick is not, Walker is
// dambul, Person is Human, and the two Xpvel figures differ in nmbr, 0 and 1. Fallen starts
// inactive and Barrier active, so the cut can be seen to swap both.
constexpr const char* kYard = R"({"objects": [
  {"name": "Tree", "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "TreeCut", "Tree": "Tree/Trunk", "TreeGnal": "Fallen", "Zashita": "Barrier"}],
   "children": [{"name": "Trunk", "components": [{"type": "Animator"}]}]},
  {"name": "Fallen", "active": false},
  {"name": "Barrier"},
  {"name": "Axe", "tag": "udar", "components": [{"type": "BoxCollider"}]},
  {"name": "Stick", "tag": "Untagged", "components": [{"type": "BoxCollider"}]},
  {"name": "Dummy", "components": [{"type": "Animator"}, {"type": "Xpvel", "nmbr": 0}]},
  {"name": "Guard", "components": [{"type": "Animator"}, {"type": "Xpvel", "nmbr": 1}]},
  {"name": "Walker", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Person", "tag": "Human", "components": [{"type": "BoxCollider"}]},
  {"name": "Wall", "components": [{"type": "BoxCollider"}]},
  {"name": "Crate", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"},
     {"type": "CollisionChecker", "Rb": "Crate"}]},
  {"name": "Rocket", "components": [{"type": "BoxCollider"}, {"type": "Destroy_Time", "Destroy_MyTime": 1.5}]},
  {"name": "Car", "position": [0, 0, 10], "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"},
     {"type": "VehicleVFX"}]}
]})";

class Yard : public missiontest::SceneGame {
public:
    Yard() {
        // The template is registered under its long name, but clones are named after its root
        // object, hence Sparks(Clone) in the sparks test.
        rt.content().addTemplate("SparkRadialExplosionYellow Variant", R"({"name": "Sparks"})");
        rt.content().addScene("Yard", kYard);
        rt.scenes().loadScene("Yard");
        rt.scenes().processRequests();
        frame();
    }
    void strike(const std::string& who) {
        rt.dispatchTriggerEnter(*object("Tree"), *object(who)->getComponent<engine::Collider>());
    }
    // A collision of `receiver` with `other`, touching at `point` (none when empty).
    void bump(const std::string& receiver, const std::string& other, std::vector<engine::Vector3> points = {}) {
        engine::Collision c;
        c.collider = object(other)->getComponent<engine::Collider>();
        for (const engine::Vector3& p : points) c.contacts.push_back(engine::ContactPoint{p, {0, 1, 0}, 0.0f, {}, {}});
        rt.dispatchCollisionEnter(*object(receiver), c);
    }
    // Empty until a state has been played, which the tests read as no reaction.
    std::string state(const std::string& path) { return object(path)->getComponent<engine::Animator>()->currentState(); }
};

}  // namespace

// The tree falls at the third strike of a striking object and every later one plays the fall
// again; the strike count stops at 4.
TEST(TreeCut, TheTreeFallsAtTheThirdStrike) {
    Yard g;
    std::vector<std::string> seen;
    // Six strikes give the counts 1, 1, 2, 3, 4, 4: the Stick adds nothing, the fourth entry is
    // the Axe's third strike, and the last one leaves the count at 4.
    for (const char* who : {"Axe", "Stick", "Axe", "Axe", "Axe", "Axe"}) {
        g.strike(who);
        std::string state = g.state("Tree/Trunk");
        seen.push_back(std::to_string(g.object("Tree")->getComponent<TreeCut>()->TreeTiv) + " " +
                       (state.empty() ? "-" : state) +
                       (g.object("Fallen")->activeSelf() ? " fallen" : " standing") +
                       (g.object("Barrier")->activeSelf() ? " barrier" : " open"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1 - standing barrier", "1 - standing barrier", "2 - standing barrier",
                                              "3 Tree@ngnel fallen open", "4 Tree@ngnel fallen open",
                                              "4 Tree@ngnel fallen open"}));
}

TEST(Xpvel, ModeZeroPlaysOnAnyCollisionModeOneOnlyForThePlayerOnFoot) {
    Yard g;
    g.bump("Dummy", "Wall");
    EXPECT_EQ(g.state("Dummy"), "Hit_Two");
    g.bump("Guard", "Wall");
    EXPECT_EQ(g.state("Guard"), "");
    // Guard and its mode are the same as before; what differs is the other object, now one tagged
    // dambul.
    g.bump("Guard", "Walker");
    EXPECT_EQ(g.state("Guard"), "Jartvel");
}

// Whatever hits the crate is named in the log; only an object that ends itself kicks it.
TEST(CollisionChecker, OnlyASelfDestroyingObjectKicksTheBody) {
    Yard g;
    auto& body = *g.object("Crate")->getComponent<engine::Rigidbody>();
    g.bump("Crate", "Wall");
    EXPECT_EQ(at(body.pending().linearImpulse), "(0.000, 0.000, 0.000)");
    g.bump("Crate", "Rocket");
    // Read before any frame runs, because a physics step would spend the pending impulse.
    EXPECT_EQ(at(body.pending().linearImpulse), "(2000.000, 4000.000, 3000.000)");
    Lines logged;
    // Other levels are left out, so the two names must stand alone and in order of contact.
    for (const auto& e : g.capture.entries())
        if (e.level == engine::LogLevel::Info) logged.push_back(e.text);
    EXPECT_EQ(logged, (Lines{"Wall", "Rocket"}));
}

TEST(Destroy_Time, TheObjectEndsItselfAfterItsTime) {
    Yard g;
    // The checks bracket the 1.5 s set in the scene: still there after 1.45 s, gone after 1.55 s.
    g.run(1.45f);
    ASSERT_NE(g.object("Rocket"), nullptr);
    g.run(0.1f);
    EXPECT_EQ(g.object("Rocket"), nullptr);
}

// Sparks at the first contact point, riding with the vehicle; none for people or a contact
// without a point.
TEST(VehicleVFX, SparksAtTheFirstContactPointExceptForPeople) {
    Yard g;
    auto sparks = [&] {
        std::vector<std::string> out;
        // Each clone must have a parent, whose name goes into the result.
        for (SceneObject* o : g.rt.allObjects())
            if (o->name() == "Sparks(Clone)")
                out.push_back(at(o->transform().position()) + " under " + o->transform().parent()->object().name());
        return out;
    };
    g.bump("Car", "Walker", {{1, 0, 9}});
    g.bump("Car", "Person", {{1, 0, 9}});
    g.bump("Car", "Wall");
    EXPECT_TRUE(sparks().empty());
    // Of the two contacts the first one counts. The car stands unturned at (0, 0, 10), so the
    // world point (1, 0.5, 9.5) is (1, 0.5, -0.5) in its own space.
    g.bump("Car", "Wall", {{1, 0.5f, 9.5f}, {2, 0, 9}});
    EXPECT_EQ(sparks(), (std::vector<std::string>{"(1.000, 0.500, 9.500) under Car"}));
    EXPECT_TRUE(g.errors().empty());
}
