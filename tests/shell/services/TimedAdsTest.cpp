/*
 * Plays timed ad scenes frame by frame and turns what happens into a list of stamped strings,
 * which is compared with an expected schedule. TimedScene can pass through a menu scene first, so
 * that an ads manager is there when the timed scene starts; enter then resets the clock, and run
 * records notice changes and ad requests. One parameterised test covers the full schedules. The
 * single tests cover time scale, a key stored midway, a scene change and an unset reference.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdNetwork.h"

using namespace engine;

namespace {

constexpr const char* kMenu = R"({"objects": [{"name": "Ads", "components": [{"type": "AdsManager"}]}]})";
constexpr const char* kAdTime = R"({"objects": [
  {"name": "Timer", "components": [{"type": "ad_Time", "txt": "Canvas/Notice"}]},
  {"name": "Canvas", "children": [{"name": "Notice", "active": false,
     "components": [{"type": "Text", "text": "An ad comes up in a moment"}]}]}]})";
constexpr const char* kTimeAds = R"({"objects": [
  {"name": "Timer", "components": [{"type": "TimeAds", "Time_Ads": "Canvas/Notice"}]},
  {"name": "Canvas", "children": [{"name": "Notice", "active": false}]}]})";

// What a timed scene did, in scaled seconds since its timer's first frame: "+90" the notice
// appeared, "-93.5" it went, "ad 93.5" an interstitial was asked for.
struct TimedScene {
    Runtime rt;
    double startedAt = 0.0;
    std::vector<std::string> events;
    static constexpr float kFrame = 0.25f;

    TimedScene(const char* timedScene, bool withManager, bool noAds) {
        // Stored before either scene loads, so the timer's set-up already sees the key.
        if (noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addResource("AdMediationSettings", R"({"appKey": "k"})");
        rt.content().addScene("Menu", kMenu);
        rt.content().addScene("Timed", timedScene);
        if (withManager) enter("Menu");
        enter("Timed");
    }
    void enter(const char* scene) {
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
        rt.advance(kFrame);  // the timer's set-up runs in this frame
        startedAt = rt.time().timeExact();
        // Drops the requests made while entering, so that events holds just what is asked for
        // during run.
        ads::AdNetwork::of(rt).takeRequests();
    }
    SceneObject* notice() {
        // Goes through the roots' transforms because the notice is inactive for most of a run and
        // has to be found then too. The result is null when no root has such a child; run relies
        // on there being one, so a scene it plays needs a Notice.
        for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId()))
            if (Transform* t = root->transform().find("Notice")) return &t->object();
        return nullptr;
    }
    static std::string number(double s) {
        std::string t = std::to_string(s);
        // 93.5 arrives as "93.500000" and becomes "93.5"; 90 becomes "90." here and loses the dot
        // on the next line.
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    }
    // Runs for this many real seconds, noting every change.
    void run(double seconds) {
        // Starting from the present state lets a second run carry on from the first: a notice that
        // is already up isn't noted as appearing again.
        bool shown = notice()->activeSelf();
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            rt.advance(kFrame);
            const std::string at = number(rt.time().timeExact() - startedAt);
            // The notice is looked at before the requests, so when both change in one frame the
            // list reads "-93.5" and then "ad 93.5".
            if (notice()->activeSelf() != shown) {
                shown = !shown;
                events.push_back((shown ? "+" : "-") + at);
            }
            // Another kind of request is kept under its own text, so an unexpected one fails the
            // comparison instead of vanishing.
            for (const std::string& r : ads::AdNetwork::of(rt).takeRequests())
                events.push_back(r == "load interstitial" ? "ad " + at : r + " " + at);
        }
    }
};

using Events = std::vector<std::string>;

struct Schedule {
    // Becomes part of the test's name, so it has to be unique and made of characters GoogleTest
    // accepts there, such as letters and digits.
    const char* name;
    const char* scene;
    bool withManager;
    bool noAds;
    Events events;  // in the first 300 s
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the struct's raw bytes.
void PrintTo(const Schedule& s, std::ostream* os) { *os << s.name; }

class TimedAdSchedule : public ::testing::TestWithParam<Schedule> {};

}  // namespace

TEST_P(TimedAdSchedule, ShowsTheNoticeAndAsksForAnInterstitialOnTime) {
    const Schedule& s = GetParam();
    TimedScene t(s.scene, s.withManager, s.noAds);
    t.run(300.0);
    EXPECT_EQ(t.events, s.events);
}

// ad_Time waits 90 s, shows its notice for 3.5 s and waits 90 s again once it is hidden: 93.5 + 90
// = 183.5. TimeAds waits 75 s at first, shows for 3 s and then waits 85 s: 78 + 85 = 163. The ad
// is asked for in the frame that hides the notice. A stored noAds key takes away the requests of
// ad_Time but keeps TimeAds from starting.
INSTANTIATE_TEST_SUITE_P(
    TimedAds, TimedAdSchedule,
    ::testing::Values(
        Schedule{"AdTime", kAdTime, true, false,
                 {"+90", "-93.5", "ad 93.5", "+183.5", "-187", "ad 187", "+277", "-280.5", "ad 280.5"}},
        Schedule{"AdTimeWithNoAdsStillShowsItsNotice", kAdTime, true, true,
                 {"+90", "-93.5", "+183.5", "-187", "+277", "-280.5"}},
        Schedule{"AdTimeWithNoManagerKeepsItsSchedule", kAdTime, false, false,
                 {"+90", "-93.5", "+183.5", "-187", "+277", "-280.5"}},
        Schedule{"TimeAds", kTimeAds, true, false,
                 {"+75", "-78", "ad 78", "+163", "-166", "ad 166", "+251", "-254", "ad 254"}},
        Schedule{"TimeAdsWithNoAdsNeverStarts", kTimeAds, true, true, {}},
        Schedule{"TimeAdsWithNoManagerKeepsItsSchedule", kTimeAds, false, false,
                 {"+75", "-78", "+163", "-166", "+251", "-254"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimedAds, StandStillWhileTheTimeScaleIsZero) {
    for (const char* scene : {kAdTime, kTimeAds}) {
        TimedScene t(scene, true, false);
        t.rt.time().setTimeScale(0.0f);
        // Longer than either first delay, so a timer counting real time would show its notice
        // here.
        t.run(200.0);
        EXPECT_TRUE(t.events.empty());
        t.rt.time().setTimeScale(1.0f);
        t.run(95.0);
        EXPECT_EQ(t.events.front(), scene == kAdTime ? "+90" : "+75") << "counted from the scene's start";
    }
}

TEST(TimedAds, FollowScaledTime) {
    TimedScene t(kAdTime, true, false);
    t.rt.time().setTimeScale(0.5f);
    // At half speed 179.75 real seconds are 89.875 scaled ones, just short of 90. The two frames
    // of the next run reach 90 and 90.125.
    t.run(179.75);
    EXPECT_TRUE(t.events.empty());
    t.run(0.5);
    EXPECT_EQ(t.events, Events{"+90"});
}

TEST(TimedAds, ANoAdsKeyStoredMidwayStopsTheRequestsButNotATimeAdsNoticeUnderWay) {
    TimedScene t(kTimeAds, true, false);
    t.run(76.0);
    // The notice has been up for 1 s at this point. It still goes at 78 and the cycle carries on,
    // though the same key present at the start would have prevented it.
    t.rt.prefs().setInt("noAds", 1);
    t.run(100.0);
    EXPECT_EQ(t.events, (Events{"+75", "-78", "+163", "-166"}));
}

TEST(TimedAds, ASceneChangeEndsTheTimerAndTheNextSceneCountsFromZero) {
    TimedScene t(kAdTime, true, false);
    t.run(89.0);
    t.enter("Timed");
    // The old timer would reach 90 s in the first second of this run, so an empty list shows that
    // it ended with its scene.
    t.run(89.0);
    EXPECT_TRUE(t.events.empty());
    t.run(2.0);
    EXPECT_EQ(t.events, Events{"+90"});
}

TEST(TimedAds, AnUnsetNoticeLogsTheEnginesErrorAndStopsTheTimer) {
    // The component lacks its Time_Ads reference, while the scene keeps a Notice because run has
    // to read one.
    TimedScene t(R"({"objects": [{"name": "Timer", "components": [{"type": "TimeAds"}]},
                                 {"name": "Canvas", "children": [{"name": "Notice", "active": false}]}]})",
                 true, false);
    LogCapture capture(t.rt.log());
    t.run(300.0);
    // A timer that kept going would have come round to its notice at 75, 163 and 251 s, so a
    // single error shows that it stopped.
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(t.events.empty());
}
