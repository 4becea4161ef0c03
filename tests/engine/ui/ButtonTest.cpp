/*
 * Loads a small menu scene and presses its button, both directly and through queued pointer
 * events. A press first runs the calls bound in the scene, then the listeners added from code, and
 * leaves one trace line. Its effects are read back from the panel's visibility and the probe's
 * journal, which live in the scene's runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "TraceLines.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;
using enginetest::TraceLines;

namespace {

// A canvas with a panel and a button whose click hides the panel and pings a probe.
struct MenuScene {
    Runtime rt;
    Button* go = nullptr;
    MenuScene() {
        rt.content().addScene("Menu", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Panel"},
                {"name": "Go", "components": [{"type": "Button", "onClick": [
                    {"target": "Canvas/Panel", "component": "SceneObject", "operation": "SetActive", "argument": false},
                    {"target": "Target", "component": "Probe", "operation": "Ping"}]}]}]},
            {"name": "Target", "components": [{"type": "Probe", "label": "t"}]}]})");
        rt.scenes().loadScene(0);
        // Carries out the load requested above, so the button exists before it is looked up.
        rt.scenes().processRequests();
        go = rt.findObjectOfType<Button>();
        rt.advance(0.02f);
    }
    int pings() { return journal(rt).count("Ping t"); }
};

// The scene is a base of its own rather than part of the fixture, so a test can also build fresh
// copies of it.
struct Menu : ::testing::Test, MenuScene {};

}  // namespace

TEST_F(Menu, AClickRunsTheBoundCallsThenTheListenersInOrder) {
    ASSERT_NE(go, nullptr);
    TraceLines trace(rt.trace());
    std::vector<std::string> order;
    go->onClick.addListener([&] {
        // find returns null for a hidden object, so this shows whether the bound SetActive had
        // already run when the listener was called.
        order.push_back("first, pings " + std::to_string(pings()) + ", panel " +
                        (rt.find("Canvas/Panel") ? "shown" : "hidden"));
    });
    go->onClick.addListener([&] { order.push_back("second"); });
    go->click();
    EXPECT_EQ(order, (std::vector<std::string>{"first, pings 1, panel hidden", "second"}));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"click: Canvas/Go"}));
}

TEST_F(Menu, RemovingAllListenersKeepsTheBoundCalls) {
    int heard = 0;
    go->onClick.addListener([&] { ++heard; });
    go->onClick.removeAllListeners();
    go->click();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(rt.find("Canvas/Panel"), nullptr);
}

TEST_F(Menu, AButtonThatCannotBePressedDoesNothing) {
    struct Way {
        const char* name;
        std::function<void(MenuScene&)> apply;
    };
    const Way ways[] = {
        {"not interactable", [](MenuScene& m) { m.go->interactable = false; }},
        {"its object hidden", [](MenuScene& m) { m.go->object().setActive(false); }},
        {"its canvas hidden", [](MenuScene& m) { m.rt.find("Canvas")->setActive(false); }},
        {"its canvas disabled", [](MenuScene& m) { m.rt.find("Canvas")->getComponent<Canvas>()->setEnabled(false); }},
        {"the component disabled", [](MenuScene& m) { m.go->setEnabled(false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A fresh scene for each way: with a shared one, an earlier block would still be in force
        // and could mask a later one that fails to work.
        MenuScene m;
        // Declared after the scene, so the sink is removed while the runtime it listens to still
        // exists.
        TraceLines trace(m.rt.trace());
        int heard = 0;
        m.go->onClick.addListener([&] { ++heard; });
        way.apply(m);
        m.go->click();
        // The press is tried by both routes; the queued one takes effect only once a frame runs.
        m.rt.queuePointer(m.go->object(), Runtime::Pointer::Click);
        m.rt.advance(0.02f);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(m.pings(), 0);
        EXPECT_TRUE(trace.lines.empty());
    }
}

TEST_F(Menu, AQueuedClickArrivesInTheNextFramesUiPhase) {
    rt.find("Target")->getComponent<Probe>()->recordFrames = true;
    rt.queuePointer(go->object(), Runtime::Pointer::Click);
    EXPECT_EQ(pings(), 0) << "nothing happens before the frame";
    // Empties the journal so that the comparison covers one frame only; the final ping count also
    // starts from here.
    journal(rt).lines.clear();
    rt.advance(0.02f);
    // The click lands between the fixed step and update.
    EXPECT_EQ(journal(rt).lines,
              (std::vector<std::string>{"fixedUpdate t", "Ping t", "update t", "lateUpdate t"}));
    rt.advance(0.02f);
    EXPECT_EQ(pings(), 1) << "one click, one press";
}
