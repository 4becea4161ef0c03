/*
 * Checks scene loads, the copying of objects and templates, and the error lines for bad content.
 * Build registers two scenes and a template from strings, and a request to load is only queued:
 * the frame after it carries it out, so a lookup between the two sees the old state. Probe
 * components write their callbacks to a journal and hold references to other objects, which shows
 * who woke and where a copied reference points. Bad content runs as a table through one
 * parameterised test.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// Menu gets build index 0 and City index 1 from the order in which they are added, and tests load
// by these numbers.
struct Build {
    Runtime rt;
    Build() {
        // A component reference can be a record with "ref" and "component", as here, or a plain
        // path, as in the Bomb template. Paths start at the root object's name.
        rt.content().addScene("Menu", R"({"objects": [
            {"name": "Root", "components": [{"type": "Probe", "label": "menu", "other": "Root/Child",
                                             "peer": {"ref": "Root/Child", "component": "Probe"}}],
             "children": [{"name": "Child", "active": false,
                           "components": [{"type": "Probe", "label": "child"}]}]}]})");
        rt.content().addScene("City", R"({"objects": [{"name": "Car", "tag": "Player", "layer": 8,
            "position": [1, 2, 3], "components": [{"type": "Probe", "label": "city"}]}]})");
        // The paths begin with "Bomb", but a copy is named "Bomb(Clone)", so its references cannot
        // come from looking these paths up again; they have to be remapped.
        rt.content().addTemplate("Bomb", R"({"name": "Bomb", "tag": "Bomb", "components": [
            {"type": "Probe", "label": "bomb", "other": "Bomb/Spark", "peer": "Bomb/Spark"}],
            "children": [{"name": "Spark", "components": [{"type": "Probe", "label": "spark"}]}]})");
    }
    void frame() { rt.advance(0.02f); }
};

}  // namespace

TEST(Scenes, LoadIsCarriedOutAtTheEndOfTheFrame) {
    Build b;
    b.rt.scenes().loadScene("Menu");
    EXPECT_EQ(b.rt.find("Root"), nullptr);
    b.frame();
    ASSERT_NE(b.rt.find("Root"), nullptr);
    EXPECT_EQ(b.rt.scenes().activeScene().name, "Menu");
    EXPECT_EQ(b.rt.scenes().activeScene().buildIndex, 0);
    // Index 1 is City.
    b.rt.scenes().loadScene(1);
    EXPECT_NE(b.rt.find("Root"), nullptr) << "code after the request still sees the old scene";
    b.frame();
    EXPECT_EQ(b.rt.find("Root"), nullptr);
    SceneObject* car = b.rt.findWithTag("Player");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->layer(), 8);
    EXPECT_EQ(car->transform().position(), Vector3(1, 2, 3));
    // The old scene's objects are destroyed in the same frame that brings in the new ones.
    EXPECT_TRUE(journal(b.rt).has("onDestroy menu"));
}

TEST(Scenes, AllObjectsExistBeforeAnyWakes) {
    Build b;
    b.rt.scenes().loadScene("Menu");
    b.frame();
    auto* menu = b.rt.find("Root")->getComponent<Probe>();
    // Both references lead to Child although it is inactive, so resolving them does not depend on
    // the target being awake.
    ASSERT_TRUE(menu->other);
    EXPECT_EQ(menu->other->name(), "Child");
    ASSERT_TRUE(menu->peer);
    EXPECT_EQ(menu->peer->label, "child");
    EXPECT_FALSE(journal(b.rt).has("awake child")) << "the child starts inactive";
}

TEST(Scenes, AdditiveLoadKeepsTheOpenScenes) {
    Build b;
    b.rt.scenes().loadScene("Menu");
    b.frame();
    b.rt.scenes().loadScene("City", LoadMode::Additive);
    b.frame();
    EXPECT_NE(b.rt.find("Root"), nullptr);
    EXPECT_NE(b.rt.find("Car"), nullptr);
    // An additive load leaves the first scene as the active one.
    EXPECT_EQ(b.rt.scenes().activeScene().name, "Menu");
    EXPECT_EQ(b.rt.scenes().loadedScenes().size(), 2u);
}

TEST(Scenes, AsyncLoadWaitsWhileActivationIsHeld) {
    Build b;
    auto op = b.rt.scenes().loadSceneAsync("City");
    ASSERT_TRUE(op);
    // Has to be set before a frame runs, or that frame could complete the load.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) b.frame();
    EXPECT_FALSE(op->isDone());
    // Progress stops at 0.9 while activation is held, so code that waits for 1.0 before allowing
    // it would wait forever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(b.rt.find("Car"), nullptr);
    op->allowSceneActivation = true;
    b.frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(b.rt.find("Car"), nullptr);
}

TEST(Scenes, ReloadBuildsTheActiveSceneAfresh) {
    Build b;
    b.rt.scenes().loadScene("City");
    b.frame();
    // The handle turns false when its object is destroyed. Comparing raw pointers would prove
    // less, since the new Car could get the old one's address.
    Handle<SceneObject> first(b.rt.find("Car"));
    b.rt.scenes().reloadActiveScene();
    b.frame();
    EXPECT_FALSE(first);
    EXPECT_NE(b.rt.find("Car"), nullptr);
}

TEST(Scenes, KeptObjectsSurviveLoads) {
    Build b;
    SceneObject& keeper = b.rt.createObject("Keeper");
    b.rt.dontDestroyOnLoad(keeper);
    b.rt.scenes().loadScene("Menu");
    b.frame();
    b.rt.scenes().loadScene("City");
    b.frame();
    // Comparing addresses shows that it is the same object after two loads, not one built again
    // under the same name.
    EXPECT_EQ(b.rt.find("Keeper"), &keeper);
}

TEST(Scenes, UnknownScenesLoadNothing) {
    Build b;
    LogCapture capture(b.rt.log());
    b.rt.scenes().loadScene("Nowhere");
    b.rt.scenes().loadScene(7);
    b.rt.scenes().loadScene(-1);
    EXPECT_EQ(b.rt.scenes().loadSceneAsync("Nowhere"), nullptr);
    b.frame();
    // -1 is the build index while no listed scene has been loaded.
    EXPECT_EQ(b.rt.scenes().activeScene().buildIndex, -1);
    // One error for each of the four requests, the async one included. The valid indexes are 0 and
    // 1, so both 7 and -1 are refused.
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 4u);
}

TEST(Scenes, InstantiateRemapsReferencesInsideTheCopy) {
    Build b;
    SceneObject* bomb = b.rt.findTemplate("Bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->activeInHierarchy()) << "templates never live";
    EXPECT_FALSE(journal(b.rt).has("awake bomb"));
    // The copy is placed and woken here: "awake bomb" was missing from the journal before this
    // call and is there after it, along with its child's line.
    SceneObject* copy = b.rt.instantiate(*bomb, Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Bomb(Clone)");
    EXPECT_EQ(copy->tag(), "Bomb");
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
    auto* p = copy->getComponent<Probe>();
    ASSERT_TRUE(p->other);
    // In the template this field points to the template's own Spark, so the copy must have swapped
    // it for the child at the same place in its own tree.
    EXPECT_EQ(&p->other->transform(), copy->transform().child(0)) << "points into the copy";
    EXPECT_EQ(p->peer.get(), copy->transform().child(0)->object().getComponent<Probe>());
    EXPECT_TRUE(journal(b.rt).has("awake bomb"));
    EXPECT_TRUE(journal(b.rt).has("awake spark"));
}

TEST(Scenes, ReferencesOutsideTheCopyStayAsTheyWere) {
    Build b;
    SceneObject& target = b.rt.createObject("Target");
    SceneObject& original = b.rt.createObject("Original");
    auto* p = original.addComponent<Probe>();
    // Target is not below Original, so there is no counterpart in the copy to swap in and the
    // pointer is carried over.
    p->other = &target;
    p->count = 7;
    SceneObject* copy = b.rt.instantiate(original);
    auto* q = copy->getComponent<Probe>();
    EXPECT_EQ(q->other.get(), &target);
    EXPECT_EQ(q->count, 7);
}

TEST(Scenes, MissingTemplateGivesNothingAndALogLine) {
    Build b;
    LogCapture capture(b.rt.log());
    EXPECT_EQ(b.rt.findTemplate("Nope"), nullptr);
    // Counts entries of every level, so a second line of any kind would fail the test.
    EXPECT_EQ(capture.entries().size(), 1u);
}

// The JSON is the whole scene text, registered under the name "Bad", hence <Bad> in the messages.
struct BadContent {
    const char* json;
    const char* expected;  // the whole error line
};

class ContentErrors : public ::testing::TestWithParam<BadContent> {};

TEST_P(ContentErrors, NameTheFileObjectAndField) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("Bad", GetParam().json);
    rt.scenes().loadScene(0);
    // One frame carries out the queued load, and with it the reading of the content.
    rt.advance(0.02f);
    // Guards the [0] below, which must not index an empty list.
    ASSERT_FALSE(capture.lines(LogLevel::Error).empty());
    EXPECT_EQ(capture.lines(LogLevel::Error)[0], GetParam().expected);
    // Only the first line is compared in full; further errors from the same content are allowed.
    EXPECT_GE(rt.content().errorCount(), 1);
}

// The path in a message grows by one step for each child, as in A/B/C. A child that is not a
// record has no name to add, so it is reported under its parent: the 7 inside B gives A/B. At the
// top level "(root)" takes that place, and a root record without a name is "(unnamed)". 3000000000
// is a whole number but lies above 2147483647, the largest signed 32-bit value, so it is refused
// for its range and not its type.
INSTANTIATE_TEST_SUITE_P(
    All, ContentErrors,
    ::testing::Values(
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                   "content error: <Bad>: object A: unknown component class \"Nope\""},
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})",
                   "content error: <Bad>: object A: unknown field \"colour\" of Probe"},
        BadContent{R"({"objects": [{"name": "A", "children": [{"name": "B",
                       "components": [{"type": "Probe", "count": "many"}]}]}]})",
                   "content error: <Bad>: object A/B: field Probe.count: expected a whole number, found string"},
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "A/Missing"}]}]})",
                   "content error: <Bad>: object A: field Probe.other: no object at \"A/Missing\""},
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3000000000}]}]})",
                   "content error: <Bad>: object A: field Probe.count: number out of range: 3000000000"},
        BadContent{R"({"objects": [{"name": "A", "wheels": 4}]})",
                   "content error: <Bad>: object A: unknown key \"wheels\""},
        BadContent{R"({"objects": [{"name": "A", "components": {"type": "Probe"}}]})",
                   "content error: <Bad>: object A: components must be a list"},
        BadContent{R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
                   "content error: <Bad>: object A: children must be a list"},
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "Probe", "enabled": "yes"}]}]})",
                   "content error: <Bad>: object A: field Probe.enabled: expected true or false, found string"},
        BadContent{R"({"objects": [{"name": "A", "active": "yes"}]})",
                   "content error: <Bad>: object A: field active: expected true or false, found string"},
        BadContent{R"({"objects": [7]})", "content error: <Bad>: object (root): an object must be a record"},
        BadContent{R"({"objects": [{"name": "A", "children": [{"name": "B", "children": [7]}]}]})",
                   "content error: <Bad>: object A/B: an object must be a record"},
        BadContent{R"({"objects": [{"components": []}]})",
                   "content error: <Bad>: object (unnamed): an object needs a name"},
        BadContent{R"({"objects": [{"name": "A", "components": [3]}]})",
                   "content error: <Bad>: object A: a component needs a \"type\""},
        BadContent{R"({"objects": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C",
                       "components": [{"type": "Probe", "colour": 1}]}]}]}]})",
                   "content error: <Bad>: object A/B/C: unknown field \"colour\" of Probe"}));

// A child of an unnamed root is named by its own name; one of an unnamed child keeps the empty step.
TEST(ContentErrorPaths, UnnamedObjectsLeaveTheirStepEmpty) {
    Runtime rt;
    LogCapture capture(rt.log());
    // A missing or empty name is an error but does not stop the children from being read, so B and
    // C still get their own messages.
    rt.content().addScene("Bad", R"({"objects": [
        {"children": [{"name": "B", "components": [{"type": "Probe", "colour": 1}]}]},
        {"name": "A", "children": [{"name": "", "children": [{"name": "C", "components": [{"type": "Probe",
            "count": "many"}]}]}]}]})");
    rt.scenes().loadScene(0);
    rt.advance(0.02f);
    // Both naming errors come before both field errors, although B sits under the first root: the
    // names of the whole tree are checked before component fields are read. In "A//C" the empty
    // step between the slashes is the unnamed child.
    EXPECT_EQ(capture.lines(LogLevel::Error),
              (std::vector<std::string>{"content error: <Bad>: object (unnamed): an object needs a name",
                                        "content error: <Bad>: object A/: an object needs a name",
                                        "content error: <Bad>: object B: unknown field \"colour\" of Probe",
                                        "content error: <Bad>: object A//C: field Probe.count: expected a whole "
                                        "number, found string"}));
}
