/*
 * Checks the rules of a run as a whole. A script is read completely before its first command runs,
 * so one bad line anywhere means that nothing happens. A good script then runs line by line until
 * the first failure, the frame limit or its end. Frames pass only when a command needs them, and
 * the frame rate decides how many a wait in seconds takes. The journal shows which calls really
 * ran.
 */
#include "engine/play/PlayFixture.h"

using namespace engine;
using enginetest::journal;
using enginetest::PlayTest;

namespace {
// A script with one bad line, which line it is, and the report after "t.play:LINE: ".
struct BadCase {
    const char* script;
    int line;
    const char* report;
};
class PlayBadScript : public PlayTest, public testing::WithParamInterface<BadCase> {};
}  // namespace

TEST_P(PlayBadScript, RunsNothingAndNamesTheLine) {
    PlayResult r = play(std::string("call Menu Probe.Ping\nwait 1\n") + GetParam().script);
    EXPECT_EQ(r.status, PlayResult::Status::BadScript);
    // A bad script has its own exit code, 2.
    EXPECT_EQ(r.exitCode(), 2);
    EXPECT_EQ(r.line, GetParam().line + 2);
    EXPECT_EQ(r.message, "t.play:" + std::to_string(GetParam().line + 2) + ": " + GetParam().report);
    EXPECT_EQ(r.frames, 0);
    EXPECT_FALSE(journal(rt).has("Ping menu")) << "the lines before the bad one did not run either";
}

// Unknown commands and unterminated quotes are reported without a usage text; the other reports
// repeat the command, give the reason and end with the usage. Operations, their arguments and
// field names are checked against the registered classes at this stage too: Ping takes no
// argument, PingWith needs one, and SetActive accepts the words true and false but not 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayBadScript,
    testing::Values(
        BadCase{"jump 3", 1, "unknown command: jump 3"},
        BadCase{"# fine\n\nexpect nothing", 3, "unknown command: expect nothing"},
        BadCase{"expect log \"half", 1, "unterminated quote"},
        BadCase{"wait", 1, "wait: expected wait S or wait N frames (usage: wait S | wait N frames)"},
        BadCase{"wait -1", 1, "wait -1: expected seconds from 0 to 86400 (usage: wait S | wait N frames)"},
        BadCase{"wait 2 seconds", 1, "wait 2 seconds: expected wait S or wait N frames (usage: wait S | wait N frames)"},
        BadCase{"wait 1.5 frames", 1, "wait 1.5 frames: expected a frame count (usage: wait S | wait N frames)"},
        BadCase{"click", 1, "click: wrong number of words (usage: click PATH)"},
        BadCase{"move Crate 1 2 x", 1, "move Crate 1 2 x: not a number: x (usage: move PATH X Y Z)"},
        BadCase{"key down", 1, "key down: wrong number of words (usage: key down NAME)"},
        BadCase{"touch begin one 1 2", 1, "touch begin one 1 2: not a finger id: one (usage: touch begin ID X Y)"},
        BadCase{"pref set Coins int 1.5", 1,
                "pref set Coins int 1.5: not an int: 1.5 (usage: pref set KEY int|float|string VALUE)"},
        BadCase{"pref set Coins long 1", 1,
                "pref set Coins long 1: expected int, float or string, not long (usage: pref set KEY "
                "int|float|string VALUE)"},
        BadCase{"device reachability 5g", 1,
                "device reachability 5g: expected none, carrier or wifi, not 5g (usage: device reachability "
                "none|carrier|wifi)"},
        BadCase{"timescale -1", 1, "timescale -1: not a time scale from 0 to 100: -1 (usage: timescale VALUE)"},
        BadCase{"timescale 1e16", 1, "timescale 1e16: not a time scale from 0 to 100: 1e16 (usage: timescale VALUE)"},
        BadCase{"call Menu Probe.Nope", 1,
                "call Menu Probe.Nope: unknown operation Probe.Nope (usage: call PATH Class.Operation [ARG])"},
        BadCase{"call Menu Nope.Ping", 1, "call Menu Nope.Ping: unknown class Nope (usage: call PATH Class.Operation [ARG])"},
        BadCase{"call Menu Probe.Ping 3", 1,
                "call Menu Probe.Ping 3: Probe.Ping takes no argument (usage: call PATH Class.Operation [ARG])"},
        BadCase{"call Menu Probe.PingWith", 1,
                "call Menu Probe.PingWith: Probe.PingWith takes an argument (usage: call PATH Class.Operation [ARG])"},
        BadCase{"call Menu SceneObject.SetActive 1", 1,
                "call Menu SceneObject.SetActive 1: SceneObject.SetActive takes true or false (usage: call PATH "
                "Class.Operation [ARG])"},
        BadCase{"expect pref Coins 5", 1,
                "expect pref Coins 5: expected expect pref KEY = VALUE or expect pref KEY absent (usage: expect pref "
                "KEY = VALUE | expect pref KEY absent)"},
        BadCase{"expect field Menu Probe.nope = 1", 1,
                "expect field Menu Probe.nope = 1: unknown field Probe.nope (usage: expect field PATH Class.field = "
                "VALUE)"},
        BadCase{"expect position Crate 1 2 3 -1", 1,
                "expect position Crate 1 2 3 -1: a tolerance is 0 or more (usage: expect position PATH X Y Z "
                "[TOLERANCE])"},
        BadCase{"expect text Menu \"x\"", 1,
                "expect text Menu \"x\": expected expect text PATH = \"TEXT\" (usage: expect text PATH = \"TEXT\")"}));

TEST_F(PlayTest, TheFirstFailureEndsTheRun) {
    PlayResult r = play("wait 2 frames\nexpect scene index 3\ncall Menu Probe.Ping\nwait 1");
    EXPECT_EQ(r.message, "t.play:2: expect scene index 3: found Start (index 0)");
    EXPECT_EQ(r.frames, 2);
    EXPECT_FALSE(journal(rt).has("Ping menu"));
}

TEST_F(PlayTest, TheFrameLimitEndsTheRunWithoutReadingTheRest) {
    // The options are the frame rate and the limit in frames.
    PlaySession session(rt, PlayOptions{60.0f, 10});
    PlayResult r = runPlay(session, "wait 5 frames\nwait 1\nexpect scene index 5", "t.play");
    EXPECT_TRUE(r.passed()) << r.message;
    EXPECT_TRUE(r.frameLimitReached);
    EXPECT_EQ(r.frames, 10);
}

TEST_F(PlayTest, AScriptThatEndsAtTheFrameLimitReadsItsLastLines) {
    PlaySession session(rt, PlayOptions{60.0f, 10});
    // Here the wait ends exactly at the limit. The limit counts as reached only when the script
    // needs a frame beyond it, so the last line is still judged and fails.
    PlayResult r = runPlay(session, "wait 10 frames\nexpect scene index 5", "t.play");
    EXPECT_EQ(r.message, "t.play:2: expect scene index 5: found Start (index 0)");
    EXPECT_FALSE(r.frameLimitReached);
}

TEST_F(PlayTest, AnotherFrameRateChangesTheFramesOfAWait) {
    PlayResult r = runPlay(rt, "wait 1", "t.play", 30.0f);
    EXPECT_EQ(r.frames, 30);
    // Thirty steps of 1/30 second add up to 1 second except for rounding, hence the tolerance.
    EXPECT_NEAR(rt.time().timeExact(), 1.0, 1e-5);
}

TEST_F(PlayTest, SceneLoadsAreSeenAfterTheFrameThatMadeThem) {
    // The load is only requested here. The script's first line still sees Start because no frame
    // has run; after one frame Second is active and the objects of Start are gone.
    rt.scenes().loadScene("Second");
    EXPECT_PLAYS(play("expect scene name Start\nwait 1 frames\nexpect scene name Second\nexpect scene index 1\n"
                      "expect missing Menu\nexpect active Gate"));
}
