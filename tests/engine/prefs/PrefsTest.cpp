/*
 * Covers the ordinary behaviour of the store: values, keys, types, deletes, defaults and the write
 * callback, along with how it shares a file with SQLite connections opened directly by the tests.
 * The PrefsFile tests write through one store, let it go out of scope and open the same path
 * again, so what they read has been through the file. They share one log, which must still be
 * empty when the test ends. The plain Prefs tests use ":memory:" stores, where no file is
 * involved.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/ReserveJournal.h"
#include "engine/prefs/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;
using Keys = std::vector<std::string>;

// A save in a temp file, reopened at will; the log must stay quiet for a healthy save.
class PrefsFile : public ::testing::Test {
  protected:
    // Each call gives a new store on the same path. A test that wants to prove something reached
    // the file has to destroy the earlier store first.
    std::unique_ptr<Prefs> open() { return Prefs::open(path_, log_); }
    // Runs after the test body's locals are gone, so lines logged while a store closes count as
    // well. The first entry is read only when the check fails, which means there is one.
    void TearDown() override { EXPECT_TRUE(capture_.entries().empty()) << capture_.entries()[0].text; }

    TempDir dir_;
    std::string path_ = dir_.file("save.db");
    Log log_;
    // Declared after log_, which it listens to, so it is destroyed before it.
    LogCapture capture_{log_};
};

// A save made by an earlier build, with 4 KB pages, keeps its values and its page size, and takes writes.
TEST_F(PrefsFile, ASaveWithLargerPagesIsReadAndWrittenAsItIs) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // The page size has to be set before WAL mode and before the first table, since SQLite does
    // not change it for a database already in WAL mode. The rows use kind 0 for an int and kind 2
    // for a string, which is how getInt and getString read them below.
    const char* made =
        "PRAGMA page_size=4096; PRAGMA journal_mode=WAL;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('Coins', 0, 250), ('Name', 2, 'Mard');";
    ASSERT_EQ(sqlite3_exec(db, made, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // Asks through a separate read-only connection. If any step fails the size stays 0, so the
    // comparison with 4096 fails instead of passing by accident.
    auto pageSize = [&] {
        sqlite3* check = nullptr;
        sqlite3_stmt* s = nullptr;
        int size = 0;
        if (sqlite3_open_v2(path_.c_str(), &check, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(check, "PRAGMA page_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            size = sqlite3_column_int(s, 0);
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one. Both calls accept null, which covers a failed open or prepare.
        sqlite3_finalize(s);
        sqlite3_close(check);
        return size;
    };
    {
        auto prefs = open();
        ASSERT_TRUE(prefs->onDisk());
        EXPECT_EQ(prefs->getInt("Coins", 0), 250);
        prefs->setInt("Coins", 300);
        prefs->setString("Bike", std::string(3000, 'b'));  // more than a page
    }
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("Coins", 0), 300);
    EXPECT_EQ(prefs->getString("Name", ""), "Mard");
    EXPECT_EQ(prefs->getString("Bike", ""), std::string(3000, 'b'));
    EXPECT_EQ(pageSize(), 4096);
}

// The journal is laid down at its full length when the save opens, so no commit has to grow it, through
// rounds of being folded into the save and written over; a save of 4 KB pages gets room for its pages.
TEST_F(PrefsFile, CommitsNeverGrowTheJournal) {
    for (int page : {1024, 4096}) {
        SCOPED_TRACE(page);
        // Clears the save of the previous page size; in the first round there is nothing to
        // remove, which is not an error.
        std::filesystem::remove(path_);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        const std::string made = "PRAGMA page_size=" + std::to_string(page) +
                                 "; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
        ASSERT_EQ(sqlite3_exec(db, made.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        const std::string journal = path_ + "-wal";
        auto prefs = open();
        ASSERT_TRUE(prefs->onDisk());
        // Measured before the first commit, so it is the length laid down by the opening alone.
        const auto reserved = std::filesystem::file_size(journal);
        // Room for at least one page per commit: with 4096-byte pages the journal must hold no
        // less than kJournalCommits * 4096 bytes.
        EXPECT_GE(reserved, static_cast<std::uintmax_t>(kJournalCommits) * static_cast<std::uintmax_t>(page));
        for (int i = 0; i < kJournalCommits * 3; ++i) {
            prefs->setInt("Coins", i);
            // An ASSERT, so the loop stops at the first commit that changes the length and names
            // it. Equality also rules out a journal that shrinks.
            ASSERT_EQ(std::filesystem::file_size(journal), reserved) << "after commit " << i;
        }
        prefs.reset();
        // The loop's last value is kJournalCommits * 3 - 1. The default of -1 is never written, so
        // a lost key cannot pass for a stored one.
        EXPECT_EQ(open()->getInt("Coins", -1), kJournalCommits * 3 - 1);
    }
}

// Another game writing when this one opens the save: it opens without waiting (the journal's room is
// left out), and its own writes still wait for the other's turn to end.
TEST_F(PrefsFile, OpensBesideAGameThatIsWritingAndWaitsForItsTurnAfter) {
    // The store is a temporary that dies at the end of this statement, so it is closed before the
    // other connection takes its lock.
    open()->setInt("Coins", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would take it only at the first
    // write and leave nothing to wait for.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto prefs = open();
    ASSERT_TRUE(prefs->onDisk());
    EXPECT_EQ(prefs->getInt("Coins", 0), 1);
    // Ends the other's transaction from a second thread, because the main thread is about to block
    // in setInt.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    // Has to outlast the roughly 200 ms for which the lock is still held. Giving up would leave 1
    // in the file, and a logged failure would be caught by TearDown.
    prefs->setInt("Coins", 2);
    // The thread uses the other connection, so it must finish before that is closed.
    release.join();
    sqlite3_close(other);
    prefs.reset();
    EXPECT_EQ(open()->getInt("Coins", 0), 2);
}

TEST_F(PrefsFile, EveryTypeRoundTripsExactlyThroughTheFile) {
    const std::vector<std::pair<std::string, int>> ints{{"zero", 0},
                                                        {"minus", -1},
                                                        {"max", std::numeric_limits<int>::max()},
                                                        {"min", std::numeric_limits<int>::min()}};
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::string, float>> floats{
        {"f.tenth", 0.1f},
        {"f.negzero", -0.0f},
        {"f.whole", 3.0f},
        {"f.tiny", std::numeric_limits<float>::denorm_min()},
        {"f.max", std::numeric_limits<float>::max()},
        {"f.lowest", std::numeric_limits<float>::lowest()},
        {"f.inf", inf},
        {"f.minf", -inf}};
    const std::vector<std::pair<std::string, std::string>> strings{
        {"s.empty", ""},
        {"s.digits", "42"},  // stays a string, not a number
        {"s.unicode", "Gr\u00fc\u00dfe \u6771\u4eac \U0001F6B2"},
        {"s.quotes", "it's \"quoted\"; DROP TABLE prefs; --"},
        {"s.long", std::string(100000, 'x') + "end"}};
    {
        auto prefs = open();
        ASSERT_TRUE(prefs->onDisk());
        for (const auto& [k, v] : ints) prefs->setInt(k, v);
        for (const auto& [k, v] : floats) prefs->setFloat(k, v);
        for (const auto& [k, v] : strings) prefs->setString(k, v);
        // Kept out of the list because NaN is checked with isnan: the test asks that it stays NaN,
        // not that its bits are kept.
        prefs->setFloat("f.nan", std::numeric_limits<float>::quiet_NaN());
    }
    auto prefs = open();
    // The default of 7 is not among the values, so a missing key shows up as a wrong value.
    for (const auto& [k, v] : ints) EXPECT_EQ(prefs->getInt(k, 7), v) << k;
    for (const auto& [k, v] : floats) {
        // Compares bits because == would accept 0.0f for -0.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs->getFloat(k, 7.0f)), std::bit_cast<std::uint32_t>(v))
            << k;
        EXPECT_EQ(prefs->typeOf(k), PrefType::Float) << k;
    }
    for (const auto& [k, v] : strings) EXPECT_EQ(prefs->getString(k, "default"), v) << k;
    EXPECT_TRUE(std::isnan(prefs->getFloat("f.nan")));
    EXPECT_EQ(prefs->typeOf("s.digits"), PrefType::String);
    // 4 ints, 8 floats, 5 strings and the NaN make 18 keys; any extra or merged key changes the
    // count.
    EXPECT_EQ(prefs->keys().size(), ints.size() + floats.size() + strings.size() + 1);
}

TEST_F(PrefsFile, KeysAreStoredLiterallyAndSortedByteByByte) {
    // Listed in the byte order that keys() has to return: the empty key first, then the space,
    // capitals before small letters, and the non-ASCII keys last because their UTF-8 bytes are
    // above 0x7F. A new key has to go in at its sorted place.
    const Keys keys{"",
                    " spaced ",
                    "Robert'); DROP TABLE prefs;--",
                    "a\"b",
                    "a'b",
                    "semi;colon",
                    "x' OR '1'='1",
                    "z",
                    "\u00e9t\u00e9",
                    "\u6771\u4eac"};
    {
        auto prefs = open();
        int n = 0;
        // Written from last to first, so the order of insertion cannot pass for sorting. The last
        // of the 10 keys gets 1 and the empty key gets 10; "Robert'); DROP TABLE prefs;--" is
        // third in the list and so gets 8.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) prefs->setInt(*it, ++n);
    }
    auto prefs = open();
    EXPECT_EQ(prefs->keys(), keys);
    EXPECT_EQ(prefs->getInt("Robert'); DROP TABLE prefs;--"), 8);
    EXPECT_EQ(prefs->getInt(""), 10);
    EXPECT_FALSE(prefs->hasKey("a"));  // no key matched as a pattern or a prefix
}

// Both directions are tried: an int replaced by a string and a float replaced by an int. Each key
// must end up with one entry, not one per type, and a getter of another type returns its default
// without converting.
TEST_F(PrefsFile, AKeyOfAnotherTypeIsReplacedAndReadsAsTheDefault) {
    {
        auto prefs = open();
        prefs->setInt("k", 5);
        prefs->setString("k", "five");
        prefs->setFloat("f", 1.5f);
        prefs->setInt("f", 2);
    }
    auto prefs = open();
    EXPECT_EQ(prefs->keys(), (Keys{"f", "k"}));
    EXPECT_EQ(prefs->typeOf("k"), PrefType::String);
    EXPECT_EQ(prefs->getString("k"), "five");
    EXPECT_EQ(prefs->getInt("k", 7), 7);
    EXPECT_EQ(prefs->getFloat("k", 7.5f), 7.5f);
    EXPECT_EQ(prefs->getInt("f", 7), 2);
    EXPECT_EQ(prefs->getFloat("f", 7.5f), 7.5f);  // an int is not read as a float either
    EXPECT_EQ(prefs->getString("f", "d"), "d");
}

TEST_F(PrefsFile, DeletesReachTheFile) {
    {
        auto prefs = open();
        prefs->setInt("a", 1);
        prefs->setInt("b", 2);
        prefs->setString("c", "3");
        prefs->deleteKey("b");
        // Deleting a key that does not exist must do nothing and log nothing.
        prefs->deleteKey("never set");
        EXPECT_FALSE(prefs->hasKey("b"));
    }
    {
        auto prefs = open();
        EXPECT_EQ(prefs->keys(), (Keys{"a", "c"}));
        // Checked twice: at once in this store, then in a new one to show that the clearing
        // reached the file.
        prefs->deleteAll();
        EXPECT_TRUE(prefs->keys().empty());
    }
    {
        auto prefs = open();
        EXPECT_TRUE(prefs->keys().empty());
        prefs->setInt("after", 1);  // the save still takes writes after being cleared
    }
    EXPECT_EQ(open()->getInt("after"), 1);
}

TEST(Prefs, AbsentKeysReadAsTheDefaultGiven) {
    Log log;
    auto prefs = Prefs::open(":memory:", log);
    EXPECT_FALSE(prefs->onDisk());
    EXPECT_FALSE(prefs->hasKey("none"));
    EXPECT_EQ(prefs->typeOf("none"), PrefType::None);
    EXPECT_EQ(prefs->getInt("none"), 0);
    EXPECT_EQ(prefs->getFloat("none"), 0.0f);
    EXPECT_EQ(prefs->getString("none"), "");
    EXPECT_EQ(prefs->getInt("none", -3), -3);
    EXPECT_EQ(prefs->getFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(prefs->getString("none", "dflt"), "dflt");
    EXPECT_EQ(prefs->shown("none"), "");
}

// Two stores opened under the same ":memory:" name must not see each other's keys.
TEST(Prefs, InMemorySavesAreSeparate) {
    Log log;
    auto a = Prefs::open(":memory:", log);
    auto b = Prefs::open(":memory:", log);
    a->setInt("k", 1);
    EXPECT_FALSE(b->hasKey("k"));
}

TEST(Prefs, OnWriteReportsEveryWriteWithItsShownValue) {
    Log log;
    auto prefs = Prefs::open(":memory:", log);
    std::vector<std::string> trace;
    prefs->onWrite = [&](std::string_view key, std::string_view shown) {
        trace.push_back(std::string(key) + " = " + std::string(shown));
        // Checks the moment of the call: after a set the key must already be there, and after a
        // delete, shown as kDeletedShown, already gone.
        EXPECT_EQ(prefs->hasKey(key), shown != Prefs::kDeletedShown) << "reported before the change was made";
    };
    prefs->setInt("GameSaves", 0);
    // Writing the same value again is still reported, so the trace holds this line twice.
    prefs->setInt("GameSaves", 0);
    prefs->setInt("Coins", -25);
    prefs->setFloat("Volume", 0.75f);
    prefs->setFloat("Volume", 1.0f);
    prefs->setFloat("Speed", 0.1f);
    prefs->setString("Name", "Rider \"One\"");
    prefs->deleteKey("Coins");
    // Reported as one delete per remaining key, in key order: GameSaves, Name, Speed, Volume.
    // Coins was deleted before and is not reported again.
    prefs->deleteAll();

    EXPECT_EQ(trace,
              (Keys{"GameSaves = 0", "GameSaves = 0", "Coins = -25", "Volume = 0.75", "Volume = 1",
                    "Speed = 0.1", "Name = Rider \"One\"", "Coins = (deleted)", "GameSaves = (deleted)",
                    "Name = (deleted)", "Speed = (deleted)", "Volume = (deleted)"}));
}

}  // namespace
}  // namespace engine
