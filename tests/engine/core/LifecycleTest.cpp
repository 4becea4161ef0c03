/*
 * Pins the order in which component hooks run within and across frames, and what happens when
 * objects are created, shown, enabled or destroyed partway through. Probes write a line to the
 * Runtime's journal for each hook, and the tests compare whole journals, so an extra, missing or
 * misplaced call fails. An Actor is a probe that also carries out one action inside a chosen hook.
 * Tests usually clear the journal after the setup, as awake and onEnable write to it at once. The
 * last ones cover handles, error lines for missing references, reparenting and lookups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Probe.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

using Lines = std::vector<std::string>;

// Labels the probe after adding it, so the object should be hidden when the awake line matters: on
// an active object awake has run before the label is set.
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

// A probe that does one thing, once, in the hook it is told (its class is not registered, so it is
// called in every phase).
struct Actor : Probe {
    enum class When { Start, FixedUpdate, Update };
    When when = When::Update;
    std::function<void()> act;

protected:
    void start() override {
        // The probe's own line is written before the action runs, here and in the two hooks below.
        // The journal therefore reads "update a" first and then whatever the action caused.
        Probe::start();
        fire(When::Start);
    }
    void fixedUpdate() override {
        Probe::fixedUpdate();
        fire(When::FixedUpdate);
    }
    void update() override {
        Probe::update();
        fire(When::Update);
    }

private:
    void fire(When w) {
        if (w != when || !act) return;
        // Empties act before calling it, so the action runs once even if it leads back here. The
        // local copy keeps the function alive during the call, and the action is free to set a new
        // act.
        std::function<void()> f = std::exchange(act, nullptr);
        f();
    }
};

// The object is shown last, when label, hook and action are all in place. The action runs no
// sooner than the next frame, so it may capture by reference a pointer that the test fills in
// afterwards.
Actor& liveActor(Runtime& rt, const std::string& label, Actor::When when, std::function<void()> act) {
    SceneObject& o = rt.createObject(label);
    o.setActive(false);
    auto* a = o.addComponent<Actor>();
    a->label = label;
    a->recordFrames = true;
    a->when = when;
    a->act = std::move(act);
    o.setActive(true);
    return *a;
}

// A probe on an object that was never active: it has not woken.
Probe& sleepingProbe(Runtime& rt, const std::string& label) {
    SceneObject& o = rt.createObject(label);
    o.setActive(false);
    Probe& p = addProbe(o, label);
    // Frame hooks are recorded from the start, so every phase shows in the journal as soon as a
    // test wakes the object.
    p.recordFrames = true;
    return p;
}

}  // namespace

TEST(Lifecycle, FrameRunsItsPhasesInOrder) {
    Runtime rt;
    Probe& p = liveProbe(rt, "a", true);
    (void)p;
    // Drops the awake and onEnable lines written when the probe was shown, leaving only what the
    // frames do.
    journal(rt).lines.clear();
    rt.advance(0.02f);
    rt.advance(0.02f);
    // The start line appears once, ahead of the first fixed step; the second frame has the same
    // phases without it.
    EXPECT_EQ(journal(rt).lines, (Lines{"start a", "fixedUpdate a", "update a", "lateUpdate a", "fixedUpdate a",
                                        "update a", "lateUpdate a"}));
}

TEST(Lifecycle, ComponentsRunInCreationOrderWithinEachPhase) {
    Runtime rt;
    liveProbe(rt, "a", true);
    liveProbe(rt, "b", true);
    journal(rt).lines.clear();
    rt.advance(0.02f);
    // Each phase goes through all components before the next phase begins: both starts, then both
    // fixed updates, and so on, not all of a and then all of b.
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
    // Hidden and shown again with no frame between. Neither awake nor an early start may come of
    // it: the start is still owed, and the next frame runs it exactly once.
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
    // The child's own flag stays true under a hidden parent. Only the state in the hierarchy is
    // false, and that is the one that decides whether its components run.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(p.isActiveAndEnabled());
    // Showing the parent is enough to wake the child's probe, which has never been active before.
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
    // Has to come before the object is shown, or onEnable would already be in the journal.
    p.setEnabled(false);
    o.setActive(true);
    rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines, (Lines{"awake a"}));
    p.setEnabled(true);
    // Enabling gives onEnable at once, and the start that was held back comes in this frame, ahead
    // of its other phases. Awake is not repeated.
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
            // This object is active, so the probe wakes before it has its label. That does no harm
            // here, as only the later start line is looked for.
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

// Made in update, a component hears none of that frame's later phases, and every phase of the next
// one after those made before it; one made in start waits for the next frame as well.
TEST(Lifecycle, ComponentsBornInUpdateOrStartJoinThePhasesOfTheNextFrame) {
    // The same births are tried from both hooks. The first frame differs only in where the
    // newborns' lines fall; the second frame is the same for both.
    for (Actor::When when : {Actor::When::Update, Actor::When::Start}) {
        Runtime rt;
        Probe* late = nullptr;
        liveActor(rt, "a", when, [&] {
            late = &liveProbe(rt, "late", true);
            liveProbe(rt, "after", true);
        });
        // Made after a but before the frame, so its lines show that the running pass goes on
        // normally behind a once the newborns have woken.
        Probe& b = liveProbe(rt, "b", true);
        (void)b;
        journal(rt).lines.clear();
        rt.advance(0.02f);
        // Waking is immediate, even in the middle of a pass. These four lines directly follow the
        // line of the hook that made the objects.
        const Lines born{"awake late", "onEnable late", "awake after", "onEnable after"};
        Lines first;
        if (when == Actor::When::Start) {
            // The start pass still reaches b but not the two newborns, although they come after a
            // in creation order.
            first = {"start a"};
            first.insert(first.end(), born.begin(), born.end());
            first.insert(first.end(), {"start b", "fixedUpdate a", "fixedUpdate b", "update a", "update b",
                                       "lateUpdate a", "lateUpdate b"});
        } else {
            first = {"start a", "start b", "fixedUpdate a", "fixedUpdate b", "update a"};
            first.insert(first.end(), born.begin(), born.end());
            first.insert(first.end(), {"update b", "lateUpdate a", "lateUpdate b"});
        }
        EXPECT_EQ(journal(rt).lines, first) << (when == Actor::When::Start ? "start" : "update");
        ASSERT_NE(late, nullptr);
        journal(rt).lines.clear();
        rt.advance(0.02f);
        EXPECT_EQ(journal(rt).lines,
                  (Lines{"start late", "start after", "fixedUpdate a", "fixedUpdate b", "fixedUpdate late",
                         "fixedUpdate after", "update a", "update b", "update late", "update after", "lateUpdate a",
                         "lateUpdate b", "lateUpdate late", "lateUpdate after"}));
    }
}

// A component destroyed by an earlier one's fixedUpdate still runs the rest of its frame (every fixed
// step of it included) and is gone from the next; those after it keep their places and their order,
// and can be destroyed in their turn.
TEST(Lifecycle, DestroyedInFixedUpdateByAnEarlierOneItFinishesTheFrame) {
    // Destroying the whole object and destroying only the component must give the same journal.
    for (bool wholeObject : {true, false}) {
        Runtime rt;
        // Filled in only after a is made, since b has to come later in creation order. The action
        // reads it during the first frame, when it is set.
        Probe* b = nullptr;
        liveActor(rt, "a", Actor::When::FixedUpdate, [&] {
            if (wholeObject) rt.destroy(b->object());
            else rt.destroy(*b);
        });
        b = &liveProbe(rt, "b", true);
        Probe& c = liveProbe(rt, "c", true);
        // The destruction asked for in the fixed step is carried out after lateUpdate, so
        // onDisable b and onDestroy b close the list.
        rt.advance(0.02f);  // all start; a destroys b in its first fixed step
        EXPECT_EQ(journal(rt).lines,
                  (Lines{"awake a", "onEnable a", "awake b", "onEnable b", "awake c", "onEnable c", "start a",
                         "start b", "start c", "fixedUpdate a", "fixedUpdate b", "fixedUpdate c", "update a",
                         "update b", "update c", "lateUpdate a", "lateUpdate b", "lateUpdate c", "onDisable b",
                         "onDestroy b"}))
            << (wholeObject ? "object" : "component");
        journal(rt).lines.clear();
        rt.advance(0.05f);  // two fixed steps
        EXPECT_EQ(journal(rt).lines, (Lines{"fixedUpdate a", "fixedUpdate c", "fixedUpdate a", "fixedUpdate c",
                                            "update a", "update c", "lateUpdate a", "lateUpdate c"}));
        // The one that moved up when b's place was swept is found at its new place.
        Probe& d = liveProbe(rt, "d", true);
        (void)d;
        // c is destroyed between frames, yet it runs the whole of the next one before it goes. The
        // frame after that has a and d in their old order, which shows that taking c out left the
        // others' places right.
        rt.destroy(c.object());
        journal(rt).lines.clear();
        rt.advance(0.02f);
        rt.advance(0.02f);
        EXPECT_EQ(journal(rt).lines,
                  (Lines{"start d", "fixedUpdate a", "fixedUpdate c", "fixedUpdate d", "update a", "update c",
                         "update d", "lateUpdate a", "lateUpdate c", "lateUpdate d", "onDisable c", "onDestroy c",
                         "fixedUpdate a", "fixedUpdate d", "update a", "update d", "lateUpdate a", "lateUpdate d"}));
    }
}

// An object shown by a start wakes at once; its components start in the same pass when they come
// after the one that showed it in creation order, else in the next frame.
TEST(Lifecycle, AnObjectShownInStartStartsInThatPassOnlyWhenItComesLater) {
    // Creation order decides the outcome, so b is made either before or after a. In both cases a's
    // start shows it.
    for (bool shownComesFirst : {false, true}) {
        Runtime rt;
        // Null for now when b is to come later. The action captures b by reference and runs only
        // inside advance, after the line below has set it.
        Probe* b = shownComesFirst ? &sleepingProbe(rt, "b") : nullptr;
        liveActor(rt, "a", Actor::When::Start, [&] { b->object().setActive(true); });
        if (!shownComesFirst) b = &sleepingProbe(rt, "b");
        journal(rt).lines.clear();
        rt.advance(0.02f);
        rt.advance(0.02f);
        // When b comes first, the start pass has already gone past its place, so it starts a frame
        // late but then runs ahead of a in each phase. When it comes later, the same pass still
        // reaches it, and it has all phases of that first frame.
        const Lines expected =
            shownComesFirst
                ? Lines{"start a", "awake b", "onEnable b", "fixedUpdate a", "update a", "lateUpdate a", "start b",
                        "fixedUpdate b", "fixedUpdate a", "update b", "update a", "lateUpdate b", "lateUpdate a"}
                : Lines{"start a",      "awake b",  "onEnable b", "start b",      "fixedUpdate a",
                        "fixedUpdate b", "update a", "update b",   "lateUpdate a", "lateUpdate b",
                        "fixedUpdate a", "fixedUpdate b", "update a", "update b", "lateUpdate a", "lateUpdate b"};
        EXPECT_EQ(journal(rt).lines, expected) << (shownComesFirst ? "shown first" : "shown later");
    }
}

// Enabled during update after quiet frames: a component that has started runs the frame's later
// phases from its place on; one that never started waits for the next frame's start pass.
TEST(Lifecycle, AComponentEnabledDuringUpdateJoinsFromItsPlace) {
    // frame is the journal of the frame in which a enables b, and next that of the one after it.
    struct Case {
        bool enabledComesFirst;
        bool startedBefore;
        Lines frame;
        Lines next;
    };
    // In the second case b stands before a: the update pass has already gone past it, so it misses
    // update but is in time for lateUpdate. In the last two it has never started, so its place
    // does not matter in the first frame: it hears nothing beyond onEnable until the next start
    // pass.
    const Case cases[] = {
        {false, true, {"fixedUpdate a", "update a", "onEnable b", "update b", "lateUpdate a", "lateUpdate b"},
         {"fixedUpdate a", "fixedUpdate b", "update a", "update b", "lateUpdate a", "lateUpdate b"}},
        {true, true, {"fixedUpdate a", "update a", "onEnable b", "lateUpdate b", "lateUpdate a"},
         {"fixedUpdate b", "fixedUpdate a", "update b", "update a", "lateUpdate b", "lateUpdate a"}},
        {false, false, {"fixedUpdate a", "update a", "onEnable b", "lateUpdate a"},
         {"start b", "fixedUpdate a", "fixedUpdate b", "update a", "update b", "lateUpdate a", "lateUpdate b"}},
        {true, false, {"fixedUpdate a", "update a", "onEnable b", "lateUpdate a"},
         {"start b", "fixedUpdate b", "fixedUpdate a", "update b", "update a", "lateUpdate b", "lateUpdate a"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.enabledComesFirst ? "b first" : "a first") +
                     (k.startedBefore ? ", b started" : ", b never started"));
        Runtime rt;
        Probe* b = k.enabledComesFirst ? &liveProbe(rt, "b", true) : nullptr;
        // Has no action yet, so the frames that follow pass quietly; the action is set just before
        // the frame under test.
        Actor& a = liveActor(rt, "a", Actor::When::Update, nullptr);
        if (!k.enabledComesFirst) b = &liveProbe(rt, "b", true);
        // This frame is what lets b start. Without it b is disabled before any frame has run, and
        // its start stays owed.
        if (k.startedBefore) rt.advance(0.02f);
        b->setEnabled(false);
        // Frames with b disabled come first, so that it has to be taken back into passes that had
        // been running without it.
        for (int i = 0; i < 3; ++i) rt.advance(0.02f);
        a.act = [&] { b->setEnabled(true); };
        journal(rt).lines.clear();
        rt.advance(0.02f);
        EXPECT_EQ(journal(rt).lines, k.frame);
        journal(rt).lines.clear();
        rt.advance(0.02f);
        EXPECT_EQ(journal(rt).lines, k.next);
    }
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndExpiresHandles) {
    Runtime rt;
    Probe& p = liveProbe(rt, "a");
    // A plain child without components, to check that destruction goes down the hierarchy.
    SceneObject& child = rt.createObject("child", &p.transform());
    Handle<SceneObject> obj(&p.object());
    Handle<SceneObject> childHandle(&child);
    Handle<Probe> comp(&p);
    rt.destroy(p.object());
    EXPECT_TRUE(obj) << "still there until the frame ends";
    rt.advance(0.02f);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    // The component's handle expires along with those of the objects, though only the object was
    // named in the request.
    EXPECT_FALSE(comp);
    EXPECT_TRUE(journal(rt).has("onDisable a"));
    EXPECT_TRUE(journal(rt).has("onDestroy a"));
}

TEST(Lifecycle, DelayedDestroyTakesTheEarliestRequest) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    Handle<SceneObject> h(&o);
    rt.destroy(o, 1.0);
    // The earliest request sits between two later ones, so neither the first (1.0) nor the last
    // (2.0) may win.
    rt.destroy(o, 0.5);
    rt.destroy(o, 2.0);
    for (int i = 0; i < 24; ++i) rt.advance(0.02f);  // 0.48 s
    EXPECT_TRUE(h);
    // Two more frames bring the time to 0.50 and then 0.52 s, so the check does not depend on
    // whether rounding lets 0.50 count as due.
    rt.advance(0.02f);
    rt.advance(0.02f);
    EXPECT_FALSE(h);
}

TEST(Lifecycle, HandleSlotReuseDoesNotRevive) {
    Runtime rt;
    Handle<SceneObject> old(&rt.createObject("first"));
    rt.destroy(*old);
    rt.advance(0.02f);
    // Made right after the first object is gone, when its slot may be used again. The old handle
    // must not come to name this object.
    SceneObject& second = rt.createObject("second");
    EXPECT_FALSE(old);
    // Tells a handle whose object has died from one that was never set, although both test false.
    EXPECT_TRUE(old.wasAssigned());
    EXPECT_NE(old.get(), &second);
}

// needShown shows or hides what a reference names, and says so when there is nothing there.
TEST(Lifecycle, NeedShownActsOnlyOnAReferenceThatIsThere) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = liveProbe(rt, "a");
    // The field is still unset, so this call returns false and writes the one error expected at
    // the end; the calls that find the panel add none.
    EXPECT_FALSE(p.needShown(p.other, "other"));
    SceneObject& panel = rt.createObject("panel");
    p.other = Handle<SceneObject>(&panel);
    EXPECT_TRUE(p.needShown(p.other, "other", false));
    EXPECT_FALSE(panel.activeSelf());
    // Without a third argument the object is shown, which undoes the hiding above.
    EXPECT_TRUE(p.needShown(p.other, "other"));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(capture.lines(LogLevel::Error), (Lines{"The field other of Probe has not been assigned (object a)"}));
}

TEST(Lifecycle, NeedLogsTheFieldAndObjectOfAnUnsetReference) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = liveProbe(rt, "a");
    EXPECT_EQ(p.need(p.other, "other"), nullptr);
    // An assert, not an expect, because the next check reads element 0.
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
    // The field is set first and its object then destroyed, so need meets a reference that was
    // assigned but is dead, and words its error differently from that for an unset one.
    p.other = Handle<SceneObject>(&gone);
    rt.destroy(gone);
    rt.advance(0.02f);
    capture.clear();

    // The five calls match the five expected lines one to one, in this order. needPart without a
    // field name speaks of the component's own object instead of a field.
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
    // Still five: the successful lookup just above added no line.
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 5u);
}

TEST(Lifecycle, ReparentingKeepsWorldPoseAndRefusesCycles) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    SceneObject& b = rt.createObject("b");
    a.transform().setPosition({1, 2, 3});
    b.transform().setPosition({10, 0, 0});
    // The new parent is both moved and turned, so keeping the world position takes more than a
    // subtraction: a lies at offset (-9, 2, 3) from b, and that offset has to be turned back by
    // b's rotation as well.
    b.transform().setRotation(Quaternion::euler(0, 90, 0));
    a.transform().setParent(&b.transform());
    Vector3 p = a.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_EQ(a.path(), "b/a");
    LogCapture capture(rt.log());
    // b is already the parent of a, so this would close a loop. It is refused with one error, and
    // b stays a root.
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
    // Only the parent is hidden. b keeps its own active flag but is inactive in the hierarchy, so
    // lookups by name, by path and by tag all miss it.
    a.setActive(false);
    EXPECT_EQ(rt.find("b"), nullptr);
    EXPECT_EQ(rt.find("a/b"), nullptr);
    EXPECT_EQ(rt.findWithTag("Player"), nullptr);
}
