#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/ReserveJournal.h"
#include "engine/prefs/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;

TEST(PrefsDurability, WritesNeedNoSave) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    Log log;
    LogCapture capture(log);
    {
        auto prefs = Prefs::open(path, log);
        prefs->setInt("GameSaves", 3);
        prefs->setFloat("Volume", 0.5f);
        prefs->setString("Bike", "red");
    }  // destroyed without save()
    auto prefs = Prefs::open(path, log);
    EXPECT_EQ(prefs->getInt("GameSaves"), 3);
    EXPECT_EQ(prefs->getFloat("Volume"), 0.5f);
    EXPECT_EQ(prefs->getString("Bike"), "red");
    EXPECT_TRUE(capture.entries().empty());
}

// How the writing process ends: nothing of it may run after the last write returns.
enum class Ending { Exit, Kill };

class PrefsEndedProcess : public ::testing::TestWithParam<Ending> {};

TEST_P(PrefsEndedProcess, LosesNothingThatWasWritten) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        Log log;
        Prefs::open(path, log)->setInt("Kept", 1);  // a save that already holds something
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        auto prefs = Prefs::open(path, log);
        prefs->setInt("GameSaves", 7);
        prefs->setString("Name", "rider");
        prefs->deleteKey("Kept");
        if (GetParam() == Ending::Kill) ::raise(SIGKILL);
        ::_exit(0);  // no destructors, no close, no checkpoint
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (GetParam() == Ending::Kill) {
        ASSERT_TRUE(WIFSIGNALED(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status));
    }

    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(prefs->getInt("GameSaves"), 7);
    EXPECT_EQ(prefs->getString("Name"), "rider");
    EXPECT_FALSE(prefs->hasKey("Kept"));
}

// Enough commits that the journal is folded into the save and written over from its start a few times:
// what is read back is the last of them, not an older commit left further along the journal.
TEST_P(PrefsEndedProcess, LosesNothingAfterTheJournalWasWrittenOver) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    constexpr int kWrites = kJournalCommits * 3 + 17;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        auto prefs = Prefs::open(path, log);
        for (int i = 1; i <= kWrites; ++i) prefs->setInt(i % 2 ? "Odd" : "Even", i);
        if (GetParam() == Ending::Kill) ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(prefs->getInt("Odd"), kWrites);
    EXPECT_EQ(prefs->getInt("Even"), kWrites - 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsEndedProcess, ::testing::Values(Ending::Exit, Ending::Kill),
                         [](const auto& info) { return info.param == Ending::Exit ? "Exit" : "Killed"; });

}  // namespace
}  // namespace engine
