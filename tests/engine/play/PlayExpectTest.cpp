/*
 * Checks the general expect commands of play scripts, covering scenes, objects, fields, positions,
 * texts, log lines, opened addresses and quitting. Single lines that must fail are listed as
 * parameterised cases with their exact report, while longer scripts cover what builds up during a
 * run. Several tests play more than one script on the same runtime, so they also depend on what a
 * new run starts afresh, such as its log lines and error count, and on what stays with the
 * runtime, such as the last opened address.
 */
#include "engine/play/PlayFixture.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::PlayTest;

namespace {
// A line that does not hold, and the report that follows "t.play:1: LINE: ".
struct Miss {
    const char* line;
    const char* report;
};
class PlayMiss : public PlayTest, public testing::WithParamInterface<Miss> {};
}  // namespace

TEST_F(PlayTest, ExpectationsThatHold) {
    // Numbers are compared with some tolerance: 0.00001 passes for 0 in a vector, and a timescale
    // of 1.00001 for 1. A fourth number after a position sets the tolerance, so 1.05 matches 1
    // within 0.1. A vector may be written with or without brackets and commas.
    EXPECT_PLAYS(play("expect scene index 0\nexpect scene name Start\n"
                      "expect active Menu\nexpect active Canvas/Play\nexpect inactive Canvas/Panel\n"
                      "expect missing Canvas/Nothing\nexpect missing Nothing\n"
                      "expect field Menu Probe.label = menu\nexpect field Menu Probe.count = 0\n"
                      "expect field Menu Probe.other = null\nexpect field Menu InputProbe.offset = \"(0, 0, 0)\"\n"
                      "expect field Menu InputProbe.offset = \"0 0 0.00001\"\n"
                      "expect position Crate 1 2 3\nexpect position Crate 1.05 2 3 0.1\n"
                      "expect text Menu = \"$ 150\"\nexpect text Canvas/Play = \"\"\n"
                      "expect timescale 1.00001\nexpect error count 0"));
}

TEST_P(PlayMiss, SaysWhatItFound) {
    PlayResult r = play(GetParam().line);
    EXPECT_EQ(r.status, PlayResult::Status::Failed);
    // Exit code 1 stands for an expectation that did not hold, where a malformed script gives 2.
    EXPECT_EQ(r.exitCode(), 1);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.message, std::string("t.play:1: ") + GetParam().line + ": " + GetParam().report);
}

// Canvas/Panel/Close is inactive through its parent Panel. A value that cannot be read as the
// field's type, such as "zero" for a count or "(0, 0)" for a three-part vector, is a miss and not
// a bad script. Without a tolerance of its own a position must be closer than 0.01, as 3.01 fails
// for 3; with 0.1 given, 2.2 still fails for 2.
INSTANTIATE_TEST_SUITE_P(
    Misses, PlayMiss,
    testing::Values(Miss{"expect scene index 1", "found Start (index 0)"},
                    Miss{"expect scene name \"Rove Divi\"", "found Start (index 0)"},
                    Miss{"expect active Canvas/Panel/Close", "found inactive"},
                    Miss{"expect active Canvas/Nothing", "found missing"},
                    Miss{"expect inactive Canvas/Play", "found active"},
                    Miss{"expect inactive Gone", "found missing"},
                    Miss{"expect missing Canvas/Panel", "found inactive"},
                    Miss{"expect field Menu Probe.count = 1", "found 0"},
                    Miss{"expect field Menu Probe.count = zero", "found 0"},
                    Miss{"expect field Menu Probe.label = Menu", "found menu"},
                    Miss{"expect field Menu InputProbe.offset = \"(0, 0, 1)\"", "found (0, 0, 0)"},
                    Miss{"expect field Menu InputProbe.offset = \"(0, 0)\"", "found (0, 0, 0)"},
                    Miss{"expect field Crate Probe.label = menu", "found no component Probe on Crate"},
                    Miss{"expect field Nothing Probe.label = menu", "no object Nothing"},
                    Miss{"expect position Crate 1 2 3.01", "found (1, 2, 3)"},
                    Miss{"expect position Crate 1 2.2 3 0.1", "found (1, 2, 3)"},
                    Miss{"expect text Menu = \"$ 15\"", "found \"$ 150\""},
                    Miss{"expect text Crate = \"\"", "found no text on Crate"},
                    Miss{"expect log \"hello\"", "found no such line"}, Miss{"expect url \"x\"", "found no address opened"},
                    Miss{"expect quit", "found no quit"}, Miss{"expect error count 2", "found 0"}));

TEST_F(PlayTest, LogExpectationsSeeEveryLevelSoFar) {
    // Log expectations compare the whole text, so "expect no log hello" holds although "hello
    // there" was logged. An error line also satisfies "expect log". The closing "expect error" is
    // needed for the run to pass.
    EXPECT_PLAYS(play("expect no log \"hello there\"\ncall Menu InputProbe.Say \"hello there\"\n"
                      "expect log \"hello there\"\nexpect no log hello\nexpect error count 0\n"
                      "call Menu InputProbe.Complain \"out of fuel\"\nexpect log \"out of fuel\"\n"
                      "expect error count 1\nexpect error \"out of fuel\""));
    // The wait of 0.5 s puts the error at that time in the report.
    EXPECT_EQ(play("wait 0.5\ncall Menu InputProbe.Complain \"flat tyre\"\nexpect no log \"flat tyre\"").message,
              "t.play:3: expect no log \"flat tyre\": found error line at 0.5 s");
    // Errors of the two runs above are not counted here: the report says 2, the number this script
    // logged itself.
    EXPECT_EQ(play("call Menu InputProbe.Complain one\ncall Menu InputProbe.Complain two\nexpect error count 0").message,
              "t.play:3: expect error count 0: found 2, the first: \"one\"");
}

// An error line fails the run at its end unless the script names it with expect error, which
// accepts every line of that text, before or after it.
TEST_F(PlayTest, AnErrorLineTheScriptDoesNotExpectFailsTheRun) {
    // An empty message stands for a run that passes.
    struct Case {
        const char* script;
        const char* message;
    };
    // "expect error count 2" checks the number but names no line, so both errors still fail the
    // run. Once "one" is named, a later error with the same text is accepted too, while a plain
    // log line does not satisfy "expect error".
    const Case cases[] = {
        {"call Menu InputProbe.Complain one\nwait 1 frames", "t.play: an error line no expect error names: \"one\""},
        {"call Menu InputProbe.Complain one\ncall Menu InputProbe.Complain two\nexpect error one",
         "t.play: an error line no expect error names: \"two\""},
        {"call Menu InputProbe.Complain one\ncall Menu InputProbe.Complain two\nexpect error count 2",
         "t.play: an error line no expect error names: \"one\" (2 in all)"},
        {"call Menu InputProbe.Complain one\nexpect error one\ncall Menu InputProbe.Complain one", ""},
        {"call Menu InputProbe.Say one\nexpect error one", "t.play:2: expect error one: found log line"},
        {"expect error one", "t.play:1: expect error one: found no such line"},
        {"call Menu InputProbe.Complain one\nwait 5", "t.play: an error line no expect error names: \"one\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A new session for each case keeps earlier errors out, as the case with "expect error
        // one" alone requires. At 60 frames per second "wait 5" asks for 300 frames and the limit
        // is 10; the report must still be about the error line.
        PlaySession session(rt, PlayOptions{60.0f, 10});  // the frame limit ends the last case's wait
        PlayResult r = runPlay(session, c.script, "t.play");
        EXPECT_EQ(r.message, c.message);
        // The first character of an empty message is the terminating zero, which selects exit code
        // 0.
        EXPECT_EQ(r.exitCode(), *c.message ? 1 : 0);
    }
}

TEST_F(PlayTest, OpenedAddressesAndQuitAreTracedOnce) {
    std::vector<std::string> trace;
    // The sink picks out two kinds of trace line and ignores the rest, so the comparison below
    // does not depend on other tracing.
    rt.trace().addSink([&](std::string_view kind, std::string_view line) {
        if (kind == "url" || kind == "quit") trace.push_back(std::string(kind) + " " + std::string(line));
    });
    // The address is opened before the two frames and is still found after them. The second Quit
    // must add no trace line, and the last wait, 60 frames long, must run none of them.
    PlayResult r = play("call Menu InputProbe.Open \"https://example.org/a\"\nwait 2 frames\n"
                        "expect url \"https://example.org/a\"\ncall Menu InputProbe.Quit\nexpect quit\n"
                        "call Menu InputProbe.Quit\nwait 1");
    ASSERT_TRUE(r.passed()) << r.message;
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(r.frames, 2) << "no frame runs once the game asked to quit";
    // A quit carries no text, so its entry ends in the space that joins kind and line.
    EXPECT_EQ(trace, (std::vector<std::string>{"url https://example.org/a", "quit "}));
    // This is a new run, yet it finds the address opened by the first, so opened addresses last
    // longer than one run.
    EXPECT_EQ(play("expect url \"https://example.org/b\"").message,
              "t.play:1: expect url \"https://example.org/b\": found \"https://example.org/a\"");
}

TEST_F(PlayTest, TextIsReadFromTheLabelOnTheObject) {
    // Here the text comes from a Text component, while the Menu cases above read it from the
    // probe's text field.
    SceneObject& label = rt.createObject("Label");
    ASSERT_NE(label.addComponent("RectTransform"), nullptr);
    label.addComponent<Text>()->setText("$ 150");
    EXPECT_PLAYS(play("expect text Label = \"$ 150\""));
    label.getComponent<Text>()->setText("Line one\nline two");
    // In the raw string \n stays a backslash and an n, which the script's quoting turns into a
    // line break. A real line break would split the command, since scripts are read line by line.
    EXPECT_PLAYS(play(R"(expect text Label = "Line one\nline two")"));
}
