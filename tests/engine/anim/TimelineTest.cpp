/*
 * Checks how a Timeline moves its clock and raises timed signals, using a real Runtime. Cutscene
 * builds a hidden object with a timeline of three seconds, whose signals call PingWith on a Probe
 * of another object. The probe writes a line to the runtime's journal, and the tests compare those
 * lines with the times the clock has passed. Showing the object starts play, and frames() then
 * moves the clock in quarter seconds, which add up exactly in binary floating point.
 */
#include <gtest/gtest.h>

#include "engine/anim/Timeline.h"
#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

struct Cutscene {
    Runtime rt;
    Timeline* director = nullptr;
    SceneObject* timeline = nullptr;
    explicit Cutscene(TimelineWrapMode mode = TimelineWrapMode::Hold) {
        SceneObject& target = rt.createObject("Mission");
        target.addComponent<Probe>()->label = "mission";
        timeline = &rt.createObject("TimeLine");
        // Hidden before the Timeline is added, so that nothing plays until a test shows the object
        // and the setup below is complete by then.
        timeline->setActive(false);
        director = timeline->addComponent<Timeline>();
        director->setDuration(3.0);
        director->setWrapMode(mode);
        // Added out of time order on purpose: the signals must run by their time, not in the order
        // they were added.
        director->addSignal(2.0, {&target, "Probe", "PingWith", Value(2)});
        director->addSignal(0.0, {&target, "Probe", "PingWith", Value(0)});
        director->addSignal(1.0, {&target, "Probe", "PingWith", Value(1)});
        rt.advance(0.0f);  // the probe's start
        // Drops what the probe wrote while starting, so that lines() holds only what signals
        // caused.
        journal(rt).lines.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advance(0.25f);
    }
    std::vector<std::string>& lines() { return journal(rt).lines; }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(Timeline, PlaysWhenItsObjectIsShownAndRaisesSignalsAsTheClockPassesThem) {
    Cutscene c;
    EXPECT_EQ(c.director->state(), TimelineState::Stopped);
    c.timeline->setActive(true);
    EXPECT_EQ(c.director->state(), TimelineState::Playing);
    c.frames(1);
    EXPECT_EQ(c.lines(), (Lines{"Ping 0 mission"})) << "a signal at the start time runs";
    c.frames(3);
    EXPECT_EQ(c.lines(), (Lines{"Ping 0 mission", "Ping 1 mission"}));
    c.frames(4);
    EXPECT_EQ(c.lines(), (Lines{"Ping 0 mission", "Ping 1 mission", "Ping 2 mission"}));
}

TEST(Timeline, SettingTheTimeRunsNoSignalItJumpsOver) {
    Cutscene c;
    c.timeline->setActive(true);
    c.director->setTime(2.5);
    // 2.5 plus four quarter seconds would be 3.5; Hold keeps the time at 3.0 and the state stays
    // Playing.
    c.frames(4);
    EXPECT_TRUE(c.lines().empty()) << "0, 1 and 2 were jumped over";
    EXPECT_DOUBLE_EQ(c.director->time(), 3.0) << "held at the end";
    EXPECT_EQ(c.director->state(), TimelineState::Playing);
    c.director->setTime(0.5);  // backwards
    // Two frames take the time from 0.5 to 1.0, so just the signal at 1.0 is reached.
    c.frames(2);
    EXPECT_EQ(c.lines(), (Lines{"Ping 1 mission"})) << "signals after the new time run again";
    c.director->setTime(2.0);
    c.frames(1);
    EXPECT_EQ(c.lines(), (Lines{"Ping 1 mission", "Ping 2 mission"})) << "one exactly at the set time runs";
}

TEST(Timeline, ALongFrameRunsTheSignalsInTimeOrder) {
    Cutscene c;
    c.timeline->setActive(true);
    // The limit on a frame's length has to be above 2.5 s, or the single long frame below could be
    // cut short.
    c.rt.time().setMaximumDeltaTime(5.0f);
    c.rt.advance(2.5f);
    EXPECT_EQ(c.lines(), (Lines{"Ping 0 mission", "Ping 1 mission", "Ping 2 mission"}));
}

TEST(Timeline, TheWrapModeDecidesTheEnd) {
    Cutscene none(TimelineWrapMode::None);
    none.timeline->setActive(true);
    // Twelve frames are exactly the 3 s duration: reaching the end stops and rewinds a timeline
    // that does not wrap.
    none.frames(12);
    EXPECT_EQ(none.director->state(), TimelineState::Stopped);
    EXPECT_EQ(none.director->time(), 0.0);
    EXPECT_EQ(none.lines().size(), 3u);

    Cutscene loop(TimelineWrapMode::Loop);
    loop.timeline->setActive(true);
    // The clock wraps at 3.0 and goes on to 0.5, so the signal at 0 runs a second time.
    loop.frames(14);  // 3.5 s
    EXPECT_EQ(loop.director->state(), TimelineState::Playing);
    EXPECT_NEAR(loop.director->time(), 0.5, 1e-9);
    EXPECT_EQ(loop.lines(), (Lines{"Ping 0 mission", "Ping 1 mission", "Ping 2 mission", "Ping 0 mission"}));
}

TEST(Timeline, PauseHoldsStopRewindsAndHidingStops) {
    Cutscene c;
    c.timeline->setActive(true);
    c.frames(2);
    c.director->pause();
    // Two seconds pass while paused and the time stays at 0.5.
    c.frames(8);
    EXPECT_DOUBLE_EQ(c.director->time(), 0.5);
    EXPECT_EQ(c.director->state(), TimelineState::Paused);
    c.director->resume();
    c.frames(2);
    EXPECT_DOUBLE_EQ(c.director->time(), 1.0);
    c.director->stop();
    EXPECT_EQ(c.director->time(), 0.0);
    EXPECT_EQ(c.director->state(), TimelineState::Stopped);
    c.director->play();
    c.frames(2);
    c.timeline->setActive(false);
    EXPECT_EQ(c.director->state(), TimelineState::Stopped);
    c.lines().clear();
    c.timeline->setActive(true);  // played again by showing it
    c.frames(1);
    EXPECT_EQ(c.lines(), (Lines{"Ping 0 mission"}));
}

TEST(Timeline, TheTimeStaysWithinTheTimeline) {
    Cutscene c;
    // The timeline is stopped and hidden here: the limits of 0 and the duration hold without it
    // playing.
    c.director->setTime(23.68227);
    EXPECT_DOUBLE_EQ(c.director->time(), 3.0);
    c.director->setTime(-1.0);
    EXPECT_EQ(c.director->time(), 0.0);
    c.director->setDuration(30.0);
    c.director->setTime(23.68227);
    EXPECT_DOUBLE_EQ(c.director->time(), 23.68227);
}
