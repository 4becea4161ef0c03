/*
 * Checks the play-script command that compares an animator parameter with an expected value. Each
 * script runs against a small scene whose animator was given its values in code, and the tests
 * read the status and message of the result. A failed expectation and a malformed line must give
 * different statuses.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

struct AnimatedBuild {
    Runtime rt;
    AnimatedBuild() {
        // Robot must stay first in this list, because the constructor takes the first object as
        // the one with the Animator. It is inactive, so the command has to find inactive objects
        // as well.
        rt.content().addScene("Start", R"({"objects": [
            {"name": "Robot", "active": false, "components": [{"type": "Animator"}]},
            {"name": "Crate"}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        // The scene's objects can be fetched only after processRequests has carried out the load.
        // The animator has no controller, so setting a parameter is enough to create it.
        Animator* a = rt.allObjects().front()->getComponent<Animator>();
        a->setBool("Jump", true);
        a->setInteger("Stage", 3);
        a->setFloat("Speed", 1.5f);
    }
    PlayResult play(const std::string& script) { return runPlay(rt, script, "t.play", 60.0f); }
};

}  // namespace

TEST(AnimatorPlayCommands, ReadsBoolIntAndFloatParametersOfInactiveObjectsToo) {
    AnimatedBuild b;
    PlayResult r = b.play("expect animator Robot Jump = true\nexpect animator Robot Stage = 3\n"
                          "expect animator Robot Speed = 1.5\n");
    EXPECT_TRUE(r.passed()) << r.message;
}

TEST(AnimatorPlayCommands, SaysWhatItFound) {
    struct Case {
        const char* line;
        const char* report;  // part of the message
    };
    // The first two cases have a wrong value, then the parameter, the component and the object are
    // missing in turn, each with its own wording.
    for (Case c : {Case{"expect animator Robot Jump = false", "found true"},
                   Case{"expect animator Robot Stage = 4", "found 3"},
                   Case{"expect animator Robot Fly = true", "found no parameter Fly"},
                   Case{"expect animator Crate Jump = true", "found no Animator on Crate"},
                   Case{"expect animator Nobody Jump = true", "no object Nobody"}}) {
        AnimatedBuild b;
        PlayResult r = b.play(std::string(c.line) + "\n");
        EXPECT_EQ(r.status, PlayResult::Status::Failed) << c.line;
        EXPECT_NE(r.message.find(c.report), std::string::npos) << c.line << ": " << r.message;
    }
}

TEST(AnimatorPlayCommands, AMalformedLineStopsTheRunBeforeItStarts) {
    AnimatedBuild b;
    // The "=" is missing, so the line cannot be read as a command.
    EXPECT_EQ(b.play("expect animator Robot Jump true\n").status, PlayResult::Status::BadScript);
}
