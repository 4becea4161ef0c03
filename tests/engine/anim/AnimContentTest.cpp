/*
 * Loads animation parts from JSON, as scenes and resources declare them, and checks both the
 * working objects and the messages for faulty data. A controller graph is registered as a
 * resource, a scene that names it is loaded, and the tests then drive the components or search the
 * captured log. Journal lines written by the Probe show that events and signals reached their
 * target.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBoneMap.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"
#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/LoadedScene.h"

using namespace engine;
using enginetest::journal;

namespace {

// Idle is deliberately distinct from the first state in the list, so starting in it proves that
// defaultState is read. Event times are fractions of a state's length, while exitTime 1 means the
// end of the state.
const char* kFriend = R"({"kind": "animator", "defaultState": "Idle",
    "parameters": [{"name": "Run", "type": "bool"}, {"name": "Hit", "type": "trigger"},
                   {"name": "Speed", "type": "float", "default": 0.5}, {"name": "Lane", "type": "int", "default": 2}],
    "states": [{"name": "Wave", "length": 0.5},
               {"name": "Idle", "length": 2, "loop": true},
               {"name": "Run", "length": 1, "loop": true, "speed": 2,
                "events": [{"time": 0.5, "operation": "PingWith", "argument": 3}]}],
    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "if"}]},
                    {"from": "Any", "to": "Wave", "conditions": [{"parameter": "Hit", "mode": "if"}]},
                    {"from": "Wave", "to": "Idle", "exitTime": 1}]})";

struct Loaded : enginetest::LoadedScene {
    // The graph must be registered before the load, since the scene's Animator refers to it by the
    // name "Friend". Errors in it are then reported under resources/Friend.json.
    explicit Loaded(const std::string& objects, const char* controller = kFriend) {
        rt.content().addResource("Friend", controller);
        load("Walk", objects);
    }
};

}  // namespace

TEST(AnimContent, AnimatorsClipsTimelinesAndBoneMapsAreDeclaredInScenes) {
    Loaded l(R"([
        {"name": "Friend", "components": [{"type": "Animator", "controller": "Friend", "speed": 1},
                                          {"type": "Probe", "label": "friend"},
                                          {"type": "HumanBoneMap", "bones": {"Hips": "Rig/Hips", "Head": "Rig/Hips/Head"}}],
         "children": [{"name": "Rig", "children": [{"name": "Hips", "children": [{"name": "Head"}]}]}]},
        {"name": "Bull", "components": [{"type": "Animation", "clip": "idle", "clips": [
            {"name": "idle", "length": 2, "loop": true}, {"name": "krak_effect", "length": 0.5}]}]},
        {"name": "EndTimeLine", "active": false, "components": [{"type": "Timeline", "duration": 4,
            "wrapMode": "None", "signals": [{"time": 1.5, "calls": [
                {"target": "Friend", "component": "Probe", "operation": "PingWith", "argument": 8}]}]}]}])");
    // Stops the test here on a content error, as the lookups below would otherwise work on a scene
    // that was only partly read.
    ASSERT_EQ(l.rt.content().errorCount(), 0) << l.firstError();

    auto* animator = l.part<Animator>("Friend");
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0.5f) << "defaults from the graph";
    EXPECT_EQ(animator->getInteger("Lane"), 2);
    EXPECT_TRUE(animator->isHuman());
    // Bone paths start at the object that carries the map, so "Rig/Hips/Head" is found below
    // Friend.
    EXPECT_EQ(animator->boneTransform(HumanBone::Head), &l.rt.find("Friend/Rig/Hips/Head")->transform());
    animator->setBool("Run", true);
    for (int i = 0; i < 4; ++i) l.rt.advance(0.1f);  // Run plays at speed 2: its event at 0.5 comes at 0.25 s
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_TRUE(journal(l.rt).has("Ping 3 friend"));
    // Hit leaves from "Any", so it works while Run is playing. A single frame of 0.1 s is well
    // short of Wave's length of 0.5, so its exit back to Idle cannot have come yet.
    animator->setTrigger("Hit");
    l.rt.advance(0.1f);
    EXPECT_EQ(animator->currentState(), "Wave");

    auto* bull = l.part<Animation>("Bull");
    EXPECT_TRUE(bull->isPlaying("idle")) << "played automatically";
    EXPECT_FLOAT_EQ(bull->findClip("krak_effect")->length, 0.5f);

    // The timeline's object is declared inactive, so it is picked by name from the scene's root
    // objects and activated further down.
    SceneObject* timeline = nullptr;
    for (SceneObject* root : l.rt.rootObjects(l.rt.activeSceneId()))
        if (root->name() == "EndTimeLine") timeline = root;
    ASSERT_NE(timeline, nullptr);
    auto* director = timeline->getComponent<Timeline>();
    EXPECT_EQ(director->duration(), 4.0);
    EXPECT_EQ(director->wrapMode(), TimelineWrapMode::None);
    timeline->setActive(true);
    // Sixteen steps make about 1.6 s, past the signal at 1.5 and well before the end at 4. The
    // signal calls the Probe on Friend, a different object from the timeline's own.
    for (int i = 0; i < 16; ++i) l.rt.advance(0.1f);
    EXPECT_TRUE(journal(l.rt).has("Ping 8 friend"));
}

TEST(AnimContent, ABadGraphIsReportedWithItsFileAndPlace) {
    // Each graph holds one fault, paired with the full message expected for it. The message leads
    // to the place by index, such as states[0].events[0], so a change to the wording or the path
    // must be made here too. The fifth graph has no states at all, and only its parameter type is
    // reported.
    struct Case {
        const char* controller;
        const char* error;
    } cases[] = {
        {R"({"kind": "animator", "states": [{"name": "A", "length": 0}]})",
         "content error: resources/Friend.json: states[0]: length: must be above 0"},
        {R"({"kind": "animator", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "content error: resources/Friend.json: transitions[0]: \"to\" must name a state"},
        {R"({"kind": "animator", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
             "conditions": [{"parameter": "Run", "mode": "if"}]}]})",
         "content error: resources/Friend.json: transitions[0].conditions[0]: no parameter named \"Run\""},
        {R"({"kind": "animator", "parameters": [{"name": "Speed", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Speed", "mode": "if"}]}]})",
         "content error: resources/Friend.json: transitions[0].conditions[0]: mode does not fit the parameter \"Speed\""},
        {R"({"kind": "animator", "parameters": [{"name": "Run", "type": "boolean"}]})",
         "content error: resources/Friend.json: parameters[0].type: unknown value \"boolean\""},
        {R"({"kind": "animator", "states": [{"name": "A", "events": [{"time": 2, "operation": "Ping"}]}]})",
         "content error: resources/Friend.json: states[0].events[0]: time: a fraction of the state, 0 to 1"},
        {R"({"kind": "animator", "states": [{"name": "A", "lenght": 2}]})",
         "content error: resources/Friend.json: states[0]: unknown key \"lenght\""},
    };
    for (const Case& c : cases) {
        // A new runtime for each case keeps the log and the error count from carrying over to the
        // next.
        Loaded l(R"([{"name": "Friend", "components": [{"type": "Animator", "controller": "Friend"}]}])", c.controller);
        EXPECT_TRUE(l.log.contains(c.error)) << c.controller << "\n" << l.firstError();
        // One fault must give exactly one error, so a reader that reports follow-on errors fails
        // here even if the right message is present.
        EXPECT_EQ(l.rt.content().errorCount(), 1) << c.controller << "\n" << l.log.entries().back().text;
    }
}

TEST(AnimContent, UnknownBonesAndBadSignalsAreFieldErrors) {
    // Both objects are faulty and both messages are expected, so loading has to carry on after the
    // first error. The second fault is the key "call", where the timeline reads "calls". These
    // errors name the scene, the object and the field instead of a resource file.
    Loaded l(R"([
        {"name": "Rider", "components": [{"type": "HumanBoneMap", "bones": {"Tail": "Rig/Tail"}}]},
        {"name": "Cut", "components": [{"type": "Timeline", "signals": [{"time": 1, "call": []}]}]}])");
    EXPECT_TRUE(l.log.contains("content error: <Walk>: object Rider: field HumanBoneMap.bones: \"Tail\" is not a bone"))
        << l.firstError();
    EXPECT_TRUE(l.log.contains("content error: <Walk>: object Cut: field Timeline.signals: unknown field \"call\""));
}
