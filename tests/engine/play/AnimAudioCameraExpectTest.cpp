/*
 * Plays short scripts against one small loaded scene and checks the expect commands for animators,
 * audio sources, cameras and materials. The fixture's constructor registers an animator controller
 * and loads the scene, and each test hands its script to runPlay at 60 frames per second under the
 * name t.play, which therefore heads the reports. True expectations have to pass, false ones have
 * to fail with the value that was found, and malformed ones have to be refused as a bad script.
 * The scene's values and the expected texts are tied together, so a change to one needs the other
 * changed too.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/LoadedScene.h"

using namespace engine;

namespace {

// A scene with an animator, a music source and a camera, as the runner loads it.
class DrawnExpect : public testing::Test {
protected:
    enginetest::LoadedScene s;
    DrawnExpect() {
        // The tests read these defaults back: Speed 0.5 and Floor 2 are given here, while Open and
        // Knock give none and are expected to read as false.
        s.rt.content().addResource("Door", R"({"kind": "animator", "parameters": [
            {"name": "Open", "type": "bool"}, {"name": "Knock", "type": "trigger"},
            {"name": "Speed", "type": "float", "default": 0.5}, {"name": "Floor", "type": "int", "default": 2}],
            "states": [{"name": "Closed"}, {"name": "Open Door", "length": 1}],
            "transitions": [{"from": "Closed", "to": "Open Door", "conditions": [{"parameter": "Open", "mode": "if"}]}]})");
        // Each object serves particular cases. The theme clip lasts one second so that a short
        // wait outlives it, Radio is inactive and so must count as stopped, Crate has no
        // components, and Bare has a renderer without materials. The camera sets no field of view,
        // and the tests expect 60 for it.
        s.load("Home", R"([
            {"name": "Door", "components": [{"type": "Animator", "controller": "Door"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": {"name": "theme", "length": 1}}]},
            {"name": "Radio", "active": false, "components": [{"type": "AudioSource", "clip": {"name": "x", "length": 9}}]},
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 450}]},
            {"name": "Crate"},
            {"name": "Wall", "components": [{"type": "MeshRenderer", "materials": [{"colors": {"_EmissionColor": [0, 1, 1, 1]}}]}]},
            {"name": "Bare", "components": [{"type": "MeshRenderer"}]}])");
    }
    PlayResult play(const std::string& script) { return runPlay(s.rt, script, "t.play", 60.0f); }
};

// A script line that must fail, and the report expected after the script name, line number and the
// line itself.
struct Miss {
    const char* line;
    const char* report;
};
class DrawnMiss : public DrawnExpect, public testing::WithParamInterface<Miss> {};

}  // namespace

TEST_F(DrawnExpect, ExpectationsThatHold) {
    // The far plane 450.00001 has to match 450; stored as floats the two are the same number. The
    // wait of 1.1 s is 66 frames, past the 60 that the theme lasts, and the clip's name must still
    // be readable once the source has stopped.
    PlayResult r = play(
        "expect animator Door state Closed\n"
        "expect animator Door param Open = false\nexpect animator Door param Knock = false\n"
        "expect animator Door param Speed = 0.5\nexpect animator Door param Floor = 2\n"
        "expect audio Music playing\nexpect audio Radio stopped\n"
        "expect camera \"Main Camera\" fov 60\nexpect camera \"Main Camera\" far 450.00001\n"
        "expect camera \"Main Camera\" enabled true\n"
        "expect audio Music clip theme\nexpect material Wall _EmissionColor \"0 1 1 1\"\n"
        "wait 1.1\nexpect audio Music stopped\nexpect audio Music clip theme\n");
    EXPECT_TRUE(r.passed()) << r.message;
}

TEST_F(DrawnExpect, TheAnimatorAsTheFramesLeaveIt) {
    // The parameter is set before the run, so the script waits one frame for the animator to take
    // the transition. A bool is not used up by the transition as a trigger would be, hence Open is
    // still true afterwards.
    s.part<Animator>("Door")->setBool("Open", true);
    PlayResult r = play("wait 1 frames\nexpect animator Door state \"Open Door\"\nexpect animator Door param Open = true\n");
    EXPECT_TRUE(r.passed()) << r.message;
}

TEST_P(DrawnMiss, SaysWhatItFound) {
    PlayResult r = play(GetParam().line);
    EXPECT_EQ(r.status, PlayResult::Status::Failed) << r.message;
    // For the line "expect audio Music stopped" the whole message is "t.play:1: expect audio Music
    // stopped: found playing".
    EXPECT_EQ(r.message, std::string("t.play:1: ") + GetParam().line + ": " + GetParam().report);
}

// An absent object and an absent component are reported differently: Gone gives "no object Gone",
// Crate gives "found no animator on Crate". Wall sets no _Color, and such a colour is reported as
// (0, 0, 0, 0) and not as missing.
INSTANTIATE_TEST_SUITE_P(
    Misses, DrawnMiss,
    testing::Values(Miss{"expect animator Door state \"Open Door\"", "found state Closed"},
                    Miss{"expect animator Door param Open = true", "found false"},
                    Miss{"expect animator Door param Speed = 1", "found 0.5"},
                    Miss{"expect animator Door param Fly = 1", "found no parameter Fly"},
                    Miss{"expect animator Crate state Idle", "found no animator on Crate"},
                    Miss{"expect animator Gone state Idle", "no object Gone"},
                    Miss{"expect audio Music stopped", "found playing"},
                    Miss{"expect audio Radio playing", "found stopped"},
                    Miss{"expect audio Crate playing", "found no audio source on Crate"},
                    Miss{"expect camera \"Main Camera\" fov 45", "found 60"},
                    Miss{"expect camera \"Main Camera\" far 500", "found 450"},
                    Miss{"expect camera \"Main Camera\" enabled false", "found true"},
                    Miss{"expect camera Crate fov 60", "found no camera on Crate"},
                    Miss{"expect audio Music clip x", "found theme"},
                    Miss{"expect material Wall _EmissionColor \"1 0 0 1\"", "found (0, 1, 1, 1)"},
                    Miss{"expect material Wall _Color \"1 1 1 1\"", "found (0, 0, 0, 0)"},
                    Miss{"expect material Bare _Color \"1 1 1 1\"", "found no material on Bare"},
                    Miss{"expect material Crate _Color \"1 1 1 1\"", "found no renderer on Crate"}));

TEST_F(DrawnExpect, BadFormsAreRefusedBeforeTheRun) {
    // No object is called Cam, yet these lines must give BadScript and not Failed, so the form of
    // a line is judged before its object is looked up.
    for (const char* line : {"expect animator Door state", "expect animator Door param Open true",
                             "expect audio Music paused", "expect audio Music clip",
                             "expect material Wall _Color", "expect camera Cam fov wide", "expect camera Cam near 1"}) {
        PlayResult r = play(line);
        EXPECT_EQ(r.status, PlayResult::Status::BadScript) << line;
    }
}
