/*
 * Checks that a play session keeps a bounded number of log lines over a long run without losing
 * those that matter to the script. The first test feeds the log directly and watches a text by
 * hand, and the second lets a component log in each frame while a script names the lines it wants.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/play/PlaySession.h"
#include "engine/play/RunPlay.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace enginetest {

// Logs a new line every frame, and "halfway" at frame 1500.
class FrameLogger : public Component {
protected:
    void update() override {
        const std::uint64_t frame = runtime().time().frameCount();
        log().log("frame " + std::to_string(frame));
        if (frame == 1500) log().log("halfway");
    }
};

}  // namespace enginetest

ENGINE_CLASS_NAMED(enginetest::FrameLogger, FrameLogger, "FrameLogger") {}

namespace {

TEST(PlayLog, ALongRunKeepsAFlatNumberOfLines) {
    Runtime rt;
    PlaySession session(rt);
    // The text is watched before the 40,000 lines below fill the session up to its cap.
    session.watchLogText("the late one");
    for (int i = 0; i < 20000; ++i) {
        rt.log().log("tick " + std::to_string(i));
        rt.log().log("the same line");
    }
    EXPECT_EQ(session.logLines().size(), PlaySession::kMaxKeptLines);
    rt.log().log("the late one");
    ASSERT_EQ(session.logLines().size(), PlaySession::kMaxKeptLines + 1) << "a watched text is kept past the cap";
    EXPECT_EQ(session.logLines().back().text, "the late one");
    for (int i = 0; i < 3; ++i) rt.log().error("late trouble");
    // Three equal errors count as three but are listed once, and a single expectError() for that
    // text clears them.
    EXPECT_EQ(session.errorCount(), 3);
    ASSERT_EQ(session.unexpectedErrors().size(), 1u) << "an error past the cap still fails the run";
    EXPECT_EQ(session.unexpectedErrors()[0]->text, "late trouble");
    session.expectError("late trouble");
    EXPECT_TRUE(session.unexpectedErrors().empty());
}

TEST(PlayLog, AScriptFindsWhatItNamesAfterThousandsOfLines) {
    Runtime rt;
    rt.createObject("Logger").addComponent<enginetest::FrameLogger>();
    PlaySession session(rt, PlayOptions{60.0f});
    PlayResult r = runPlay(session, "wait 3000 frames\nexpect log \"halfway\"\nexpect no log \"never\"\n"
                                    "expect log \"frame 2999\"", "long.play");
    EXPECT_TRUE(r.passed()) << r.message;
    // The script names three texts, but "never" is not logged. That leaves "halfway" and "frame
    // 2999" as the lines that may go past the cap.
    EXPECT_LE(session.logLines().size(), PlaySession::kMaxKeptLines + 2);
}

}  // namespace
