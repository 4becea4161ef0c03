/*
 * Checks calls that a component schedules by name with invoke and invokeRepeating: when they fall
 * due, in what order they run, and what ends them. Each test makes Probes, schedules calls on them
 * and moves the runtime by frames. The probes write what was called to the runtime's journal,
 * which the tests count or compare line by line. The scheduler's own call count shows in the last
 * tests that finished and cancelled calls leave nothing behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// Makes an object with a labelled Probe. The object is hidden while the label is set, so the probe
// goes live with its label in place and its journal lines carry it.
Probe& probe(Runtime& rt, const std::string& label) {
    SceneObject& o = rt.createObject(label);
    o.setActive(false);
    auto* p = o.addComponent<Probe>();
    p->label = label;
    o.setActive(true);
    return *p;
}

// Counts the lines of plain Ping calls. PingWith writes its argument before the label, as in "Ping
// 0 a", and so is not counted.
int pings(Runtime& rt, const std::string& label) { return journal(rt).count("Ping " + label); }

}  // namespace

TEST(DelayedCalls, ZeroDelayRunsInTheNextFrame) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    p.invoke("Ping", 0.0);
    EXPECT_EQ(pings(rt, "a"), 0);
    rt.advance(0.02f);
    EXPECT_EQ(pings(rt, "a"), 1);
}

TEST(DelayedCalls, CountScaledTimeAndStandStillAtScaleZero) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    p.invoke("Ping", 1.0);
    rt.time().setTimeScale(0.0f);
    for (int i = 0; i < 200; ++i) rt.advance(0.05f);
    EXPECT_EQ(pings(rt, "a"), 0) << "10 s of real time at scale 0";
    rt.time().setTimeScale(0.5f);
    for (int i = 0; i < 39; ++i) rt.advance(0.05f);  // 0.975 s scaled
    EXPECT_EQ(pings(rt, "a"), 0);
    // The fortieth frame adds the last 0.025 s of scaled time and reaches 1.0.
    rt.advance(0.05f);
    EXPECT_EQ(pings(rt, "a"), 1);
}

TEST(DelayedCalls, FallDueExactlyAtTheirDelayDespiteFrameRounding) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    p.invoke("Ping", 1.8);
    // 1.8 s is 108 frames of 1/60 s, but such steps do not add up exactly in floating point. The
    // call must come neither a frame early nor a frame late because of that.
    for (int i = 0; i < 107; ++i) rt.advance(1.0f / 60.0f);
    EXPECT_EQ(pings(rt, "a"), 0);
    rt.advance(1.0f / 60.0f);  // frame 108: 1.8 s
    EXPECT_EQ(pings(rt, "a"), 1);
}

TEST(DelayedCalls, SameNameCallsEachRunInDueOrder) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    journal(rt).lines.clear();
    p.invoke("PingWith", 0.3);  // no argument given: 0
    p.invoke("Ping", 0.2);
    p.invoke("Ping", 0.1);
    // The calls were scheduled latest first. The probe's start comes before them in the same
    // frame, and the two Ping calls stay separate although they share a name.
    rt.advance(0.3f);  // all three fall due in one frame
    EXPECT_EQ(journal(rt).lines, (std::vector<std::string>{"start a", "Ping a", "Ping a", "Ping 0 a"}));
}

// One way of acting on a component with a pending call, and how often the call should still run.
// The lambdas capture nothing, so they convert to the plain function pointer.
struct Case {
    const char* name;
    void (*act)(Runtime&, Probe&);
    int pingsAfter;
};

class DelayedCallSurvival : public ::testing::TestWithParam<Case> {};

TEST_P(DelayedCallSurvival, WhatEndsAPendingCall) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    p.invoke("Ping", 0.5);
    GetParam().act(rt, p);
    // One second in all, twice the delay, so a call that survived has certainly run.
    for (int i = 0; i < 50; ++i) rt.advance(0.02f);
    EXPECT_EQ(pings(rt, "a"), GetParam().pingsAfter);
}

// Disabling the component or hiding its object leaves the call pending; destroying the object or
// cancelling ends it.
INSTANTIATE_TEST_SUITE_P(
    All, DelayedCallSurvival,
    ::testing::Values(Case{"disabled", [](Runtime&, Probe& p) { p.setEnabled(false); }, 1},
                      Case{"hidden", [](Runtime&, Probe& p) { p.object().setActive(false); }, 1},
                      Case{"destroyed", [](Runtime& rt, Probe& p) { rt.destroy(p.object()); }, 0},
                      Case{"cancelled", [](Runtime&, Probe& p) { p.cancelInvoke("Ping"); }, 0},
                      Case{"cancelled all", [](Runtime&, Probe& p) { p.cancelInvoke(); }, 0}),
    [](const auto& info) {
        // Test names may not contain spaces, so "cancelled all" becomes "cancelled_all".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(DelayedCalls, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    Runtime rt;
    Probe& p = probe(rt, "a");
    p.invokeRepeating("Ping", 0.1, 0.25);
    // The fifth call would be due at 1.1, after these frames.
    for (int i = 0; i < 50; ++i) rt.advance(0.02f);  // 1 s: due at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(pings(rt, "a"), 4);
    EXPECT_TRUE(p.isInvoking("Ping"));
    p.cancelInvoke("Ping");
    // Without a name this asks about calls of whatever name.
    EXPECT_FALSE(p.isInvoking());
    for (int i = 0; i < 50; ++i) rt.advance(0.02f);
    EXPECT_EQ(pings(rt, "a"), 4);
}

TEST(DelayedCalls, UnknownOperationAndBadPeriodAreLoggedNotScheduled) {
    Runtime rt;
    LogCapture capture(rt.log());
    Probe& p = probe(rt, "a");
    p.invoke("NoSuchThing", 0.1);
    // The period of zero is what is refused here; a delay of zero is fine for invoke.
    p.invokeRepeating("Ping", 0.0, 0.0);
    EXPECT_FALSE(p.isInvoking());
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 2u);
}

TEST(DelayedCalls, EndWithTheSceneTheyBelongTo) {
    Runtime rt;
    rt.content().addScene("one", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": "a"}]}]})");
    rt.content().addScene("two", R"({"objects": []})");
    rt.scenes().loadScene(0);
    // loadScene only files a request; this carries it out at once, so that the object can be found
    // on the next line. The second request below is left for the frames to carry out.
    rt.scenes().processRequests();
    auto* p = rt.find("a")->getComponent<Probe>();
    p->invoke("Ping", 0.5);
    rt.scenes().loadScene(1);
    for (int i = 0; i < 50; ++i) rt.advance(0.02f);
    EXPECT_EQ(pings(rt, "a"), 0);
    // The call is gone from the scheduler, not just kept from running.
    EXPECT_EQ(rt.scheduler().callCount(), 0u);
}

// Calls of several components, with many cancelled ones between them: the rest run in due order, and
// cancelling by name or by component leaves every other call alone.
TEST(DelayedCalls, CancellingLeavesTheOtherCallsInTheirOrder) {
    Runtime rt;
    Probe& a = probe(rt, "a");
    Probe& b = probe(rt, "b");
    Probe& c = probe(rt, "c");
    rt.advance(0.0f);  // the probes start
    for (int i = 0; i < 100; ++i) {  // far more cancelled calls than live ones
        b.invoke("Ping", 0.05 * i);
        b.invokeRepeating("PingWith", 0.01, 0.5);
        // Without a name it drops both calls just made, the repeating one included, so b has
        // nothing pending after the loop.
        b.cancelInvoke();
    }
    c.invoke("Ping", 0.3);
    a.invoke("Ping", 0.2);
    // Due at the same time as c's PingWith on the next line: such calls run in the order they were
    // scheduled, a before c.
    a.invoke("PingWith", 0.1);
    c.invoke("PingWith", 0.1);
    b.invoke("Ping", 0.25);
    b.invoke("PingWith", 0.15);
    // Takes away the call due at 0.25 and must leave b's PingWith at 0.15, as well as the Ping
    // calls of a and c.
    b.cancelInvoke("Ping");
    EXPECT_TRUE(b.isInvoking("PingWith"));
    EXPECT_FALSE(b.isInvoking("Ping"));
    journal(rt).lines.clear();
    // 0.4 s, past the last call at 0.3. The order is 0.1 for a and c, 0.15 for b, 0.2 for a, 0.3
    // for c.
    for (int i = 0; i < 20; ++i) rt.advance(0.02f);
    EXPECT_EQ(journal(rt).lines,
              (std::vector<std::string>{"Ping 0 a", "Ping 0 c", "Ping 0 b", "Ping a", "Ping c"}));
    EXPECT_EQ(rt.scheduler().callCount(), 0u);
}
