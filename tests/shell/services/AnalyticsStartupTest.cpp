/*
 * Tests the start-up step that checks the analytics dependencies and switches data collection on
 * only when they are available. Game loads the start-up scene and, by default, holds the SDK's
 * check so that the test supplies the answer. An answer takes effect in the next frame, so tests
 * answer, advance a frame, then look at the collection flag, the events and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "shell/services/AnalyticsStartup.h"

using namespace engine;
using analytics::AnalyticsSdk;
using analytics::CheckResult;
using analytics::DependencyStatus;

namespace {

// A start-up scene whose initialised event shows "Ready"; a later scene with a second copy.
constexpr const char* kStartup = R"({"objects": [
  {"name": "Analytics", "components": [{"type": "AnalyticsStartup",
     "OnInitialized": [{"target": "Ready", "component": "SceneObject", "operation": "SetActive", "argument": true}]}]},
  {"name": "Ready", "active": false}]})";
constexpr const char* kAgain = R"({"objects": [{"name": "Analytics again", "components": [{"type": "AnalyticsStartup"}]}]})";

struct Game {
    Runtime rt;
    LogCapture capture{rt.log()};
    std::vector<std::string> failures;

    explicit Game(bool hold = true) {
        rt.content().addScene("Startup", kStartup);
        rt.content().addScene("Later", kAgain);
        // Must come before the scene loads, because the component begins its check at start-up.
        // Without the hold the check finishes by itself as available.
        if (hold) sdk().hold();
        load("Startup");
        // load advances no frame here, so this listener is in place before a failure can be
        // reported.
        startup().OnInitializationFailed.addListener([this](const std::string& e) { failures.push_back(e); });
    }
    void load(const char* scene) {
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
    }
    void frame() { rt.advance(1.0f / 60.0f); }
    AnalyticsSdk& sdk() { return AnalyticsSdk::of(rt); }
    AnalyticsStartup& startup() { return *AnalyticsStartup::Instance(rt).get(); }
    // find passes over inactive objects, so this turns true only once the initialised event has
    // activated Ready.
    bool ready() { return rt.find("Ready") != nullptr; }
};

}  // namespace

TEST(AnalyticsStartup, AnAvailableCheckRaisesInitialisedThenSwitchesCollectionOnInTheNextFrame) {
    Game g;
    g.frame();  // the check begins before the first frame
    EXPECT_EQ(g.sdk().checksBegun(), 1);
    ASSERT_TRUE(g.sdk().answer(CheckResult{}));
    EXPECT_FALSE(g.sdk().analyticsCollectionEnabled()) << "the continuation waits for the main thread";
    g.frame();
    EXPECT_TRUE(g.ready());
    EXPECT_TRUE(g.sdk().analyticsCollectionEnabled());
    EXPECT_TRUE(g.capture.contains(AnalyticsStartup::kInitialisedLine));
    EXPECT_TRUE(g.failures.empty());
}

TEST(AnalyticsStartup, AnErrorOrUnavailableDependenciesAreFailuresAndCollectionStaysOff) {
    struct Row {
        CheckResult result;
        std::string failure;
    };
    // The first row pairs an available status with an error: the error alone makes it a failure,
    // and its text is reported unchanged.
    const Row rows[] = {
        {{DependencyStatus::Available, "the check threw"}, "the check threw"},
        {{DependencyStatus::Missing, std::nullopt}, "Analytics dependencies are not available: missing"},
        {{DependencyStatus::UpdateRequired, std::nullopt},
         "Analytics dependencies are not available: update-required"},
    };
    for (const Row& row : rows) {
        Game g;
        g.frame();
        ASSERT_TRUE(g.sdk().answer(row.result));
        g.frame();
        EXPECT_EQ(g.failures, std::vector<std::string>{row.failure});
        EXPECT_FALSE(g.sdk().analyticsCollectionEnabled()) << row.failure;
        EXPECT_FALSE(g.ready()) << row.failure;
        EXPECT_FALSE(g.capture.contains(AnalyticsStartup::kInitialisedLine)) << row.failure;
    }
}

TEST(AnalyticsStartup, OneCopySurvivesLoadsAndTheCheckRunsOncePerProcess) {
    Game g(false);
    g.frame();
    // The second frame gives the continuation of the check its turn on the main thread.
    g.frame();
    EXPECT_TRUE(g.sdk().analyticsCollectionEnabled()) << "by itself the check ends available";
    AnalyticsStartup* first = &g.startup();
    g.load("Later");
    g.frame();
    g.frame();
    EXPECT_EQ(AnalyticsStartup::Instance(g.rt).get(), first);
    EXPECT_EQ(g.rt.find("Analytics again"), nullptr) << "the later copy removes its own object";
    g.load("Startup");  // the first copy's own scene again: its new copy is a duplicate as well
    g.frame();
    // Three copies have been created by now, but only the first one began a check.
    EXPECT_EQ(g.sdk().checksBegun(), 1);
}

TEST(AnalyticsStartup, AContinuationArrivingAfterTheComponentIsGoneDoesNothing) {
    Game g;
    g.frame();
    // The component goes while its check is still open. The answer is accepted afterwards, but its
    // continuation must notice that the component no longer exists and leave collection off.
    g.rt.destroy(g.startup().object());
    g.frame();
    ASSERT_TRUE(g.sdk().answer(CheckResult{}));
    g.frame();
    EXPECT_FALSE(g.sdk().analyticsCollectionEnabled());
}
