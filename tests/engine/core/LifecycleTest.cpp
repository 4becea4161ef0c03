#include <gtest/gtest.h>

#include "engine/core/Probe.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

using Lines = std::vector<std::string>;

Probe& addProbe(SceneObject& o, const std::string& label) {
    auto* p = o.addComponent<Probe>();
    p->label = label;
    return *p;
}

// A component added to an active object wakes at once, before the test can label it: label it on
// an inactive object, then show the object.
Probe& liveProbe(Runtime& rt, const std::string& label, bool recordFrames = false) {
    SceneObject& o = rt.createObject(label);
    o.setActive(false);
    Probe& p = addProbe(o, label);
    p.recordFrames = recordFrames;
    o.setActive(true);
    return p;
}

}  // namespace

TEST(Lifecycle, FrameRunsItsPhasesInOrder) {
    Runtime rt;
    Probe& p = liveProbe(rt, "a", true);
    (void)p;
    journal(rt).lines.clear();
    rt.advance(0.02f);
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines, (Lines{"start a", "fixedUpdate a", "update a", "lateUpdate a", "fixedUpdate a",
                                        "update a", "lateUpdate a"}));
}

TEST(Lifecycle, ComponentsRunInCreationOrderWithinEachPhase) {
    Runtime rt;
    liveProbe(rt, "a", true);
    liveProbe(rt, "b", true);
    journal(rt).lines.clear();
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines, (Lines{"start a", "start b", "fixedUpdate a", "fixedUpdate b", "update a",
                                        "update b", "lateUpdate a", "lateUpdate b"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    o.setActive(false);
    addProbe(o, "a");
    rt.advance(0.02f);
    EXPECT_TRUE(journal(rt).lines.empty()) << "nothing runs on an object that was never active";

    o.setActive(true);
    EXPECT_EQ(journal(rt).lines, (Lines{"awake a", "onEnable a"})) << "awake and onEnable at once";
    journal(rt).lines.clear();
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(journal(rt).lines, (Lines{"onDisable a", "onEnable a"})) << "awake runs once";
    journal(rt).lines.clear();
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines, (Lines{"start a"}));
}

TEST(Lifecycle, ChildOfInactiveParentFollowsTheHierarchy) {
    Runtime rt;
    SceneObject& parent = rt.createObject("parent");
    parent.setActive(false);
    SceneObject& child = rt.createObject("child", &parent.transform());
    Probe& p = addProbe(child, "c");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(p.isActiveAndEnabled());
    parent.setActive(true);
    EXPECT_TRUE(p.isActiveAndEnabled());
    EXPECT_TRUE(journal(rt).has("awake c"));
}

TEST(Lifecycle, DisabledComponentWakesButDoesNotEnableOrUpdate) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    o.setActive(false);
    Probe& p = addProbe(o, "a");
    p.recordFrames = true;
    p.setEnabled(false);
    o.setActive(true);
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines, (Lines{"awake a"}));
    p.setEnabled(true);
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines,
              (Lines{"awake a", "onEnable a", "start a", "fixedUpdate a", "update a", "lateUpdate a"}));
}

TEST(Lifecycle, ComponentBornDuringAFrameStartsInTheNext) {
    struct Spawner : Component {
        bool done = false;
        void update() override {
            if (done) return;
            done = true;
            SceneObject& o = runtime().createObject("late");
            o.addComponent<Probe>()->label = "late";
        }
    };
    Runtime rt;
    SceneObject& o = rt.createObject("spawner");
    o.addComponent<Spawner>();
    rt.advance(0.02f);
    EXPECT_FALSE(journal(rt).has("start late"));
    rt.advance(0.02f);
    EXPECT_TRUE(journal(rt).has("start late"));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndExpiresHandles) {
    Runtime rt;
    Probe& p = liveProbe(rt, "a");
    SceneObject& child = rt.createObject("child", &p.transform());
    Handle<SceneObject> obj(&p.object());
    Handle<SceneObject> childHandle(&child);
    Handle<Probe> comp(&p);
    rt.destroy(p.object());
    EXPECT_TRUE(obj) << "still there until the frame ends";
    rt.advance(0.02f);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(comp);
    EXPECT_TRUE(journal(rt).has("onDisable a"));
    EXPECT_TRUE(journal(rt).has("onDestroy a"));
}

TEST(Lifecycle, DelayedDestroyTakesTheEarliestRequest) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    Handle<SceneObject> h(&o);
    rt.destroy(o, 1.0);
    rt.destroy(o, 0.5);
    rt.destroy(o, 2.0);
    for (int i = 0; i < 24; ++i) rt.advance(0.02f);  // 0.48 s
    EXPECT_TRUE(h);
    rt.advance(0.02f);
    rt.advance(0.02f);
    EXPECT_FALSE(h);
}

TEST(Lifecycle, HandleSlotReuseDoesNotRevive) {
    Runtime rt;
    Handle<SceneObject> old(&rt.createObject("first"));
    rt.destroy(*old);
    rt.advance(0.02f);
    SceneObject& second = rt.createObject("second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(old.wasAssigned());
    EXPECT_NE(old.get(), &second);
}

// needShown shows or hides what a reference names, and says so when there is nothing there.
TEST(Lifecycle, NeedShownActsOnlyOnAReferenceThatIsThere) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = liveProbe(rt, "a");
    EXPECT_FALSE(p.needShown(p.other, "other"));
    SceneObject& panel = rt.createObject("panel");
    p.other = Handle<SceneObject>(&panel);
    EXPECT_TRUE(p.needShown(p.other, "other", false));
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(p.needShown(p.other, "other"));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(capture.lines(LogLevel::Error), (Lines{"The field other of Probe has not been assigned (object a)"}));
}

TEST(Lifecycle, NeedLogsTheFieldAndObjectOfAnUnsetReference) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = liveProbe(rt, "a");
    EXPECT_EQ(p.need(p.other, "other"), nullptr);
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.lines(LogLevel::Error)[0], "The field other of Probe has not been assigned (object a)");
}

// Every reference or part that is not there gives one error line of one shape, and nothing is found.
TEST(Lifecycle, EveryMissingPartIsOneLineOfOneShape) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = liveProbe(rt, "a");
    SceneObject& bare = rt.createObject("bare");
    SceneObject& gone = rt.createObject("gone");
    p.other = Handle<SceneObject>(&gone);
    rt.destroy(gone);
    rt.advance(0.02f);
    capture.clear();

    EXPECT_EQ(p.need(p.other, "other"), nullptr);
    EXPECT_EQ(p.needPart<Probe>(bare, "other"), nullptr);
    EXPECT_EQ(p.needPart<Probe>(bare), nullptr);
    p.reportMissingPart("other", "second child");
    p.reportUnassigned("peer");
    EXPECT_EQ(capture.lines(LogLevel::Error),
              (Lines{"The object in field other of Probe has been destroyed but is still used (object a)",
                     "The object in field other of Probe has no Probe (object a)",
                     "The object of Probe has no Probe (object a)",
                     "The object in field other of Probe has no second child (object a)",
                     "The field peer of Probe has not been assigned (object a)"}));
    // A part that is there is found without a word.
    EXPECT_EQ(p.needPart<Probe>(p.object(), "other"), &p);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 5u);
}

TEST(Lifecycle, ReparentingKeepsWorldPoseAndRefusesCycles) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    SceneObject& b = rt.createObject("b");
    a.transform().setPosition({1, 2, 3});
    b.transform().setPosition({10, 0, 0});
    b.transform().setRotation(Quaternion::euler(0, 90, 0));
    a.transform().setParent(&b.transform());
    Vector3 p = a.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_EQ(a.path(), "b/a");
    LogCapture capture(rt.log());
    b.transform().setParent(&a.transform());
    EXPECT_EQ(b.transform().parent(), nullptr);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

TEST(Lifecycle, FindSeesActiveObjectsOnly) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    SceneObject& b = rt.createObject("b", &a.transform());
    b.setTag("Player");
    EXPECT_EQ(rt.find("b"), &b);
    EXPECT_EQ(rt.find("a/b"), &b);
    EXPECT_EQ(rt.findWithTag("Player"), &b);
    a.setActive(false);
    EXPECT_EQ(rt.find("b"), nullptr);
    EXPECT_EQ(rt.find("a/b"), nullptr);
    EXPECT_EQ(rt.findWithTag("Player"), nullptr);
}
