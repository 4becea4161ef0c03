/*
 * Checks how the Egypt chain leaves its scene: through the exits at steps 24, 27 and 32, and
 * through the restart and menu operations. The tests set the step directly, trigger the exit and
 * compare the fixture's journal of ad requests and scene loads, whose order matters, with and
 * without ads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/missions/EgyptMissions.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace egypttest;
using Lines = std::vector<std::string>;

namespace {

// One exit: the step to enter at, the pref it stores and the journal expected in either ad
// setting.
struct ExitCase {
    int step;
    const char* key;  // stored at the entry
    int value;
    Lines withAds;    // the journal from the entry on: ad requests (with what was stored then) and the load
    Lines withoutAds;
};

// The value -100 marks a pref that is not stored. The hamar shown is one above the entry step, so
// the requests come after the step has moved on. Step 27 asks for no ad, hence its equal lists.
const std::vector<ExitCase> kExits = {
    {24, "LoadingScene", 2,
     {"ad load interstitial | GameSaves=-100 LoadingScene=2 hamar=25 load pending=no",
      "ad load interstitial | GameSaves=-100 LoadingScene=2 hamar=25 load pending=yes", "scene loaded Menu (index 0)"},
     {"scene loaded Menu (index 0)"}},
    {27, "GameSaves", 3, {"scene loaded LoadingStory (index 4)"}, {"scene loaded LoadingStory (index 4)"}},
    {32, "GameSaves", 6,
     {"ad load interstitial | GameSaves=6 LoadingScene=-100 hamar=33 load pending=yes",
      "scene loaded Dambaran3 (index 5)"},
     {"scene loaded Dambaran3 (index 5)"}},
};

}  // namespace

TEST(EgyptExits, EachExitStoresAtItsEntryAndLoadsOneAndAHalfSecondsLater) {
    for (const ExitCase& c : kExits) {
        for (bool noAds : {false, true}) {
            EgyptGame g({.gameSaves = {}, .noAds = noAds});
            g.frame();
            // Drops what opening the scene and the first frame recorded, so the journal starts at
            // the entry.
            g.journal.clear();
            g.chain().hamar = c.step;
            g.enter();
            EXPECT_EQ(g.rt.prefs().getInt(c.key, -100), c.value) << "step " << c.step;
            EXPECT_TRUE(g.shown("LoadScene")) << "step " << c.step;
            // 1.45 s is 87 frames at 60 per second, just short of the delay; the 6 frames after it
            // reach 1.55 s.
            g.run(1.45f);
            EXPECT_EQ(g.rt.scenes().activeScene().name, "Egypt") << "step " << c.step;
            g.run(0.1f);
            EXPECT_EQ(g.journal, noAds ? c.withoutAds : c.withAds) << "step " << c.step << (noAds ? " noAds" : "");
            EXPECT_EQ(g.rt.prefs().getInt(c.key, -100), c.value);
        }
    }
}

TEST(EgyptExits, WithoutAnAdManagerTheExitsStillLoad) {
    for (const ExitCase& c : kExits) {
        EgyptGame g({.gameSaves = {}, .adsManager = false});
        g.frame();
        g.journal.clear();
        g.chain().hamar = c.step;
        g.enter();
        g.run(1.55f);
        EXPECT_EQ(g.journal, c.withoutAds) << "step " << c.step;
        EXPECT_TRUE(g.errors().empty());
    }
}

TEST(EgyptExits, RestartAndMainMenuSetTheTimeScaleBackThenLoadThenAskForAnAd) {
    struct Case {
        const char* operation;
        const char* loaded;
    };
    for (const Case& c : {Case{"RestartGame", "scene loaded Egypt (index 6)"},
                          Case{"MainMenu", "scene loaded Menu (index 0)"}}) {
        for (bool noAds : {false, true}) {
            EgyptGame g({.gameSaves = {}, .noAds = noAds});
            g.frame();
            g.journal.clear();
            // Stopped time makes the reset to 1 visible.
            g.rt.time().setTimeScale(0.0f);
            g.chain().hamar = 12;
            g.call(c.operation);
            EXPECT_EQ(g.rt.time().timeScale(), 1.0f);
            g.frame();
            Lines expected = {c.loaded};
            // The request goes in front because it is made while the load is still pending; the
            // load itself is recorded by the next frame.
            if (!noAds) expected.insert(expected.begin(), "ad load interstitial | GameSaves=-100 LoadingScene=-100 "
                                                           "hamar=12 load pending=yes");
            EXPECT_EQ(g.journal, expected) << c.operation << (noAds ? " noAds" : "");
        }
    }
}
