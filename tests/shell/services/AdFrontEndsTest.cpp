/*
 * Drives the ad buttons, the first-start animation and the promo panel through small JSON scenes,
 * then checks the ad network's request journal, the stored preferences and the log. Game owns a
 * Runtime holding those scenes; a test loads one, advances frames of 1/60 s, calls component
 * operations by name and reads the outcome. The Hub scene has no ad manager, so tests that expect
 * requests there load Menu first and rely on its manager being carried over. Reading the journal
 * empties it, so requests left unread turn up in the next comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"
#include "shell/economy/Point.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// The menu holds the manager and a set of ad buttons; the hub holds the buttons, the first-start
// animation, the promo panel and a wallet.
constexpr const char* kMenu = R"({"objects": [
  {"name": "AdButtons", "components": [{"type": "MyAdsCall"}]},
  {"name": "AdsManager", "components": [{"type": "AdsManager"}]}]})";
// The animation starts disabled and the panel inactive, so finding either one on means that a
// component switched it during the test.
constexpr const char* kHub = R"({"objects": [
  {"name": "AdButtons", "components": [{"type": "MyAdsCall"}]},
  {"name": "Intro", "components": [{"type": "MyAd", "MyAdsTrue": "Intro/Anim"}], "children": [
     {"name": "Anim", "components": [{"type": "Animation", "enabled": false, "clip": "Hello",
        "clips": [{"name": "Hello", "length": 2}]}]}]},
  {"name": "Promo", "components": [{"type": "MyAds", "MyAd": "Promo/Panel"}], "children": [
     {"name": "Panel", "active": false}]},
  {"name": "Wallet", "components": [{"type": "Point"}]}]})";
constexpr const char* kNoRefs = R"({"objects": [
  {"name": "Intro", "components": [{"type": "MyAd"}]},
  {"name": "Promo", "components": [{"type": "MyAds"}]}]})";

struct Game {
    Runtime rt;
    LogCapture capture{rt.log()};

    // The preference is stored before a scene is loaded, so components already find it when they
    // start.
    explicit Game(bool noAds = false) {
        if (noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addResource("AdMediationSettings", R"({"appKey": "k"})");
        rt.content().addScene("Menu", kMenu);
        rt.content().addScene("Hub", kHub);
        rt.content().addScene("NoRefs", kNoRefs);
    }
    // loadScene only files a request; processRequests carries it out, and the frame after it lets
    // the new components start. That frame counts towards timed waits.
    void load(const char* scene) {
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
        frame();
    }
    void frame() { rt.advance(1.0f / 60.0f); }
    // Turns seconds into whole frames, rounded to the nearest: 4.95 s gives 297 frames, 0.1 s
    // gives 6. Without the 0.5, a product falling just below 297 would be cut to 296.
    void run(double seconds) {
        for (int i = static_cast<int>(seconds * 60.0 + 0.5); i > 0; --i) frame();
    }
    SceneObject& obj(const std::string& path) {
        // Goes through the runtime's own object list because it also holds inactive objects, such
        // as the closed panel. Templates are skipped.
        for (SceneObject* o : rt.allObjects())
            if (!o->isTemplate() && o->path() == path) return *o;
        ADD_FAILURE() << "no object " << path;
        return rt.createObject("<missing>");
    }
    // Finds the operation by its registered name and runs it on the matching component. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    void call(const char* cls, const char* op, const std::string& on) {
        const OperationInfo* info = ClassRegistry::find(cls)->operation(op);
        ASSERT_NE(info, nullptr) << op;
        Component* target = nullptr;
        for (const auto& c : obj(on).components())
            if (c->className() == cls) target = c.get();
        ASSERT_NE(target, nullptr) << cls << " on " << on;
        info->call(*target, Value());
    }
    Lines requests() { return ads::AdNetwork::of(rt).takeRequests(); }
    ads::MediationManager& sdk() { return *ads::AdNetwork::of(rt).current(); }
    bool animationEnabled() { return obj("Intro/Anim").getComponent<Animation>()->enabled(); }
    bool panelOpen() { return obj("Promo/Panel").activeSelf(); }
};

}  // namespace

TEST(MyAdsCall, TheSceneAsksForTheBannerAsItStartsWhateverNoAdsHolds) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "noAds" : "ads");
        Game g(noAds);
        // The buttons start before the manager of their own scene, and their banner is not lost.
        g.load("Menu");
        EXPECT_EQ(g.requests(), (Lines{"load banner", "load interstitial", "load rewarded"}));
        // Hub's buttons ask for a banner through the manager that came from Menu. It has already
        // started, so its interstitial and rewarded loads are not repeated.
        g.load("Hub");
        EXPECT_EQ(g.requests(), Lines{"load banner"});
    }
}

TEST(MyAdsCall, EachButtonAsksForItsAd) {
    struct Row {
        const char* op;
        Lines withAds, withNoAds;
    };
    const Lines interstitial{"load interstitial"}, rewarded{"load rewarded"};
    const std::vector<Row> rows = {
        {"Interestital", interstitial, {}},
        {"DirectAdInterestital", interstitial, interstitial},
        {"ShowRewardedAdVideoDatark", rewarded, rewarded},
        {"ShowRewardedAdVideo", rewarded, rewarded},
        {"ShowRewardedAdVideo_15000", rewarded, rewarded},
        {"ShowRewardedAdVideo_20000", rewarded, rewarded},
        {"ShowRewardedAdVideo_30000", rewarded, rewarded},
        {"Bool", {}, {}},
        {"BannerShow", {}, {}},
        {"BannerHide", {}, {}},
    };
    // A fresh Game for every pairing keeps an earlier row's ad state out of the next. Only
    // Interestital gives a different result under noAds.
    for (const Row& r : rows) {
        for (bool noAds : {false, true}) {
            Game g(noAds);
            g.load("Menu");
            g.load("Hub");
            g.requests();
            g.call("MyAdsCall", r.op, "AdButtons");
            EXPECT_EQ(g.requests(), noAds ? r.withNoAds : r.withAds) << r.op << (noAds ? " with noAds" : "");
        }
    }
}

TEST(MyAdsCall, ARewardedAdIsShownOnceLoadedAndWatchingItGrantsNothing) {
    Game g;
    g.load("Menu");
    g.load("Hub");
    g.requests();
    const int before = Point::money(g.rt);
    g.call("MyAdsCall", "ShowRewardedAdVideo_30000", "AdButtons");
    EXPECT_EQ(g.requests(), Lines{"load rewarded"}) << "none ready: only a load";
    g.frame();
    EXPECT_FALSE(g.sdk().showing().has_value());
    g.sdk().fill(ads::AdType::Rewarded);
    g.frame();
    g.call("MyAdsCall", "ShowRewardedAdVideo_30000", "AdButtons");
    EXPECT_EQ(g.requests(), Lines{"show rewarded"});
    g.frame();
    EXPECT_TRUE(g.sdk().complete());
    g.run(0.1);
    EXPECT_EQ(Point::money(g.rt), before);
    // The default of -1 tells a missing key from a stored amount, even an amount of 0.
    EXPECT_EQ(g.rt.prefs().getInt(Point::MONEY_KEY, -1), -1) << "nothing was stored either";
}

TEST(MyAdsCall, WithoutAManagerTheButtonsDoNothing) {
    Game g;
    g.load("Hub");
    for (const char* op : {"Interestital", "DirectAdInterestital", "ShowRewardedAdVideo"})
        g.call("MyAdsCall", op, "AdButtons");
    EXPECT_TRUE(g.requests().empty());
    EXPECT_TRUE(g.capture.lines(LogLevel::Error).empty());
}

TEST(MyAd, TheFirstStartAnimationRunsUntilItHasBeenSeen) {
    Game g;
    g.load("Hub");
    EXPECT_TRUE(g.animationEnabled()) << "first start";
    g.load("Hub");
    EXPECT_TRUE(g.animationEnabled()) << "not seen yet";
    g.call("MyAd", "ad", "Intro");
    g.call("MyAd", "ad", "Intro");
    EXPECT_TRUE(g.rt.prefs().hasKey("CityStartt"));
    EXPECT_EQ(g.rt.prefs().getString("CityStartt", "absent"), "");
    EXPECT_TRUE(g.animationEnabled()) << "it stays on for the rest of the scene";
    g.load("Hub");
    EXPECT_FALSE(g.animationEnabled()) << "left as the scene has it";
}

TEST(MyAd, StoresBackTheTextItFoundAtTheStart) {
    Game g;
    g.rt.prefs().setString("CityStartt", "seen");
    g.load("Hub");
    // The text read at the start must win, so the stored value is changed in between to tell the
    // two apart.
    g.rt.prefs().setString("CityStartt", "changed meanwhile");
    g.call("MyAd", "ad", "Intro");
    EXPECT_EQ(g.rt.prefs().getString("CityStartt"), "seen");
}

TEST(MyAds, ThePromoPanelOpensFiveSecondsIntoEveryStartUntilDismissed) {
    Game g;
    for (int start = 0; start < 2; ++start) {
        g.load("Hub");
        g.run(4.95);
        EXPECT_FALSE(g.panelOpen()) << "start " << start;
        // With the frame inside load, 298 frames (about 4.97 s) have passed and the panel is still
        // closed; six more make 304, about 5.07 s, just past the five-second mark.
        g.run(0.1);
        EXPECT_TRUE(g.panelOpen()) << "start " << start;
    }
    g.call("MyAds", "SaveAd", "Promo");
    EXPECT_EQ(g.rt.prefs().getInt("myad", -1), 0);
    EXPECT_TRUE(g.panelOpen()) << "dismissing for good does not close the open panel";
    g.load("Hub");
    g.run(30.0);
    EXPECT_FALSE(g.panelOpen());
}

TEST(MyAds, ThePanelWaitsWhileTheTimeScaleIsZero) {
    Game g;
    g.load("Hub");
    // Twenty seconds of frames at scale zero must add nothing to the wait. Once time runs again,
    // nearly the full five seconds are still needed.
    g.rt.time().setTimeScale(0.0f);
    g.run(20.0);
    EXPECT_FALSE(g.panelOpen());
    g.rt.time().setTimeScale(1.0f);
    g.run(5.05);
    EXPECT_TRUE(g.panelOpen());
}

TEST(AdFrontEnds, AMissingReferenceIsOneErrorAndTheStepIsLeftOut) {
    Game g;
    g.load("NoRefs");
    // Runs past five seconds because the panel's error is logged only when its step falls due,
    // after the animation's.
    g.run(5.1);
    EXPECT_EQ(g.capture.lines(LogLevel::Error),
              (Lines{"The field MyAdsTrue of MyAd has not been assigned (object Intro)",
                     "The field MyAd of MyAds has not been assigned (object Promo)"}));
}
