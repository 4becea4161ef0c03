/*
 * Runs MoneyManager in small JSON scenes and checks that its amount, its label and the stored
 * PlayerMoney value agree after payments. CheckpointBuild owns a whole Runtime, so a test that
 * makes one gets its own preferences and scene. Opening or reloading takes three steps in a fixed
 * order: request the scene, process the request, advance one frame. The wallet can be reached
 * after the second step, but takes its stored amount in the third.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/TempDir.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/economy/MoneyManager.h"
#include "shell/economy/Point.h"

using namespace engine;

namespace {

constexpr const char* kCheckpoint = R"({"objects": [
  {"name": "Money", "components": [{"type": "MoneyManager", "moneyText": "Canvas/Money"}]},
  {"name": "Canvas", "children": [{"name": "Money", "components": [{"type": "Text", "text": "$ 999"}]}]},
  {"name": "Wallet", "components": [{"type": "Point"}]}]})";

struct CheckpointBuild {
    Runtime rt;
    explicit CheckpointBuild(RuntimeOptions options = {}) : rt(std::move(options)) {
        rt.content().addScene("Checkpoint", kCheckpoint);
    }
    void open() {
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    void reload() {
        rt.scenes().reloadActiveScene();
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    MoneyManager& wallet() { return *rt.findObjectOfType<MoneyManager>(); }
    std::string shown() { return rt.find("Canvas/Money")->getComponent<Text>()->text(); }
};

}  // namespace

TEST(MissionWallet, StartsFromTheStoredAmountBeforeItsFirstFrame) {
    for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{320}}) {
        CheckpointBuild b;
        if (stored) b.rt.prefs().setInt("PlayerMoney", *stored);
        b.rt.scenes().loadScene(0);
        b.rt.scenes().processRequests();
        // The object exists by now but its first frame has not run, so this -7 must be overwritten
        // by the stored 320, or by 0 when nothing is stored.
        b.wallet().money = -7;
        b.rt.advance(1.0f / 60.0f);
        EXPECT_EQ(b.wallet().GetMoney(), stored.value_or(0));
        EXPECT_EQ(b.shown(), "$ " + std::to_string(stored.value_or(0)));
    }
}

TEST(MissionWallet, TwoZonePaymentsAddUpAndAreStoredWithoutTouchingTheStoreWallet) {
    CheckpointBuild b;
    b.open();
    b.wallet().AddMoney(100);
    EXPECT_EQ(b.rt.prefs().getInt("PlayerMoney"), 100);
    EXPECT_EQ(b.shown(), "$ 100") << "shown at once";
    b.wallet().AddMoney(50);
    EXPECT_EQ(b.wallet().GetMoney(), 150);
    EXPECT_EQ(b.shown(), "$ 150");
    EXPECT_EQ(b.rt.prefs().getInt("PlayerMoney"), 150);
    // The store wallet keeps its own amount under player_money; 1000 is what it starts with when
    // that key is absent.
    EXPECT_EQ(Point::money(b.rt), 1000);
    EXPECT_FALSE(b.rt.prefs().hasKey("player_money"));

    b.reload();
    EXPECT_EQ(b.wallet().GetMoney(), 150) << "the next scene start reads it back";

    b.rt.prefs().deleteAll();
    b.reload();
    EXPECT_EQ(b.wallet().GetMoney(), 0);
    EXPECT_EQ(b.shown(), "$ 0");
}

TEST(MissionWallet, WithoutALabelItStillCountsAndStores) {
    Runtime rt;
    rt.content().addScene("Bare", R"({"objects": [{"name": "Money", "components": [{"type": "MoneyManager"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(1.0f / 60.0f);
    // Capturing starts after the first frame, so the empty log speaks for the payment alone.
    LogCapture log(rt.log());
    rt.findObjectOfType<MoneyManager>()->AddMoney(100);
    EXPECT_EQ(rt.prefs().getInt("PlayerMoney"), 100);
    EXPECT_TRUE(log.entries().empty());
}

TEST(MissionWallet, APaymentHoldsAtTheEndsOfTheRange) {
    CheckpointBuild b;
    // The first 100 leaves INT_MAX - 20; the second would pass the top by 80 and is held there.
    b.rt.prefs().setInt("PlayerMoney", INT_MAX - 120);
    b.open();
    b.wallet().AddMoney(100);
    b.wallet().AddMoney(100);
    EXPECT_EQ(b.wallet().GetMoney(), INT_MAX);
    EXPECT_EQ(b.rt.prefs().getInt("PlayerMoney"), INT_MAX);
    // Taking 50 from INT_MIN + 10 would pass the bottom by 40, so the amount stops at INT_MIN.
    b.wallet().money = INT_MIN + 10;
    b.wallet().AddMoney(-50);
    EXPECT_EQ(b.wallet().GetMoney(), INT_MIN);
    EXPECT_EQ(b.shown(), "$ -2147483648");
}

TEST(MissionWallet, EveryPaymentIsWrittenIntoTheSaveFileItself) {
    // Copying the save file alone, without its journal, shows only what was written out.
    testutil::TempDir dir;
    const std::string save = dir.file("save.db");
    const std::string copy = dir.file("copy.db");
    // Overwriting lets the same copy be refreshed for each check. The default of -1 tells a key
    // that was not written out from a stored 0.
    auto readCopy = [&](const char* key) {
        std::filesystem::copy_file(save, copy, std::filesystem::copy_options::overwrite_existing);
        Log log;
        return Prefs::open(copy, log)->getInt(key, -1);
    };
    CheckpointBuild b(RuntimeOptions{.contentDir = "", .savePath = save});
    b.open();
    b.wallet().AddMoney(100);
    // Written after the payment, so no later payment has carried it into the file when the copy is
    // taken.
    b.rt.prefs().setInt("Unflushed", 5);
    EXPECT_EQ(readCopy("PlayerMoney"), 100);
    EXPECT_EQ(readCopy("Unflushed"), -1) << "a plain write stays in the journal until a flush";
    b.wallet().AddMoney(50);
    EXPECT_EQ(readCopy("PlayerMoney"), 150);
}
