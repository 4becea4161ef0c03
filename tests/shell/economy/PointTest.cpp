/*
 * Exercises the store wallet, whose amount belongs to the Runtime rather than to one Point:
 * creating a Point loads it from player_money, credits change and store it, and labels catch up on
 * the next frame. WalletBuild supplies the scenes and reaches the wallet both through static calls
 * and through named operations, as a scene button would. A table of credits drives the
 * parameterised test and is reused to show that credits do nothing before a first Point has loaded
 * the amount. The remaining tests cover the instance handle, labels, deleted keys and prompt
 * groups.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/economy/Point.h"

using namespace engine;

namespace {

// Two Points share the scene. Wallet2 is created last and so becomes the instance, while Wallet
// has the three groups, which start inactive so that a button press shows. Each Point has its own
// label, so both can be checked for the same amount.
constexpr const char* kWalletScene = R"({"objects": [
  {"name": "Wallet", "components": [{"type": "Point", "moneyText": "Canvas/Amount",
     "pointGroup1": "Groups/One", "pointGroup2": "Groups/Two", "pointGroup3": "Groups/Three"}]},
  {"name": "Groups", "children": [
     {"name": "One", "active": false}, {"name": "Two", "active": false}, {"name": "Three", "active": false}]},
  {"name": "Canvas", "children": [
     {"name": "Amount", "components": [{"type": "Text", "text": "0000"}]},
     {"name": "Amount2", "components": [{"type": "Text"}]}]},
  {"name": "Wallet2", "components": [{"type": "Point", "moneyText": "Canvas/Amount2"}]}]})";

constexpr const char* kPlainScene = R"({"objects": [{"name": "Ground"}]})";

// A build of three scenes: 0 and 2 hold a wallet, 1 holds none.
struct WalletBuild {
    Runtime rt;
    // The amount is stored before any scene opens because a Point reads it when created. With
    // nullopt the key stays absent, which is the first run, starting from 1000.
    explicit WalletBuild(std::optional<int> stored = std::nullopt) {
        if (stored) rt.prefs().setInt("player_money", *stored);
        rt.content().addScene("Shop", kWalletScene);
        rt.content().addScene("Street", kPlainScene);
        rt.content().addScene("Garage", kWalletScene);
    }
    void open(int buildIndex) {
        rt.scenes().loadScene(buildIndex);
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    // With two Points in the scene this has to find Wallet, the one with the groups and
    // Canvas/Amount; the button and disabling tests depend on it.
    Point& wallet() { return *rt.findObjectOfType<Point>(); }
    std::string shown(const char* label = "Canvas/Amount") { return rt.find(label)->getComponent<Text>()->text(); }
    void frame() { rt.advance(1.0f / 60.0f); }
    int money() { return Point::money(rt); }
    // The default of -1 keeps an absent key apart from a stored 0.
    int stored() { return rt.prefs().getInt("player_money", -1); }
    // Looks the operation up by name in the class registry, so a name that is not registered fails
    // here. The assertion leaves this helper only; the calling test carries on.
    void press(const std::string& op) {
        const OperationInfo* info = wallet().classInfo()->operation(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(wallet(), Value());
    }
};

struct Credit {
    const char* op;
    void (*call)(Runtime&);
    std::optional<int> stored;  // nothing stored: a first run
    int expected;
};

// Test names cannot hold a minus sign, so it is spelled out: AddCoin4 on -500 becomes
// AddCoin4_OnMinus500. Widening to long long before negating keeps even INT_MIN from overflowing.
// The stored amount in the name keeps rows with the same operation distinct.
std::string creditName(const ::testing::TestParamInfo<Credit>& info) {
    if (!info.param.stored) return std::string(info.param.op) + "_FirstRun";
    const int s = *info.param.stored;
    return std::string(info.param.op) + (s < 0 ? "_OnMinus" : "_On") + std::to_string(s < 0 ? -static_cast<long long>(s) : s);
}

// AddCoin rows add to the starting amount, so AddCoin2 gives 1000 + 4000 on a first run and 37 +
// 4000 = 4037 on a stored 37. Coin_ rows replace it, whatever was there. Near the top, INT_MAX -
// 5000000 plus 5000000 lands exactly on INT_MAX, while INT_MAX - 4999999 would pass it by one and
// is held.
const Credit kCredits[] = {
    {"AddCoin", &Point::AddCoin, std::nullopt, 2000},
    {"AddCoin2", &Point::AddCoin2, std::nullopt, 5000},
    {"AddCoin3", &Point::AddCoin3, std::nullopt, 11000},
    {"AddCoin4", &Point::AddCoin4, std::nullopt, 7000},
    {"AddRewardCoin", &Point::AddRewardCoin, std::nullopt, 11000},
    {"AddCoin_500000", &Point::AddCoin_500000, std::nullopt, 501000},
    {"AddCoin_2000000", &Point::AddCoin_2000000, std::nullopt, 2001000},
    {"AddCoin_5000000", &Point::AddCoin_5000000, std::nullopt, 5001000},
    {"Coin_500000", &Point::Coin_500000, std::nullopt, 500000},
    {"Coin_2000000", &Point::Coin_2000000, std::nullopt, 2000000},
    {"Coin_5000000", &Point::Coin_5000000, std::nullopt, 5000000},
    {"AddCoin", &Point::AddCoin, 0, 1000},
    {"AddCoin2", &Point::AddCoin2, 37, 4037},
    {"AddCoin4", &Point::AddCoin4, -500, 5500},
    {"Coin_500000", &Point::Coin_500000, 9000000, 500000},
    {"Coin_5000000", &Point::Coin_5000000, -1, 5000000},
    // Held at the largest amount instead of wrapping round.
    {"AddCoin_5000000", &Point::AddCoin_5000000, INT_MAX - 4999999, INT_MAX},
    {"AddCoin_5000000", &Point::AddCoin_5000000, INT_MAX - 5000000, INT_MAX},
    {"AddCoin_2000000", &Point::AddCoin_2000000, INT_MAX - 1000, INT_MAX},
    {"AddCoin", &Point::AddCoin, INT_MAX, INT_MAX},
};

class StoreWalletCredit : public ::testing::TestWithParam<Credit> {};

}  // namespace

TEST_P(StoreWalletCredit, GivesTheNewAmountAndStoresItAtOnce) {
    const Credit& c = GetParam();
    // Each route gets a fresh build, otherwise the second would start from the first one's
    // credited amount.
    for (bool fromButton : {false, true}) {
        SCOPED_TRACE(fromButton ? "from a scene button" : "through the instance");
        WalletBuild b(c.stored);
        b.open(0);
        if (fromButton) b.press(c.op);
        else c.call(b.rt);
        EXPECT_EQ(b.money(), c.expected);
        EXPECT_EQ(b.stored(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Point, StoreWalletCredit, ::testing::ValuesIn(kCredits), creditName);

TEST(StoreWallet, RepeatedCreditsAddUpAndStopAtTheLargestAmount) {
    // Two credits leave INT_MAX - 2000000. The third would pass the top by 3000000 and is held,
    // and the fourth changes nothing.
    WalletBuild b(INT_MAX - 12000000);
    b.open(0);
    Point::AddCoin_5000000(b.rt);
    Point::AddCoin_5000000(b.rt);
    EXPECT_EQ(b.money(), INT_MAX - 2000000);
    Point::AddCoin_5000000(b.rt);
    Point::AddCoin_5000000(b.rt);
    EXPECT_EQ(b.money(), INT_MAX);
    EXPECT_EQ(b.stored(), INT_MAX);
    Point::Coin_500000(b.rt);
    EXPECT_EQ(b.money(), 500000) << "a fixed amount still replaces a held one";
}

TEST(StoreWallet, CreditsBeforeAnyPointDoNothing) {
    for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{777}}) {
        WalletBuild b(stored);
        b.open(1);
        // The plain scene holds no Point, so even the fixed-amount credits must leave both the
        // loaded amount and the stored key as they were.
        for (const Credit& c : kCredits) c.call(b.rt);
        EXPECT_EQ(b.money(), 0) << "the amount is not loaded";
        EXPECT_EQ(b.rt.prefs().hasKey("player_money"), stored.has_value());
        if (stored) {
            EXPECT_EQ(b.stored(), *stored);
        }
        EXPECT_FALSE(Point::instance(b.rt));
    }
}

TEST(StoreWallet, UpdateMoneyStoresEvenBeforeAnyPoint) {
    // The car store's purchase writes through it directly.
    WalletBuild b;
    Point::UpdateMoney(b.rt, 250);
    EXPECT_EQ(b.money(), 250);
    EXPECT_EQ(b.stored(), 250);
}

TEST(StoreWallet, CreditsKeepWorkingAfterTheInstancesSceneIsGone) {
    WalletBuild b;
    b.open(0);
    b.open(1);
    EXPECT_FALSE(Point::instance(b.rt)) << "the instance is a weak handle";
    // The loaded amount outlives the scene: 1000 from the first Point plus 4000, although no
    // instance is left.
    Point::AddCoin2(b.rt);
    EXPECT_EQ(b.money(), 5000);
    EXPECT_EQ(b.stored(), 5000);
}

TEST(StoreWallet, EveryPointCreatedReloadsTheStoredAmountAndBecomesTheInstance) {
    WalletBuild b;
    b.open(0);
    EXPECT_EQ(b.money(), 1000);
    EXPECT_EQ(Point::instance(b.rt).get(), b.rt.find("Wallet2")->getComponent<Point>()) << "the one created last";
    Point::AddCoin2(b.rt);
    b.open(1);
    b.open(2);
    EXPECT_EQ(b.money(), 5000);
    EXPECT_EQ(b.shown(), "5000");
    EXPECT_EQ(Point::instance(b.rt).get(), b.rt.find("Wallet2")->getComponent<Point>());

    // A second Point in the same scene loads too, and takes over as the instance.
    b.rt.prefs().setInt("player_money", 42);
    SceneObject& coin = b.rt.createObject("Coin");
    Point* coinPoint = coin.addComponent<Point>();
    EXPECT_EQ(b.money(), 42);
    EXPECT_EQ(Point::instance(b.rt).get(), coinPoint);
}

TEST(StoreWallet, EveryLabelShowsThePlainAmountFromTheNextFrame) {
    WalletBuild b;
    b.open(0);
    EXPECT_EQ(b.shown(), "1000");
    EXPECT_EQ(b.shown("Canvas/Amount2"), "1000");
    Point::AddCoin2(b.rt);
    // The amount has changed already, but a label is rewritten during a frame, so it still shows
    // the old one.
    EXPECT_EQ(b.shown(), "1000");
    b.frame();
    EXPECT_EQ(b.shown(), "5000");
    EXPECT_EQ(b.shown("Canvas/Amount2"), "5000");
    Point::UpdateMoney(b.rt, 12345678);
    b.frame();
    EXPECT_EQ(b.shown(), "12345678") << "no grouping";
    Point::UpdateMoney(b.rt, -5);
    b.frame();
    EXPECT_EQ(b.shown(), "-5");
    b.wallet().setEnabled(false);
    Point::UpdateMoney(b.rt, 7);
    b.frame();
    EXPECT_EQ(b.shown("Canvas/Amount2"), "7");
    EXPECT_EQ(b.shown(), "-5") << "a disabled wallet leaves its label";
}

TEST(StoreWallet, AfterAllKeysAreDeletedTheOldAmountHoldsUntilTheNextPoint) {
    WalletBuild b(3000);
    b.open(0);
    // Deleting the keys does not touch the loaded 3000, so the next credit stores 4000. Once the
    // keys are deleted again, a newly created Point falls back to 1000.
    b.rt.prefs().deleteAll();
    EXPECT_EQ(b.money(), 3000);
    Point::AddCoin(b.rt);
    EXPECT_EQ(b.stored(), 4000) << "the old amount plus the credit";
    b.rt.prefs().deleteAll();
    b.open(2);
    EXPECT_EQ(b.money(), 1000);
    EXPECT_FALSE(b.rt.prefs().hasKey("player_money")) << "loading stores nothing";
}

TEST(StoreWallet, PromptButtonsShowTheGroupsOfTheirOwnPoint) {
    const char* groups[] = {"One", "Two", "Three"};
    for (int n = 1; n <= 3; ++n) {
        WalletBuild b;
        b.open(0);
        b.press("ButtonGo" + std::to_string(n));
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(b.rt.find("Groups")->transform().find(groups[g - 1])->object().activeSelf(), g == n)
                << "ButtonGo" << n << " group " << g;
        EXPECT_EQ(b.money(), 1000);
    }
}

TEST(StoreWallet, APromptButtonWithoutItsGroupReportsTheMissingField) {
    WalletBuild b;
    b.open(1);
    SceneObject& o = b.rt.createObject("Zone");
    Point* zone = o.addComponent<Point>();
    // A Point added in code has no groups assigned. Capturing from here leaves just the button's
    // own error to compare.
    LogCapture log(b.rt.log());
    zone->ButtonGo2();
    EXPECT_EQ(log.lines(LogLevel::Error),
              std::vector<std::string>{"The field pointGroup2 of Point has not been assigned (object Zone)"});
}
