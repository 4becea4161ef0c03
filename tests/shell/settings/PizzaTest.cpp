/*
 * Runs the Pizza component in a small scene and checks which of two buttons it shows and what its
 * reset erases. Home stores an optional TivSave value before the scene opens, so the component
 * reads it during set-up. The scene also holds a Point, whose in-memory amount is compared with
 * the stored preferences after a reset. Opening the scene again on the same runtime shows what a
 * later visit would find.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "shell/economy/Point.h"
#include "shell/economy/StoreVehicles.h"
#include "shell/settings/Pizza.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

constexpr const char* kHome = R"({"objects": [
  {"name": "Progress", "components": [{"type": "Pizza", "Button1": "Club", "Button2": "RobotTask"}]},
  {"name": "Wallet", "components": [{"type": "Point"}]},
  {"name": "Club"}, {"name": "RobotTask", "active": false}]})";

struct Home {
    Runtime rt;
    explicit Home(std::optional<int> clubProgress) {
        // With no value the key is never written, which is a different case from a stored 0.
        if (clubProgress) rt.prefs().setInt("TivSave", *clubProgress);
        rt.content().addScene("Home", kHome);
        open();
    }
    // Can be called again on the same runtime: the preferences stay while the scene's objects are
    // built anew. The load is requested, then carried out, and one frame then lets the components
    // set up.
    void open() {
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    bool shown(const char* path) { return objectAt(rt, path).activeSelf(); }
    Pizza& pizza() { return *objectAt(rt, "Progress").getComponent<Pizza>(); }
};

struct Switch {
    std::optional<int> clubProgress;
    bool switched;
};

class ProgressSwitch : public ::testing::TestWithParam<Switch> {};

}  // namespace

TEST_P(ProgressSwitch, TheClubsProgressOfSevenOrMoreSwitchesTheButtons) {
    Home h(GetParam().clubProgress);
    EXPECT_EQ(h.shown("Club"), !GetParam().switched);
    EXPECT_EQ(h.shown("RobotTask"), GetParam().switched);
}

// The limit lies between 6 and 7: 6 leaves Club shown, 7 shows RobotTask instead. A missing key
// and a negative value behave like low progress.
INSTANTIATE_TEST_SUITE_P(Pizza, ProgressSwitch,
                         ::testing::Values(Switch{std::nullopt, false}, Switch{6, false}, Switch{7, true},
                                           Switch{11, true}, Switch{12, true}, Switch{-3, false}));

TEST(Pizza, TheSwitchCanAlsoBePressed) {
    Home h(std::nullopt);
    h.pizza().Button_save();
    EXPECT_FALSE(h.shown("Club"));
    EXPECT_TRUE(h.shown("RobotTask"));
}

TEST(Pizza, TheResetDeletesEveryKey) {
    // Starting at 12 puts the buttons in the switched state, so seeing Club again after the reset
    // proves that TivSave is gone.
    Home h(12);
    Prefs& prefs = h.rt.prefs();
    for (const char* key : {"GameSaves", "StartAncela", "LoadingScene", "PlayerMoney", "LangTivSave", "Quality"})
        prefs.setInt(key, 3);
    for (const storevehicles::Vehicle& v : storevehicles::kVehicles) prefs.setString(v.key, "");
    prefs.setString("NAME", "Ann");
    prefs.setInt("noAds", 0);
    prefs.setFloat("Sensitivity", 0.5f);
    h.pizza().Clear_Save();
    for (const char* key : {"GameSaves", "StartAncela", "LoadingScene", "TivSave", "player_money", "PlayerMoney",
                            "LangTivSave", "Quality", "NAME", "noAds", "Sensitivity"})
        EXPECT_FALSE(prefs.hasKey(key)) << key;
    for (const storevehicles::Vehicle& v : storevehicles::kVehicles) EXPECT_FALSE(prefs.hasKey(v.key)) << v.key;
    h.open();
    EXPECT_TRUE(h.shown("Club")) << "the club's progress is gone too";
}

TEST(Pizza, TheWalletInMemoryKeepsItsAmountUntilTheNextPointLoadsIt) {
    Home h(std::nullopt);
    Point::UpdateMoney(h.rt, 25000);
    h.pizza().Clear_Save();
    EXPECT_EQ(Point::money(h.rt), 25000) << "nothing is reloaded";
    EXPECT_FALSE(h.rt.prefs().hasKey(Point::MONEY_KEY));
    Point::AddCoin(h.rt);  // a credit in that time stores the old amount plus the credit
    EXPECT_EQ(h.rt.prefs().getInt(Point::MONEY_KEY), 26000);
    // The credit has just stored 26000, so the key must be erased again; otherwise the reopened
    // scene would find that amount and not the default of 1000.
    h.pizza().Clear_Save();
    h.open();  // a new Point loads the never-stored default
    EXPECT_EQ(Point::money(h.rt), 1000);
}
