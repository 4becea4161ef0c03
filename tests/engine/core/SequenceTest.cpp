/*
 * Checks when the steps of a component's coroutine sequences run and what ends them. Stepper's
 * sequences write notes into the Journal shared through the Runtime, and the tests read them back
 * after advancing some frames. A sequence runs inside startSequence up to its first wait and goes
 * on during later advances. Hiding or destroying the object, or stopping the sequence by id, ends
 * it for good, while disabling the component does not.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"

using namespace engine;
using enginetest::journal;

namespace {

// Runs a sequence that notes each step in the journal.
class Stepper : public Component {
public:
    Sequence steps(double first, double second) {
        note("begin");
        co_await wait(first);
        note("after first");
        co_await wait(second);
        note("end");
    }
    Sequence frames() {
        note("f0");
        co_await nextFrame();
        note("f1");
        co_await wait(0.0);
        note("f2");
    }
    Sequence outer() {
        note("outer begin");
        co_await inner();
        note("outer end");
    }
    Sequence inner() {
        note("inner begin");
        co_await wait(0.1);
        note("inner end");
    }
    void note(const std::string& s) { runtime().shared<enginetest::Journal>().lines.push_back(s); }
};

struct Fixture {
    Runtime rt;
    // Built from rt, so rt has to stay declared above it: members are initialised in the order of
    // declaration.
    Stepper* s = rt.createObject("s").addComponent<Stepper>();
    const std::vector<std::string>& lines() { return journal(rt).lines; }
    // With the default step, 25 frames make 0.5 seconds and 20 frames make 0.4, enough for both
    // waits of steps(0.1, 0.1).
    void run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) rt.advance(dt);
    }
};

}  // namespace

TEST(Sequences, RunAtOnceToTheFirstWaitThenCountScaledTime) {
    Fixture f;
    f.s->startSequence(f.s->steps(0.5, 0.5));
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"begin"}));
    f.rt.time().setTimeScale(0.0f);
    f.run(100);
    EXPECT_EQ(f.lines().size(), 1u) << "stands still at time scale 0";
    f.rt.time().setTimeScale(1.0f);
    // These frames add up to just the 0.5 of the wait, so a sequence that resumed one frame late
    // would fail here.
    f.run(25);
    EXPECT_EQ(f.lines().back(), "after first");
    f.run(25);
    EXPECT_EQ(f.lines().back(), "end");
    EXPECT_EQ(f.rt.scheduler().sequenceCount(), 0u);
}

TEST(Sequences, WaitOfZeroStillYieldsAFrame) {
    Fixture f;
    f.s->startSequence(f.s->frames());
    // The start itself wrote "f0". This frame brings "f1" and stops at wait(0.0), which leaves
    // "f2" to the next frame.
    f.run(1);
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"f0", "f1"}));
    f.run(1);
    EXPECT_EQ(f.lines().back(), "f2");
}

TEST(Sequences, EndWhenTheirObjectIsHiddenAndDoNotComeBack) {
    Fixture f;
    f.s->startSequence(f.s->steps(0.1, 0.1));
    f.s->object().setActive(false);
    // No frame passes between hiding and showing, so the sequence must end at the hiding itself
    // and not at the next update.
    f.s->object().setActive(true);
    f.run(20);
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"begin"}));
}

TEST(Sequences, EndWhenAParentIsHidden) {
    Fixture f;
    SceneObject& parent = f.rt.createObject("parent");
    f.s->transform().setParent(&parent.transform());
    f.s->startSequence(f.s->steps(0.1, 0.1));
    parent.setActive(false);
    parent.setActive(true);
    f.run(20);
    EXPECT_EQ(f.lines().size(), 1u);
}

TEST(Sequences, EndWhenTheirObjectIsDestroyedOrStopped) {
    Fixture f;
    SequenceId id = f.s->startSequence(f.s->steps(0.1, 0.1));
    f.s->stopSequence(id);
    f.run(20);
    EXPECT_EQ(f.lines().size(), 1u);
    f.s->startSequence(f.s->steps(0.1, 0.1));
    f.rt.destroy(f.s->object());
    f.run(20);
    // The two lines are the "begin" of each start. They are read through rt, as f.s must not be
    // used once its object is destroyed.
    EXPECT_EQ(f.lines().size(), 2u);
}

TEST(Sequences, KeepRunningWhenTheComponentIsDisabled) {
    Fixture f;
    f.s->startSequence(f.s->steps(0.1, 0.1));
    f.s->setEnabled(false);
    f.run(20);
    EXPECT_EQ(f.lines().back(), "end");
}

TEST(Sequences, NestedSequenceRunsToItsEndFirst) {
    Fixture f;
    f.s->startSequence(f.s->outer());
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"outer begin", "inner begin"}));
    // Ten frames make 0.2 seconds, past inner's wait of 0.1; outer then goes on by itself to its
    // last note.
    f.run(10);
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST(Sequences, CannotStartOnAnInactiveObject) {
    Fixture f;
    LogCapture capture(f.rt.log());
    f.s->object().setActive(false);
    // Calling steps() only creates the sequence. The refused start never runs its body, so not
    // even "begin" is written, and the id returned is 0.
    EXPECT_EQ(f.s->startSequence(f.s->steps(0.1, 0.1)), 0u);
    EXPECT_TRUE(f.lines().empty());
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}
