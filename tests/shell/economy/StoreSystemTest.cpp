/*
 * Builds one garage scene from generated JSON and tests the ways to buy a vehicle in it: the
 * store's own buttons, the showroom, which passes its purchase on to the store, and the save
 * panel, which pays by itself. All of them share the Point wallet and the ownership keys in the
 * preferences, so a purchase by one is seen by the others when the scene is next opened.
 * GarageWorld stores the money first and then opens the scene, because the wallet and the displays
 * read the preferences at that time. Tests that change a preference call open again for the same
 * reason.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/economy/IAP_Buy.h"
#include "shell/economy/IAP_Save_Show.h"
#include "shell/economy/Point.h"
#include "shell/economy/StoreSystem.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// The order matters: these names fill the store's BuyButton and SelectButton lists, so a position
// here is the index in those lists and in PriceRow.
const char* const kBuyOps[] = {"Car0", "Car1", "Car2", "Car3", "Bugat", "Rols", "Buggy", "Ferr"};
// The last vehicle is Ferar in the panels' objects and fields, but Ferr as store operation and
// ownership key. Mixing the two spellings breaks the lookups.
const char* const kFour[] = {"Bugat", "Rols", "Buggy", "Ferar"};

// Writes a JSON array of object paths in kBuyOps order. For Buy/ it begins with Buy/Car0 and ends
// with Buy/Ferr; the size test leaves out the comma before the first entry.
std::string list(const std::string& prefix) {
    std::string out = "[";
    for (const char* op : kBuyOps) out += (out.size() > 1 ? ", \"" : "\"") + prefix + op + "\"";
    return out + "]";
}

// The four offers of a panel: a button with an image and a label each, and the notice.
std::string offers(const char* panel) {
    std::string out;
    for (const char* v : kFour)
        out += std::string(R"({"name": ")") + v + R"(", "components": [{"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Label", "components": [{"type": "Text"}]}]}, )";
    return out + R"({"name": "NoMoney", "active": false})" + (panel ? "" : "");
}

// Returns fields to append inside a component, hence the leading comma. For Rols on BuyItems,
// Rols_Button points to BuyItems/Rols and Rols_txt to its Label. The displays, a locked and an
// open object for each vehicle, are added for the showroom alone.
std::string refs(const char* panel, bool withDisplays) {
    std::string out;
    for (const char* v : kFour) {
        out += std::string(", \"") + v + "_Button\": \"" + panel + "/" + v + "\", \"" + v + "_txt\": \"" + panel + "/" +
               v + "/Label\"";
        if (withDisplays)
            out += std::string(", \"") + v + "\": \"Showroom/Locked" + v + "\", \"" + v + "_Trigger\": \"Showroom/Open" +
                   v + "\"";
    }
    return out + ", \"No_Money\": \"" + panel + "/NoMoney\"";
}

// Starts hidden at (50, 0, 50), away from the spawn point, with a rotation of its own, so a test
// can see that selecting shows and moves the vehicle without turning it.
std::string vehicle(const char* name, float yaw) {
    return std::string(R"({"name": ")") + name + R"(", "active": false, "position": [50, 0, 50], "rotation": [0, )" +
           std::to_string(yaw) + ", 0]}";
}

// The argument becomes the showroom's Cars value, which decides whether the showroom opens for a
// visitor: Ferar does, Ferr does not.
std::string garage(const std::string& showroomCars) {
    std::string showroomKids;
    for (const char* v : kFour)
        showroomKids += std::string("{\"name\": \"Locked") + v + "\"}, {\"name\": \"Open" + v +
                        "\", \"active\": false}, ";
    // Cuts the last comma and space, since JSON allows no comma after the final element.
    showroomKids.resize(showroomKids.size() - 2);
    std::string buy, select;
    for (const char* op : kBuyOps) {
        buy += std::string(R"({"name": ")") + op + R"("}, )";
        select += std::string(R"({"name": ")") + op + R"(", "active": false}, )";
    }
    // The same cut for the two button lists, whose entries each end in a comma and a space.
    buy.resize(buy.size() - 2);
    select.resize(select.size() - 2);
    // Walker and Car differ in tag, to test who may open the showroom. Spawn is turned by 45
    // degrees, unlike any vehicle or template, so a rotation wrongly taken from it would show. Buy
    // buttons start active and select buttons inactive, the state of a vehicle not yet owned.
    return R"({"objects": [
  {"name": "Wallet", "components": [{"type": "Point"}]},
  {"name": "Walker", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Car", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "Spawn", "position": [10, 0, 5], "rotation": [0, 45, 0]},
  )" + vehicle("FlyingCar", 30) + ", " + vehicle("Vertalyot", -30) + ", " + vehicle("Bugat_trans", 10) + ", " +
           vehicle("Rols_trans", 20) + ", " + vehicle("Buggy_trans", 40) + ", " + vehicle("Ferr_trans", 50) + R"(,
  {"name": "Sounds", "children": [
     {"name": "Bought", "components": [{"type": "AudioSource", "playOnAwake": false, "clip": {"name": "B", "length": 1}}]},
     {"name": "Short", "components": [{"type": "AudioSource", "playOnAwake": false, "clip": {"name": "S", "length": 1}}]}]},
  {"name": "Buy", "children": [)" + buy + R"(]},
  {"name": "Select", "children": [)" + select + R"(]},
  {"name": "Store", "components": [{"type": "StoreSystem", "FlyingCar": "FlyingCar", "Vertalyot": "Vertalyot",
     "CarTransMoti": "Spawn", "SelectButton": )" + list("Select/") + R"(, "BuyButton": )" + list("Buy/") + R"(,
     "Sounds": ["Sounds/Bought", "Sounds/Short"], "Buggy_trans": "Buggy_trans", "Rols_trans": "Rols_trans",
     "Ferr_trans": "Ferr_trans", "Bugat_trans": "Bugat_trans"}]},
  {"name": "BuyItems", "active": false, "children": [)" + offers("BuyItems") + R"(]},
  {"name": "SavePanel", "children": [)" + offers("SavePanel") + R"(]},
  {"name": "Showroom", "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "IAP_Buy", "Cars": ")" + showroomCars + R"(", "Buy_Items": "BuyItems", "Stor": "Store")" +
           refs("BuyItems", true) + R"(}], "children": [)" + showroomKids + R"(]},
  {"name": "Panel", "components": [{"type": "IAP_Save_Show")" + refs("SavePanel", false) + R"(}]}
]})";
}

// The 90 degree turn differs from the spawn point's 45, which shows whose rotation a copy
// received.
std::string carTemplate(const char* name) { return std::string("{\"name\": \"") + name + "\", \"rotation\": [0, 90, 0]}"; }

struct GarageWorld {
    Runtime rt;
    // Declared after rt because it is built from rt's log and members are initialised in order. It
    // is listening before the scene opens, so messages from loading count in the log checks too.
    LogCapture capture{rt.log()};

    explicit GarageWorld(int money = 1000, const std::string& showroomCars = "Ferar") {
        rt.prefs().setInt("player_money", money);
        rt.content().addScene("Garage", garage(showroomCars));
        rt.content().addTemplate("Lambargini", carTemplate("Lambargini"));
        rt.content().addTemplate("NewCar", carTemplate("NewCar"));
        open();
    }
    // Also serves as a return visit: loading the scene anew makes its components read the
    // preferences again, while the preferences themselves carry over.
    void open() {
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        frame();
    }
    // A quarter of a second has an exact float value, so eight frames add up to exactly two
    // seconds.
    void frame() { rt.advance(0.25f); }
    SceneObject& object(const std::string& path) { return objectAt(rt, path); }
    // Reads the object's own flag, not its parent's, so a notice inside the inactive BuyItems
    // panel can still be checked.
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    StoreSystem& store() { return *object("Store").getComponent<StoreSystem>(); }
    IAP_Buy& showroom() { return *object("Showroom").getComponent<IAP_Buy>(); }
    IAP_Save_Show& panel() { return *object("Panel").getComponent<IAP_Save_Show>(); }
    bool played(const char* sound) { return object(std::string("Sounds/") + sound).getComponent<AudioSource>()->isPlaying(); }
    int money() { return Point::money(rt); }
    bool owns(const char* key) { return rt.prefs().hasKey(key); }
    // Calls the store by operation name, as a scene button does. The name must be registered,
    // because the lookup result is used straight away.
    void call(const char* op) { store().classInfo()->operation(op)->call(store(), Value()); }
    // A panel's offer shows the vehicle as unlocked.
    bool unlocked(const std::string& offer) {
        // All three signs must hold together, so an offer that is only partly switched over counts
        // as still locked.
        const SceneObject& b = object(offer);
        return !b.getComponent<Button>()->enabled() &&
               b.getComponent<Image>()->color == Color(0.5509758f, 0.7924528f, 0, 1) &&
               object(offer + "/Label").getComponent<Text>()->text() == "UNLOCKED";
    }
};

// Every TEST_F gets a fresh world with 1000 stored and a showroom set to Ferar, and can use the
// helpers directly.
class Garage : public ::testing::Test, public GarageWorld {};

struct PriceRow {
    int index;
    const char* key;
    int price;
};

// The index selects the buttons, the key is the preference that marks ownership, and the price is
// the exact amount taken.
const PriceRow kPrices[] = {{0, "Car0", 5000},     {1, "Car1", 7000},     {2, "Car2", 10000},
                            {3, "Car3", 20000},    {4, "Bugat", 1500000}, {5, "Rols", 1000000},
                            {6, "Buggy", 800000},  {7, "Ferr", 1500000}};

class Prices : public ::testing::TestWithParam<PriceRow> {};

}  // namespace

TEST_P(Prices, ExactlyThePriceBuysItAndOneLessChangesNothing) {
    const PriceRow& row = GetParam();
    // For Car0 the rounds start with 5000, which buys it and leaves 0, and with 4999, which stays
    // untouched and plays the other sound.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        GarageWorld g(row.price - shortBy);
        const std::string buy = std::string("Buy/") + kBuyOps[row.index];
        const std::string select = std::string("Select/") + kBuyOps[row.index];
        g.call(kBuyOps[row.index]);
        const bool bought = shortBy == 0;
        EXPECT_EQ(g.money(), bought ? 0 : row.price - 1);
        EXPECT_EQ(g.rt.prefs().getInt("player_money"), bought ? 0 : row.price - 1);
        EXPECT_EQ(g.owns(row.key), bought);
        EXPECT_EQ(g.shown(buy), !bought);
        EXPECT_EQ(g.shown(select), bought);
        EXPECT_EQ(g.played("Bought"), bought);
        EXPECT_EQ(g.played("Short"), !bought);
        EXPECT_TRUE(g.capture.entries().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Store, Prices, ::testing::ValuesIn(kPrices));

TEST_F(Garage, AFirstRunWalletBuysNothing) {
    for (const char* op : kBuyOps) call(op);
    EXPECT_EQ(money(), 1000);
    // The cheapest vehicle costs 5000, so a wallet of 1000 leaves no ownership key behind, just
    // the amount stored by the constructor.
    EXPECT_TRUE(rt.prefs().keys() == std::vector<std::string>{"player_money"});
}

TEST_F(Garage, OwnershipOutlivesAReloadAndAFullResetEndsIt) {
    rt.prefs().setInt("player_money", 30000);
    // Reopening is needed for the wallet to pick up the 30000. Car2 at 10000 and Car1 at 7000 then
    // leave 13000.
    open();
    call("Car2");
    call("Car1");
    open();
    for (int i = 0; i < 8; ++i) {
        const bool owned = i == 1 || i == 2;
        EXPECT_EQ(shown(std::string("Buy/") + kBuyOps[i]), !owned) << i;
        EXPECT_EQ(shown(std::string("Select/") + kBuyOps[i]), owned) << i;
    }
    EXPECT_EQ(money(), 13000);
    // Ownership and money live in the same preferences, so one reset locks every vehicle and
    // brings the wallet back to its starting 1000.
    rt.prefs().deleteAll();
    open();
    for (const char* op : kBuyOps) EXPECT_FALSE(shown(std::string("Select/") + op)) << op;
    EXPECT_EQ(money(), 1000);
}

TEST_F(Garage, SelectingPlacesAVehicleWhetherOwnedOrNot) {
    call("SelectCar2");
    EXPECT_TRUE(shown("FlyingCar"));
    const Transform& flying = object("FlyingCar").transform();
    EXPECT_NEAR((flying.position() - Vector3(10, 0, 5)).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(flying.eulerAngles().y, 30.0f, 1e-3f);  // a scene vehicle keeps its own rotation
    for (const char* op : {"SelectCar3", "SelectBugat", "SelectRols", "SelectBuggy", "SelectFerr"}) call(op);
    for (const char* v : {"Vertalyot", "Bugat_trans", "Rols_trans", "Buggy_trans", "Ferr_trans"}) {
        EXPECT_TRUE(shown(v)) << v;
        EXPECT_NEAR((object(v).transform().position() - Vector3(10, 0, 5)).magnitude(), 0.0f, 1e-4f) << v;
    }
    // Each template select makes one more copy at the spawn point, in the template's rotation.
    call("SelectCar0");
    call("SelectCar0");
    call("SelectCar1");
    int copies = 0;
    // Copies are searched for among the scene's root objects, where instantiating puts them. Two
    // selects of Car0 and one of Car1 make three.
    for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId()))
        if (root->name() == "Lambargini(Clone)" || root->name() == "NewCar(Clone)") {
            ++copies;
            EXPECT_NEAR((root->transform().position() - Vector3(10, 0, 5)).magnitude(), 0.0f, 1e-4f);
            EXPECT_NEAR(root->transform().eulerAngles().y, 90.0f, 1e-3f);
        }
    EXPECT_EQ(copies, 3);
    // The field holds the latest copy; earlier copies stay in the scene.
    EXPECT_EQ(store().Cars->name(), "NewCar(Clone)");
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Garage, AMissingTemplateCreatesNothing) {
    // GarageWorld registers no template named FreeCar. Counting the root objects before and after
    // shows that nothing was added, not even an empty object.
    const std::size_t roots = rt.rootObjects(rt.scenes().activeSceneId()).size();
    call("SelectCarFree");
    EXPECT_EQ(store().Cars.get(), nullptr);
    EXPECT_EQ(capture.lines(LogLevel::Warning), std::vector<std::string>{"no template named FreeCar"});
    EXPECT_EQ(rt.rootObjects(rt.scenes().activeSceneId()).size(), roots);
}

TEST_F(Garage, OnlyThePlayerOnFootOpensTheShowroom) {
    Collider& car = *object("Car").getComponent<Collider>();
    Collider& walker = *object("Walker").getComponent<Collider>();
    // Contacts are dispatched by hand, so no physics step or movement is involved.
    rt.dispatchTriggerEnter(object("Showroom"), car);
    EXPECT_FALSE(shown("BuyItems"));
    rt.dispatchTriggerEnter(object("Showroom"), walker);
    EXPECT_TRUE(shown("BuyItems"));
    // The car leaving must not close the panel while the walker is still inside.
    rt.dispatchTriggerExit(object("Showroom"), car);
    EXPECT_TRUE(shown("BuyItems"));
    rt.dispatchTriggerExit(object("Showroom"), walker);
    EXPECT_FALSE(shown("BuyItems"));
}

TEST(Store, AShowroomOfAnotherNameStaysShut) {
    GarageWorld g(1000, "Ferr");
    g.rt.dispatchTriggerEnter(g.object("Showroom"), *g.object("Walker").getComponent<Collider>());
    EXPECT_FALSE(g.shown("BuyItems"));
}

TEST_F(Garage, AShowroomPurchaseGoesThroughTheStoreAndUnlocksTheVehicleThere) {
    rt.prefs().setInt("player_money", 1600000);
    open();
    // Takes 1500000 from 1600000. The store records the sale under Ferr, while the showroom
    // updates its own objects named Ferar.
    showroom().Ferra_Buy();
    EXPECT_EQ(money(), 100000);
    EXPECT_TRUE(owns("Ferr"));
    EXPECT_FALSE(owns("Ferar"));
    EXPECT_FALSE(shown("Showroom/LockedFerar"));
    EXPECT_TRUE(shown("Showroom/OpenFerar"));
    EXPECT_TRUE(unlocked("BuyItems/Ferar"));
    EXPECT_FALSE(shown("Buy/Ferr"));
    EXPECT_TRUE(shown("Select/Ferr"));
    EXPECT_TRUE(played("Bought"));
    // The next visit finds it unlocked from the stored key.
    open();
    EXPECT_FALSE(shown("Showroom/LockedFerar"));
    EXPECT_TRUE(shown("Showroom/OpenFerar"));
    EXPECT_TRUE(unlocked("BuyItems/Ferar"));
    EXPECT_FALSE(unlocked("BuyItems/Bugat"));
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Garage, AShortWalletShowsTheNoticeForTwoSecondsOnEitherPanel) {
    for (const char* notice : {"BuyItems/NoMoney", "SavePanel/NoMoney"}) {
        SCOPED_TRACE(notice);
        // Buggy costs 800000 against a wallet of 1000, so either route is refused.
        if (std::string(notice).starts_with("Buy")) showroom().Buggy_Buy();
        else panel().Buggy_Buy();
        EXPECT_TRUE(shown(notice));
        // Seven frames come to 1.75 seconds, with the notice still up; the eighth reaches 2
        // seconds and hides it.
        for (int i = 0; i < 7; ++i) frame();
        EXPECT_TRUE(shown(notice));
        frame();
        EXPECT_FALSE(shown(notice));
    }
    EXPECT_EQ(money(), 1000);
    EXPECT_FALSE(owns("Buggy"));
    // Even from the showroom the refusal shows just the notice, without the store's own sound for
    // a short wallet.
    EXPECT_FALSE(played("Short"));
    EXPECT_FALSE(unlocked("BuyItems/Buggy"));
    EXPECT_FALSE(unlocked("SavePanel/Buggy"));
}

TEST_F(Garage, ThePanelBuysDirectlyWithoutTheStore) {
    // Exactly the price of Rols, so the purchase empties the wallet.
    rt.prefs().setInt("player_money", 1000000);
    open();
    panel().Rols_Buy();
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(rt.prefs().getInt("player_money"), 0);
    EXPECT_TRUE(owns("Rols"));
    EXPECT_TRUE(unlocked("SavePanel/Rols"));
    EXPECT_TRUE(shown("Buy/Rols"));  // the store's buttons stay as they were
    EXPECT_FALSE(played("Bought"));
    // On reopening, the store reads the key written by the panel and hides its buy button, and the
    // panel restores its own unlocked offer.
    open();
    EXPECT_TRUE(unlocked("SavePanel/Rols"));
    EXPECT_FALSE(unlocked("SavePanel/Ferar"));
    EXPECT_FALSE(shown("Buy/Rols"));
    EXPECT_EQ(money(), 0);
}

TEST_F(Garage, WithoutAStoreAShowroomPurchaseStopsBeforePaying) {
    rt.prefs().setInt("player_money", 1600000);
    open();
    // The money would suffice for Bugat, so the lost store reference is the one thing that can
    // stop this purchase. It has to stop before the amount or the key changes, with a single error
    // logged.
    showroom().Stor.reset();
    showroom().Bugat_Buy();
    EXPECT_EQ(money(), 1600000);
    EXPECT_FALSE(owns("Bugat"));
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

// A purchase that stops at a part the scene left out takes no money and unlocks nothing, on either
// panel: the showroom when its store stopped, the panel when its button is missing.
TEST_F(Garage, APurchaseStoppedAtAMissingPartNeitherPaysNorUnlocks) {
    rt.prefs().setInt("player_money", 1600000);
    open();
    // Keeps indices 0 to 3, the numbered cars; Ferr sits at index 7 and now has no buy button in
    // the store.
    store().BuyButton.resize(4);
    showroom().Ferra_Buy();
    EXPECT_FALSE(owns("Ferr"));
    EXPECT_TRUE(shown("Showroom/LockedFerar"));
    EXPECT_FALSE(shown("Showroom/OpenFerar"));
    EXPECT_FALSE(unlocked("BuyItems/Ferar"));
    // The same vehicle is now tried through the panel, which does not use the store and needs its
    // own button instead.
    panel().Ferar_Button.reset();
    panel().Ferra_Buy();
    EXPECT_FALSE(owns("Ferr"));
    EXPECT_EQ(money(), 1600000);
    // One error for each of the two stopped purchases.
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 2u);
}
