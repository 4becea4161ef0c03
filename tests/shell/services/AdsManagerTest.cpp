#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"
#include "shell/services/AdsManager.h"

using namespace engine;
using ads::AdType;
using Lines = std::vector<std::string>;

namespace {

// The second object is a plain one that has to vanish with its scene, in contrast to the manager,
// which stays.
constexpr const char* kWithManager = R"({"objects": [{"name": "Ads", "components": [{"type": "AdsManager"}]},
                                                   {"name": "Other"}]})";
constexpr const char* kAlsoWithManager =
    R"({"objects": [{"name": "Ads again", "components": [{"type": "AdsManager"}]}]})";
constexpr const char* kPlain = R"({"objects": [{"name": "Plain"}]})";

// The build: a first scene that holds the manager, a later one that holds another, a plain one.
struct Game {
    Runtime rt;
    LogCapture capture{rt.log()};

    // The settings resource and the scenes are registered before the first load, since the manager
    // builds its mediation manager as soon as it is created. Every test therefore begins one frame
    // after that, with the start-up loads still in the journal.
    Game() {
        rt.content().addResource("AdMediationSettings", R"({"appKey": "key-of-the-test"})");
        rt.content().addScene("First", kWithManager);
        rt.content().addScene("Second", kAlsoWithManager);
        rt.content().addScene("Plain", kPlain);
        load("First");
    }
    void load(const char* scene) {
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
        frame();
    }
    // The step can be chosen, so that tests of long waits advance in quarter seconds instead of
    // sixtieths.
    void frame(float seconds = 1.0f / 60.0f) { rt.advance(seconds); }
    AdsManager& ads() { return *AdsManager::Instance(rt).get(); }
    ads::AdNetwork& network() { return ads::AdNetwork::of(rt); }
    ads::MediationManager& sdk() { return *network().current(); }
    Lines requests() { return network().takeRequests(); }
    Lines lines(LogLevel level) { return capture.lines(level); }
    // The manager's own lines (not the engine's or the stand-in's).
    Lines said() {
        Lines out;
        // Log entries carry the name of the object they came from as their context, so this keeps
        // what the object called Ads wrote, in the form "Info: text".
        for (const LogEntry& e : capture.entries())
            if (e.context == "Ads") out.push_back(std::string(logLevelName(e.level)) + ": " + e.text);
        return out;
    }
    // An ad of the type on screen, with the journal cleared.
    void onScreen(AdType type, std::function<void()> reward = {}) {
        // The frame after fill delivers the loaded event before the ad is shown; the one after the
        // show delivers the opened event. Both lines then exist when the log is cleared, and
        // cannot leak into the test's own checks.
        sdk().fill(type);
        frame();
        if (type == AdType::Interstitial) ads().ShowInterstitial();
        else ads().ShowRewardedAd(std::move(reward));
        frame();
        requests();
        capture.clear();
    }
};

}  // namespace

TEST(AdsManager, TheFirstSurvivesSceneLoadsAndAsksForOneOfEachAd) {
    Game g;
    ASSERT_TRUE(AdsManager::Instance(g.rt));
    EXPECT_EQ(g.requests(), (Lines{"load interstitial", "load rewarded"}));
    AdsManager* first = &g.ads();
    // Two loads in a row, so that the manager has to outlive more than the single change away from
    // its own scene.
    g.load("Plain");
    g.load("Plain");
    EXPECT_EQ(AdsManager::Instance(g.rt).get(), first);
    EXPECT_EQ(g.rt.find("Ads"), &first->object());
    EXPECT_EQ(g.rt.find("Other"), nullptr) << "the rest of its scene is gone";
}

TEST(AdsManager, ALaterDuplicateRemovesItselfAndTouchesNothing) {
    // Loading First again brings a duplicate with the same object name; Second brings one with
    // another name. Both have to go.
    for (const char* again : {"First", "Second"}) {
        SCOPED_TRACE(again);
        Game g;
        AdsManager* first = &g.ads();
        g.requests();
        g.load(again);
        g.frame();
        EXPECT_EQ(g.rt.findObjectsOfType<AdsManager>().size(), 1u);
        EXPECT_EQ(AdsManager::Instance(g.rt).get(), first);
        EXPECT_EQ(g.network().managersBuilt(), 1) << "the mediation manager is built once";
        EXPECT_TRUE(g.requests().empty()) << "the duplicate loads nothing";
        // A count of 2 would mean the duplicate had subscribed before it was removed, and each
        // event would then be handled twice.
        EXPECT_EQ(g.sdk().interstitialEvents().loaded.subscriberCount(), 1u);
        EXPECT_EQ(g.sdk().rewardedEvents().completed.subscriberCount(), 1u);
        g.sdk().fill(AdType::Interstitial);
        g.frame();
        EXPECT_EQ(g.said(), Lines{"Info: Interstitial ad loaded"}) << "handled once, by the first";
    }
}

TEST(AdsManager, ItsMediationManagerExistsFromCreationSoASameSceneBannerIsNotLost) {
    // A component that asks for the banner in its own set-up, created before the manager.
    Runtime rt;
    rt.content().addResource("AdMediationSettings", R"({"appKey": "k"})");
    rt.content().addScene("S", kWithManager);
    rt.scenes().loadScene("S");
    rt.scenes().processRequests();
    // No frame has run, so the journal holds the banner alone; the manager's own interstitial and
    // rewarded loads are asked for only when it starts.
    AdsManager::Instance(rt)->ShowBanner();  // before the manager's first frame
    EXPECT_EQ(ads::AdNetwork::of(rt).takeRequests(), Lines{"load banner"});
}

// Every event of the mediation manager writes its one line.
struct EventLine {
    // One row of the table: the name becomes the test's suffix, and prepare may be null when the
    // event can happen straight after start-up.
    const char* name;
    std::function<void(Game&)> prepare;  // brings the ad to where the event can happen
    std::function<void(Game&)> raise;
    const char* line;  // "Info: ..." or "Error: ..."
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row;
// without it the parameter would appear as raw bytes.
void PrintTo(const EventLine& e, std::ostream* os) { *os << e.name; }

class EventLog : public ::testing::TestWithParam<EventLine> {};

TEST_P(EventLog, WritesTheEventsLine) {
    const EventLine& e = GetParam();
    Game g;
    // A null prepare becomes an empty std::function, and calling that would throw.
    if (e.prepare) e.prepare(g);
    // Drops the lines that prepare caused, such as "Interstitial ad loaded" before a show, so that
    // only the raised event's line is left to compare.
    g.capture.clear();
    e.raise(g);
    // Raising an event only queues it. This check fails if the manager were called directly from
    // inside the SDK call.
    EXPECT_TRUE(g.said().empty()) << "nothing before the next frame";
    g.frame();
    EXPECT_EQ(g.said(), Lines{e.line});
}

namespace {
void showBanner(Game& g) { g.ads().ShowBanner(); }
// Returns the same standard-size view that the manager uses, so a test can raise events on it once
// ShowBanner has been called.
ads::BannerView& banner(Game& g) { return g.sdk().bannerView(ads::BannerSize::Standard); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    AdsManager, EventLog,
    ::testing::Values(
        EventLine{"InterstitialLoaded", nullptr, [](Game& g) { g.sdk().fill(AdType::Interstitial); },
                  "Info: Interstitial ad loaded"},
        EventLine{"InterstitialFailedToLoad", nullptr,
                  [](Game& g) { g.sdk().failLoad(AdType::Interstitial, "No fill (code 3)"); },
                  "Info: Interstitial failed to load an ad with error: No fill (code 3)"},
        EventLine{"InterstitialShown",
                  [](Game& g) {
                      g.sdk().fill(AdType::Interstitial);
                      g.frame();
                  },
                  [](Game& g) { g.ads().ShowInterstitial(); }, "Info: Interstitial ad full screen content opened"},
        EventLine{"InterstitialFailedToShow",
                  [](Game& g) {
                      g.sdk().fill(AdType::Interstitial);
                      g.frame();
                      // Arms the failure in advance: the next show reports this error instead of
                      // opening the ad, so the event itself is raised by ShowInterstitial.
                      g.sdk().failNextShow(AdType::Interstitial, "Activity destroyed");
                  },
                  [](Game& g) { g.ads().ShowInterstitial(); },
                  "Error: Interstitial ad failed to open full screen content: Activity destroyed"},
        EventLine{"InterstitialClicked", [](Game& g) { g.onScreen(AdType::Interstitial); },
                  [](Game& g) { g.sdk().click(); }, "Info: Interstitial ad was clicked"},
        EventLine{"InterstitialClosed", [](Game& g) { g.onScreen(AdType::Interstitial); },
                  [](Game& g) { g.sdk().close(); }, "Info: Interstitial ad full screen content closed"},
        EventLine{"RewardedLoaded", nullptr, [](Game& g) { g.sdk().fill(AdType::Rewarded); },
                  "Info: Rewarded ad loaded"},
        EventLine{"RewardedFailedToLoad", nullptr, [](Game& g) { g.sdk().failLoad(AdType::Rewarded, "Timeout"); },
                  "Info: Rewarded failed to load an ad with error: Timeout"},
        EventLine{"RewardedShown",
                  [](Game& g) {
                      g.sdk().fill(AdType::Rewarded);
                      g.frame();
                  },
                  [](Game& g) { g.ads().ShowRewardedAd([] {}); }, "Info: Rewarded ad full screen content opened"},
        EventLine{"RewardedFailedToShow",
                  [](Game& g) {
                      g.sdk().fill(AdType::Rewarded);
                      g.frame();
                      g.sdk().failNextShow(AdType::Rewarded, "Another ad is showing");
                  },
                  [](Game& g) { g.ads().ShowRewardedAd([] {}); },
                  "Error: Rewarded ad failed to open full screen content: Another ad is showing"},
        EventLine{"RewardedClicked", [](Game& g) { g.onScreen(AdType::Rewarded); },
                  [](Game& g) { g.sdk().click(); }, "Info: Rewarded ad was clicked"},
        EventLine{"RewardedClosed", [](Game& g) { g.onScreen(AdType::Rewarded); },
                  [](Game& g) { g.sdk().close(); }, "Info: Rewarded ad full screen content closed"},
        EventLine{"BannerLoaded", showBanner, [](Game& g) { banner(g).fill(); }, "Info: Banner ad loaded"},
        EventLine{"BannerFailedToLoad", showBanner, [](Game& g) { banner(g).failLoad("Network error"); },
                  "Info: Banner failed to load an ad with error: Network error"},
        EventLine{"BannerClicked",
                  [](Game& g) {
                      // The banner has to be loaded before it can be clicked, and the frame lets
                      // its loaded line be written before the log is cleared.
                      showBanner(g);
                      banner(g).fill();
                      g.frame();
                  },
                  [](Game& g) { banner(g).click(); }, "Info: Banner ad was clicked"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsManager, AWatchedRewardedAdLogsTheRewardThenItsClose) {
    Game g;
    g.onScreen(AdType::Rewarded, [] {});
    // A single complete raises both the reward and the close, and one frame delivers them in that
    // order.
    g.sdk().complete();
    g.frame();
    EXPECT_EQ(g.said(), (Lines{"Info: The user earned the reward.", "Info: Rewarded ad full screen content closed"}));
}

TEST(AdsManager, AnInterstitialShowsWhenReadyAndIsOtherwiseOnlyAskedFor) {
    Game g;
    g.requests();
    g.ads().ShowInterstitial();
    EXPECT_EQ(g.requests(), Lines{"load interstitial"});
    EXPECT_FALSE(g.sdk().showing());
    g.sdk().fill(AdType::Interstitial);
    g.frame();
    // The first call uses up the only loaded ad. The second finds none ready and falls back to a
    // load, although the first ad is still on screen.
    g.ads().ShowInterstitial();
    g.ads().ShowInterstitial();
    EXPECT_EQ(g.requests(), (Lines{"show interstitial", "load interstitial"}))
        << "one loaded ad: the first request shows it, the second asks for another";
    EXPECT_EQ(g.sdk().showing(), AdType::Interstitial);
}

TEST(AdsManager, NothingButAFruitlessRequestReloadsAnInterstitial) {
    Game g;
    g.sdk().failLoad(AdType::Interstitial, "No fill");
    g.frame();
    // This empties the journal once the ad is on screen, so the final comparison covers the click,
    // the close and the failed show that follow.
    g.onScreen(AdType::Interstitial);
    g.sdk().click();
    g.sdk().close();
    g.frame();
    g.sdk().fill(AdType::Interstitial);
    g.sdk().failNextShow(AdType::Interstitial, "Expired");
    g.frame();
    g.ads().ShowInterstitial();
    // At the default step, 120 frames are two seconds, in which a delayed reload would show up in
    // the journal.
    for (int i = 0; i < 120; ++i) g.frame();
    EXPECT_EQ(g.requests(), Lines{"show interstitial"});
}

TEST(AdsManager, TheRewardOfTheLatestRequestRunsThenTheNextAdIsAskedFor) {
    Game g;
    g.requests();
    Lines order;
    // No ad is ready, so this only asks for a load. Its reward must not be paid later: the next
    // request replaces it, which is why the order holds just "b".
    g.ads().ShowRewardedAd([&] { order.push_back("a"); });
    EXPECT_EQ(g.requests(), Lines{"load rewarded"});
    g.sdk().fill(AdType::Rewarded);
    g.frame();
    g.ads().ShowRewardedAd([&] {
        order.push_back("b");
        // Reading the journal from inside the reward proves the order; a reload made first would
        // already be listed here.
        EXPECT_TRUE(g.network().takeRequests().empty()) << "the reward runs before the reload";
    });
    EXPECT_EQ(g.requests(), Lines{"show rewarded"});
    g.sdk().complete();
    g.frame();
    EXPECT_EQ(order, Lines{"b"});
    EXPECT_EQ(g.requests(), Lines{"load rewarded"});
}

TEST(AdsManager, ARewardedAdClosedEarlyOrFailingToShowPaysNothingAndLoadsNothing) {
    Game g;
    int paid = 0;
    g.onScreen(AdType::Rewarded, [&] { ++paid; });
    // The ad is closed without being completed, the first of two ways to miss the reward. The
    // second, below, is a show that fails.
    g.sdk().close();
    g.frame();
    g.sdk().fill(AdType::Rewarded);
    g.sdk().failNextShow(AdType::Rewarded, "Expired");
    g.frame();
    g.ads().ShowRewardedAd([&] { ++paid; });
    for (int i = 0; i < 120; ++i) g.frame();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(g.requests(), Lines{"show rewarded"});
}

TEST(AdsManager, ACompletionWithNoRewardStoredStillLogsAndReloads) {
    Game g;
    // The default argument is an empty std::function. Calling one throws, so the manager has to
    // get past it and still log and reload.
    g.onScreen(AdType::Rewarded);  // an empty reward
    g.sdk().complete();
    g.frame();
    EXPECT_EQ(g.said().front(), "Info: The user earned the reward.");
    EXPECT_EQ(g.requests(), Lines{"load rewarded"});
}

TEST(AdsManager, ABannerAskedForTwiceLoadsTwiceButHandlesEachEventOnce) {
    Game g;
    g.requests();
    g.ads().ShowBanner();
    g.ads().ShowBanner();
    ads::BannerView& view = banner(g);
    // Both calls reach the same view: each one loads again, yet the handlers are attached only
    // once.
    EXPECT_EQ(view.loadCount(), 2);
    EXPECT_EQ(view.loaded.subscriberCount(), 1u);
    EXPECT_EQ(view.failedToLoad.subscriberCount(), 1u);
    EXPECT_EQ(view.clicked.subscriberCount(), 1u);
    view.failLoad("No fill");
    g.frame();
    g.ads().ShowBanner();
    view.fill();
    g.frame();
    view.click();
    g.frame();
    EXPECT_EQ(g.said(), (Lines{"Info: Banner failed to load an ad with error: No fill", "Info: Banner ad loaded",
                               "Info: Banner ad was clicked"}));
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.position(), ads::BannerPosition::TopCenter);
    // Three calls to ShowBanner give three loads. The one show follows the successful fill; the
    // failed load leads to none.
    EXPECT_EQ(g.requests(), (Lines{"load banner", "load banner", "load banner", "show banner"}));
}

// A failed rewarded load is tried again after a wait that doubles up to 64 s, in real time.
class RewardedRetry : public ::testing::Test {
protected:
    Game g;
    // A quarter second is exact in binary, so the summed times have no rounding error and the
    // waits can be compared with ==.
    static constexpr float kFrame = 0.25f;

    // Fails the pending rewarded load; the real seconds from the failure's arrival to the next load.
    double failAndTimeTheRetry() {
        // Needs a rewarded load to be pending. It returns just after the retry has asked for the
        // next load, so calls can follow one another directly.
        g.sdk().failLoad(AdType::Rewarded, "No fill");
        g.frame(kFrame);  // the failure arrives
        // Clears earlier requests, so that the first non-empty read in the loop is the retry
        // itself.
        g.requests();
        const double failedAt = g.rt.time().unscaledTimeExact();
        // 1000 frames of 0.25 s are 250 s, well beyond the longest wait of 64 s; -1 therefore
        // means that no retry came.
        for (int i = 0; i < 1000; ++i) {
            g.frame(kFrame);
            if (!g.requests().empty()) return g.rt.time().unscaledTimeExact() - failedAt;
        }
        return -1.0;
    }
};

TEST_F(RewardedRetry, WaitsTwiceAsLongAfterEachFailureUpTo64Seconds) {
    std::vector<double> waits;
    // Nine failures in a row: the seventh reaches 64 s, and the last two show that the wait stays
    // there instead of doubling to 128.
    for (int i = 0; i < 9; ++i) waits.push_back(failAndTimeTheRetry());
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(RewardedRetry, StartsAgainFromOneSecondOnceAnAdHasLoaded) {
    failAndTimeTheRetry();
    failAndTimeTheRetry();
    // The delay read here is the one for the next failure: 1 s and 2 s have been used, so 4 s is
    // due. A successful load puts it back to 1 s.
    EXPECT_EQ(g.ads().rewardedRetryDelay(), 4.0);
    g.sdk().fill(AdType::Rewarded);
    g.frame(kFrame);
    EXPECT_EQ(g.ads().rewardedRetryDelay(), 1.0);
    g.onScreen(AdType::Rewarded);
    g.sdk().complete();  // asks for the next one
    g.frame(kFrame);
    EXPECT_EQ(failAndTimeTheRetry(), 1.0);
}

TEST_F(RewardedRetry, RetriesWhileTheGameIsPausedAndNeverTwiceAtOnce) {
    // At scale zero the scaled clock stands still, so a retry that comes after one second must be
    // counting unscaled time.
    g.rt.time().setTimeScale(0.0f);
    EXPECT_EQ(failAndTimeTheRetry(), 1.0);
    // A second failure while a retry waits adds no second retry.
    g.sdk().failLoad(AdType::Rewarded, "No fill");
    g.frame(kFrame);
    g.ads().ShowRewardedAd({});  // asks for a load at once
    g.sdk().failLoad(AdType::Rewarded, "No fill");
    g.frame(kFrame);
    g.requests();
    int loads = 0;
    // The waits due here would be 2 s and 4 s, both within these 10 s. Two loads would mean that
    // each failure had started its own retry.
    for (int i = 0; i < 40; ++i) {  // 10 s
        g.frame(kFrame);
        loads += static_cast<int>(g.requests().size());
    }
    EXPECT_EQ(loads, 1);
}

TEST_F(RewardedRetry, ALoadThatSucceedsMeanwhileCancelsTheWaitingRetry) {
    g.sdk().failLoad(AdType::Rewarded, "No fill");
    g.frame(kFrame);
    g.sdk().fill(AdType::Rewarded);
    g.frame(kFrame);
    g.requests();
    // Ten seconds are far longer than the one-second wait, so a retry that had not been cancelled
    // would have asked by now.
    for (int i = 0; i < 40; ++i) g.frame(kFrame);
    EXPECT_TRUE(g.requests().empty());
}

TEST(AdsManager, AWaitingRewardedRetryIsNotLostWhileTheManagerIsHidden) {
    constexpr float kFrame = 0.25f;
    // Hidden while the retry waits, or hidden when the failure arrives: the retry comes once the
    // manager is shown again, and later failures are still retried.
    for (bool failWhileHidden : {false, true}) {
        SCOPED_TRACE(failWhileHidden ? "failure arrives while hidden" : "hidden while the retry waits");
        Game game;
        // The reference is taken while the manager is active and is used later to switch it off
        // and on again.
        SceneObject& manager = game.ads().object();
        if (!failWhileHidden) {
            game.sdk().failLoad(AdType::Rewarded, "No fill");
            game.frame(kFrame);
        }
        manager.setActive(false);
        if (failWhileHidden) game.sdk().failLoad(AdType::Rewarded, "No fill");
        game.requests();
        game.capture.clear();
        // Eight frames are 2 s, twice the first wait, so the retry falls due while the manager is
        // hidden and has to be held back.
        for (int i = 0; i < 8; ++i) game.frame(kFrame);
        EXPECT_TRUE(game.requests().empty()) << "nothing while hidden";
        manager.setActive(true);
        game.frame(kFrame);
        EXPECT_EQ(game.requests(), Lines{"load rewarded"});
        EXPECT_TRUE(game.lines(LogLevel::Error).empty());
        game.sdk().failLoad(AdType::Rewarded, "No fill");
        game.frame(kFrame);
        // This is the second failure in a row, so its wait is 2 s, exactly the eight frames run
        // here.
        for (int i = 0; i < 8; ++i) game.frame(kFrame);
        EXPECT_EQ(game.requests(), Lines{"load rewarded"}) << "the next failure is retried too";
    }
}
