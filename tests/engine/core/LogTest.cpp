/*
 * Checks how a Log hands its entries to sinks, and how LogCapture and LogRef stay tied to that Log
 * when it is moved or destroyed. The sinks are lambdas that write into locals of the test, so the
 * order and number of calls can be read back as soon as the log call returns. Some cases remove
 * sinks, add sinks or log again from inside a sink, which fixes the rules for changes made during
 * a delivery.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(Log, DeliversLevelTextAndContextToEverySinkInOrder) {
    Log log;
    std::vector<std::string> seen;
    log.addSink([&](const LogEntry& e) {
        seen.push_back("a:" + std::string(logLevelName(e.level)) + ":" + e.text + ":" + e.context);
    });
    log.addSink([&](const LogEntry& e) { seen.push_back("b:" + e.text); });

    log.log("one");
    log.warning("two", "Player");
    log.error("three", "Car (1)");

    // Delivery goes entry by entry: both sinks get "one" before either gets "two". A plain log()
    // call has level Info and an empty context, hence the colon that ends "a:Info:one:".
    EXPECT_EQ(seen, (Lines{"a:Info:one:", "b:one", "a:Warning:two:Player", "b:two", "a:Error:three:Car (1)",
                           "b:three"}));
}

TEST(Log, RemovedSinkIsNotCalledAndUnknownIdsAreIgnored) {
    Log log;
    int a = 0, b = 0;
    const Log::SinkId ia = log.addSink([&](const LogEntry&) { ++a; });
    const Log::SinkId ib = log.addSink([&](const LogEntry&) { ++b; });
    EXPECT_NE(ia, ib);
    log.log("x");
    log.removeSink(ia);
    log.removeSink(ia);
    log.removeSink(12345);
    log.log("y");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(Log, SinksMayChangeTheSinkListWhileBeingCalled) {
    Log log;
    std::vector<std::string> seen;
    // The first lambda is built before the second id exists. It captures the optional by reference
    // and reads it when an entry arrives, by which time it is set.
    std::optional<Log::SinkId> second, added;
    // The first sink removes itself and the second one, and adds a third: the entry being delivered must
    // not reach the removed second sink, and the added one only sees later entries.
    const Log::SinkId first = log.addSink([&](const LogEntry& e) {
        seen.push_back("first:" + e.text);
        log.removeSink(*second);
        added = log.addSink([&](const LogEntry& e2) { seen.push_back("added:" + e2.text); });
    });
    second = log.addSink([&](const LogEntry& e) { seen.push_back("second:" + e.text); });
    // Takes out the first sink during entry "1", so entry "2" cannot run it again and add another
    // "added" sink.
    log.addSink([&, first](const LogEntry& e) {
        seen.push_back("last:" + e.text);
        log.removeSink(first);
    });

    log.log("1");
    log.log("2");
    EXPECT_EQ(seen, (Lines{"first:1", "last:1", "last:2", "added:2"}));
}

TEST(Log, SinkRemovingItselfKeepsItsOwnStateAliveUntilItReturns) {
    Log log;
    auto owned = std::make_shared<std::string>("kept");
    std::string seen;
    Log::SinkId id = 0;
    // The id is captured by reference because addSink returns it only after the lambda is made.
    // The string is captured by value, so the sink holds its own share of it.
    id = log.addSink([&, owned](const LogEntry&) {
        log.removeSink(id);  // destroys the stored copy of this lambda unless the delivery holds it
        seen = *owned;
    });
    // Drops the test's share. From here the string lives only through the sink, so reading it
    // after removeSink works only if the delivery keeps the lambda alive.
    owned.reset();
    log.log("x");
    EXPECT_EQ(seen, "kept");
}

TEST(Log, SinkMayLogWhileBeingCalled) {
    Log log;
    LogCapture capture(log);
    log.addSink([&](const LogEntry& e) {
        // The text check ends the recursion, since "inner" is delivered to this sink as well.
        if (e.text == "outer") log.error("inner");
    });
    log.log("outer");
    EXPECT_EQ(capture.lines(LogLevel::Info), Lines{"outer"});
    EXPECT_EQ(capture.lines(LogLevel::Error), Lines{"inner"});
}

TEST(LogCapture, SplitsLevelsAndMatchesWholeTextsOnly) {
    Log log;
    LogCapture capture(log);
    log.log("Loading scene");
    log.warning("Pref file moved", "Prefs");
    log.log("Loaded");
    log.error("Missing field");

    ASSERT_EQ(capture.entries().size(), 4u);
    EXPECT_EQ(capture.entries()[1].context, "Prefs");
    EXPECT_EQ(capture.lines(LogLevel::Info), (Lines{"Loading scene", "Loaded"}));
    EXPECT_EQ(capture.lines(LogLevel::Warning), Lines{"Pref file moved"});
    EXPECT_EQ(capture.lines(LogLevel::Error), Lines{"Missing field"});
    EXPECT_TRUE(capture.contains("Missing field"));
    EXPECT_FALSE(capture.contains("Missing"));
    EXPECT_FALSE(capture.contains("Loaded "));

    // Clearing drops the entries but leaves the capture attached, so "after" still arrives.
    capture.clear();
    EXPECT_TRUE(capture.entries().empty());
    log.log("after");
    EXPECT_EQ(capture.lines(LogLevel::Info), Lines{"after"});
}

TEST(LogCapture, DetachesOnDestructionAndMayOutliveTheLog) {
    Log log;
    LogCapture outer(log);
    {
        LogCapture inner(log);
        log.log("both");
        EXPECT_EQ(inner.entries().size(), 1u);
    }
    log.log("outer only");  // must not reach the destroyed capture
    EXPECT_EQ(outer.lines(LogLevel::Info), (Lines{"both", "outer only"}));

    auto shortLived = std::make_unique<Log>();
    LogCapture survivor(*shortLived);
    shortLived->log("seen");
    // The Log dies first here, so the capture's destructor later runs with nothing left to detach
    // from. The entries it took stay readable.
    shortLived.reset();
    EXPECT_EQ(survivor.lines(LogLevel::Info), Lines{"seen"});
}

TEST(LogCapture, FollowsItsLogWhenTheLogIsMoved) {
    Log log;
    LogCapture capture(log);
    // The sinks have to travel with the move. At scope end moved is destroyed before capture, so
    // the capture outlives the Log it follows here too.
    Log moved = std::move(log);
    moved.log("after move");
    EXPECT_TRUE(capture.contains("after move"));
}

TEST(LogRef, LogsWhileTheLogLivesAndIsSilentAfterwards) {
    LogRef none;
    none.error("nowhere");  // an empty reference is harmless

    auto log = std::make_unique<Log>();
    LogCapture capture(*log);
    const LogRef ref = log->ref();
    ref.warning("through ref", "Prefs");
    // The reference was taken before this move and must still reach the sinks afterwards, so it
    // cannot depend on the address of the old Log object.
    Log moved = std::move(*log);
    ref.error("after move");
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.entries()[0].context, "Prefs");
    EXPECT_EQ(capture.lines(LogLevel::Error), Lines{"after move"});

    // A reference does not keep the Log alive: once the block below ends, logging through it adds
    // nothing and the count stays at 2.
    const LogRef late = moved.ref();
    { Log gone = std::move(moved); }
    late.log("gone");  // the Log is destroyed: nothing happens
    EXPECT_EQ(capture.entries().size(), 2u);
}

}  // namespace
}  // namespace engine
