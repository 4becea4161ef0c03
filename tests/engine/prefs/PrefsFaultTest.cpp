/*
 * Checks what happens to a save when the file system fails beneath it. Each test first writes a
 * good save with no fault in force, then sets up a FaultVfs before it opens the save again, so the
 * open itself runs through the faulty layer. The parameterised test covers faults present from the
 * start and compares the file's bytes before and after. The other two cover a journal left by a
 * process that ended early, and a disk that fills up and then has room again.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ReserveJournal.h"
#include "engine/prefs/TempDir.h"

namespace engine {
namespace {

using testutil::Fault;
using testutil::FaultVfs;
using testutil::readBytes;
using testutil::TempDir;
namespace fs = std::filesystem;

// The store is local, so it is destroyed on return: callers can read the file's bytes or bring in
// a fault with no connection of this helper still open. The later checks look for these same two
// values, 3 and "red".
void writeGoodSave(const std::string& path) {
    Log log;
    auto prefs = Prefs::open(path, log);
    prefs->setInt("GameSaves", 3);
    prefs->setString("Bike", "red");
}

// The files beside the save that were moved aside as damaged.
std::vector<std::string> movedAside(const std::string& path) {
    std::vector<std::string> out;
    // Looks only in the save's own folder and matches ".damaged" anywhere in the name, so
    // "save.db.damaged" and a variant with a further suffix both count.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            out.push_back(entry.path().filename().string());
    return out;
}

std::string allLines(const LogCapture& capture) {
    std::string out;
    for (const LogEntry& e : capture.entries()) out += e.text + "\n";
    return out;
}

struct FaultCase {
    // Also becomes the test's name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    Fault fault;
    bool valuesReadable;  // whether the save's values can still be read under the fault
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures in
// place of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class SaveUnderFault : public ::testing::TestWithParam<FaultCase> {
  protected:
    TempDir dir_;
    // Built from dir_, so it has to stay declared after it.
    std::string path_ = dir_.file("save.db");
};

TEST_P(SaveUnderFault, IsLeftAsItWasWhileTheGamePlaysOnWithWhatItCouldRead) {
    const FaultCase& c = GetParam();
    writeGoodSave(path_);
    // Taken while no fault is in force and the save is closed; it is the reference for the byte
    // comparison at the end.
    const std::string bytes = readBytes(path_);
    {
        // Declared before prefs, so it is destroyed after it and the fault also covers the closing
        // of the save.
        FaultVfs vfs(c.fault);
        Log log;
        LogCapture capture(log);
        auto prefs = Prefs::open(path_, log);
        // Without this the test could pass with a fault that never struck.
        EXPECT_GT(vfs.faultsInjected(), 0);
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(capture.entries().size(), 1u) << allLines(capture);
        const LogEntry& line = capture.entries()[0];
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find("\"" + path_ + "\""), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("moved"), std::string::npos) << line.text;
        if (c.valuesReadable) {
            EXPECT_EQ(prefs->getInt("GameSaves"), 3);
            EXPECT_EQ(prefs->getString("Bike"), "red");
        }
        // These changes have to show in what the store returns although the file must not take
        // them: GameSaves reads 4 here and 3 again after the reopening below. The log count stays
        // at 1, so failed writes add no lines of their own.
        prefs->setInt("GameSaves", 4);
        prefs->deleteKey("Bike");
        EXPECT_EQ(prefs->getInt("GameSaves"), 4);
        EXPECT_FALSE(prefs->hasKey("Bike"));
        EXPECT_EQ(capture.entries().size(), 1u) << capture.entries().back().text;
    }
    // Compared after the block has ended, so a write made while closing would be caught too.
    EXPECT_EQ(readBytes(path_), bytes);
    EXPECT_EQ(movedAside(path_), std::vector<std::string>());

    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path_, log);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(prefs->getInt("GameSaves"), 3);
    EXPECT_EQ(prefs->getString("Bike"), "red");
}

INSTANTIATE_TEST_SUITE_P(Prefs, SaveUnderFault,
                         ::testing::Values(FaultCase{"DiskFull", Fault::DiskFull, true},
                                           FaultCase{"ReadError", Fault::ReadError, false},
                                           FaultCase{"ReadOnlyFolder", Fault::ReadOnlyFolder, true},
                                           FaultCase{"ReadOnlyMount", Fault::ReadOnlyMount, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game that opened the save and ended before its first commit left the journal's room, all zeros: the
// save is still read as it is from a read-only place.
TEST(PrefsReadOnly, AJournalOfZerosLeftByAnEndedGameStillReads) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    writeGoodSave(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        // Opens and writes nothing. The exit status carries onDisk() back to the parent, which
        // cannot see the child's own test state.
        auto prefs = Prefs::open(path, log);
        ::_exit(prefs->onDisk() ? 0 : 1);  // no close: the journal stays
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The case depends on a journal with some length being there; without one the open below would
    // prove nothing about it.
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);

    // Comes after the child has ended, so the journal was made on a writable disk and only the
    // reading meets the read-only one.
    FaultVfs vfs(Fault::ReadOnlyMount);
    Log log;
    auto prefs = Prefs::open(path, log);
    EXPECT_EQ(prefs->getInt("GameSaves"), 3);
    EXPECT_EQ(prefs->getString("Bike"), "red");
}

TEST(PrefsDiskFull, DuringPlayLogsOnceKeepsTheValueAndWritesAgainOnceThereIsRoom) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    writeGoodSave(path);
    FaultVfs vfs(Fault::None);
    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    ASSERT_TRUE(prefs->onDisk());
    vfs.set(Fault::DiskFull);
    // The journal was given its room when the save opened: a change that fits still reaches the disk.
    prefs->setInt("GameSaves", 4);
    EXPECT_TRUE(capture.lines(LogLevel::Error).empty());
    // One that needs more room than that does not.
    const std::string replay(static_cast<std::size_t>(kJournalCommits) * 1100, 'r');
    // Two failing writes with different values: the second must replace the first in memory, yet
    // the error count stays at 1.
    prefs->setString("Replay", replay);
    prefs->setString("Replay", replay + "!");
    EXPECT_EQ(prefs->getString("Replay"), replay + "!");
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.lines(LogLevel::Error)[0].find("the change holds only until the game quits"), std::string::npos);

    vfs.set(Fault::None);
    // The first write after the fault is lifted is what brings the message that writing works
    // again.
    prefs->setInt("GameSaves", 6);
    EXPECT_TRUE(capture.contains("Writing the save file \"" + path + "\" works again"));
    // Closes the store first, so that the values below come from the file and not from what this
    // store held in memory.
    prefs.reset();
    auto reopened = Prefs::open(path, log);
    EXPECT_EQ(reopened->getInt("GameSaves"), 6);
    EXPECT_FALSE(reopened->hasKey("Replay"));  // held only until the game quit
}

}  // namespace
}  // namespace engine
