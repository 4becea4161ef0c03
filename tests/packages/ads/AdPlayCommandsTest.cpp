/*
 * Runs short play scripts against the ad network and checks the result status, the report and the
 * events the game hears. A table covers the single commands: each row may prepare the manager
 * first, then its script runs on the same runtime. The tests after it cover what a row can't
 * express, such as acting on the manager once the script has ended, or having no manager at all.
 * Failed marks a script that was understood but didn't hold, BadScript one whose words don't fit
 * the command.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/Content.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"
#include "packages/ads/MediationManagerBuilder.h"
#include "packages/ads/AdJournal.h"

using namespace engine;
using ads::AdType;

namespace {

using adstest::Sdk;

// Works on the runtime of the given Sdk, so requests, ads and banners left by earlier calls are
// there for the script, and scripts can follow one another.
PlayResult play(Sdk& sdk, const std::string& script) { return runPlay(sdk.rt, script, "t.play", 60.0f); }

struct Case {
    const char* name;
    // May be empty, for rows that start with an untouched manager.
    std::function<void(ads::MediationManager&)> before;  // what the game asked for first
    const char* script;
    PlayResult::Status status;
    const char* message;  // the end of the report; "" when passed
    // Only the events that arrive while the script runs; those caused by the preparation are
    // dropped before it.
    std::vector<std::string> heard;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AdCommand : public ::testing::TestWithParam<Case> {};

// Interstitial comes first, and the rows about request order rely on that.
void loadsBoth(ads::MediationManager& m) {
    m.load(AdType::Interstitial);
    m.load(AdType::Rewarded);
}

// Needs no load first: filling makes the ad ready at once, and showing it then succeeds.
void rewardedOnScreen(ads::MediationManager& m) {
    m.fill(AdType::Rewarded);
    m.show(AdType::Rewarded);
}

// Leaves the load pending and the banner hidden, so a script can still answer it.
void bannerLoading(ads::MediationManager& m) { m.bannerView(ads::BannerSize::Standard).load(); }

using S = PlayResult::Status;

}  // namespace

TEST_P(AdCommand, ScriptsTheNetworkAndChecksTheRequests) {
    const Case& c = GetParam();
    Sdk g;
    if (c.before) c.before(*g.manager);
    // Delivers what the preparation queued, such as "rewarded loaded" and "rewarded shown", so
    // that take() can throw it away before the script starts.
    g.frame();
    g.take();
    PlayResult r = play(g, c.script);
    EXPECT_EQ(r.status, c.status) << r.message;
    const std::string m = r.message;
    const std::string tail = c.message;
    // The size is checked first because the subtraction is unsigned and would wrap for a message
    // shorter than the tail. With the tail "found 1" the last 7 characters are compared.
    EXPECT_TRUE(m.size() >= tail.size() && m.compare(m.size() - tail.size(), tail.size(), tail) == 0) << m;
    EXPECT_EQ(g.take(), c.heard);
}

// A matching "expect ads requested" uses up the requests, which is why "nothing" holds right after
// it in the first row. Rows that expect events end in or contain "wait 1 frames", since an answer
// is heard only in a later frame. The row names become test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    AdPlayCommands, AdCommand,
    ::testing::Values(
        Case{"RequestsInOrderThenNothing", loadsBoth,
             "expect ads requested load interstitial, load rewarded\nexpect ads requested nothing", S::Passed, "",
             {}},
        Case{"RequestsInAnotherOrderFail", loadsBoth, "expect ads requested load rewarded, load interstitial",
             S::Failed, "found load interstitial, load rewarded", {}},
        Case{"NothingWhenSomethingWasAsked", loadsBoth, "expect ads requested nothing", S::Failed,
             "found load interstitial, load rewarded", {}},
        Case{"ReadyIsHeardInTheNextFrame", nullptr,
             "ads ready interstitial\nexpect ads requested nothing\nwait 1 frames", S::Passed, "",
             {"interstitial loaded"}},
        Case{"FailCarriesTheRestOfTheLine", loadsBoth, "ads fail rewarded No fill, code 3\nwait 1 frames",
             S::Passed, "", {"rewarded failed to load: No fill, code 3"}},
        Case{"FailWithoutAPendingLoad", nullptr, "ads fail rewarded No fill", S::Failed,
             "no rewarded load is pending", {}},
        Case{"CompleteRewardsThenCloses", rewardedOnScreen,
             "expect ads showing rewarded\nads complete\nwait 1 frames\nexpect ads showing nothing", S::Passed,
             "", {"rewarded completed", "rewarded closed"}},
        Case{"CloseDoesNotReward", rewardedOnScreen, "ads close\nwait 1 frames", S::Passed, "",
             {"rewarded closed"}},
        Case{"NothingOnScreenToComplete", nullptr, "ads complete", S::Failed, "no ad is on screen", {}},
        Case{"ShowingSomethingElse", rewardedOnScreen, "expect ads showing interstitial", S::Failed,
             "found rewarded", {}},
        Case{"BannerLoadsAndIsHidden", bannerLoading, "ads banner ready\nexpect ads banner hidden", S::Passed, "",
             {}},
        Case{"BannerNeverAskedFor", nullptr, "ads banner ready", S::Failed, "no banner has been asked to load",
             {}},
        Case{"BannerNotShownYet", bannerLoading, "expect ads banner shown", S::Failed, "found hidden", {}},
        Case{"BuiltOnce", nullptr, "expect ads built 1", S::Passed, "", {}},
        Case{"BuiltTwiceIsWrong", nullptr, "expect ads built 2", S::Failed, "found 1", {}},
        Case{"ABannerIsNoFullScreenType", nullptr, "ads ready banner", S::BadScript, "", {}},
        Case{"ShowingNeedsAType", nullptr, "expect ads showing sideways", S::BadScript, "", {}},
        Case{"CompleteTakesNoWords", nullptr, "ads complete now", S::BadScript, "", {}},
        Case{"FailNeedsAMessage", nullptr, "ads fail interstitial", S::BadScript, "", {}},
        Case{"BannerKnowsThreeThings", nullptr, "ads banner wiggle", S::BadScript, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The script only arms the failure; the show comes from the game afterwards. The journal isn't
// emptied in between, so the final list also holds the "loaded" line from the script's own frame.
TEST(AdPlayCommands, AShowFailureWaitsForTheNextShow) {
    Sdk g;
    ASSERT_TRUE(play(g, "ads ready interstitial\nads fail show interstitial Timed out\nwait 1 frames").passed());
    g.manager->show(AdType::Interstitial);
    g.frame();
    EXPECT_EQ(g.take(), (std::vector<std::string>{"interstitial loaded", "interstitial failed to show: Timed out"}));
}

TEST(AdPlayCommands, ABannerShownIsSeenWithItsPlace) {
    Sdk g;
    ads::BannerView& banner = g.manager->bannerView(ads::BannerSize::Standard);
    banner.load();
    banner.fill();
    banner.setPosition(ads::BannerPosition::TopCenter);
    banner.show();
    // No frame is needed before this, as visibility and place change at once. The place is
    // optional in the expectation, but is compared when given.
    EXPECT_TRUE(play(g, "expect ads banner shown\nexpect ads banner shown top centre").passed());
    PlayResult r = play(g, "expect ads banner shown bottom left");
    EXPECT_EQ(r.status, S::Failed);
    EXPECT_NE(r.message.find("found shown top centre"), std::string::npos) << r.message;
}

// Commands that need a manager fail with a report, while expectations about requests, ads on
// screen and managers built still get an answer: nothing, nothing and 0.
TEST(AdPlayCommands, WithoutAManagerTheNetworkCannotAnswer) {
    Sdk g(false);
    for (const char* script : {"ads ready rewarded", "ads close", "ads banner click", "ads fail show rewarded x"}) {
        PlayResult r = play(g, script);
        EXPECT_EQ(r.status, S::Failed) << script;
        EXPECT_NE(r.message.find("no ad manager has been built"), std::string::npos) << r.message;
    }
    EXPECT_TRUE(play(g, "expect ads requested nothing\nexpect ads showing nothing\nexpect ads built 0").passed());
}
