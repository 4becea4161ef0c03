/*
 * Checks how an event raises its calls: those bound in scene data run first, in the order they are
 * listed, and then the listeners added in code. Most tests build a Bound, which loads a small
 * scene whose Raiser is wired to a Panel and a Target, raise one of its events and read the
 * effects from the journal of "Ping" lines. Others cover changes to the listeners during a raise,
 * dead targets and bindings that fail to load.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::journal;

namespace {

// Holds an event that a scene binds.
class Raiser : public Component {
public:
    Event onFire;
    EventOf<int> onCount;
};

}  // namespace

// Registering the events as fields lets the scene text fill in their bound calls by name.
ENGINE_CLASS(Raiser) { c.field("onFire", &Raiser::onFire).field("onCount", &Raiser::onCount); }

namespace {

// Loads the scene afresh for each test. The Raiser is listed before the Panel and Target its calls
// name, so targets have to be found whatever the order of the objects.
struct Bound {
    Runtime rt;
    Raiser* raiser = nullptr;
    Bound() {
        rt.content().addScene("S", R"({"objects": [
            {"name": "Raiser", "components": [{"type": "Raiser",
                "onFire": [{"target": "Panel", "component": "SceneObject", "operation": "SetActive", "argument": false},
                           {"target": "Target", "component": "Probe", "operation": "Ping"}],
                "onCount": [{"target": "Target", "component": "Probe", "operation": "PingWith"},
                            {"target": "Target", "component": "Probe", "operation": "PingWith", "argument": 9}]}]},
            {"name": "Panel"},
            {"name": "Target", "components": [{"type": "Probe", "label": "t"}]}]})");
        rt.scenes().loadScene(0);
        // Carries out the queued load at once, without a frame, so that raiser can be looked up on
        // the next line.
        rt.scenes().processRequests();
        raiser = rt.findObjectOfType<Raiser>();
    }
};

}  // namespace

TEST(Events, BoundCallsRunInOrderThenListeners) {
    Bound b;
    std::vector<std::string> order;
    // Records how many pings there were at the moment it runs. "listener 1" means the bound Ping
    // had already happened; "listener 0" would mean the listener came first.
    b.raiser->onFire.addListener([&] { order.push_back("listener " + std::to_string(journal(b.rt).count("Ping t"))); });
    b.raiser->onFire.invoke();
    EXPECT_EQ(b.rt.find("Panel"), nullptr) << "SetActive(false) was bound";
    EXPECT_EQ(order, (std::vector<std::string>{"listener 1"})) << "the listener runs after the bound Ping";
}

TEST(Events, TheEventArgumentGoesToCallsThatFixNone) {
    Bound b;
    // The first binding has no argument and receives the 4; the second fixes 9 in the scene and
    // ignores the 4.
    b.raiser->onCount.invoke(4);
    EXPECT_TRUE(journal(b.rt).has("Ping 4 t"));
    EXPECT_TRUE(journal(b.rt).has("Ping 9 t"));
}

TEST(Events, RemoveAllListenersKeepsTheSceneBindings) {
    Bound b;
    int heard = 0;
    auto id = b.raiser->onFire.addListener([&] { ++heard; });
    // The two listeners add different amounts, so heard tells which one ran: 10 means only this
    // one, 1 only the removed one, 11 both.
    b.raiser->onFire.addListener([&] { heard += 10; });
    b.raiser->onFire.removeListener(id);
    b.raiser->onFire.invoke();
    EXPECT_EQ(heard, 10);
    b.raiser->onFire.removeAllListeners();
    b.raiser->onFire.invoke();
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(journal(b.rt).count("Ping t"), 2) << "bound calls still run";
}

// The dead target's call alone is skipped, without a word: the other calls and the listeners run.
TEST(Events, ACallWhoseTargetDiedIsSkipped) {
    Bound b;
    // Fetched before the raise, because that raise hides the panel and find does not see hidden
    // objects.
    SceneObject* panel = b.rt.find("Panel");
    b.raiser->onFire.invoke();
    ASSERT_EQ(journal(b.rt).count("Ping t"), 1);
    panel->setActive(true);
    int heard = 0;
    b.raiser->onCount.addListener([&](int) { ++heard; });
    b.raiser->onFire.addListener([&] { ++heard; });
    b.rt.destroy(*b.rt.find("Target"));
    b.rt.advance(0.02f);
    // Started after the destruction, so that it holds only what the two raises log.
    LogCapture capture(b.rt.log());
    b.raiser->onFire.invoke();
    b.raiser->onCount.invoke(3);  // both its calls go to the dead target
    EXPECT_FALSE(panel->activeSelf()) << "the live target's call ran";
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(journal(b.rt).count("Ping t"), 1);
    EXPECT_TRUE(capture.entries().empty());
}

// A listener may change the lists while the event runs: the changes count from the next raise.
TEST(Events, AnEventWithNothingBoundDoesNothing) {
    Event e;
    e.invoke();
    std::vector<std::string> heard;
    Event::ListenerId first = 0;
    // The listener needs its own id to remove itself, so first is captured by reference and filled
    // in once addListener returns, before any raise. The first raise still runs "second" and not
    // "added"; the next one runs "second" and then "added".
    first = e.addListener([&] {
        heard.push_back("first");
        e.removeListener(first);
        e.addListener([&] { heard.push_back("added"); });
    });
    e.addListener([&] { heard.push_back("second"); });
    e.invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    e.invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second", "added"}));
    e.removeAllListeners();
    e.invoke();
    EXPECT_EQ(heard.size(), 4u);
}

TEST(Events, UnknownOperationsInContentAreLoadErrors) {
    Runtime rt;
    LogCapture capture(rt.log());
    // The event is never raised here: the unknown operation is reported by the load itself, with
    // the scene, object and field that hold it.
    rt.content().addScene("S", R"({"objects": [{"name": "R", "components": [{"type": "Raiser",
        "onFire": [{"target": "R", "component": "Probe", "operation": "Explode"}]}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.lines(LogLevel::Error)[0],
              "content error: <S>: object R: field Raiser.onFire: unknown operation \"Probe.Explode\" in a call");
}
