/*
 * Checks which colliders meet, by layer and by ignored pair, from three sides: where falling
 * bodies end up, which contact lines the probes write, and what rays hit. The physics world holds
 * the layer table and the ignored pairs, and the tests change them before a step or between steps.
 * Taking the contact log empties it, so each comparison covers just the steps since the last one.
 * The last test fills the same table from content text instead of calls.
 */
#include <gtest/gtest.h>

#include "engine/physics/ContactProbe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/LoadedScene.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

constexpr int kGhost = 8;

// A ground slab whose top is at y = 0, and a 1 m box with a body falling onto it from y = 2.
struct Drop {
    // Must stay the first member: the ones below are initialised in order of declaration and build
    // their objects in this scene.
    PhysicsScene s;
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0});
    BoxCollider& slab = s.box(ground, {20, 1, 20});
    SceneObject& box = s.object("Box", {0, 2, 0});
    BoxCollider& boxCollider = s.box(box, {1, 1, 1});
    Drop() {
        box.addComponent<Rigidbody>();
        s.rt.physics().setLayerName(kGhost, "Ghost");
    }
    float fall() {
        // 75 steps are 1.5 s. The box needs about 0.55 s to fall 1.5 m and rest with its centre at
        // 0.5; with nothing in its way it would be near y = -9.
        s.step(75);
        return box.transform().position().y;
    }
};

}  // namespace

TEST(Layers, LayersThatDoNotMeetPassThroughAndThoseThatDoCollide) {
    struct Case {
        const char* name;
        int boxLayer;
        bool apart;
        bool landed;
    };
    // The middle case shows that a different layer alone separates nothing; the pair has to be set
    // apart.
    const Case cases[] = {
        {"both default", 0, false, true},
        {"ghost meeting default", kGhost, false, true},
        {"ghost apart from default", kGhost, true, false},
    };
    for (const Case& c : cases) {
        Drop d;
        d.box.setLayer(c.boxLayer);
        if (c.apart) d.s.rt.physics().setLayersMeet(kGhost, 0, false);
        // The pair is set as (ghost, default) and read the other way round, so the order must not
        // matter.
        EXPECT_FALSE(d.s.rt.physics().layersMeet(0, kGhost) && c.apart);
        float y = d.fall();
        if (c.landed) EXPECT_NEAR(y, 0.5f, 0.05f) << c.name;
        else EXPECT_LT(y, -1.0f) << c.name;
        // Ground and box both carry probes, so a landing leaves lines in the log and a pass
        // through leaves none.
        EXPECT_EQ(d.s.take().empty(), !c.landed) << c.name << ": collisions are reported only where they meet";
    }
}

TEST(Layers, IgnoringTwoCollidersLetsThemPassAndEndsAContactAlreadyMade) {
    Drop d;
    d.s.step(75);
    ASSERT_NEAR(d.box.transform().position().y, 0.5f, 0.05f);
    // Drops the lines of the landing, so that the final comparison sees just the end of the
    // contact.
    d.s.take();
    d.s.rt.physics().setIgnoreCollision(d.boxCollider, d.slab);
    EXPECT_TRUE(d.s.rt.physics().ignoresCollision(d.slab, d.boxCollider));
    d.s.step(50);
    EXPECT_LT(d.box.transform().position().y, -1.0f);
    EXPECT_EQ(d.s.take(), (std::vector<std::string>{"Ground part Box", "Box part Ground"}));
}

TEST(Layers, TriggersObeyLayersAndIgnoredPairs) {
    PhysicsScene s;
    s.rt.physics().setLayerName(kGhost, "Ghost");
    SceneObject& apart = s.trigger("Apart", {0, 0, 0});
    apart.setLayer(kGhost);
    // A will be on layer 9 and Apart is on layer 8, so this one pair keeps them silent although
    // they overlap.
    s.rt.physics().setLayersMeet(kGhost, kGhost + 1, false);
    SceneObject& ignored = s.trigger("Ignored", {5, 0, 0});
    SceneObject& plain = s.trigger("Plain", {10, 0, 0});
    SceneObject& a = s.ball("A", {0, 0, 0});
    a.setLayer(kGhost + 1);
    SceneObject& b = s.ball("B", {5, 0, 0});
    s.rt.physics().setIgnoreCollision(*ignored.getComponent<Collider>(), *b.getComponent<Collider>());
    s.ball("C", {10, 0, 0});
    s.step();
    // One overlap writes two lines, the trigger's first and then the ball's.
    EXPECT_EQ(s.take(), (std::vector<std::string>{"Plain enter C", "C enter Plain"}));
    // Lifting the ignore reports the overlap as a fresh enter, though nothing has moved; Plain and
    // C, still overlapping, are not reported again.
    s.rt.physics().setIgnoreCollision(*ignored.getComponent<Collider>(), *b.getComponent<Collider>(), false);
    s.step();
    EXPECT_EQ(s.take(), (std::vector<std::string>{"Ignored enter B", "B enter Ignored"}));
    (void)plain;
}

// A body of two parts: the lower one on a layer apart from the ground's, so only the upper one lands.
TEST(Layers, EachPartOfABodyGoesByItsOwnLayer) {
    PhysicsScene s;
    s.rt.physics().setLayersMeet(kGhost, 0, false);
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0}, false);
    s.box(ground, {20, 1, 20});
    SceneObject& body = s.object("Body", {0, 3, 0}, false);
    body.addComponent<Rigidbody>();
    // A child's collider belongs to the body above it. Low starts at y = 2 and High at y = 3; if
    // Low landed, the body would stop at 1.5 instead of 0.5.
    SceneObject& low = s.rt.createObject("Low", &body.transform());
    low.transform().setLocalPosition({0, -1, 0});
    low.setLayer(kGhost);
    s.box(low, {1, 1, 1});
    SceneObject& high = s.rt.createObject("High", &body.transform());
    s.box(high, {1, 1, 1});
    s.step(100);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f) << "the upper part rests on the ground";
}

TEST(Layers, RayCastsGoByTheirMasksAlone) {
    Drop d;
    d.box.setLayer(kGhost);
    d.s.rt.physics().setLayersMeet(kGhost, 0, false);
    RaycastHit hit;
    // No step has run, so the box still hangs at y = 2, between the ray's start and the slab.
    ASSERT_TRUE(d.s.rt.physics().raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider.get(), &d.boxCollider) << "layers apart from the ray's own still get hit";
    RayFilter onlyGhosts;
    onlyGhosts.layerMask = d.s.rt.physics().layerMask({"Ghost"});
    ASSERT_TRUE(d.s.rt.physics().raycast({0, 10, 0}, Vector3::down(), hit, 100, onlyGhosts));
    EXPECT_EQ(hit.collider.get(), &d.boxCollider);
    // A name without a layer does not spoil the mask: Default still counts, and the ray passes the
    // ghost box to reach the slab.
    onlyGhosts.layerMask = d.s.rt.physics().layerMask({"Default", "Nothing"});
    ASSERT_TRUE(d.s.rt.physics().raycast({0, 10, 0}, Vector3::down(), hit, 100, onlyGhosts));
    EXPECT_EQ(hit.collider.get(), &d.slab);
}

TEST(Layers, ContentNamesLayersAndSaysWhichStayApart) {
    enginetest::LoadedScene s;
    // A name's place in the list is its layer number, so Rider is 8 and Bike is 9. Pairs may use
    // names or numbers, and [8, 8] keeps a layer apart from itself.
    s.rt.content().addResource("layers", R"({"kind": "layers",
        "names": ["Default", "", "", "", "", "", "", "", "Rider", "Bike"],
        "apart": [["Rider", "Bike"], [8, 8], ["Rider", "Nobody"]]})");
    s.load("S", R"([{"name": "A", "layer": "Bike"}, {"name": "B", "layer": "Nobody"}])");
    PhysicsWorld& p = s.rt.physics();
    EXPECT_EQ(p.layerNamed("Rider"), 8);
    EXPECT_EQ(p.layerName(9), "Bike");
    EXPECT_FALSE(p.layersMeet(8, 9));
    EXPECT_FALSE(p.layersMeet(9, 8));
    EXPECT_FALSE(p.layersMeet(8, 8));
    EXPECT_TRUE(p.layersMeet(9, 9));
    EXPECT_TRUE(p.layersMeet(0, 8));
    EXPECT_EQ(s.rt.find("A")->layer(), 9);
    EXPECT_EQ(s.errors(), 2);
    // The bad third pair is reported by its index, 2, while the two before it still take effect.
    EXPECT_EQ(s.log.lines(LogLevel::Error),
              (std::vector<std::string>{
                  "content error: resources/layers.json: layers.apart[2]: expected two layers",
                  "content error: <S>: object B: field layer: no layer is named \"Nobody\""}));
}
