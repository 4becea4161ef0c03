/*
 * Checks the mediation manager and its banner views directly, without scripts. The rule behind
 * nearly all the tests is that a call changes the state at once, while its event is queued and
 * delivered by a later frame. So they look at isReady(), showing() or a return value right after
 * the call, and at the journal only after frame(). Further tests cover the recorded requests and
 * where the settings come from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"
#include "packages/ads/MediationManagerBuilder.h"
#include "packages/ads/AdJournal.h"

using namespace engine;
using ads::AdType;

namespace {

using adstest::Sdk;
using Lines = std::vector<std::string>;

}  // namespace

// The building of the manager follows the same rule: its initialisation listener has not run
// before the first frame, although nothing else has to be asked for.
TEST(MediationManager, AnswersArriveInALaterFrameNeverDuringTheCall) {
    Sdk sdk;
    EXPECT_FALSE(sdk.manager->initialised());
    sdk.manager->load(AdType::Interstitial);
    sdk.manager->fill(AdType::Interstitial);
    EXPECT_TRUE(sdk.manager->isReady(AdType::Interstitial)) << "readiness is known at once";
    EXPECT_TRUE(sdk.journal.empty());
    EXPECT_EQ(sdk.initialised, 0);
    sdk.frame();
    EXPECT_EQ(sdk.take(), Lines{"interstitial loaded"});
    EXPECT_EQ(sdk.initialised, 1);
    EXPECT_TRUE(sdk.manager->initialised());
    sdk.frame();
    EXPECT_EQ(sdk.initialised, 1) << "the listener runs once";
}

// The listener shows the ad in the middle of a delivery. Its "shown" event must not join the batch
// being delivered, so the first frame yields one line and the second frame the other.
TEST(MediationManager, AnEventRaisedWhileDeliveringWaitsForTheNextFrame) {
    Sdk sdk;
    sdk.manager->interstitialEvents().loaded.subscribe([&] {
        sdk.manager->show(AdType::Interstitial);
    });
    sdk.manager->fill(AdType::Interstitial);
    sdk.frame();
    EXPECT_EQ(sdk.take(), Lines{"interstitial loaded"});
    sdk.frame();
    EXPECT_EQ(sdk.take(), Lines{"interstitial shown"});
}

// Each fill queues its event just before a scene change is requested, so delivery and scene
// loading meet in the same frames. The journal must hold both events once, in the order of the
// fills.
TEST(MediationManager, EventsOutliveASceneLoad) {
    Sdk sdk;
    sdk.rt.content().addScene("A", R"({"objects": [{"name": "x"}]})");
    sdk.rt.content().addScene("B", R"({"objects": []})");
    sdk.rt.scenes().loadScene("A");
    sdk.frame();
    sdk.manager->fill(AdType::Rewarded);
    sdk.rt.scenes().loadScene("B");
    sdk.frame();  // the load is carried out at this frame's end
    sdk.manager->fill(AdType::Interstitial);
    sdk.rt.scenes().loadScene("A");
    sdk.frame();
    sdk.frame();
    EXPECT_EQ(sdk.take(), (Lines{"rewarded loaded", "interstitial loaded"}));
}

TEST(MediationManager, ShowsOnlyAReadyAdAndUsesItUp) {
    Sdk sdk;
    // Nothing has been filled yet, so this show is refused and its failure becomes the first line
    // of the journal.
    sdk.manager->show(AdType::Rewarded);
    EXPECT_FALSE(sdk.manager->showing());
    sdk.manager->fill(AdType::Rewarded);
    sdk.manager->show(AdType::Rewarded);
    EXPECT_EQ(sdk.manager->showing(), AdType::Rewarded);
    EXPECT_FALSE(sdk.manager->isReady(AdType::Rewarded));
    // The ad on screen was used up by the show before, so this one fails as well. All four events
    // then arrive in one frame, in the order of the calls.
    sdk.manager->show(AdType::Rewarded);
    sdk.frame();
    EXPECT_EQ(sdk.take(), (Lines{"rewarded failed to show: The ad is not ready to be shown", "rewarded loaded",
                                 "rewarded shown",
                                 "rewarded failed to show: The ad is not ready to be shown"}));
}

// One way to act on an ad that is on screen, with the events that must follow from it.
struct Ending {
    const char* name;
    AdType type;
    // A pointer to the member function, so that one test body can run complete, close or click.
    bool (ads::MediationManager::*end)();
    Lines events;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class ShownAdEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(ShownAdEnding, RaisesItsEventsAndLeavesTheScreen) {
    const Ending& e = GetParam();
    Sdk sdk;
    sdk.manager->fill(e.type);
    sdk.manager->show(e.type);
    sdk.frame();
    // Drops the "loaded" and "shown" lines, leaving only what the ending itself raises.
    sdk.take();
    EXPECT_TRUE((sdk.manager.get()->*e.end)());
    sdk.frame();
    EXPECT_EQ(sdk.take(), e.events);
    const bool stillShowing = sdk.manager->showing().has_value();
    // A click is the one action of the three that keeps the ad on screen; complete and close both
    // clear it.
    EXPECT_EQ(stillShowing, e.end == &ads::MediationManager::click);
}

// Watching to the end gives "completed" and then "closed" for a rewarded ad, but only "closed" for
// an interstitial, which has no reward to report.
INSTANTIATE_TEST_SUITE_P(
    MediationManager, ShownAdEnding,
    ::testing::Values(
        Ending{"RewardedWatched", AdType::Rewarded, &ads::MediationManager::complete,
               {"rewarded completed", "rewarded closed"}},
        Ending{"RewardedClosedEarly", AdType::Rewarded, &ads::MediationManager::close, {"rewarded closed"}},
        Ending{"RewardedClicked", AdType::Rewarded, &ads::MediationManager::click, {"rewarded clicked"}},
        Ending{"InterstitialWatched", AdType::Interstitial, &ads::MediationManager::complete,
               {"interstitial closed"}},
        Ending{"InterstitialClosed", AdType::Interstitial, &ads::MediationManager::close, {"interstitial closed"}},
        Ending{"InterstitialClicked", AdType::Interstitial, &ads::MediationManager::click,
               {"interstitial clicked"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no ad up, the three calls return false and queue nothing, so the frame afterwards stays
// silent.
TEST(MediationManager, NothingOnScreenMeansNothingToEnd) {
    Sdk sdk;
    EXPECT_FALSE(sdk.manager->complete());
    EXPECT_FALSE(sdk.manager->close());
    EXPECT_FALSE(sdk.manager->click());
    sdk.frame();
    EXPECT_TRUE(sdk.take().empty());
}

// Failing a load ends it. Two load calls before it still count as one, so the first failLoad
// returns true, the second false, and only "No fill" is heard.
TEST(MediationManager, OnlyAPendingLoadCanFail) {
    Sdk sdk;
    EXPECT_FALSE(sdk.manager->failLoad(AdType::Interstitial, "No fill"));
    sdk.manager->load(AdType::Interstitial);
    sdk.manager->load(AdType::Interstitial);  // still one pending load
    EXPECT_TRUE(sdk.manager->isLoading(AdType::Interstitial));
    EXPECT_TRUE(sdk.manager->failLoad(AdType::Interstitial, "No fill"));
    EXPECT_FALSE(sdk.manager->failLoad(AdType::Interstitial, "again"));
    EXPECT_FALSE(sdk.manager->isLoading(AdType::Interstitial));
    EXPECT_FALSE(sdk.manager->isReady(AdType::Interstitial));
    sdk.frame();
    EXPECT_EQ(sdk.take(), Lines{"interstitial failed to load: No fill"});
}

// Such a load doesn't become pending. It queues a second "loaded" beside the one from the fill, so
// a game that waits for the answer still gets it.
TEST(MediationManager, LoadingAnAdThatIsThereAnswersLoadedAgain) {
    Sdk sdk;
    sdk.manager->fill(AdType::Rewarded);
    sdk.manager->load(AdType::Rewarded);
    EXPECT_FALSE(sdk.manager->isLoading(AdType::Rewarded));
    sdk.frame();
    EXPECT_EQ(sdk.take(), (Lines{"rewarded loaded", "rewarded loaded"}));
}

// The failed show takes the ad with it, so a second fill is needed before the next show. That show
// succeeds because the scripted failure applied to one show only.
TEST(MediationManager, AScriptedShowFailureUsesUpTheAdOnce) {
    Sdk sdk;
    sdk.manager->fill(AdType::Interstitial);
    sdk.manager->failNextShow(AdType::Interstitial, "Internal error");
    sdk.manager->show(AdType::Interstitial);
    EXPECT_FALSE(sdk.manager->isReady(AdType::Interstitial));
    EXPECT_FALSE(sdk.manager->showing());
    sdk.manager->fill(AdType::Interstitial);
    sdk.manager->show(AdType::Interstitial);
    sdk.frame();
    EXPECT_EQ(sdk.take(), (Lines{"interstitial loaded", "interstitial failed to show: Internal error",
                                 "interstitial loaded", "interstitial shown"}));
}

TEST(MediationManager, RecordsAndTracesEveryRequest) {
    Sdk sdk;
    std::vector<std::string> traced;
    sdk.rt.trace().addSink([&](std::string_view kind, std::string_view line) {
        // The sink receives other kinds of trace lines too; only those of the kind "ad" are
        // compared.
        if (kind == "ad") traced.emplace_back(line);
    });
    sdk.manager->load(AdType::Interstitial);
    EXPECT_FALSE(sdk.manager->isReady(AdType::Interstitial));  // asking is no request
    // Recorded as a request even though no rewarded ad is ready: the list holds what was asked,
    // not what succeeded.
    sdk.manager->show(AdType::Rewarded);
    EXPECT_EQ(sdk.network().takeRequests(), (Lines{"load interstitial", "show rewarded"}));
    ads::BannerView& banner = sdk.manager->bannerView(ads::BannerSize::Standard);
    banner.load();
    banner.fill();
    banner.show();
    // Filling is the network's answer and not a request, so only the load and the show appear. The
    // two earlier requests are gone because takeRequests() already handed them out.
    EXPECT_EQ(sdk.network().takeRequests(), (Lines{"load banner", "show banner"}));
    EXPECT_TRUE(sdk.network().takeRequests().empty());
    EXPECT_EQ(traced, (Lines{"load interstitial", "show rewarded", "load banner", "show banner"}));
    // Taking requests doesn't erase the history: 2 from the manager and 2 from the banner are
    // still counted.
    EXPECT_EQ(sdk.network().requests().size(), 4u);
}

// Building also registers the manager with the runtime's network, which returns it as the current
// one and counts it.
TEST(MediationManager, TheBuildsSettingsConfigureIt) {
    Sdk sdk;
    EXPECT_EQ(sdk.manager->settings().appKey, "key-of-the-test");
    EXPECT_EQ(sdk.network().current(), sdk.manager.get());
    EXPECT_EQ(sdk.network().managersBuilt(), 1);
}

// The resource says testMode false, but the missing key overrules that. The number given for
// bannerUnit is ignored without spoiling the other settings or adding a warning.
TEST(MediationManager, WithoutAnAppKeyItWarnsAndRunsInTestMode) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addResource("AdMediationSettings", R"({"testMode": false, "bannerUnit": 7})");
    auto manager = ads::MediationManagerBuilder(rt).build();
    EXPECT_TRUE(manager->settings().testMode);
    EXPECT_EQ(manager->settings().bannerUnit, "") << "a value of the wrong kind keeps the default";
    EXPECT_EQ(capture.lines(LogLevel::Warning),
              Lines{"ads: no app key configured (resource AdMediationSettings); running in test mode"});
}

// Both sources supply a key, and the one passed to the builder is kept. Because a key is present,
// testMode stays false here.
TEST(MediationManager, SettingsGivenInCodeWinOverTheBuilds) {
    Runtime rt;
    rt.content().addResource("AdMediationSettings", R"({"appKey": "of-the-build"})");
    ads::MediationSettings mine;
    mine.appKey = "given";
    mine.testMode = false;
    auto manager = ads::MediationManagerBuilder(rt).withSettings(mine).build();
    EXPECT_EQ(manager->settings().appKey, "given");
    EXPECT_FALSE(manager->settings().testMode);
}

TEST(BannerView, LoadsWhenAskedAndShowsWhereItIsPlaced) {
    Sdk sdk;
    ads::BannerView& banner = sdk.manager->bannerView(ads::BannerSize::Standard);
    EXPECT_EQ(&banner, &sdk.manager->bannerView(ads::BannerSize::Standard)) << "one view per size";
    EXPECT_NE(&banner, &sdk.manager->bannerView(ads::BannerSize::Large));
    Lines events;
    banner.loaded.subscribe([&] { events.push_back("loaded"); });
    banner.failedToLoad.subscribe([&](const ads::AdError& e) { events.push_back("failed: " + e.message); });
    banner.clicked.subscribe([&] { events.push_back("clicked"); });

    // Unlike the manager's own fill(), a banner can be filled only while a load is pending.
    EXPECT_FALSE(banner.fill()) << "nothing was asked for";
    EXPECT_FALSE(banner.click()) << "not on screen";
    banner.load();
    EXPECT_TRUE(banner.failLoad("No fill"));
    // The failure ended the first load, so a new one is needed before fill() can succeed.
    banner.load();
    // The Large view was requested after this one, yet the Standard banner is the latest, as it is
    // the one that was asked to load.
    EXPECT_EQ(sdk.manager->latestBanner(), &banner);
    EXPECT_TRUE(banner.fill());
    EXPECT_TRUE(banner.isLoaded());
    EXPECT_FALSE(banner.visible());
    // Both answers are still queued here; the next frame delivers them in the order they were
    // given.
    EXPECT_TRUE(events.empty());
    sdk.frame();
    EXPECT_EQ(events, (Lines{"failed: No fill", "loaded"}));
    banner.setPosition(ads::BannerPosition::TopCenter);
    banner.show();
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(ads::bannerPositionName(banner.position()), "top centre");
    EXPECT_TRUE(banner.click());
    sdk.frame();
    EXPECT_EQ(events.back(), "clicked");
    // Counts the calls to load(), including the one that failed.
    EXPECT_EQ(banner.loadCount(), 2);
}
