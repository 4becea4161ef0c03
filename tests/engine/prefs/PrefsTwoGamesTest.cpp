/*
 * Runs two real processes that open the same new save at nearly the same moment, to check that
 * neither loses its value or falls back to memory. The parent forks both, which wait on a pipe,
 * then releases them together, collects their exit statuses and opens the save itself to find both
 * keys.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;
namespace fs = std::filesystem;

// Whether the two openings collide depends on timing, so one round would prove little.
constexpr int kRounds = 25;

// What a game process saw, as its exit status.
enum Outcome : int { kWell = 0, kLogged = 1, kInMemory = 2, kLost = 3 };

// One game: waits for the start signal, opens the save, stores its own key, and reports.
[[noreturn]] void playOneGame(const std::string& path, int startPipe, const std::string& key) {
    char go = 0;
    // Blocks until the parent writes; each game takes one byte.
    if (::read(startPipe, &go, 1) != 1) ::_exit(kLost);
    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    prefs->setInt(key, 1);
    // Checked first, so a game that both logged and fell back to memory reports kLogged.
    if (!capture.entries().empty()) ::_exit(kLogged);
    if (!prefs->onDisk()) ::_exit(kInMemory);
    ::_exit(prefs->getInt(key) == 1 ? kWell : kLost);
}

TEST(PrefsTwoGames, OpeningANewSaveAtTheSameMomentCostsNeitherItsProgress) {
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        const std::string path = dir.file("save.db");
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> games;
        for (const char* key : {"First", "Second"}) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // Never returns, so the child cannot go on to fork games of its own.
            if (child == 0) playOneGame(path, start[0], key);
            games.push_back(child);
        }
        ::close(start[0]);
        // Sent after both forks, one byte per game.
        ASSERT_EQ(::write(start[1], "gg", 2), 2);
        ::close(start[1]);
        for (pid_t game : games) {
            int status = 0;
            ASSERT_EQ(::waitpid(game, &status, 0), game);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), kWell) << "round " << round << " (1 logged, 2 in memory, 3 lost)";
        }
        Log log;
        LogCapture capture(log);
        auto prefs = Prefs::open(path, log);
        EXPECT_EQ(prefs->getInt("First"), 1) << "round " << round;
        EXPECT_EQ(prefs->getInt("Second"), 1) << "round " << round;
        EXPECT_TRUE(capture.entries().empty()) << "round " << round;
        EXPECT_FALSE(fs::exists(path + ".damaged")) << "round " << round;
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace engine
