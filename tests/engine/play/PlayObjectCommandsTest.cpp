/*
 * Runs short play scripts against the fixture's scene and checks the commands that enable,
 * disable, destroy and count objects, and those that compare rotations, log lines and integer
 * prefs. Scripts that should hold go through EXPECT_PLAYS, while two parameter tables pair a
 * single line with the exact report it must give. The first table holds lines that are well formed
 * but untrue on the scene, so they end as Failed. The second holds lines that cannot be
 * understood, so they end as BadScript.
 */
#include "engine/play/PlayFixture.h"

using namespace engine;
using enginetest::PlayTest;

namespace {
// A line that does not hold on the fixture's scene, and the report that follows "t.play:1: LINE: ".
struct ObjectMiss {
    const char* line;
    const char* report;
};
// Joins the scene of PlayTest with a table row. Googletest builds a new fixture for each row, so a
// destroy or disable in one row cannot affect the next.
class PlayObjectMiss : public PlayTest, public testing::WithParamInterface<ObjectMiss> {};
}  // namespace

TEST_F(PlayTest, ComponentsAreDisabledAndEnabledByClass) {
    EXPECT_PLAYS(play("expect enabled Menu Probe true\ndisable Menu Probe\nexpect enabled Menu Probe false\n"
                      "expect enabled Menu InputProbe true\nenable Menu Probe\nexpect enabled Menu Probe true\n"
                      "disable Canvas/Panel/Close InputProbe\nexpect enabled Canvas/Panel/Close InputProbe false"));
    EXPECT_TRUE(rt.find("Menu")->getComponent("Probe")->enabled());
}

TEST_F(PlayTest, DestroyRemovesTheObjectAndItsChildrenAtTheEndOfItsFrame) {
    PlayResult r = play("destroy Crate\nexpect missing Crate\ndestroy Canvas/Panel\nexpect missing Canvas/Panel/Close\n"
                        "expect active Canvas/Play");
    EXPECT_PLAYS(r);
    // The two destroys take one frame apiece and the expects take none, so an object is already
    // gone when the line after its destroy is judged.
    EXPECT_EQ(r.frames, 2);
}

TEST_F(PlayTest, ObjectsAreCountedByNameTagOrClassActiveOrNot) {
    rt.find("Crate")->setTag("Cargo");
    EXPECT_PLAYS(play("expect count name Crate 1\nexpect count name Nothing 0\nexpect count tag Cargo 1\n"
                      "expect count tag Untagged 5\nexpect count class InputProbe 3\nexpect count class Probe 1\n"
                      "destroy Crate\nexpect count tag Cargo 0"));
}

TEST_F(PlayTest, ARotationIsComparedAsTheTurnItMakes) {
    rt.find("Crate")->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    // Different angles can make the same turn: -270 about Y ends where 90 does. So does 180 270
    // 180, because half turns about X and Z together equal a half turn about Y, and 270 + 180 =
    // 450 = 360 + 90. The 91 line passes since its error of 1 degree is within the tolerance of
    // 1.5.
    EXPECT_PLAYS(play("expect rotation Crate 0 90 0\nexpect rotation Crate 0 -270 0\n"
                      "expect rotation Crate 180 270 180\nexpect rotation Crate 0 91 0 1.5\nexpect rotation Menu 0 0 0"));
}

TEST_F(PlayTest, LogLinesAreCountedExactly) {
    PlaySession session(rt);
    // The level does not matter to the count, so the plain line and the warning make 2. Whole
    // texts are compared, so "hello there" does not add to hello.
    rt.log().log("hello");
    rt.log().warning("hello");
    rt.log().log("hello there");
    EXPECT_PLAYS(runPlay(session, "expect logged 2 hello\nexpect logged 1 \"hello there\"\nexpect logged 0 bye", "t.play"));
}

TEST_F(PlayTest, AnIntegerPrefIsComparedAsTheWholeNumberItIs) {
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. Compared as floats
    // it would equal 16777216, and the expect that must fail below would pass.
    EXPECT_PLAYS(play("pref set Big int 16777217\nexpect pref Big = 16777217\nexpect pref Big = 16777217.0\n"
                      "pref set Low int -2147483648\nexpect pref Low = -2147483648"));
    PlayResult r = play("expect pref Big = 16777216");
    EXPECT_EQ(r.message, "t.play:1: expect pref Big = 16777216: found 16777217");
}

TEST_P(PlayObjectMiss, SaysWhatItFound) {
    // The rotation row needs a turned Crate to report (0, 90, 0), and the logged row needs exactly
    // one hello to find 1 instead of 2.
    rt.find("Crate")->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    PlaySession session(rt);
    rt.log().log("hello");
    PlayResult r = runPlay(session, GetParam().line, "t.play");
    EXPECT_EQ(r.status, PlayResult::Status::Failed);
    EXPECT_EQ(r.message, std::string("t.play:1: ") + GetParam().line + ": " + GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Misses, PlayObjectMiss,
    testing::Values(ObjectMiss{"expect enabled Menu Probe false", "found true"},
                    ObjectMiss{"expect enabled Menu renderer true", "found no renderer on Menu"},
                    ObjectMiss{"expect enabled Nothing collider true", "no object Nothing"},
                    ObjectMiss{"disable Crate animator", "found no animator on Crate"},
                    ObjectMiss{"destroy Nothing", "no object Nothing"},
                    ObjectMiss{"expect count class InputProbe 2", "found 3"},
                    ObjectMiss{"expect rotation Crate 0 0 0", "found (0, 90, 0)"},
                    ObjectMiss{"expect logged 2 hello", "found 1"}));

namespace {
struct BadObjectLine {
    const char* line;
    const char* report;
};
class PlayBadObjectLine : public PlayTest, public testing::WithParamInterface<BadObjectLine> {};
}  // namespace

TEST_P(PlayBadObjectLine, IsABadScript) {
    PlayResult r = play(GetParam().line);
    EXPECT_EQ(r.status, PlayResult::Status::BadScript);
    EXPECT_EQ(r.message, std::string("t.play:1: ") + GetParam().line + ": " + GetParam().report);
}

// An unknown class such as Nope makes a bad script, whereas a known kind of component that the
// object lacks, like the renderer in the table above, is a failure found while running.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayBadObjectLine,
    testing::Values(
        BadObjectLine{"enable Menu Nope", "unknown class Nope (usage: enable PATH CLASS)"},
        BadObjectLine{"expect count colour Crate 1",
                      "expected name, tag or class, not colour (usage: expect count name|tag|class WORD N)"},
        BadObjectLine{"expect count name Crate -1", "not a count: -1 (usage: expect count name|tag|class WORD N)"},
        BadObjectLine{"expect rotation Crate 0 y 0",
                      "not a number: y (usage: expect rotation PATH X Y Z [TOLERANCE])"},
        BadObjectLine{"expect enabled Menu Probe yes",
                      "expected true or false, not yes (usage: expect enabled PATH renderer|collider|animator|CLASS "
                      "true|false)"},
        BadObjectLine{"expect logged many hello", "not a count: many (usage: expect logged N \"TEXT\")"}));
