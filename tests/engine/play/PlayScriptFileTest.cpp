/*
 * Checks how script text gets from a file into a run: what readFile accepts and how it words a
 * refusal, and how a run treats a byte order mark, a NUL byte or a text without commands. The last
 * test builds its own Runtime on a missing build, to show that errors logged before the script
 * began still count against it.
 */
#include "engine/play/PlayFixture.h"
#include "engine/play/PlayScript.h"
#include "engine/prefs/TempDir.h"

using namespace engine;
using enginetest::PlayTest;
using testutil::TempDir;
using testutil::writeBytes;

TEST(PlayScriptFile, ReadsAScriptAndRefusesWhatIsNoScriptWithOneLine) {
    TempDir dir;
    std::string text, error;
    writeBytes(dir.file("ok.play"), "wait 1\n");
    EXPECT_TRUE(PlayScript::readFile(dir.file("ok.play"), text, error)) << error;
    EXPECT_EQ(text, "wait 1\n");

    EXPECT_FALSE(PlayScript::readFile(dir.file(""), text, error));
    EXPECT_EQ(error, "cannot read " + dir.file("") + ": it is a folder");
    EXPECT_FALSE(PlayScript::readFile(dir.file("none.play"), text, error));
    EXPECT_EQ(error, "cannot read " + dir.file("none.play") + ": No such file or directory");
    // This device never ends, so the reader has to stop by itself once the limit is passed.
    EXPECT_FALSE(PlayScript::readFile("/dev/zero", text, error));
    EXPECT_EQ(error, "/dev/zero is larger than a play script may be (1048576 bytes)");

    // The limit is inclusive: a file of exactly kMaxBytes is still read whole.
    writeBytes(dir.file("full.play"), std::string(PlayScript::kMaxBytes, '#'));
    EXPECT_TRUE(PlayScript::readFile(dir.file("full.play"), text, error)) << error;
    EXPECT_EQ(text.size(), PlayScript::kMaxBytes);
}

// The literal is split because a hex escape takes every hex digit that follows, and the e of
// expect would be read as part of \xBF.
TEST_F(PlayTest, AByteOrderMarkIsSkipped) { EXPECT_PLAYS(play("\xEF\xBB\xBF" "expect scene index 0")); }

TEST_F(PlayTest, ANulByteIsABadLine) {
    // The length is given explicitly, since a string built from a bare literal would end at the
    // NUL.
    PlayResult r = play(std::string("wait 1 frames\nexpect log \"a\0b\"", 29));
    EXPECT_EQ(r.status, PlayResult::Status::BadScript);
    EXPECT_EQ(r.message, "t.play:2: the line holds a NUL byte");
    EXPECT_EQ(r.frames, 0);
}

TEST_F(PlayTest, AScriptWithoutCommandsIsABadScript) {
    for (const char* text : {"", "\n\n", "# only a comment\n   # and another"}) {
        PlayResult r = play(text);
        EXPECT_EQ(r.status, PlayResult::Status::BadScript) << text;
        EXPECT_EQ(r.message, "t.play: the script has no commands");
    }
}

TEST(PlayStartup, WhatTheGameLoggedWhileStartingIsInTheScriptsLog) {
    Runtime rt(RuntimeOptions{"/nonexistent-build", ":memory:", 1});
    const std::string line = "content error: /nonexistent-build/build.json: cannot be read";
    PlayResult named = runPlay(rt, "expect error count 1\nexpect error \"" + line + "\"", "t.play", 60.0f);
    EXPECT_TRUE(named.passed()) << named.message;
    // The same line is judged again in a second run, so naming it in the first did not use it up.
    // The script's own line holds, but the unnamed error is still reported, without a line number.
    PlayResult unnamed = runPlay(rt, "wait 1 frames", "t.play", 60.0f);
    EXPECT_EQ(unnamed.message, "t.play: an error line no expect error names: \"" + line + "\"");
}
