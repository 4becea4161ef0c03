/*
 * Checks what Prefs::open does when the save at its path cannot be used. A damaged or foreign save
 * is moved to a free name beside it with one warning, and an empty save on disk takes its place.
 * If no file can be opened at the path at all, one error is logged and the save lives in memory.
 * The tests work in a TempDir and compare bytes before and after, so that nothing the player had
 * is lost. Most of them capture the log to check that it holds exactly the expected lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/MoveAside.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/TempDir.h"

namespace engine {
namespace {

using testutil::readBytes;
using testutil::TempDir;
using testutil::writeBytes;
namespace fs = std::filesystem;

// Writes a real save with enough values to fill several pages, closed cleanly.
std::string goodSaveBytes(const TempDir& dir) {
    const std::string path = dir.file("source.db");
    {
        // The inner scope destroys prefs before the file is read below, and the log, declared
        // first, outlives it.
        Log log;
        auto prefs = Prefs::open(path, log);
        for (int i = 0; i < 300; ++i) prefs->setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    return readBytes(path);
}

std::string replaceAll(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

struct DamageCase {
    const char* name;
    const char* reason;  // part of the warning that tells what was wrong
    // Makes the damaged thing at path; returns its bytes, or "" for a folder.
    std::function<std::string(const TempDir&, const std::string& path)> make;
};

std::string putBytes(const std::string& path, const std::string& bytes) {
    writeBytes(path, bytes);
    return bytes;
}

// Googletest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<DamageCase>& damageCases() {
    static const std::vector<DamageCase> cases{
        {"RandomBytes", "not a database",
         [](const TempDir&, const std::string& path) {
             std::string bytes(8192, '\0');
             // A fixed seed gives the same bytes on every run. The top byte of x is used because
             // the low bits of such a generator repeat after short periods.
             std::uint32_t x = 12345;
             for (char& c : bytes) {
                 x = x * 1103515245u + 12345u;
                 c = static_cast<char>(x >> 24);
             }
             return putBytes(path, bytes);
         }},
        {"PlainText", "not a database",
         [](const TempDir&, const std::string& path) { return putBytes(path, "GameSaves=3\nCoins=10\n"); }},
        {"TruncatedInTheMiddle", "malformed",
         [](const TempDir& dir, const std::string& path) {
             // The first half keeps the intact header, so the file still looks like a database but
             // lacks many of its pages.
             const std::string good = goodSaveBytes(dir);
             return putBytes(path, good.substr(0, good.size() / 2));
         }},
        {"TruncatedInTheHeader", "malformed",
         [](const TempDir& dir, const std::string& path) {
             // SQLite's header is 100 bytes long, so 60 bytes keep its opening signature but not
             // the whole header.
             return putBytes(path, goodSaveBytes(dir).substr(0, 60));
         }},
        {"ForeignTable", "another kind",
         [](const TempDir& dir, const std::string& path) {
             // The new word has as many letters as the old one, so no offset in the file shifts:
             // it remains a valid database, just without the expected table. The next case does
             // the same to a column.
             return putBytes(path, replaceAll(goodSaveBytes(dir), "prefs", "other"));
         }},
        {"ForeignColumn", "another kind",
         [](const TempDir& dir, const std::string& path) {
             return putBytes(path, replaceAll(goodSaveBytes(dir), "value)", "price)"));
         }},
        {"Folder", "a folder",
         [](const TempDir&, const std::string& path) {
             fs::create_directory(path);
             writeBytes(path + "/inside.txt", "kept");
             return std::string();
         }},
    };
    return cases;
}

class DamagedSave : public ::testing::TestWithParam<DamageCase> {
  protected:
    TempDir dir_;
    // Initialized from dir_, which therefore has to be declared before it.
    std::string path_ = dir_.file("save.db");
    Log log_;
};

TEST_P(DamagedSave, IsMovedAsideIntactWithOneWarningAndAnEmptySaveTakesItsPlace) {
    const DamageCase& c = GetParam();
    const std::string bytes = c.make(dir_, path_);
    const std::string moved = path_ + ".damaged";
    {
        // prefs is declared after the capture and so is destroyed first. Both end with this block,
        // which closes the new save before the files are compared and the save is opened again.
        LogCapture capture(log_);
        auto prefs = Prefs::open(path_, log_);
        ASSERT_EQ(capture.entries().size(), 1u);
        const LogEntry& line = capture.entries()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        const std::string head = "Save file \"" + path_ + "\" could not be read (";
        const std::string tail = "); moved it to \"" + moved + "\" and started an empty save";
        EXPECT_EQ(line.text.substr(0, head.size()), head) << line.text;
        // Without this check a shorter text would make the subtraction below wrap around, and
        // substr would throw.
        ASSERT_GE(line.text.size(), tail.size());
        EXPECT_EQ(line.text.substr(line.text.size() - tail.size()), tail) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;

        EXPECT_TRUE(prefs->onDisk());
        EXPECT_TRUE(prefs->keys().empty());
        // Read back at the end, to prove that the replacement save really reached the disk.
        prefs->setInt("GameSaves", 1);
    }
    if (bytes.empty()) {
        // A folder has no bytes of its own to compare, so the file inside it shows that it was
        // moved whole.
        EXPECT_TRUE(fs::is_directory(moved));
        EXPECT_EQ(readBytes(moved + "/inside.txt"), "kept");
    } else {
        EXPECT_EQ(readBytes(moved), bytes);
    }
    // A fresh capture: opening the replacement must log nothing, or the player would be warned at
    // each start.
    LogCapture capture(log_);
    auto reopened = Prefs::open(path_, log_);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(reopened->getInt("GameSaves"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedSave, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Suffixes already in use beside the save, and the suffix the damaged file must then get.
struct TakenCase {
    std::vector<std::string> taken;
    std::string expected;
};

class TakenNames : public ::testing::TestWithParam<TakenCase> {};

TEST_P(TakenNames, TheNextFreeNameIsUsedAndNothingIsReplaced) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    // Each older file gets its own content, so the check at the end would notice one being
    // overwritten or swapped.
    for (const std::string& suffix : GetParam().taken) writeBytes(path + suffix, "older " + suffix);
    writeBytes(path, "junk");
    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].text.find("moved it to \"" + path + GetParam().expected + "\""),
              std::string::npos)
        << capture.entries()[0].text;
    EXPECT_EQ(readBytes(path + GetParam().expected), "junk");
    for (const std::string& suffix : GetParam().taken) EXPECT_EQ(readBytes(path + suffix), "older " + suffix);
}

// The first gap is taken, not the number after the highest: with .damaged and .damaged.2 in use,
// the file becomes .damaged.1.
INSTANTIATE_TEST_SUITE_P(Prefs, TakenNames,
                         ::testing::Values(TakenCase{{}, ".damaged"}, TakenCase{{".damaged"}, ".damaged.1"},
                                           TakenCase{{".damaged", ".damaged.1"}, ".damaged.2"},
                                           TakenCase{{".damaged", ".damaged.2"}, ".damaged.1"}));

TEST(DamagedSaveJournal, FollowsTheFileInsteadOfBeingAppliedToTheNewSave) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    writeBytes(path, "junk");
    // SQLite looks for this journal at the database's path plus -wal. If it stayed behind, it
    // would sit beside the new save as if it belonged to it.
    writeBytes(path + "-wal", "old journal");
    Log log;
    auto prefs = Prefs::open(path, log);
    prefs->setInt("k", 1);
    EXPECT_EQ(readBytes(path + ".damaged-wal"), "old journal");
    // Closes the save, so the next open has to read the value from disk.
    prefs.reset();
    EXPECT_EQ(Prefs::open(path, log)->getInt("k"), 1);
}

TEST(EmptySaveFile, IsUsedAsANewSave) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    writeBytes(path, "");
    Log log;
    LogCapture capture(log);
    // This Prefs is a temporary that is destroyed at the end of the statement, so the save is
    // closed before the next line opens it.
    Prefs::open(path, log)->setString("Name", "A");
    EXPECT_EQ(Prefs::open(path, log)->getString("Name"), "A");
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

class UnusablePath : public ::testing::TestWithParam<std::string> {};

TEST_P(UnusablePath, LogsOneErrorAndKeepsTheSaveInMemory) {
    TempDir dir;
    writeBytes(dir.file("plain.txt"), "a file, not a folder");
    // An empty parameter is passed on unchanged, as dir.file would turn it into a path in the
    // test's directory.
    const std::string path = GetParam().empty() ? "" : dir.file(GetParam());
    Log log;
    LogCapture capture(log);
    auto prefs = Prefs::open(path, log);
    ASSERT_EQ(capture.entries().size(), 1u);
    const std::string& text = capture.entries()[0].text;
    EXPECT_EQ(capture.entries()[0].level, LogLevel::Error);
    EXPECT_NE(text.find("\"" + path + "\""), std::string::npos) << text;
    const std::string tail = "; playing with a save kept in memory only";
    // The min keeps the start position from wrapping around when the text is shorter than the
    // tail.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;

    EXPECT_FALSE(prefs->onDisk());
    prefs->setInt("k", 4);
    prefs->save();
    EXPECT_EQ(prefs->getInt("k"), 4);
    EXPECT_EQ(capture.entries().size(), 1u);  // writes to memory do not fail
    // The plain file that stood where a folder was needed must be neither moved nor changed.
    EXPECT_EQ(readBytes(dir.file("plain.txt")), "a file, not a folder");
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, UnusablePath, ::testing::Values("missing/folder/save.db", "plain.txt/save.db", ""),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so paths cannot serve as
        // names. The index picks one instead, which ties this line to the order of the values
        // above.
        return std::string(info.index == 0 ? "MissingFolder" : info.index == 1 ? "ParentIsAFile" : "NoPath");
    });

}  // namespace
}  // namespace engine
