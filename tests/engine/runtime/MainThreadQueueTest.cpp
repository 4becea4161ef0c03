/*
 * Pins down when callbacks posted to the main-thread queue run: between update and lateUpdate, and
 * no sooner than the next frame if posted during delivery. The Probe and the posted notes write to
 * one journal, so the order of its lines is the order of the calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

struct MainThreadQueueTest : ::testing::Test {
    Runtime rt;
    Probe* probe = nullptr;

    void SetUp() override {
        probe = rt.createObject("P").addComponent<Probe>();
        probe->recordFrames = true;
        rt.advance(0.02f);  // the probe starts
        // The start-up frame was number 1, so the first frame() of a test is marked @2.
        journal(rt).lines.clear();
    }
    std::function<void()> note(std::string what) {
        return [this, what] { journal(rt).lines.push_back(what + " @" + std::to_string(rt.time().frameCount())); };
    }
    Lines frame() {
        journal(rt).lines.clear();
        rt.advance(0.02f);
        Lines out;
        // Fixed steps are left out, so the expected lists do not depend on how many fall in a
        // frame.
        for (const auto& l : journal(rt).lines)
            if (l.rfind("fixedUpdate", 0) != 0) out.push_back(l);
        return out;
    }
};

TEST_F(MainThreadQueueTest, PostedBetweenFramesRunsInTheNextOneAfterUpdateInPostingOrder) {
    rt.mainThread().post(note("first"));
    rt.mainThread().post(note("second"));
    EXPECT_EQ(rt.mainThread().pending(), 2u);
    EXPECT_EQ(frame(), (Lines{"update p", "first @2", "second @2", "lateUpdate p"}));
    EXPECT_EQ(rt.mainThread().pending(), 0u);
    EXPECT_EQ(frame(), (Lines{"update p", "lateUpdate p"}));
}

TEST_F(MainThreadQueueTest, PostedDuringAFrameOrDuringDeliveryWaitsForTheNextFrame) {
    // Holding "inner" back means a callback that posts itself again cannot keep a frame from
    // ending.
    rt.mainThread().post([this] {
        note("outer")();
        rt.mainThread().post(note("inner"));
    });
    EXPECT_EQ(frame(), (Lines{"update p", "outer @2", "lateUpdate p"}));
    EXPECT_EQ(rt.mainThread().pending(), 1u);
    EXPECT_EQ(frame(), (Lines{"update p", "inner @3", "lateUpdate p"}));
}

TEST_F(MainThreadQueueTest, ShuttingDownDropsWhatIsStillQueued) {
    auto ran = std::make_shared<bool>(false);
    {
        Runtime other;
        other.mainThread().post([ran] { *ran = true; });
    }
    EXPECT_FALSE(*ran);
    // The queued lambda held a second reference; a count of 1 shows it was destroyed and not just
    // skipped.
    EXPECT_EQ(ran.use_count(), 1);
}

}  // namespace
