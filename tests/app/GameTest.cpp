/*
 * Starts the built game as a child process through the shell and judges it only by its exit code,
 * stdout and stderr. The game() helper sends both streams to files and reads them back into a
 * GameRun, and inBuild() supplies the test content and a save in memory for runs that need neither
 * of their own. The tests expect 0 for a run that went through, 1 for a failed expectation or a
 * content error, and 2 for a script or option the game cannot accept. Most compare whole streams,
 * so one extra line of output fails them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/TempDir.h"

using engine::testutil::readBytes;
using engine::testutil::TempDir;

namespace {

const std::string kBuild = std::string(CITYGAME_SOURCE_DIR) + "/tests/app/content";

struct GameRun {
    // Stays -1 if the command did not end by a normal exit. Real exit codes run from 0 to 255, so
    // -1 matches none that a test expects.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game with the given arguments (already quoted for the shell).
GameRun game(const std::string& arguments) {
    // A folder for this call alone, so two runs in one test, such as quiet and traced, do not mix
    // their output. It has to live until both files are read.
    TempDir dir;
    std::string command = std::string(CITYGAME_GAME_BINARY) + " " + arguments + " > " + dir.file("out") + " 2> " +
                          dir.file("err");
    // std::system returns a wait status, not the exit code, which is why it goes through WIFEXITED
    // and WEXITSTATUS. It blocks until the game ends, so the files are complete when they are
    // read.
    int status = std::system(command.c_str());
    GameRun r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    r.out = readBytes(dir.file("out"));
    r.err = readBytes(dir.file("err"));
    return r;
}

// The memory save starts empty in each process, so runs made through here cannot influence one
// another. Tests about the save file pass --save themselves.
std::string inBuild(const std::string& args) { return "--content " + kBuild + " --save :memory: " + args; }

}  // namespace

TEST(Game, WithoutAScriptPlaysTheTourAndPrintsItsTrace) {
    GameRun r = game(inBuild(""));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[  0.00] scene loaded Start (index 0)\n[  0.50] pref Seen = 1\n");
}

TEST(Game, APlayScriptRunsQuietlyUnlessTraced) {
    GameRun quiet = game(inBuild("--play " + kBuild + "/plays/tour.play"));
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    GameRun traced = game(inBuild("--trace --play " + kBuild + "/plays/tour.play"));
    // A search rather than an equality: only the presence of the trace line matters here, not what
    // else a traced script prints.
    EXPECT_NE(traced.out.find("[  0.50] pref Seen = 1\n"), std::string::npos) << traced.out;
}

TEST(Game, AFailedExpectationExitsWithOne) {
    std::string script = kBuild + "/plays/fail.play";
    GameRun r = game(inBuild("--play " + script));
    EXPECT_EQ(r.exitCode, 1);
    // The message carries the script's path and the number of the failing line, here 2, then what
    // was expected and what was found.
    EXPECT_EQ(r.err, script + ":2: expect scene index 1: found Start (index 0)\n");
}

TEST(Game, ABadScriptOrOptionExitsWithTwo) {
    std::string script = kBuild + "/plays/bad.play";
    GameRun bad = game(inBuild("--play " + script));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, script + ":3: unknown command: jump 3\n");
    // The other ways to get 2: a script that does not exist, an unknown option, a frame count that
    // is no number, and a content folder that does not exist.
    EXPECT_EQ(game(inBuild("--play " + kBuild + "/plays/none.play")).exitCode, 2);
    EXPECT_EQ(game(inBuild("--fast")).exitCode, 2);
    EXPECT_EQ(game(inBuild("--frames many")).exitCode, 2);
    EXPECT_EQ(game("--content /nonexistent --save :memory:").exitCode, 2);
}

TEST(Game, ContentErrorsFailTheRun) {
    // Unlike a missing content folder, which gives 2, a folder with faulty content gives 1. The
    // three frames keep the run short.
    GameRun r = game("--content " + std::string(CITYGAME_SOURCE_DIR) + "/tests/app/broken --save :memory: --frames 3");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("content error"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("game: the build had 1 content error\n"), std::string::npos) << r.err;
}

TEST(Game, TheFrameLimitEndsTheTourEarly) {
    GameRun r = game(inBuild("--frames 10"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The full tour writes Seen at 0.50 s. Ten frames end before that, so the line is absent and
    // the stop notice takes its place; reaching the limit still counts as success.
    EXPECT_EQ(r.out, "[  0.00] scene loaded Start (index 0)\ngame: stopped after 10 frames (--frames)\n");
}

TEST(Game, TheSaveFileKeepsWhatARunStored) {
    // Declared outside both runs because the second has to open the save.db that the first one
    // wrote.
    TempDir dir;
    std::string save = " --save " + dir.file("save.db");
    std::string content = "--content " + kBuild;
    EXPECT_EQ(game(content + save + " --play " + kBuild + "/plays/remember.play").exitCode, 0);
    GameRun second = game(content + save + " --play " + kBuild + "/plays/recall.play");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // The control: the same script fails on an empty save, so the success above can only come from
    // what the first run stored.
    EXPECT_EQ(game(inBuild("--play " + kBuild + "/plays/recall.play")).exitCode, 1) << "an empty save has no coins";
}

TEST(Game, HelpDocumentsOptionsAndCommands) {
    GameRun r = game("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* part : {"--content DIR", "--save FILE", "--play FILE", "--trace", "--seed N", "--frames N",
                             "  wait N frames\n", "  expect text PATH = \"TEXT\"\n", "  call PATH Class.Operation"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

TEST(Game, TheTourStartsFromAFreshSaveEveryTimeAndLeavesThePlayersSaveAlone) {
    TempDir home;
    // Points the player's data folder at an empty one. The command is built by hand because the
    // variable must precede the program name and no --save may be given; both runs share this
    // home, so anything the first left there would meet the second.
    std::string env = "XDG_DATA_HOME=" + home.file("") + " ";
    for (int run = 0; run < 2; ++run) {
        TempDir dir;
        std::string command = env + CITYGAME_GAME_BINARY + " --content " + kBuild + " > " + dir.file("out") + " 2>&1";
        int status = std::system(command.c_str());
        // Fatal, unlike the checks below, because WEXITSTATUS means something only after a normal
        // exit.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << run << ": " << readBytes(dir.file("out"));
        EXPECT_EQ(readBytes(dir.file("out")), "[  0.00] scene loaded Start (index 0)\n[  0.50] pref Seen = 1\n");
    }
    EXPECT_FALSE(std::filesystem::exists(home.file("citygame/save.db")));
}

namespace {

// A script file of the given bytes in a folder of its own.
struct ScriptFile {
    // Must stay before path: members are initialised in the order of declaration, and path asks
    // dir for its file name.
    TempDir dir;
    std::string path = dir.file("s.play");
    explicit ScriptFile(const std::string& bytes) { engine::testutil::writeBytes(path, bytes); }
};

// One row of the table below. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BadInput {
    const char* name;
    std::string scriptBytes;  // written to a file that --play reads, unless the arguments are given
    std::string arguments;    // "" for --play of that file
    std::string error;        // the one line on stderr; SCRIPT stands for the file's path
};

// GoogleTest finds this through the argument's namespace and prints the row's name instead of a
// dump of the struct's bytes.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

class GameBadInput : public testing::TestWithParam<BadInput> {};

}  // namespace

TEST_P(GameBadInput, GetsOneClearLineAndExitsWithTwo) {
    const BadInput& c = GetParam();
    ScriptFile script(c.scriptBytes);
    // A copy, since the parameter is const and the script's path is known only once its file
    // exists. Six is the length of SCRIPT, and only the first occurrence is replaced.
    std::string error = c.error;
    if (const auto at = error.find("SCRIPT"); at != std::string::npos) error.replace(at, 6, script.path);
    GameRun r = game(c.arguments.empty() ? inBuild("--play " + script.path) : c.arguments);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, error + "\n");
    EXPECT_EQ(r.out, "");
}

// The size limit is tested one byte over: 1048577 against 1048576. /dev/zero has no end, so a
// reader that waited for one would never return. The NUL row gives its length, 17, because a plain
// literal would stop at the NUL; those bytes reach to the end of "away", without the last newline.
// The lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Game, GameBadInput,
    testing::Values(
        BadInput{"AFolder", "", inBuild("--play " + kBuild + "/plays"),
                 "game: cannot read " + kBuild + "/plays: it is a folder"},
        BadInput{"EmptyScript", "", "", "SCRIPT: the script has no commands"},
        BadInput{"CommentsOnly", "# nothing yet\n\n   # still nothing\n", "", "SCRIPT: the script has no commands"},
        BadInput{"EndlessDevice", "", inBuild("--play /dev/zero"),
                 "game: /dev/zero is larger than a play script may be (1048576 bytes)"},
        BadInput{"OverTheSizeLimit", std::string(1048577, '#'), "",
                 "game: SCRIPT is larger than a play script may be (1048576 bytes)"},
        BadInput{"NulByte", std::string("wait 1\njump\0 away\n", 17), "", "SCRIPT:2: the line holds a NUL byte"},
        BadInput{"EmptySave", "", "--content " + kBuild + " --save ''", "game: --save needs a value, not an empty one"},
        BadInput{"EmptyContent", "", "--content '' --save :memory:", "game: --content needs a value, not an empty one"},
        BadInput{"NoFrameRate", "", inBuild("--fps 0"), "game: --fps needs a frame rate from 1 to 1000, not 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Game, AByteOrderMarkBeforeTheFirstCommandIsAccepted) {
    // The literal is split on purpose: a hex escape takes in every hex digit that follows, so
    // "\xBF" joined to "expect" would swallow the e.
    ScriptFile script("\xEF\xBB\xBF" "expect scene index 0\n");
    GameRun r = game(inBuild("--play " + script.path));
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Game, AnotherFrameRateRunsAWaitInFramesOfThatLength) {
    // Three frames at 30 a second are 3/30 = 0.10 s, the time the trace must show; at 60 a second
    // it would be 0.05.
    ScriptFile script("wait 3 frames\npref set Seen int 1\n");
    GameRun r = game(inBuild("--fps 30 --trace --play " + script.path));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("[  0.10] pref Seen = 1\n"), std::string::npos) << r.out;
}

TEST(Game, WhatOpeningTheSaveSaidIsShownBeforeTheRun) {
    TempDir dir;
    // Bytes that are no save give a warning and the run still succeeds.
    engine::testutil::writeBytes(dir.file("save.db"), "not a save");
    const std::string play = " --content " + kBuild + " --play " + kBuild + "/plays/tour.play";
    GameRun damaged = game("--save " + dir.file("save.db") + play);
    EXPECT_EQ(damaged.exitCode, 0) << damaged.err;
    EXPECT_NE(damaged.err.find("[  0.00] warning Save file \"" + dir.file("save.db") + "\" could not be read"),
              std::string::npos)
        << damaged.err;

    // The folder "missing" does not exist, so the save cannot be created, and that is reported as
    // an error rather than a warning.
    GameRun nowhere = game("--save " + dir.file("missing/save.db") + play);
    EXPECT_NE(nowhere.err.find("[  0.00] error Could not create save file \"" + dir.file("missing/save.db") + "\""),
              std::string::npos)
        << nowhere.err;
    GameRun traced = game("--trace --save " + dir.file("missing/save.db") + play);
    // rfind with position 0 can match only at the start, so this is a "starts with" check: the
    // message is the first line of the trace, now on stdout.
    EXPECT_EQ(traced.out.rfind("[  0.00] error Could not create save file", 0), 0u) << traced.out;
}

TEST(Game, ABrokenBuildListIsNamedWithWhatIsWrong) {
    TempDir build;
    // JSON cut off inside its list, so the file exists but cannot be parsed.
    engine::testutil::writeBytes(build.file("build.json"), "{\"scenes\": [");
    GameRun r = game("--content " + build.file("") + " --save :memory: --frames 3");
    EXPECT_EQ(r.exitCode, 1);
    // Without a script the run is the tour, traced on stdout.
    EXPECT_EQ(r.out.rfind("[  0.00] error content error: " + build.file("") + "/build.json: ", 0), 0u) << r.out;
    EXPECT_NE(r.err.find("game: the build had 1 content error\n"), std::string::npos) << r.err;
}

TEST(Game, AMissingSceneOfTheBuildFailsTheRunBeforeItsFirstFrame) {
    TempDir build;
    std::filesystem::create_directories(build.file("scenes"));
    engine::testutil::writeBytes(build.file("scenes/start.json"), R"({"objects": []})");
    engine::testutil::writeBytes(build.file("build.json"), R"({"scenes": [
        {"name": "Start", "file": "scenes/start.json"}, {"name": "Later", "file": "scenes/later.json"}]})");
    GameRun r = game("--content " + build.file("") + " --save :memory: --trace --frames 3");
    EXPECT_EQ(r.exitCode, 1);
    // Both streams are joined, so the check does not depend on which of them carries the message.
    EXPECT_NE((r.out + r.err).find("content error: scenes/later.json: cannot be read"), std::string::npos)
        << r.out << r.err;
    // Start itself is readable, yet it must not load: the missing second scene is found before any
    // scene begins.
    EXPECT_EQ(r.out.find("scene loaded"), std::string::npos) << r.out;
}
