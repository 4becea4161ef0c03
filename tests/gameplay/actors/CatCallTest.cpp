/*
 * Checks the CatCall component in a small JSON scene: how it picks its target, when a run starts,
 * when the model falls, and what its callable operations do to button, sound, animator and target.
 * Each test builds its own Park, drives it with call, frame, run, enter or leave, and reads the
 * components back. Where the question is what a step changes, the state is compared from before to
 * after it, so an unwanted change to the agent, model, capsule or pending flag fails the test too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "gameplay/actors/CatCall.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;
using interiortest::sorted;
using interiortest::str;

namespace {

// The runner at the origin of a 40 x 40 floor, its model a child with the capsule; the girl's
// target `gap` metres east of it.
std::string park(float gap, const char* targetTag = "GirlTarget") {
    // Elsewhere is wired in as Player only to be replaced. It stands 15 m off, past the 8 m start
    // distance, so a runner that kept it would set off in the armed 5 m row, where nothing may
    // happen.
    return std::string(R"([
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}, {"type": "NavMeshSurface"}]},
  {"name": "Runner", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 3]},
     {"type": "NavMeshAgent", "speed": 6, "enabled": false},
     {"type": "CatCall", "Player": "Elsewhere", "anim": "Runner/Model", "Audio": "Runner", "but": "Canvas/CallButton"},
     {"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Meow", "length": 1}}],
   "children": [{"name": "Model", "components": [{"type": "Animator"}, {"type": "CapsuleCollider", "center": [0, 0.9, 0]}]}]},
  {"name": "Elsewhere", "position": [0, 0, -15]},
  {"name": "GirlTarget", "tag": ")") + targetTag + R"(", "position": [)" + std::to_string(gap) + R"(, 0, 0]},
  {"name": "Character", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "BoxCollider"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "CallButton", "active": true}]}
])";
}

class Park : public Game {
public:
    explicit Park(float gap, const char* targetTag = "GirlTarget") : Game(park(gap, targetTag)) {}
    // The keys and values are the two halves of the expected lines, such as "agent=on", so
    // rewording one here means rewording the expectations.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        auto& agent = part<engine::NavMeshAgent>("Runner");
        s["agent"] = agent.enabled() ? "on" : "off";
        s["model"] = part<engine::Animator>("Runner/Model").currentState();
        s["model at"] = str(object("Runner/Model")->transform().position());
        s["capsule centre"] = str(part<engine::CapsuleCollider>("Runner/Model").center());
        s["pending"] = part<CatCall>("Runner").runPending() ? "yes" : "no";
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

}  // namespace

TEST(Runner, BeforeTheFirstFrameItTakesTheGirlsTargetAndHidesItsButton) {
    Park g(10.0f);
    // No frame() has been called yet, so the swap from Elsewhere to the tagged object has to
    // happen while the Park is built.
    EXPECT_EQ(g.part<CatCall>("Runner").Player.get(), g.object("GirlTarget"));
    EXPECT_FALSE(g.object("Canvas/CallButton")->activeSelf());
    EXPECT_FALSE(g.part<CatCall>("Runner").runPending());
}

// A run starts only once armed, and only from 8 m or more; within 2 m it falls, armed or not, in
// its first frame already.
TEST(Runner, ItSetsOffFromEightMetresOnceArmedAndFallsWithinTwo) {
    struct Row {
        float gap;
        bool armed;
        Lines effects;
    };
    const Lines kStarts = {"agent=on", "model=RunFwdStart_R135", "pending=no"};
    // The rows sit on both sides of each limit: 8.0 starts and 7.9 does not, and 2.01 does not
    // fall. The unarmed 10 m row shows that distance alone starts nothing.
    const std::vector<Row> rows = {
        {10.0f, false, {}}, {10.0f, true, kStarts}, {8.0f, true, kStarts}, {7.9f, true, {}},
        {5.0f, true, {}},   {2.01f, true, {}},
    };
    for (const Row& r : rows) {
        Park g(r.gap);
        if (r.armed) g.call("Runner", "CatCall", "func1");
        // The comparison begins after func1, so "pending=no" in kStarts means the start used up
        // the request that func1 made.
        EXPECT_EQ(g.changesOf([&] { g.frame(); }), sorted(r.effects)) << r.gap << (r.armed ? " armed" : "");
        EXPECT_TRUE(g.errors().empty());
    }
    for (float gap : {2.0f, 1.0f}) {
        Park g(gap);
        // The fall is read from a plain snapshot because it has happened before any frame() call,
        // where a comparison around a frame would miss it.
        const auto s = g.snapshot();
        EXPECT_EQ(s.at("model"), "Falling") << gap;
        EXPECT_EQ(s.at("model at"), "(1051.777, 17.617, 446.949)") << gap;
        EXPECT_EQ(s.at("capsule centre"), "(0.000, 1.290, 0.000)") << gap;
        g.call("Runner", "CatCall", "func1");
        EXPECT_EQ(g.changesOf([&] { g.frame(); }), Lines{}) << "armed, it stays fallen: " << gap;
        // A fallen runner does not use up the request: it is still pending after the frame.
        EXPECT_TRUE(g.part<CatCall>("Runner").runPending());
    }
}

// It heads for where the target stood when it set off, falls on coming within 2 m, and is held at
// the fall spot for as long as it stays that close.
TEST(Runner, ItRunsToWhereTheTargetStoodAndIsHeldWhereItFell) {
    Park g(12.0f);
    g.call("Runner", "CatCall", "func1");
    g.frame();
    auto& agent = g.part<engine::NavMeshAgent>("Runner");
    const engine::Vector3 end = agent.destination();
    EXPECT_NEAR(end.x, 12.0f, 0.35f);
    // This puts the target about 14.4 m from the origin, so for the next half second the runner
    // can neither fall nor come near it.
    g.object("GirlTarget")->transform().setPosition({12, 0, 8});
    g.run(0.5f);
    EXPECT_EQ(agent.destination(), end) << "not updated as the target moves";
    g.object("GirlTarget")->transform().setPosition({12, 0, 0});
    // At a full 6 m/s the 10 m to the fall distance takes about 1.7 s, so three more seconds leave
    // ample room.
    g.run(3.0f);
    EXPECT_FALSE(agent.enabled());
    EXPECT_EQ(g.part<engine::Animator>("Runner/Model").currentState(), "Falling");
    // Pushing the model away by hand tells a position that is set again on later frames from one
    // set once at the fall.
    g.object("Runner/Model")->transform().setPosition({0, 0, 0});
    g.frame();
    EXPECT_EQ(str(g.object("Runner/Model")->transform().position()), "(1051.777, 17.617, 446.949)");
    EXPECT_TRUE(g.errors().empty());
}

// Armed again after a run, it sets off again once it is 8 m away.
TEST(Runner, ArmingAgainStartsAnotherRun) {
    Park g(10.0f);
    g.call("Runner", "CatCall", "func1");
    g.frame();
    // With the agent switched off by hand, a second start would show as "agent=on".
    g.part<engine::NavMeshAgent>("Runner").setEnabled(false);
    EXPECT_EQ(g.changesOf([&] { g.run(0.5f); }), Lines{}) << "no second start without arming";
    g.call("Runner", "CatCall", "func1");
    // No model line is expected, since the animator is still in the start state of the first run.
    EXPECT_EQ(g.changesOf([&] { g.frame(); }), sorted({"agent=on", "pending=no"}));
}

TEST(Runner, TheButtonsOperations) {
    Park g(10.0f);
    g.enter("Runner", "Player");
    EXPECT_FALSE(g.object("Canvas/CallButton")->activeSelf()) << "only the character";
    g.enter("Runner", "Character");
    EXPECT_TRUE(g.object("Canvas/CallButton")->activeSelf());
    g.leave("Runner", "Character");
    EXPECT_FALSE(g.object("Canvas/CallButton")->activeSelf());
    g.call("Runner", "CatCall", "myau");
    EXPECT_TRUE(g.part<engine::AudioSource>("Runner").isPlaying());
    g.call("Runner", "CatCall", "GirlTalk");
    EXPECT_TRUE(g.part<engine::Animator>("Runner/Model").getBool("Talk"));
    // The target is turned first, otherwise the identity rotation checked below would hold without
    // the call.
    g.object("GirlTarget")->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    g.call("Runner", "CatCall", "MardTransform");
    EXPECT_EQ(str(g.object("GirlTarget")->transform().position()), "(-5.394, -1.370, -2.585)");
    EXPECT_EQ(g.object("GirlTarget")->transform().rotation(), engine::Quaternion::identity());
    EXPECT_TRUE(g.errors().empty());
}

TEST(Runner, WithoutAGirlTargetEveryFrameSaysSo) {
    Park g(10.0f, "Untagged");
    // An object named GirlTarget is still in the scene, only its tag differs, so the lookup goes
    // by tag.
    EXPECT_EQ(g.part<CatCall>("Runner").Player.get(), nullptr) << "the scene's own reference is replaced";
    g.frame();
    const Lines errors = g.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "The field Player of CatCall has not been assigned (object Runner)");
}
