/*
 * Sends pointer down and up events to a hold button and counts the calls each one triggers. Events
 * are queued and take effect when the runtime advances a frame, so each step queues one, advances,
 * then reads the counts from the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;
using enginetest::journal;

namespace {

// A hold button whose down and up ping two probes.
struct HoldScene {
    Runtime rt;
    SceneObject* hold = nullptr;
    HoldScene() {
        // Down and up ping differently labelled probes, so a call run for the wrong event shows up
        // in the wrong count.
        rt.content().addScene("Hold", R"({"objects": [
            {"name": "Hold", "components": [{"type": "PointerEvents",
                "onDown": [{"target": "Probes", "component": "Probe", "operation": "Ping"}],
                "onUp": [{"target": "Probes/Up", "component": "Probe", "operation": "Ping"}]}]},
            {"name": "Probes", "components": [{"type": "Probe", "label": "down"}], "children": [
                {"name": "Up", "components": [{"type": "Probe", "label": "up"}]}]}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        hold = rt.find("Hold");
        rt.advance(0.02f);
    }
    // Downs first, then ups: {1, 0} means pressed and not released.
    std::vector<int> pings() { return {journal(rt).count("Ping down"), journal(rt).count("Ping up")}; }
};

}  // namespace

TEST(PointerEvents, DownAndUpRunTheirOwnCalls) {
    HoldScene s;
    s.rt.queuePointer(*s.hold, Runtime::Pointer::Down);
    s.rt.advance(0.02f);
    EXPECT_EQ(s.pings(), (std::vector<int>{1, 0}));
    s.rt.queuePointer(*s.hold, Runtime::Pointer::Up);
    s.rt.advance(0.02f);
    EXPECT_EQ(s.pings(), (std::vector<int>{1, 1}));
}

// Hidden while held, the object hears no up: the hold is never let go.
TEST(PointerEvents, AHoldHiddenWhileDownHearsNoUp) {
    HoldScene s;
    s.rt.queuePointer(*s.hold, Runtime::Pointer::Down);
    s.rt.advance(0.02f);
    // The down has already been delivered; hiding comes before the up is queued, so the count
    // stays at {1, 0}.
    s.hold->setActive(false);
    s.rt.queuePointer(*s.hold, Runtime::Pointer::Up);
    s.rt.advance(0.02f);
    EXPECT_EQ(s.pings(), (std::vector<int>{1, 0}));
}
