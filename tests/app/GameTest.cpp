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
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game with the given arguments (already quoted for the shell).
GameRun game(const std::string& arguments) {
    TempDir dir;
    std::string command = std::string(CITYGAME_GAME_BINARY) + " " + arguments + " > " + dir.file("out") + " 2> " +
                          dir.file("err");
    int status = std::system(command.c_str());
    GameRun r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    r.out = readBytes(dir.file("out"));
    r.err = readBytes(dir.file("err"));
    return r;
}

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
    EXPECT_NE(traced.out.find("[  0.50] pref Seen = 1\n"), std::string::npos) << traced.out;
}

TEST(Game, AFailedExpectationExitsWithOne) {
    std::string script = kBuild + "/plays/fail.play";
    GameRun r = game(inBuild("--play " + script));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, script + ":2: expect scene index 1: found Start (index 0)\n");
}

TEST(Game, ABadScriptOrOptionExitsWithTwo) {
    std::string script = kBuild + "/plays/bad.play";
    GameRun bad = game(inBuild("--play " + script));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, script + ":3: unknown command: jump 3\n");
    EXPECT_EQ(game(inBuild("--play " + kBuild + "/plays/none.play")).exitCode, 2);
    EXPECT_EQ(game(inBuild("--fast")).exitCode, 2);
    EXPECT_EQ(game(inBuild("--frames many")).exitCode, 2);
    EXPECT_EQ(game("--content /nonexistent --save :memory:").exitCode, 2);
}

TEST(Game, ContentErrorsFailTheRun) {
    GameRun r = game("--content " + std::string(CITYGAME_SOURCE_DIR) + "/tests/app/broken --save :memory: --frames 3");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("content error"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("game: the build had 1 content error\n"), std::string::npos) << r.err;
}

TEST(Game, TheFrameLimitEndsTheTourEarly) {
    GameRun r = game(inBuild("--frames 10"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[  0.00] scene loaded Start (index 0)\ngame: stopped after 10 frames (--frames)\n");
}

TEST(Game, TheSaveFileKeepsWhatARunStored) {
    TempDir dir;
    std::string save = " --save " + dir.file("save.db");
    std::string content = "--content " + kBuild;
    EXPECT_EQ(game(content + save + " --play " + kBuild + "/plays/remember.play").exitCode, 0);
    GameRun second = game(content + save + " --play " + kBuild + "/plays/recall.play");
    EXPECT_EQ(second.exitCode, 0) << second.err;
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
    std::string env = "XDG_DATA_HOME=" + home.file("") + " ";
    for (int run = 0; run < 2; ++run) {
        TempDir dir;
        std::string command = env + CITYGAME_GAME_BINARY + " --content " + kBuild + " > " + dir.file("out") + " 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << run << ": " << readBytes(dir.file("out"));
        EXPECT_EQ(readBytes(dir.file("out")), "[  0.00] scene loaded Start (index 0)\n[  0.50] pref Seen = 1\n");
    }
    EXPECT_FALSE(std::filesystem::exists(home.file("citygame/save.db")));
}
