/*
 * Checks Mission2, a component whose Items number picks what an entry into its trigger does, by
 * walking a player through a scene that holds a copy for each role. TombGame builds the scene,
 * moves bodies through the physics steps, calls button operations by their registered names and
 * records scene and ad trace lines. The counters and the last tomb entered sit in Shared, common
 * to the copies and kept across scene loads, while the TrueTiv flags belong to a single copy, so
 * it matters on which copy a button is pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Mission2.h"
#include "packages/ads/AdNetwork.h"
#include "packages/creature/TriggerEvent.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::Lines;
using missiontest::sorted;

// The copies of the tomb scene, by role; "Late" starts hidden and is shown by the tests.
const std::vector<std::pair<std::string, int>> kCopies = {
    {"Green1", 1}, {"Green2", 2}, {"Red3", 3}, {"Red4", 4}, {"MapSpot", 5}, {"Tomb6", 6}, {"Tomb7", 7},
    {"Tomb8", 8}, {"Tomb9", 9}, {"End10", 10}, {"End11", 11}, {"End12", 12}, {"Nothing", 13}, {"Zero", 0}};

// Spliced in behind the role number, so it starts and ends without a comma; copy() adds the comma
// before it and the closing brackets. Every copy gets the full set, whatever its role, so a
// reference is missing only where a test clears it.
const char* const kRefs = R"(
  "GreenItem1": "GreenItem1", "GreenItem2": "GreenItem2", "RedItem3": "RedItem3", "RedItem4": "RedItem4",
  "Other_GreenItem": "Other_GreenItem", "Other_RedItem": "Other_RedItem", "Other_Map": "Other_Map",
  "Dambaran_Green1": "Dambaran_Green1", "Dambaran_Green2": "Dambaran_Green2",
  "Dambaran_Green3": "Dambaran_Green3", "Dambaran_Green4": "Dambaran_Green4",
  "Dambaran_Red1": "Dambaran_Red1", "Dambaran_Red2": "Dambaran_Red2",
  "Dambaran_Red3": "Dambaran_Red3", "Dambaran_Red4": "Dambaran_Red4",
  "Player": "Player", "TextGreen": "Canvas/TextGreen", "TextRed": "Canvas/TextRed", "Map": "Map",
  "MapButton": "Canvas/MapButton", "Health": "Health", "ItemsGroupe": "Canvas/ItemsGroupe",
  "KaxardEffect": "KaxardEffect")";

// The text ends in a comma, so another object has to follow it in the list; tombScene puts the
// player and the canvas after the copies.
std::string copy(const std::string& name, int role, float x, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "position": [)" +
           std::to_string(x) + R"(, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "Mission2", "Items": )" + std::to_string(role) + "," + kRefs + "}]},\n";
}

// A pickup hides Spark, two levels down, shows Taken and turns off the renderer on Model, so the
// item needs all three. It carries no collider, since the copy is what the player touches.
std::string item(const std::string& name) {
    return R"({"name": ")" + name + R"(", "position": [0, 0, 50], "children": [
      {"name": "Glow", "children": [{"name": "Spark"}]}, {"name": "Taken", "active": false},
      {"name": "Model", "components": [{"type": "MeshRenderer"}]}]},
)";
}

std::string tombScene(bool adsManager) {
    std::string s = R"({"objects": [)";
    if (adsManager) s += R"({"name": "Ads", "components": [{"type": "AdsManager"}]},)";
    float x = 0.0f;
    // x is raised before it is passed, so Green1 stands at 10 and Zero, the fourteenth copy, at
    // 140. The gap of ten units keeps a visit to one trigger from touching its neighbour.
    for (const auto& [name, role] : kCopies) s += copy(name, role, x += 10.0f);
    // Late is not in kCopies, so the snapshot has no trigger entry for it and the expected banner
    // count leaves it out.
    s += copy("Late", 1, 500.0f, false);
    for (const char* name : {"GreenItem1", "GreenItem2", "RedItem3", "RedItem4"}) s += item(name);
    for (const char* name : {"Other_GreenItem", "Other_RedItem", "Other_Map"})
        s += R"({"name": ")" + std::string(name) + R"(", "children": [{"name": "Icon", "active": false}]},)";
    // Both looks of all four figures start visible. That is why the first press on a tomb shows up
    // as one look being hidden, with no "shown" beside it.
    for (const char* look : {"Green", "Red"})
        for (int i = 1; i <= 4; ++i) s += R"({"name": "Dambaran_)" + std::string(look) + std::to_string(i) + R"("},)";
    // The two walkers are kinematic and free of gravity, so they stay where a test puts them.
    // Health starts hidden with its collider and its TriggerEvent disabled, which lets a test see
    // the placing and the arming as separate steps.
    s += R"(
  {"name": "Player", "tag": "Animal", "position": [-100, 0, 0], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "position": [-200, 0, 0], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]},
  {"name": "Map"},
  {"name": "KaxardEffect", "active": false},
  {"name": "Health", "active": false, "components": [
     {"type": "SphereCollider", "isTrigger": true, "enabled": false},
     {"type": "TriggerEvent", "triggerTag": "Animal", "enabled": false}]},
  {"name": "Canvas", "children": [
     {"name": "TextGreen", "components": [{"type": "Text", "text": "0/2"}]},
     {"name": "TextRed", "components": [{"type": "Text", "text": "0/2"}]},
     {"name": "MapButton", "active": false},
     {"name": "ItemsGroupe", "active": false}]}
]})";
    return s;
}

// The objects whose own active flag goes into the snapshot. Showing or hiding anything else goes
// unnoticed, as with Late, which a test shows without expecting a line for it.
const char* const kShown[] = {
    "GreenItem1/Glow/Spark", "GreenItem1/Taken", "GreenItem2/Glow/Spark", "GreenItem2/Taken",
    "RedItem3/Glow/Spark", "RedItem3/Taken", "RedItem4/Glow/Spark", "RedItem4/Taken", "Other_GreenItem/Icon",
    "Other_RedItem/Icon", "Other_Map/Icon", "Map", "Canvas/MapButton", "Canvas/ItemsGroupe", "KaxardEffect",
    "MapSpot", "Dambaran_Green1", "Dambaran_Green2", "Dambaran_Green3", "Dambaran_Green4", "Dambaran_Red1",
    "Dambaran_Red2", "Dambaran_Red3", "Dambaran_Red4", "Health"};

struct Options {
    bool adsManager = true;
    bool noAds = false;
};

// A build of three scenes: 0 "Menu", 1 "Loading" and 2 "Tomb", the tomb loaded and past its
// first frame (every copy's set-up has run).
class TombGame {
public:
    explicit TombGame(Options o = {}) {
        // Stored before the scene loads, because the copies ask for their banners as they start.
        if (o.noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addResource("AdMediationSettings", R"({"appKey": "tomb-test"})");
        rt.content().addScene("Menu", R"({"objects": []})");
        rt.content().addScene("Loading", R"({"objects": []})");
        rt.content().addScene("Tomb", tombScene(o.adsManager));
        // Reads GameSaves at the moment the line is traced, so a journal line proves what was
        // already stored by then; -1 means nothing was. The sink holds a pointer to this object,
        // which therefore must not be copied or moved.
        rt.trace().addSink([this](std::string_view kind, std::string_view line) {
            if (kind != "scene" && kind != "ad") return;
            journal.push_back(std::string(kind) + " " + std::string(line) +
                              " | GameSaves=" + std::to_string(rt.prefs().getInt("GameSaves", -1)));
        });
        rt.scenes().loadScene("Tomb");
        rt.scenes().processRequests();
        frames(2);
        // Loading the tomb and starting its copies have already left trace lines and banner
        // requests. Both lists are emptied so that a test sees just what it causes itself.
        journal.clear();
        ads::AdNetwork::of(rt).takeRequests();
    }

    // Has to be declared before capture, whose initialiser takes the log from it; members are
    // built in the order of their declaration.
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};
    Lines journal;  // scene and ad trace lines, each with "GameSaves" as it was stored then

    void frames(int n) { missiontest::frames(rt, n); }
    SceneObject* object(const std::string& path) { return missiontest::find(rt, path); }
    Mission2& mission(const std::string& name) { return *object(name)->getComponent<Mission2>(); }
    Mission2::Shared& shared() { return Mission2::shared(rt); }

    // Walks `who` into the copy's trigger and out again, through the physics steps (unless the
    // entry left the scene).
    void visit(const std::string& copyName, const std::string& who = "Player") {
        // A handle and not a plain pointer, because an end point's entry loads another scene
        // during the frames below and the walker goes with the old one.
        engine::Handle<SceneObject> walker = object(who);
        walker->transform().setPosition(object(copyName)->transform().position());
        frames(3);
        // The way out matters as much as the way in: standing clear of the triggers makes the next
        // visit a new entry, even to the same copy.
        if (SceneObject* o = walker.get()) o->transform().setPosition({-100.0f, 0.0f, 30.0f});
        frames(3);
    }
    // Goes through the registry, so an operation that is not registered under its name fails here.
    // The assertion leaves press() alone and the calling test runs on. Tomb6 is the default
    // because the snapshot reads its flags.
    void press(const std::string& operation, const std::string& on = "Tomb6") {
        const engine::OperationInfo* op = engine::ClassRegistry::find("Mission2")->operation(operation);
        ASSERT_NE(op, nullptr) << operation;
        op->call(mission(on), engine::Value());
    }

    // Reads objects of the tomb scene without asking which scene is active, so it can't be used
    // around a move that leaves the tomb; the end point tests use the journal instead.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        for (const char* name : kShown) s[name] = object(name)->activeSelf() ? "shown" : "hidden";
        for (const char* name : {"GreenItem1", "GreenItem2", "RedItem3", "RedItem4"})
            s[std::string(name) + " renderer"] =
                object(std::string(name) + "/Model")->getComponent<engine::MeshRenderer>()->enabled() ? "on" : "off";
        for (const char* name : {"Canvas/TextGreen", "Canvas/TextRed"})
            s[name] = object(name)->getComponent<engine::Text>()->text();
        for (const auto& c : kCopies)
            s[c.first + " trigger"] = object(c.first)->getComponent<engine::BoxCollider>()->enabled() ? "on" : "off";
        const Mission2::Shared& sh = shared();
        s["button_active"] = std::to_string(sh.button_active);
        s["numb"] = std::to_string(sh.numb);
        s["Pinknumb"] = std::to_string(sh.Pinknumb);
        s["DamboItem"] = std::to_string(sh.DamboItem);
        Mission2& panel = mission("Tomb6");
        // One digit for each flag in order, so "0101" means that the second and fourth are set.
        // They are read from Tomb6, and a press on another copy does not show here.
        s["flags"] = std::to_string(panel.TrueTiv) + std::to_string(panel.TrueTiv2) +
                     std::to_string(panel.TrueTiv3) + std::to_string(panel.TrueTiv4);
        return s;
    }

    // The keys that changed ("key=new value") and the ad requests made, sorted, while `move` ran.
    Lines changesOf(const std::function<void()>& move) {
        // Throws away older requests first, so those taken below were made by the move. They are
        // appended to a finished list, hence the second sort, which also loses their order; the
        // journal is the place to check order.
        ads::AdNetwork::of(rt).takeRequests();
        Lines changes = missiontest::changesOf([this] { return snapshot(); }, move);
        for (const std::string& r : ads::AdNetwork::of(rt).takeRequests()) changes.push_back("ad " + r);
        return sorted(std::move(changes));
    }
    Lines errors() { return capture.lines(engine::LogLevel::Error); }

    // Brings button_active to 4, the count at which entering a tomb opens the panel, and both
    // colour counters back to 1.
    void collectAll() {
        for (const char* c : {"Green1", "Green2", "Red3", "Red4"}) visit(c);
    }
};

}  // namespace

// Each role's entry by the player character, from a fresh visit; any other tag changes nothing.
TEST(Mission2, EachRolePlaysOnTheEntryOfThePlayerCharacterOnly) {
    struct Row {
        std::string copy;
        Lines changes;
    };
    // Two counters move together: the first green item writes 1/2, the value numb had on entry,
    // and raises numb to 2. Items are counted in button_active whatever their colour. The tombs
    // just note their number here because nothing has been collected, and the numbers 13 and 0
    // have no role at all.
    const std::vector<Row> rows = {
        {"Green1", {"GreenItem1 renderer=off", "GreenItem1/Glow/Spark=hidden", "GreenItem1/Taken=shown",
                    "Other_GreenItem/Icon=shown", "Green1 trigger=off", "button_active=1", "Canvas/TextGreen=1/2",
                    "numb=2"}},
        {"Green2", {"GreenItem2 renderer=off", "GreenItem2/Glow/Spark=hidden", "GreenItem2/Taken=shown",
                    "Other_GreenItem/Icon=shown", "Green2 trigger=off", "button_active=1", "Canvas/TextGreen=1/2",
                    "numb=2"}},
        {"Red3", {"RedItem3 renderer=off", "RedItem3/Glow/Spark=hidden", "RedItem3/Taken=shown",
                  "Other_RedItem/Icon=shown", "Red3 trigger=off", "button_active=1", "Canvas/TextRed=1/2",
                  "Pinknumb=2"}},
        {"Red4", {"RedItem4 renderer=off", "RedItem4/Glow/Spark=hidden", "RedItem4/Taken=shown",
                  "Other_RedItem/Icon=shown", "Red4 trigger=off", "button_active=1", "Canvas/TextRed=1/2",
                  "Pinknumb=2"}},
        {"MapSpot", {"Map=hidden", "Canvas/MapButton=shown", "MapSpot=hidden", "Other_Map/Icon=shown",
                     "MapSpot trigger=off"}},
        {"Tomb6", {"DamboItem=6"}},
        {"Tomb7", {"DamboItem=7"}},
        {"Tomb8", {"DamboItem=8"}},
        {"Tomb9", {"DamboItem=9"}},
        {"Nothing", {}},
        {"Zero", {}},
    };
    for (const Row& row : rows) {
        // A new game for each row, since an item is taken once and the counters are shared. The
        // stranger goes first and must change nothing, so the player still meets an untouched
        // scene.
        TombGame g;
        EXPECT_EQ(g.changesOf([&] { g.visit(row.copy, "Stranger"); }), Lines{}) << row.copy << " (stranger)";
        EXPECT_EQ(g.changesOf([&] { g.visit(row.copy); }), sorted(row.changes)) << row.copy;
        EXPECT_TRUE(g.errors().empty()) << row.copy;
    }
}

TEST(Mission2, ItemsAreTakenOnceAndCountedToTwoOfEachColour) {
    TombGame g;
    g.visit("Green1");
    EXPECT_EQ(g.changesOf([&] { g.visit("Green1"); }), Lines{}) << "its trigger is off";
    // The second green item finds the icon already shown, so that key is not listed. It writes 2/2
    // and sends numb from 2 back to 1, while button_active goes on to 2.
    EXPECT_EQ(g.changesOf([&] { g.visit("Green2"); }),
              sorted({"GreenItem2 renderer=off", "GreenItem2/Glow/Spark=hidden", "GreenItem2/Taken=shown",
                      "Green2 trigger=off", "button_active=2", "Canvas/TextGreen=2/2", "numb=1"}));
    g.visit("Red4");
    EXPECT_EQ(g.changesOf([&] { g.visit("Tomb7"); }), Lines{"DamboItem=7"}) << "three items: no panel";
    EXPECT_EQ(g.changesOf([&] { g.visit("Red3"); }),
              sorted({"RedItem3 renderer=off", "RedItem3/Glow/Spark=hidden", "RedItem3/Taken=shown",
                      "Red3 trigger=off", "button_active=4", "Canvas/TextRed=2/2", "Pinknumb=1"}));
    // DamboItem is already 7 from the visit before, so the panel is the one change. At Tomb9 it is
    // the other way round: the panel is open and just the number moves.
    EXPECT_EQ(g.changesOf([&] { g.visit("Tomb7"); }), Lines{"Canvas/ItemsGroupe=shown"});
    EXPECT_EQ(g.changesOf([&] { g.visit("Tomb9"); }), Lines{"DamboItem=9"}) << "the tomb stays armed";
    EXPECT_TRUE(g.errors().empty());
}

// A copy that starts later in the visit, and every copy of the next visit, reset the counters;
// the tomb entered last is kept.
TEST(Mission2, EveryCopyResetsTheSharedCountersWhenItStarts) {
    TombGame g;
    g.visit("Green1");
    g.visit("Red3");
    g.visit("Tomb8");
    EXPECT_EQ(g.changesOf([&] {
        // Before this the counters stand at 2, 2 and 2 with tomb 8 entered. Starting one more copy
        // puts them at 0, 1 and 1, while the texts on the canvas keep their 1/2, as no text is
        // listed.
        g.object("Late")->setActive(true);
        g.frames(1);
    }),
              sorted({"button_active=0", "numb=1", "Pinknumb=1", "ad load banner"}));
    // Moves the counters off their starting values again, button_active to 1 and numb to 2, so
    // that the numbers after the reload can only come from a reset.
    g.visit("Green2");
    g.rt.scenes().loadScene("Tomb");
    g.frames(2);
    const Mission2::Shared& s = g.shared();
    EXPECT_EQ(std::vector<int>({s.button_active, s.numb, s.Pinknumb, s.DamboItem}), std::vector<int>({0, 1, 1, 8}));
}

// Press sequences on the colour buttons (tomb, colour) after the four items.
TEST(Mission2, TheColourPuzzleWantsGreenRedGreenRed) {
    struct Press {
        int tomb;  // DamboItem at the press
        char colour;
        Lines changes;
    };
    struct Case {
        std::string name;
        std::vector<Press> presses;
    };
    // Tombs 6 and 8 want green, 7 and 9 want red, and a press hides the other look. In the second
    // case green on tomb 9 hides Dambaran_Red4 and sets no flag; red then shows it again, hides
    // Dambaran_Green4 and turns 0100 into 0101. The effect appears as soon as all four flags are
    // set, but the interstitial is asked for by a red press alone, so finishing on green brings
    // none.
    const std::vector<Case> cases = {
        {"in order, the last press red",
         {{6, 'g', {"Dambaran_Red1=hidden", "flags=1000"}},
          {7, 'r', {"Dambaran_Green2=hidden", "flags=1100"}},
          {8, 'g', {"Dambaran_Red3=hidden", "flags=1110"}},
          {9, 'r', {"Dambaran_Green4=hidden", "flags=1111", "KaxardEffect=shown", "ad load interstitial"}},
          {9, 'r', {"ad load interstitial"}},  // still all right: a red press asks again
          {7, 'g', {"Dambaran_Green2=shown", "Dambaran_Red2=hidden", "flags=1011"}},  // the effect stays
          {7, 'r', {"Dambaran_Green2=hidden", "Dambaran_Red2=shown", "flags=1111", "ad load interstitial"}}}},
        {"any order, a wrong colour mended, the last press green",
         {{9, 'g', {"Dambaran_Red4=hidden"}},
          {7, 'r', {"Dambaran_Green2=hidden", "flags=0100"}},
          {9, 'r', {"Dambaran_Red4=shown", "Dambaran_Green4=hidden", "flags=0101"}},
          {8, 'r', {"Dambaran_Green3=hidden"}},
          {8, 'g', {"Dambaran_Green3=shown", "Dambaran_Red3=hidden", "flags=0111"}},
          {6, 'g', {"Dambaran_Red1=hidden", "flags=1111", "KaxardEffect=shown"}},
          {6, 'g', {}}}},
        {"no tomb entered yet", {{1, 'g', {}}, {1, 'r', {}}}},
    };
    for (const Case& c : cases) {
        TombGame g;
        g.collectAll();
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& p = c.presses[i];
            // Sets the tomb directly in place of a visit, so a press does not depend on the walk,
            // and all presses land on Tomb6, whose flags the snapshot shows.
            g.shared().DamboItem = p.tomb;
            EXPECT_EQ(g.changesOf([&] { g.press(p.colour == 'g' ? "ButtonItem_Green" : "ButtonItem_Red"); }),
                      sorted(p.changes))
                << c.name << ", press " << i;
        }
        EXPECT_TRUE(g.errors().empty()) << c.name;
    }
}

// A tomb entered by play picks the tomb the buttons colour.
TEST(Mission2, TheButtonsColourTheTombEnteredLast) {
    TombGame g;
    g.collectAll();
    g.visit("Tomb8");
    // Red is the wrong colour for tomb 8, so the look changes and TrueTiv3 stays 0 until the green
    // press below. No flags line would appear for a right colour either, because the snapshot
    // reads them from Tomb6.
    EXPECT_EQ(g.changesOf([&] { g.press("ButtonItem_Red", "Tomb8"); }), Lines{"Dambaran_Green3=hidden"})
        << "the flags live on the copy pressed";
    EXPECT_EQ(g.mission("Tomb8").TrueTiv3, 0);
    g.press("ButtonItem_Green", "Tomb8");
    EXPECT_EQ(g.mission("Tomb8").TrueTiv3, 1);
}

// Each end point stores its checkpoint, sets the time scale back and loads build index 1, then
// asks for an interstitial.
TEST(Mission2, EndPointsStoreTheirCheckpointBeforeTheyLoad) {
    for (const auto& [copyName, checkpoint] : std::vector<std::pair<std::string, int>>{
             {"End10", 2}, {"End11", 4}, {"End12", 7}}) {
        TombGame g;
        g.rt.time().setTimeScale(0.3f);
        g.visit(copyName);
        const std::string stored = " | GameSaves=" + std::to_string(checkpoint);
        // The ad line comes first although the load is requested before it: a load is carried out
        // later, when the frame's requests are processed. Both lines carry the new checkpoint, so
        // it was stored ahead of both.
        EXPECT_EQ(g.journal, Lines({"ad load interstitial" + stored, "scene loaded Loading (index 1)" + stored}))
            << copyName;
        EXPECT_EQ(g.rt.prefs().getInt("GameSaves"), checkpoint);
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f);
        EXPECT_EQ(g.rt.scenes().activeScene().buildIndex, 1);
    }
}

TEST(Mission2, RestartReloadsTheTombAndMainMenuOpensIndexZero) {
    for (const auto& [operation, index] : std::vector<std::pair<std::string, int>>{{"RestartGame", 2}, {"MainMenu", 0}}) {
        TombGame g;
        g.rt.time().setTimeScale(0.0f);
        g.press(operation);
        // One frame is enough to carry out the load, even at time scale 0. A second would let the
        // reloaded copies start and add their banner requests to the list checked below.
        g.frames(1);
        EXPECT_EQ(g.rt.scenes().activeScene().buildIndex, index) << operation;
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f) << operation;
        EXPECT_EQ(ads::AdNetwork::of(g.rt).takeRequests(), Lines({"load interstitial"})) << operation;
    }
}

TEST(Mission2, EveryCopyAsksForTheBannerUnlessNoAdsIsStored) {
    for (bool noAds : {false, true}) {
        // Builds the runtime by hand, because TombGame's constructor throws away the very requests
        // that are counted here.
        engine::Runtime rt;
        if (noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addResource("AdMediationSettings", R"({"appKey": "tomb-test"})");
        rt.content().addScene("Tomb", tombScene(true));
        rt.scenes().loadScene("Tomb");
        rt.scenes().processRequests();
        ads::AdNetwork::of(rt).takeRequests();
        // This first step starts the active copies. Fourteen banners are expected, one for each
        // entry in kCopies; Late is hidden and does not ask.
        rt.advance(1.0f / 60.0f);
        Lines requests = ads::AdNetwork::of(rt).takeRequests();
        auto banners = std::count(requests.begin(), requests.end(), "load banner");
        EXPECT_EQ(banners, noAds ? 0 : static_cast<long>(kCopies.size())) << "noAds " << noAds;
    }
}

TEST(Mission2, WithNoAdsStoredNoInterstitialIsAskedFor) {
    TombGame g({.noAds = true});
    g.collectAll();
    // The right colour for each tomb in turn, ending on red, which is the press that would
    // otherwise ask for an interstitial. The effect still has to appear.
    for (auto [tomb, op] : std::vector<std::pair<int, const char*>>{
             {6, "ButtonItem_Green"}, {7, "ButtonItem_Red"}, {8, "ButtonItem_Green"}, {9, "ButtonItem_Red"}}) {
        g.shared().DamboItem = tomb;
        g.press(op);
    }
    EXPECT_TRUE(g.object("KaxardEffect")->activeSelf());
    g.press("RestartGame");
    // Two frames, so that the reloaded copies have started as well. The empty list at the end then
    // covers their banners along with the puzzle, the restart and the menu.
    g.frames(2);
    g.press("MainMenu");
    g.frames(1);
    EXPECT_EQ(g.rt.scenes().activeScene().buildIndex, 0);
    EXPECT_EQ(ads::AdNetwork::of(g.rt).takeRequests(), Lines{});

    // A second game is needed, as the first has ended in the menu. Its journal holds the scene
    // line alone, with checkpoint 4 stored before the load.
    TombGame leaving({.noAds = true});
    leaving.visit("End11");
    EXPECT_EQ(leaving.journal, Lines{"scene loaded Loading (index 1) | GameSaves=4"});
}

TEST(Mission2, WithoutAnAdManagerOnlyTheAdIsLost) {
    TombGame g({.adsManager = false});
    // With no AdsManager object in the scene the checkpoint is still stored and the load still
    // happens, and the lost ad is not logged as an error.
    g.visit("End12");
    EXPECT_EQ(g.rt.prefs().getInt("GameSaves"), 7);
    EXPECT_EQ(g.rt.scenes().activeScene().buildIndex, 1);
    EXPECT_TRUE(g.errors().empty());
}

TEST(Mission2, TheHealthPickupIsPlacedAtThePlayerAndArmedASecondLater) {
    TombGame g;
    g.object("Player")->transform().setPosition({3.0f, 0.0f, 4.0f});
    // Pressed on the copy with role 0, which shows that the pickup does not depend on a role.
    g.press("HealthFunc", "Zero");
    SceneObject* health = g.object("Health");
    EXPECT_TRUE(health->activeSelf());
    EXPECT_FLOAT_EQ(health->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(health->transform().position().z, 4.0f);
    // Brackets the delay: the collider is still off after 58 frames and has to be on after 61.
    g.frames(58);
    EXPECT_FALSE(health->getComponent<engine::SphereCollider>()->enabled());
    g.frames(3);
    EXPECT_TRUE(health->getComponent<engine::SphereCollider>()->enabled());
    EXPECT_TRUE(health->getComponent<TriggerEvent>()->enabled());
}

// A reference the role needs, left unset: the engine's error, and the entry stops there.
TEST(Mission2, AMissingReferenceStopsTheEntryWhereItIsUsed) {
    struct Case {
        std::string copy;
        // A pointer to the member lets a row name the field to clear; it is applied to the row's
        // copy below.
        engine::Handle<SceneObject> Mission2::*field;
        std::string error;
        Lines changes;
    };
    // The changes are the steps that ran before the missing field was reached. Red3 has already
    // hidden its item, but its trigger stays on and nothing is counted; Tomb6 has noted its number
    // before it needs the panel.
    const std::vector<Case> cases = {
        {"Green1", &Mission2::GreenItem1, "The field GreenItem1 of Mission2 has not been assigned (object Green1)", {}},
        {"Red3", &Mission2::Other_RedItem, "The field Other_RedItem of Mission2 has not been assigned (object Red3)",
         {"RedItem3 renderer=off", "RedItem3/Glow/Spark=hidden", "RedItem3/Taken=shown"}},
        {"MapSpot", &Mission2::MapButton, "The field MapButton of Mission2 has not been assigned (object MapSpot)",
         {"Map=hidden"}},
        {"Tomb6", &Mission2::ItemsGroupe, "The field ItemsGroupe of Mission2 has not been assigned (object Tomb6)",
         {"DamboItem=6"}},
    };
    for (const Case& c : cases) {
        TombGame g;
        // Tomb6 uses the panel only when all four items are collected. DamboItem is set to 1 so
        // that storing 6 is sure to show as a change.
        if (c.copy == "Tomb6") {
            g.collectAll();
            g.shared().DamboItem = 1;
        }
        g.mission(c.copy).*c.field = nullptr;
        EXPECT_EQ(g.changesOf([&] { g.visit(c.copy); }), sorted(c.changes)) << c.copy;
        EXPECT_EQ(g.errors(), Lines{c.error}) << c.copy;
    }
    {
        // An item without its parts: the map stand has no renderer and no children.
        TombGame g;
        // Map is a plain object with neither renderer nor children. The renderer is looked for
        // first, so the entry stops before anything is hidden or counted.
        g.mission("Green2").GreenItem2 = g.object("Map");
        EXPECT_EQ(g.changesOf([&] { g.visit("Green2"); }), Lines{});
        EXPECT_EQ(g.errors(), Lines{"The object in field GreenItem2 of Mission2 has no mesh renderer (object Green2)"});
    }
    TombGame g;
    g.collectAll();
    g.shared().DamboItem = 7;
    g.mission("Tomb6").Dambaran_Green2 = nullptr;
    // Hidden beforehand so that showing it again is visible. The red press shows this look, then
    // stops at the missing green one, which puts the flag behind both steps.
    g.object("Dambaran_Red2")->setActive(false);
    EXPECT_EQ(g.changesOf([&] { g.press("ButtonItem_Red"); }), Lines{"Dambaran_Red2=shown"});
    EXPECT_EQ(g.mission("Tomb6").TrueTiv2, 0) << "the flag is set after both looks";
    EXPECT_EQ(g.errors(), Lines{"The field Dambaran_Green2 of Mission2 has not been assigned (object Tomb6)"});
}
