/*
 * Tests the animator's state machine in code, without content files: transitions, triggers, typed
 * parameters, clock, events and bone lookup. Most tests build a Rig around a controller graph, set
 * parameters or play a state, and advance frames, since transitions and events are handled as the
 * runtime advances. The Probe on the same object receives events and writes them to a journal,
 * while two small components change the state or the whole graph from inside an event.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBoneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// States list name, length, looping, speed and events; transitions list source, target, conditions
// and exit time. An exit time of -1 means the transition does not wait for one, and an empty
// source means any state. Idle is added first and is the state the animator starts in. Event times
// are fractions, so 0.5 in Walk, which is 1 s long, comes at 0.5 s.
std::shared_ptr<AnimatorController> graph() {
    auto c = std::make_shared<AnimatorController>();
    c->addParameter({"Run", AnimatorParameterType::Bool, 0})
        .addParameter({"Jump", AnimatorParameterType::Trigger, 0})
        .addParameter({"Speed", AnimatorParameterType::Float, 0})
        .addParameter({"Lane", AnimatorParameterType::Int, 0});
    c->addState({"Idle", 2.0f, true, 1.0f, {}});
    c->addState({"Walk", 1.0f, true, 1.0f, {{0.0f, "Ping", {}}, {0.5f, "PingWith", Value(5)}}});
    c->addState({"Jump", 0.5f, false, 1.0f, {{1.0f, "Ping", {}}}});
    c->addState({"Sprint", 1.0f, true, 1.0f, {}});
    c->addState({"Left", 1.0f, false, 1.0f, {}});
    c->addTransition({"Idle", "Walk", {{"Run", ConditionMode::If, 0}}, -1.0f});
    c->addTransition({"Walk", "Idle", {{"Run", ConditionMode::IfNot, 0}}, -1.0f});
    c->addTransition({"Walk", "Sprint", {{"Speed", ConditionMode::Greater, 5}}, -1.0f});
    c->addTransition({"", "Jump", {{"Jump", ConditionMode::If, 0}}, -1.0f});
    // With no conditions, the exit time alone decides: Jump leads back to Idle when its 0.5 s are
    // over.
    c->addTransition({"Jump", "Idle", {}, 1.0f});
    c->addTransition({"Idle", "Left", {{"Lane", ConditionMode::Equals, -1}}, -1.0f});
    return c;
}

// Answers the event "Fall" by moving its animator on.
class Faller : public Component {
public:
    // This runs while the animator is still working through the events of the state that called
    // it, which is the case the test needs.
    void Fall() { object().getComponent<Animator>()->play("Down"); }
};

struct Rig {
    Runtime rt;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    Probe* probe = nullptr;
    LogCapture log{rt.log()};
    explicit Rig(std::shared_ptr<AnimatorController> controller = graph()) {
        object = &rt.createObject("Monster");
        probe = object->addComponent<Probe>();
        probe->label = "m";
        animator = object->addComponent<Animator>();
        animator->setController(std::move(controller));
        // A step of zero lets components start without moving the animator's clock. The journal is
        // cleared afterwards, so tests see only the lines they cause.
        rt.advance(0.0f);  // the probe's start
        journal(rt).lines.clear();
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.advance(dt);
    }
};

}  // namespace

// Answers the event "Swap" by putting a graph of its own in place, counting its calls.
class Swapper : public Component {
public:
    int swaps = 0;
    void Swap() {
        ++swaps;
        auto other = std::make_shared<AnimatorController>();
        other->addState({"Elsewhere", 1.0f, true, 1.0f, {}});
        object().getComponent<Animator>()->setController(std::move(other));
    }
};

// Graph events name their operation as text, so these names must match the ones used in the graphs
// below.
ENGINE_CLASS(Faller) { c.op("Fall", &Faller::Fall); }
ENGINE_CLASS(Swapper) { c.op("Swap", &Swapper::Swap); }

TEST(Animator, StartsInTheDefaultStateAndPlayingTheCurrentStateDoesNotRestartIt) {
    Rig r;
    EXPECT_EQ(r.animator->currentState(), "Idle");
    r.frames(5);
    r.animator->play("Idle");
    // Five frames of 0.1 s are kept; a restart would have put the clock back to 0.
    EXPECT_NEAR(r.animator->stateTime(), 0.5f, 1e-5f);
    r.animator->play("Sprint");
    EXPECT_EQ(r.animator->currentState(), "Sprint");
    EXPECT_EQ(r.animator->stateTime(), 0.0f);
    r.frames(3);
    r.animator->play("Sprint");
    EXPECT_NEAR(r.animator->stateTime(), 0.3f, 1e-5f);
    r.animator->play("Nowhere");
    // An unknown name leaves the current state in place and only logs a message.
    EXPECT_EQ(r.animator->currentState(), "Sprint");
    EXPECT_TRUE(r.log.contains("animator has no state \"Nowhere\""));
}

TEST(Animator, ATriggerIsUsedUpByTheTransitionThatTestsIt) {
    Rig r;
    r.animator->setTrigger("Jump");
    EXPECT_TRUE(r.animator->getBool("Jump"));
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Jump");
    EXPECT_FALSE(r.animator->getBool("Jump")) << "consumed";
    r.frames(5);  // 0.5 s: the jump ends and its exit time leads back
    EXPECT_EQ(r.animator->currentState(), "Idle");
    r.animator->setTrigger("Jump");
    // The trigger is cleared before a frame has run, so no transition gets to see it.
    r.animator->resetTrigger("Jump");
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Idle");
}

TEST(Animator, ATriggerWaitsWhileNoTransitionCanUseIt) {
    auto c = std::make_shared<AnimatorController>();
    c->addParameter({"Go", AnimatorParameterType::Trigger, 0});
    c->addState({"A", 1.0f, false, 1.0f, {}});
    c->addState({"B", 1.0f, false, 1.0f, {}});
    // Only B has a transition that tests Go, and the animator starts in A, so the trigger has to
    // wait until B is played.
    c->addTransition({"B", "A", {{"Go", ConditionMode::If, 0}}, -1.0f});
    Rig r(c);
    r.animator->setTrigger("Go");
    r.frames(3);
    EXPECT_EQ(r.animator->currentState(), "A");
    EXPECT_TRUE(r.animator->getBool("Go")) << "still set: nothing has used it";
    r.animator->play("B");
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "A");
    EXPECT_FALSE(r.animator->getBool("Go"));
}

TEST(Animator, TransitionsFollowBoolsNumbersAndOnlyOneAFrame) {
    Rig r;
    r.animator->setBool("Run", true);
    r.animator->setFloat("Speed", 9.0f);
    // Both conditions already hold, Run for Idle to Walk and 9 above 5 for Walk to Sprint, so a
    // machine that chained transitions would reach Sprint in this frame.
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Walk") << "one transition a frame";
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Sprint");
    r.animator->play("Idle");
    // Run has to be off, or the transition from Idle to Walk would hold at the same time as the
    // one to Left.
    r.animator->setBool("Run", false);
    r.animator->setInteger("Lane", -1);
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Left");
    EXPECT_EQ(r.animator->getInteger("Lane"), -1);
}

TEST(Animator, ParametersAreTypedWithAControllerAndFreeWithout) {
    Rig r;
    // A setter of the wrong type logs a message and leaves the value unchanged.
    r.animator->setFloat("Run", 1.0f);
    EXPECT_TRUE(r.log.contains("animator parameter \"Run\" is a bool, not a float"));
    EXPECT_FALSE(r.animator->getBool("Run"));
    r.animator->setBool("Fly", true);
    EXPECT_TRUE(r.log.contains("animator has no parameter \"Fly\""));
    EXPECT_FALSE(r.animator->hasParameter("Fly"));

    // Without a controller there is no list to check against, so setting a parameter creates it
    // and a missing one reads as a null value.
    Rig loose(nullptr);
    loose.animator->setBool("Talk", true);
    loose.animator->setFloat("Speed", 2.5f);
    EXPECT_TRUE(loose.animator->getBool("Talk"));
    EXPECT_EQ(loose.animator->parameterValue("Speed"), Value(2.5));
    EXPECT_EQ(loose.animator->parameterValue("Talk"), Value(true));
    EXPECT_TRUE(loose.animator->parameterValue("Missing").isNull());
    loose.animator->play("Grounded");
    EXPECT_EQ(loose.animator->currentState(), "Grounded") << "without a graph any state can be played";
}

TEST(Animator, EventsCallOperationsWhenTheClockPassesThem) {
    Rig r;
    // Walk goes back to Idle as soon as Run is false, so it must be on for the state to last.
    r.animator->setBool("Run", true);
    r.animator->play("Walk");
    r.frames(1);
    EXPECT_EQ(journal(r.rt).lines, (std::vector<std::string>{"Ping m"})) << "the event at 0 runs on entry";
    r.frames(3);
    EXPECT_EQ(journal(r.rt).count("Ping 5 m"), 0) << "0.4 of the state has passed";
    r.frames(1);
    EXPECT_EQ(journal(r.rt).count("Ping 5 m"), 1);
    r.frames(5);  // 1.0 s: the loop's second pass begins
    EXPECT_EQ(journal(r.rt).count("Ping m"), 2);
    // The clock goes from 1.0 to 2.0 s, passing the event at half of the second pass and starting
    // the third. That makes three events at 0 and two at 0.5.
    r.frames(10);
    EXPECT_EQ(journal(r.rt).count("Ping m"), 3);
    EXPECT_EQ(journal(r.rt).count("Ping 5 m"), 2);
}

TEST(Animator, ALongFrameRunsEveryEventItPassesInOrder) {
    Rig r;
    r.animator->setBool("Run", true);
    r.animator->play("Walk");
    r.frames(1, 0.3f);  // the time step is capped at 1/3 s
    // The clock moves from 0.3 to 0.6 s, so it jumps over the event at 0.5 without landing on it.
    // It stays below 1.0, so the loop does not add another "Ping m".
    r.frames(1, 0.3f);
    EXPECT_EQ(journal(r.rt).lines, (std::vector<std::string>{"Ping m", "Ping 5 m"}));
}

TEST(Animator, AnEventAtTheEndOfAStateThatDoesNotLoopRunsOnce) {
    Rig r;
    r.animator->play("Jump");
    r.frames(5);
    // The fifth frame reached the end of the 0.5 s state and its event; this extra one would show
    // a second call.
    r.frames(1);
    EXPECT_EQ(journal(r.rt).count("Ping m"), 1);
}

TEST(Animator, ADisabledAnimatorHoldsItsClockAndFiresNothing) {
    Rig r;
    r.animator->play("Walk");
    r.animator->setEnabled(false);
    r.frames(20);
    // Even Walk's event at 0 has not run, so play by itself calls no events; they wait for a frame
    // in which the animator is enabled.
    EXPECT_TRUE(journal(r.rt).lines.empty());
    EXPECT_EQ(r.animator->stateTime(), 0.0f);
    r.animator->setBool("Run", true);
    r.animator->setTrigger("Jump");
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Walk") << "no transitions either";
    r.animator->setEnabled(true);
    r.frames(1);
    // The trigger set while the animator was disabled was kept, and it is used in the first
    // enabled frame.
    EXPECT_EQ(r.animator->currentState(), "Jump");
}

TEST(Animator, SpeedScalesTheClockAndZeroHoldsIt) {
    Rig r;
    r.animator->play("Sprint");
    r.animator->setSpeed(0.5f);
    r.frames(4);
    // Four frames of 0.1 s at half speed add 0.2 s.
    EXPECT_NEAR(r.animator->stateTime(), 0.2f, 1e-5f);
    r.animator->setSpeed(0.0f);
    r.frames(4);
    EXPECT_NEAR(r.animator->stateTime(), 0.2f, 1e-5f);
    // The animator's own speed goes back to 1, so the time scale alone is what holds the clock
    // now.
    r.rt.time().setTimeScale(0.0f);
    r.animator->setSpeed(1.0f);
    r.frames(4);
    EXPECT_NEAR(r.animator->stateTime(), 0.2f, 1e-5f) << "scaled time";
}

TEST(Animator, AnEventWithoutAReceiverIsAnError) {
    auto c = std::make_shared<AnimatorController>();
    // Step is the only state, so the animator starts in it and its event at 0 runs without a play
    // call. The Probe is present but has no such operation.
    c->addState({"Step", 1.0f, false, 1.0f, {{0.0f, "feetsfx", {}}}});
    Rig r(c);
    r.frames(1);
    EXPECT_TRUE(r.log.contains("animation event \"feetsfx\" of state \"Step\" found no receiver"));
}

TEST(Animator, AnEventThatChangesTheStateEndsTheOldStatesEvents) {
    auto c = std::make_shared<AnimatorController>();
    // Rest comes first so that the animator starts in a state without events. Hit then begins only
    // when the test plays it, after the receiver has been added.
    c->addState({"Rest", 1.0f, false, 1.0f, {}});
    c->addState({"Hit", 1.0f, false, 1.0f, {{0.0f, "Fall", {}}, {0.0f, "Ping", {}}}});
    c->addState({"Down", 1.0f, false, 1.0f, {{0.0f, "PingWith", Value(1)}}});
    Rig r(c);
    r.object->addComponent<Faller>();
    r.animator->play("Hit");
    r.frames(1);
    EXPECT_EQ(r.animator->currentState(), "Down");
    EXPECT_EQ(journal(r.rt).count("Ping m"), 0) << "the rest of Hit's events are dropped";
    r.frames(1);
    EXPECT_EQ(journal(r.rt).count("Ping 1 m"), 1) << "Down's own events run from its start";
}

// The first receiver drops the only reference to the graph whose event is running: every receiver
// of that event is still called with it, and the rest of the old state's events are dropped.
TEST(Animator, AnEventThatPutsAnotherGraphInPlaceFinishesWithTheOldOne) {
    auto c = std::make_shared<AnimatorController>();
    c->addState({"Rest", 1.0f, false, 1.0f, {}});
    c->addState({"Hit", 1.0f, false, 1.0f, {{0.0f, "Swap", {}}, {0.0f, "Ping", {}}}});
    // Moving the pointer leaves the test without a reference of its own. If c were kept, the old
    // graph would outlive the swap and the case would not be tested.
    Rig r(std::move(c));
    auto* first = r.object->addComponent<Swapper>();
    // The second receiver is called after the first has already replaced the graph, so its count
    // shows that the event was carried through to the end.
    auto* second = r.object->addComponent<Swapper>();
    r.animator->play("Hit");
    r.frames(1);
    EXPECT_EQ(first->swaps, 1);
    EXPECT_EQ(second->swaps, 1);
    EXPECT_EQ(r.animator->currentState(), "Elsewhere");
    EXPECT_EQ(journal(r.rt).count("Ping m"), 0);
}

TEST(Animator, BonesComeFromTheBoneMapOnTheSameObject) {
    // There is no controller here, so isHuman and the bone lookups depend on the bone map alone.
    Rig r(nullptr);
    EXPECT_FALSE(r.animator->isHuman());
    EXPECT_EQ(r.animator->boneTransform(HumanBone::Hips), nullptr);
    SceneObject& hips = r.rt.createObject("Hips", &r.object->transform());
    SceneObject& spine = r.rt.createObject("Spine", &hips.transform());
    auto* map = r.object->addComponent<HumanBoneMap>();
    // Paths are relative to the object with the map and name each level down to the bone.
    map->setPath(HumanBone::Hips, "Hips");
    map->setPath(HumanBone::Spine, "Hips/Spine");
    map->setPath(HumanBone::Head, "Hips/Spine/Neck/Head");  // not in this rig
    EXPECT_TRUE(r.animator->isHuman());
    EXPECT_EQ(r.animator->boneTransform(HumanBone::Hips), &hips.transform());
    EXPECT_EQ(r.animator->boneTransform(HumanBone::Spine), &spine.transform());
    // Callers must be ready for null in three cases: a mapped path with no object behind it, the
    // end marker LastBone and a number outside the list.
    EXPECT_EQ(r.animator->boneTransform(HumanBone::Head), nullptr);
    EXPECT_EQ(r.animator->boneTransform(HumanBone::LastBone), nullptr);
    EXPECT_EQ(r.animator->boneTransform(static_cast<HumanBone>(99)), nullptr);
}

// Pins the numbering at both ends and in between: 0 for the hips to 54 for the upper chest makes
// 55 bones. Inserting or reordering a bone would shift these numbers. LastBone is no bone, so its
// name is empty.
TEST(HumanBone, TheStandardListRunsFromTheHipsToTheUpperChest) {
    EXPECT_EQ(kHumanBoneCount, 55);
    EXPECT_EQ(static_cast<int>(HumanBone::Hips), 0);
    EXPECT_EQ(humanBoneName(HumanBone::Hips), "Hips");
    EXPECT_EQ(humanBoneName(HumanBone::Jaw), "Jaw");
    EXPECT_EQ(static_cast<int>(HumanBone::Jaw), 23);
    EXPECT_EQ(humanBoneName(HumanBone::RightLittleDistal), "RightLittleDistal");
    EXPECT_EQ(static_cast<int>(HumanBone::UpperChest), 54);
    EXPECT_EQ(humanBoneName(HumanBone::LastBone), "");
}
