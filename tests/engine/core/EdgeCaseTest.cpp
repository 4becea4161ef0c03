// Callbacks that change the world while the engine is in the middle of something.
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

using namespace engine;
using enginetest::journal;

namespace {

// Tries to hand its first child to survivor from inside its own destruction. The field has to be
// set before the object dies, because onDestroy goes through the handle as soon as there is a
// child to move.
class Detacher : public Component {
public:
    Handle<SceneObject> survivor;

protected:
    void onDestroy() override {
        if (Transform* c = transform().child(0)) c->setParent(&survivor->transform());
    }
};

// Asks for a new object under the very transform that is being torn down, so the engine has to
// find it another place.
class ChildMaker : public Component {
protected:
    void onDestroy() override { runtime().createObject("orphan", &transform()); }
};

class SelfHider : public Component {
public:
    int flag = 0;
    Sequence hideWhileWaiting() {
        // The condition hides its own object and then reports that the wait is over, since flag is
        // still 0. Both happen in one call, so the engine must notice after the call that the
        // sequence has lost its object; if it simply resumed, flag would become 2.
        co_await waitUntil([this] {
            object().setActive(false);
            return flag == 0;
        });
        flag = 2;
    }
};

// Counts awakes per Runtime, through runtime().shared. It cannot be a field of the component,
// because a reload replaces the component and the count would start again at 0.
struct Loads {
    int count = 0;
};

class LoadOnAwake : public Component {
protected:
    void awake() override {
        // Each awake counts itself and asks for another load while the count is below 5. The fifth
        // awake asks for nothing, so the chain ends even if loads were run one inside another.
        if (++runtime().shared<Loads>().count < 5) runtime().scenes().reloadActiveScene();
    }
};

// Makes a root object while its own scene is being unloaded, which raises the question of the
// scene that object belongs to.
class GhostMaker : public Component {
protected:
    void onDestroy() override { runtime().createObject("ghost"); }
};

}  // namespace

// The scene texts below name component types by string, so both classes are registered under the
// names used there. The bodies are empty because no field or operation of theirs is set from
// content.
ENGINE_CLASS_NAMED(LoadOnAwake, EdgeLoadOnAwake, "EdgeLoadOnAwake") {}
ENGINE_CLASS_NAMED(GhostMaker, EdgeGhostMaker, "EdgeGhostMaker") {}

TEST(Destruction, AChildCannotLeaveAnObjectBeingDestroyed) {
    Runtime rt;
    LogCapture capture(rt.log());
    SceneObject& survivor = rt.createObject("survivor");
    SceneObject& dying = rt.createObject("dying");
    // Held by a handle, not a reference, because the object is gone when it is checked and a
    // handle then tests false.
    Handle<SceneObject> effect(&rt.createObject("effect", &dying.transform()));
    dying.addComponent<Detacher>()->survivor = &survivor;
    // Only files the request. Detacher::onDestroy runs inside the advance that follows, and its
    // attempt to move the child is turned down with one error line.
    rt.destroy(dying);
    rt.advance(0.02f);
    EXPECT_EQ(survivor.transform().childCount(), 0);
    EXPECT_FALSE(effect) << "it went with its parent";
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

// The new object is neither lost nor attached to the dying parent: it is made as a root and the
// refused parent is logged once.
TEST(Destruction, AChildMadeInOnDestroyStandsAtTheRootInstead) {
    Runtime rt;
    LogCapture capture(rt.log());
    SceneObject& o = rt.createObject("o");
    o.addComponent<ChildMaker>();
    rt.destroy(o);
    rt.advance(0.02f);
    SceneObject* orphan = rt.find("orphan");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->transform().parent(), nullptr);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

TEST(Destruction, DestroyingOneComponentEndsItsCallsAndSequences) {
    struct Waiter : Component {
        int steps = 0;
        Sequence run() {
            co_await wait(0.1);
            ++steps;
        }
    };
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    o.setActive(false);
    auto* p = o.addComponent<enginetest::Probe>();
    p->label = "x";
    o.setActive(true);
    auto* w = o.addComponent<Waiter>();
    w->startSequence(w->run());
    p->invoke("Ping", 0.1);
    // Only the two components are destroyed and the object lives on, so the pending call and the
    // sequence must end with their component and not with the object.
    rt.destroy(*p);
    rt.destroy(*w);
    // Twenty frames of 0.02 s make 0.4 s, well past the 0.1 s that both the call and the wait were
    // given, so anything left over would have shown itself.
    for (int i = 0; i < 20; ++i) rt.advance(0.02f);
    EXPECT_FALSE(journal(rt).has("Ping x"));
    EXPECT_EQ(rt.scheduler().sequenceCount(), 0u);
    EXPECT_EQ(o.getComponent<enginetest::Probe>(), nullptr);
}

TEST(Sequences, AWaitConditionThatHidesItsOwnObjectEndsTheSequence) {
    Runtime rt;
    auto* s = rt.createObject("s").addComponent<SelfHider>();
    s->startSequence(s->hideWhileWaiting());
    rt.advance(0.02f);
    // Leaves a further frame in which a sequence that was wrongly kept could go on and set flag to
    // 2.
    rt.advance(0.02f);
    EXPECT_EQ(s->flag, 0);
    EXPECT_EQ(rt.scheduler().sequenceCount(), 0u);
}

TEST(Copies, ACopyMadeUnderItsOwnOriginalCopiesItOnce) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    rt.createObject("child", &o.transform());
    // The copy becomes a child of the object being copied. If the children were walked while the
    // copy already hung there, it would be copied into itself. The counts rule that out: o ends
    // with "child" and the copy, which is 2, and the copy has just its own "child", which is 1.
    SceneObject* copy = rt.instantiate(o, &o.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(o.transform().childCount(), 2);
    EXPECT_EQ(copy->transform().childCount(), 1);
}

TEST(Copies, ACopyTakesTheSceneBindingsButNotTheRunTimeListeners) {
    Runtime rt;
    SceneObject& target = rt.createObject("target");
    SceneObject& o = rt.createObject("button");
    auto* b = o.addComponent<Button>();
    b->onClick.addBoundCall({&target, "SceneObject", "SetActive", false});
    // One call of each kind is added, so the counts on the copy tell them apart: the bound call
    // comes along and the listener does not.
    b->onClick.addListener([] {});
    SceneObject* copy = rt.instantiate(o);
    const Button* c = copy->getComponent<Button>();
    EXPECT_EQ(c->onClick.listenerCount(), 0u);
    EXPECT_EQ(c->onClick.boundCalls().size(), 1u);
}

TEST(Copies, AnInactiveOriginalGivesACopyThatDoesNotWake) {
    Runtime rt;
    SceneObject& o = rt.createObject("o");
    o.setActive(false);
    o.addComponent<enginetest::Probe>()->label = "copy";
    SceneObject* copy = rt.instantiate(o);
    EXPECT_FALSE(copy->activeSelf());
    // The original was hidden before it got its probe, so it has not woken either. A line "awake
    // copy" could come from neither object.
    EXPECT_FALSE(journal(rt).has("awake copy"));
}

TEST(Scenes, ALoadAskedForWhileASceneWakesWaitsForTheNextFrameEnd) {
    Runtime rt;
    rt.content().addScene("one", R"({"objects": [{"name": "a", "components": [{"type": "EdgeLoadOnAwake"}]}]})");
    rt.scenes().loadScene(0);
    // Carries out the load without running a frame. The awake inside it asks for a reload, and
    // that request has to stay queued instead of being taken up by this same call. The count is
    // therefore 1 here and 2 after one frame, not 5 at once.
    rt.scenes().processRequests();
    EXPECT_EQ(rt.shared<Loads>().count, 1);
    rt.advance(0.02f);
    EXPECT_EQ(rt.shared<Loads>().count, 2);
}

TEST(Scenes, AnObjectMadeWhileASceneUnloadsBelongsToTheNewScene) {
    Runtime rt;
    rt.content().addScene("one", R"({"objects": [{"name": "a", "components": [{"type": "EdgeGhostMaker"}]}]})");
    rt.content().addScene("two", R"({"objects": []})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    // Scene one is loaded by now. This second request is carried out at the end of the next frame,
    // and the unloading of "a" then creates the ghost.
    rt.scenes().loadScene(1);
    rt.advance(0.02f);
    ASSERT_NE(rt.find("ghost"), nullptr);
    EXPECT_EQ(rt.find("ghost")->scene(), rt.scenes().activeSceneId());
    // Loading the same scene again proves that the ghost really belongs to it: it is unloaded with
    // the scene, where an object tied to the old scene id could have been left behind.
    rt.scenes().loadScene(1);
    rt.advance(0.02f);
    EXPECT_EQ(rt.find("ghost"), nullptr);
}

namespace {

// Notes every phase it sees, to pin the frame order beyond the update phases.
class PhaseNoter : public Component {
public:
    // Each hook writes through this pointer unchecked, so a test sets it before the first frame
    // runs. No awake or start is overridden that would need it sooner.
    std::vector<std::string>* out = nullptr;
    void Called() { out->push_back("delayed call"); }
    Sequence resumed() {
        co_await nextFrame();
        out->push_back("sequence");
    }

protected:
    void update() override { out->push_back("update"); }
    void lateUpdate() override { out->push_back("lateUpdate"); }
    void onGUI() override { out->push_back("onGUI"); }
    void onDestroy() override { out->push_back("destroyed"); }

public:
    void onPointerClick() override { out->push_back("click"); }
};

}  // namespace

// Ties the string "Called" to the method, so that invoke can ask for it by name.
ENGINE_CLASS_NAMED(PhaseNoter, EdgePhaseNoter, "EdgePhaseNoter") { c.op("Called", &PhaseNoter::Called); }

TEST(Frame, UiEventsThenUpdateThenCallsThenSequencesThenLateAndGuiThenDestructionThenLoads) {
    Runtime rt;
    rt.content().addScene("next", R"({"objects": []})");
    std::vector<std::string> seen;
    auto* n = rt.createObject("n").addComponent<PhaseNoter>();
    n->out = &seen;
    rt.advance(0.02f);
    // The first frame's notes are thrown away, so the expected list covers exactly one frame of a
    // component that is already running.
    seen.clear();
    // Scene trace lines go into the same list as the hooks, which gives the load a place in the
    // order.
    rt.trace().addSink([&seen](std::string_view kind, std::string_view line) {
        if (kind == "scene") seen.emplace_back(line);
    });
    // Everything is asked for before the frame, and the load even before the destruction. The
    // order seen afterwards is thus the engine's own and not that of the requests: the object is
    // destroyed first, then the scene loads.
    rt.queuePointer(n->object(), Runtime::Pointer::Click);
    n->invoke("Called", 0.0);
    n->startSequence(n->resumed());
    rt.scenes().loadScene(0);
    rt.destroy(n->object());
    rt.advance(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "update", "delayed call", "sequence", "lateUpdate", "onGUI",
                                              "destroyed", "loaded next (index 0)"}));
}

TEST(Frame, NextFrameWaitsGoOnAtTimeScaleZero) {
    Runtime rt;
    std::vector<std::string> seen;
    auto* n = rt.createObject("n").addComponent<PhaseNoter>();
    n->out = &seen;
    // nextFrame counts frames and not scaled time, so the sequence goes on although game time
    // stands still.
    rt.time().setTimeScale(0.0f);
    n->startSequence(n->resumed());
    rt.advance(0.02f);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "sequence"), seen.end());
}

TEST(Scenes, KeptObjectsKeepTheirPendingCallsAcrossALoad) {
    Runtime rt;
    rt.content().addScene("one", R"({"objects": []})");
    SceneObject& keeper = rt.createObject("keeper");
    keeper.setActive(false);
    auto* p = keeper.addComponent<enginetest::Probe>();
    p->label = "k";
    keeper.setActive(true);
    rt.dontDestroyOnLoad(keeper);
    p->invoke("Ping", 0.1);
    rt.scenes().loadScene(0);
    // The load happens at the end of the first frame, at 0.02 s, while the call due at 0.1 s is
    // still pending. Ten frames reach 0.2 s, so the call has to come through the load to be heard.
    for (int i = 0; i < 10; ++i) rt.advance(0.02f);
    EXPECT_TRUE(journal(rt).has("Ping k"));
}

TEST(Lookups, ByTagAndTypeSeeActiveObjectsOnly) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    SceneObject& b = rt.createObject("b");
    SceneObject& c = rt.createObject("c");
    for (SceneObject* o : {&a, &b, &c}) {
        o->setTag("Enemy");
        o->addComponent<enginetest::Probe>();
    }
    b.setActive(false);
    // The result keeps creation order, with the hidden b left out. Passing true to
    // findObjectsOfType below brings b back in.
    EXPECT_EQ(rt.findAllWithTag("Enemy"), (std::vector<SceneObject*>{&a, &c}));
    EXPECT_EQ(rt.findObjectsOfType<enginetest::Probe>().size(), 2u);
    EXPECT_EQ(rt.findObjectsOfType<enginetest::Probe>(true).size(), 3u);
    a.setActive(false);
    // With a hidden as well, c is the only active one left, so the single lookup has to pass over
    // two hidden objects.
    EXPECT_EQ(rt.findObjectOfType<enginetest::Probe>(), c.getComponent<enginetest::Probe>());
}
