/*
 * Checks which objects a raised event reaches, and that the event asset stands apart from the
 * scene and the runtime it is used in. The fixture registers the asset and two scenes, loads the
 * one with listeners and collects the "event" trace lines. Tests then fetch the asset by name,
 * raise it and read the effect from which objects are shown. Listener and raise counts live on the
 * asset, so a raise count keeps growing across a scene load while the listener count falls with
 * the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "packages/creature/GlobalEvent.h"
#include "packages/creature/GlobalEventListener.h"

using namespace engine;

namespace {

// Two listeners of the event "Call": one shows "Answer", the other hides "Other". A third listens
// to nothing.
constexpr const char* kScene = R"({"objects": [
  {"name": "Ear", "components": [{"type": "GlobalEventListener", "event": "Call", "response": [
     {"target": "Answer", "component": "SceneObject", "operation": "SetActive", "argument": true}]}]},
  {"name": "Other ear", "components": [{"type": "GlobalEventListener", "event": "Call", "response": [
     {"target": "Other", "component": "SceneObject", "operation": "SetActive", "argument": false}]}]},
  {"name": "Deaf", "components": [{"type": "GlobalEventListener"}]},
  {"name": "Answer", "active": false},
  {"name": "Other"}]})";

struct Calls {
    Runtime rt;
    std::vector<std::string> traced;
    Calls() {
        rt.content().addResource("Call", R"({"kind": "globalEvent"})");
        rt.content().addScene("Scene", kScene);
        rt.content().addScene("Empty", R"({"objects": []})");
        // The sink is added before the first load, so a line traced while the scene loads would be
        // collected too.
        rt.trace().addSink([this](std::string_view kind, std::string_view line) {
            if (kind == "event") traced.emplace_back(line);
        });
        load("Scene");
    }
    // Processing the requests right after asking for the scene puts it in place without advancing
    // a frame.
    void load(const char* name) {
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
    }
    std::shared_ptr<GlobalEvent> call() { return findResource<GlobalEvent>(rt, "Call"); }
    // Also false when no object has this path, so a misspelt path would let an EXPECT_FALSE pass.
    bool shown(const char* path) {
        for (SceneObject* o : rt.allObjects())
            if (o->path() == path) return o->activeInHierarchy();
        return false;
    }
};

}  // namespace

TEST(GlobalEvent, RaisingCallsTheLiveListenersResponses) {
    Calls c;
    ASSERT_NE(c.call(), nullptr);
    EXPECT_EQ(c.rt.content().errorCount(), 0);
    // "Deaf" names no event, so two of the three listeners count.
    EXPECT_EQ(c.call()->listenerCount(), 2u);
    c.call()->raise(c.rt);
    EXPECT_TRUE(c.shown("Answer"));
    EXPECT_FALSE(c.shown("Other"));
    EXPECT_EQ(c.call()->raiseCount(), 1);
    EXPECT_EQ(c.traced, std::vector<std::string>{"Call raised"});
}

TEST(GlobalEvent, AListenerHiddenDisabledOrGoneHearsNothing) {
    Calls c;
    SceneObject* ear = c.rt.find("Ear");
    ear->setActive(false);
    c.call()->raise(c.rt);
    // Only "Answer" can tell here: "Other ear" stays live and hides "Other" at this first raise
    // already.
    EXPECT_FALSE(c.shown("Answer"));
    ear->setActive(true);
    ear->getComponent<GlobalEventListener>()->setEnabled(false);
    c.call()->raise(c.rt);
    EXPECT_FALSE(c.shown("Answer"));
    ear->getComponent<GlobalEventListener>()->setEnabled(true);
    c.call()->raise(c.rt);
    EXPECT_TRUE(c.shown("Answer"));
    EXPECT_EQ(c.call()->listenerCount(), 2u);  // no listener subscribed twice

    // The asset outlives the scene; its listeners leave with it.
    c.load("Empty");
    EXPECT_EQ(c.call()->listenerCount(), 0u);
    c.call()->raise(c.rt);
    // Raised while hidden, while disabled, while live and in the empty scene: the count is of
    // raises, whether or not anything heard them.
    EXPECT_EQ(c.call()->raiseCount(), 4);
}

// A copy of the event kept after its game is gone can still be raised, by another game, without
// reaching the first (under the sanitizers a kept pointer to it would show).
TEST(GlobalEvent, AnEventThatOutlivesItsGameTracesInTheGameThatRaisesIt) {
    // Declared outside the block so that this pointer keeps the event alive after the first
    // runtime is destroyed.
    std::shared_ptr<GlobalEvent> kept;
    {
        Calls first;
        kept = first.call();
        first.load("Empty");
    }
    Calls second;
    kept->raise(second.rt);
    EXPECT_EQ(kept->raiseCount(), 1);
    EXPECT_EQ(second.traced, std::vector<std::string>{"Call raised"});
    EXPECT_EQ(second.call()->raiseCount(), 0) << "each game reads its own copy";
}

TEST(GlobalEvent, AnUnknownKeyInTheAssetIsAContentError) {
    Runtime rt;
    // The asset is still created in spite of the key it does not know; the one error is how the
    // content's writer learns of it.
    rt.content().addResource("Odd", R"({"kind": "globalEvent", "listeners": 3})");
    EXPECT_NE(findResource<GlobalEvent>(rt, "Odd"), nullptr);
    EXPECT_EQ(rt.content().errorCount(), 1);
}
