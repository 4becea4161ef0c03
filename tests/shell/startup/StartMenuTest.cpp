/*
 * Checks the start menu's TapToContinue component: which buttons it offers for the stored
 * progress, and which scene opens once its black fade is over. MenuBuild stores the two progress
 * keys, opens the menu and runs one frame, because the component copies the keys at set-up and
 * later changes to them have no effect on it. A press then shows the background and schedules a
 * load 1.8 s of scaled time later, so tests step frames and compare build indexes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/sceneloader/LoadingScreenLoader.h"
#include "shell/startup/TapToContinue.h"

using namespace engine;

namespace {

constexpr const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "TapToContinue", "BlackBg": "Canvas/BlackBg",
     "StartGame": "Canvas/StartGame", "StartGame2": "Canvas/StartGame2", "Continue": "Canvas/Continue"}]},
  {"name": "Canvas", "children": [
     {"name": "BlackBg", "active": false},
     {"name": "StartGame"},
     {"name": "StartGame2", "active": false},
     {"name": "Continue", "active": false}]}]})";

constexpr const char* kPlain = R"({"objects": []})";

// A build shaped like the demo's: the menu at 0; the scenes new game and continue open at 4 and 1.
struct MenuBuild {
    Runtime rt;
    explicit MenuBuild(std::optional<int> gameSaves, std::optional<int> startAncela) {
        // An empty optional leaves its key unstored, which is not the same as storing 0. Both keys
        // have to be written before the menu's set-up reads them.
        if (gameSaves) rt.prefs().setInt("GameSaves", *gameSaves);
        if (startAncela) rt.prefs().setInt("StartAncela", *startAncela);
        // Build indexes follow the order of registration, so Menu becomes 0 and Four becomes 4.
        rt.content().addScene("Menu", kMenu);
        for (const char* name : {"One", "Two", "Three", "Four"}) rt.content().addScene(name, kPlain);
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);  // the menu's set-up runs before its first frame
    }
    TapToContinue& menu() { return *rt.findObjectOfType<TapToContinue>(); }
    // Searches below each root, which finds the buttons under Canvas by their bare names. The
    // result is the object's own flag, regardless of its parents; an unknown name fails the test
    // and yields false.
    bool shown(const char* name) {
        for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId()))
            if (Transform* t = root->transform().find(name)) return t->object().activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    void seconds(double s) {
        int frames = static_cast<int>(s * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) rt.advance(1.0f / 60.0f);
    }
    int sceneIndex() { return rt.scenes().activeScene().buildIndex; }
};

struct Offer {
    std::optional<int> gameSaves;
    std::optional<int> startAncela;
    bool startGame, cont, startGame2;
};

class MenuOffer : public ::testing::TestWithParam<Offer> {};

}  // namespace

TEST_P(MenuOffer, ShowsTheButtonsThatFitTheStoredProgress) {
    const Offer& o = GetParam();
    MenuBuild b(o.gameSaves, o.startAncela);
    EXPECT_EQ(b.shown("StartGame"), o.startGame);
    EXPECT_EQ(b.shown("Continue"), o.cont);
    EXPECT_EQ(b.shown("StartGame2"), o.startGame2);
}

// The rows fit one rule: Continue and StartGame2 replace StartGame when GameSaves is above 0 or
// StartAncela is exactly 1. So {-1, 1} offers Continue, while {0, 2} does not.
INSTANTIATE_TEST_SUITE_P(StartMenu, MenuOffer,
                         ::testing::Values(Offer{std::nullopt, std::nullopt, true, false, false},
                                           Offer{1, 0, false, true, true}, Offer{0, 1, false, true, true},
                                           Offer{7, std::nullopt, false, true, true},
                                           Offer{8, 0, false, true, true}, Offer{-1, 0, true, false, false},
                                           Offer{-1, 1, false, true, true}, Offer{0, 2, true, false, false},
                                           Offer{3, 1, false, true, true}));

struct Route {
    std::optional<int> startAncela;
    int opens;  // build index, or 0 when the menu stays
};

class ContinueRoute : public ::testing::TestWithParam<Route> {};

TEST_P(ContinueRoute, OpensTheSceneOfTheCopyReadAtSetUpAfterTheBlackFade) {
    MenuBuild b(1, GetParam().startAncela);
    b.rt.prefs().setInt("StartAncela", 5);  // read at set-up only: this changes nothing
    b.menu().BlackBgAnim();
    EXPECT_TRUE(b.shown("BlackBg"));
    // 107 frames (1.783 s) must stay in the menu and 2 more (1.817 s) must leave it, so the fade's
    // end at 1.8 s lies in between.
    b.seconds(1.78);
    EXPECT_EQ(b.sceneIndex(), 0);
    b.seconds(0.04);
    EXPECT_EQ(b.sceneIndex(), GetParam().opens);
    if (GetParam().opens == 0) {
        EXPECT_TRUE(b.shown("BlackBg")) << "a route to nowhere leaves the fade shown";
    }
}

// An absent StartAncela counts like 0 and opens 4, and 1 opens 1. The values 2 and -1 match no
// route, so the menu stays.
INSTANTIATE_TEST_SUITE_P(StartMenu, ContinueRoute,
                         ::testing::Values(Route{std::nullopt, 4}, Route{0, 4}, Route{1, 1}, Route{2, 0},
                                           Route{-1, 0}));

TEST(StartMenu, NewGameResetsOnlyTheCheckpointAndOpensIndexFour) {
    MenuBuild b(5, 1);
    b.rt.prefs().setInt("LoadingScene", 2);
    b.rt.prefs().setInt("player_money", 4321);
    b.menu().NewGameDelete_Save();
    // The default of -9 would come back if the key had been deleted, so this tells a stored 0 from
    // no key at all.
    EXPECT_EQ(b.rt.prefs().getInt("GameSaves", -9), 0);
    EXPECT_EQ(b.menu().GameSave, 0);
    EXPECT_TRUE(b.shown("BlackBg"));
    b.seconds(1.8);
    EXPECT_EQ(b.sceneIndex(), 4);
    EXPECT_EQ(b.rt.prefs().getInt("StartAncela"), 1);
    EXPECT_EQ(b.rt.prefs().getInt("LoadingScene"), 2);
    EXPECT_EQ(b.rt.prefs().getInt("player_money"), 4321);
}

TEST(StartMenu, AfterANewGameTheTrainJourneyStillOffersContinueToIndexOne) {
    MenuBuild first(3, 1);
    first.menu().NewGameDelete_Save();
    first.seconds(1.8);
    // GameSaves is now 0 but StartAncela is still 1, the {0, 1} row of MenuOffer. The six frames
    // below load the menu again and run its set-up on those values.
    first.rt.scenes().loadScene(0);
    first.seconds(0.1);
    EXPECT_TRUE(first.shown("Continue"));
    first.menu().BlackBgAnim();
    first.seconds(1.8);
    EXPECT_EQ(first.sceneIndex(), 1);
}

TEST(StartMenu, TheFadeFollowsTheTimeScale) {
    MenuBuild b(std::nullopt, std::nullopt);
    b.rt.time().setTimeScale(0.5f);
    b.menu().NewGameDelete_Save();
    // At half speed the 1.8 s take 216 frames: these 210 reach 1.75 s and the 12 below go on to
    // 1.85 s.
    b.seconds(3.5);
    EXPECT_EQ(b.sceneIndex(), 0);
    b.seconds(0.2);
    EXPECT_EQ(b.sceneIndex(), 4);
}

TEST(StartMenu, ExitAndLinksAreRecorded) {
    MenuBuild b(std::nullopt, std::nullopt);
    b.menu().RateUs();
    b.menu().PrivacePolicy();
    // Quitting is only recorded by the device, so the checks can still run after it.
    b.menu().Exit();
    ASSERT_EQ(b.rt.device().openedUrls().size(), 2u);
    EXPECT_EQ(b.rt.device().openedUrls()[0], b.menu().developerPageUrl);
    EXPECT_EQ(b.rt.device().openedUrls()[1], b.menu().privacyPolicyUrl);
    EXPECT_TRUE(b.rt.device().quitRequested());
}

TEST(StartMenu, UnassignedButtonsAreSkippedQuietly) {
    Runtime rt;
    LogCapture capture(rt.log());
    // Progress above 0 selects the offer that switches StartGame, Continue and StartGame2, none of
    // which is assigned here. The log must then stay empty at any level, not just free of errors.
    rt.prefs().setInt("GameSaves", 2);
    rt.content().addScene("Menu", R"({"objects": [{"name": "Menu", "components": [{"type": "TapToContinue"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(0.02f);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(rt.findObjectOfType<TapToContinue>()->GameSave, 2);
}

TEST(StartMenu, FirstRunContinueOpensIndexFour) {
    MenuBuild b(std::nullopt, std::nullopt);
    b.menu().BlackBgAnim();
    b.seconds(1.8);
    EXPECT_EQ(b.sceneIndex(), 4);
}

TEST(StartMenu, TheFadeStandsStillWhileTheTimeScaleIsZero) {
    MenuBuild b(std::nullopt, std::nullopt);
    b.rt.time().setTimeScale(0.0f);
    b.menu().NewGameDelete_Save();
    // 600 frames at scale 0 add nothing to the fade; at scale 1 the 108 frames below are enough to
    // finish it.
    b.seconds(10.0);
    EXPECT_EQ(b.sceneIndex(), 0);
    b.rt.time().setTimeScale(1.0f);
    b.seconds(1.8);
    EXPECT_EQ(b.sceneIndex(), 4);
}

TEST(StartMenu, AnUnsetBlackBackgroundStillLeavesTheLoadScheduled) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("Menu", R"({"objects": [{"name": "Menu", "components": [{"type": "TapToContinue"}]}]})");
    for (const char* name : {"One", "Two", "Three", "Four"}) rt.content().addScene(name, kPlain);
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(1.0f / 60.0f);
    rt.findObjectOfType<TapToContinue>()->NewGameDelete_Save();
    // The unset background costs exactly one error, and both the reset of GameSaves and the load
    // after 108 frames (1.8 s) must go ahead in spite of it.
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(rt.prefs().getInt("GameSaves", -1), 0);
    for (int i = 0; i < 108; ++i) rt.advance(1.0f / 60.0f);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 4);
}
