/*
 * Runs the item pickups, the colour puzzle, the end points and the menu buttons of a tomb scene
 * from one component type. The copies work together through the Shared record: item copies raise
 * button_active, and a tomb copy writes DamboItem and opens the panel once that count is 4. The
 * colour buttons then read DamboItem to find their row of kTombTable. The result flags belong to
 * one copy, so all the colour presses must reach the same copy for the success check to pass. A
 * missing reference ends a step early and keeps the changes made before it.
 */
#include "gameplay/missions/Mission2.h"

#include <array>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/HealthPickup.h"
#include "shell/services/GuardedAds.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

namespace {

using Ref = engine::Handle<engine::SceneObject> Mission2::*;

// Pairs a member pointer with its name, so code that picks a field from a table can still report
// the missing one by name.
struct Named {
    Ref field;
    const char* name;
};

// The item of each item role (1..4).
constexpr std::array<Named, 4> kItems{{
    {&Mission2::GreenItem1, "GreenItem1"},
    {&Mission2::GreenItem2, "GreenItem2"},
    {&Mission2::RedItem3, "RedItem3"},
    {&Mission2::RedItem4, "RedItem4"},
}};

// The tombs 6..9: their two looks, their flag and the colour that is right there.
struct Tomb {
    Named green;
    Named red;
    // The member that holds 1 while this tomb shows its right colour and 0 after a wrong press.
    int Mission2::*flag;
    bool greenIsRight;
};

// The row is the role number minus kFirstTomb, so tomb 8 reads row 2, where green is right.
// Reordering the rows would change the puzzle's answer.
constexpr std::array<Tomb, Mission2::kTombs> kTombTable{{
    {{&Mission2::Dambaran_Green1, "Dambaran_Green1"}, {&Mission2::Dambaran_Red1, "Dambaran_Red1"},
     &Mission2::TrueTiv, true},
    {{&Mission2::Dambaran_Green2, "Dambaran_Green2"}, {&Mission2::Dambaran_Red2, "Dambaran_Red2"},
     &Mission2::TrueTiv2, false},
    {{&Mission2::Dambaran_Green3, "Dambaran_Green3"}, {&Mission2::Dambaran_Red3, "Dambaran_Red3"},
     &Mission2::TrueTiv3, true},
    {{&Mission2::Dambaran_Green4, "Dambaran_Green4"}, {&Mission2::Dambaran_Red4, "Dambaran_Red4"},
     &Mission2::TrueTiv4, false},
}};

// The checkpoint each end point (10, 11, 12) stores.
constexpr std::array<int, 3> kEndPoints{2, 4, 7};

}  // namespace

Mission2::Shared& Mission2::shared(engine::Runtime& runtime) { return runtime.shared<Shared>(); }

// The reset is made by each copy, so a copy started after a pickup would set the shared counts
// back.
void Mission2::start() {
    Shared& s = shared(runtime());
    s.Pinknumb = 1;
    s.button_active = 0;
    s.numb = 1;
    guardedads::banner(runtime());
}

// Only the "Animal" tag sets off a role. Roles 1 and 2 pass green as true, 3 and 4 as false; role
// 11 gives index 1 and so checkpoint 4. A number outside 1 to 12 does nothing.
void Mission2::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    if (Items >= 1 && Items <= 4) takeItem(Items <= 2);
    else if (Items == 5) takeMap();
    else if (Items >= kFirstTomb && Items < kFirstTomb + kTombs) enterTomb();
    else if (Items >= 10 && Items <= 12) leave(kEndPoints[static_cast<std::size_t>(Items - 10)]);
}

// ---- roles ------------------------------------------------------------------------------------

void Mission2::takeItem(bool green) {
    // The caller has limited Items to 1..4, which keeps this index in range: role 3 reads index 2,
    // RedItem3.
    const Named& which = kItems[static_cast<std::size_t>(Items - 1)];
    engine::SceneObject* item = need(this->*which.field, which.name);
    if (!item) return;
    auto* renderer = item->getComponentInChildren<engine::MeshRenderer>();
    if (!renderer) return reportMissingPart(which.name, "mesh renderer");
    engine::Transform& t = item->transform();
    // The child counts are checked before the first change, so an item with a missing part stays
    // as it was instead of being half switched over.
    if (t.childCount() < 2) return reportMissingPart(which.name, "second child");
    if (t.child(0)->childCount() < 1) return reportMissingPart(which.name, "child under its first child");
    renderer->setEnabled(false);
    t.child(1)->object().setActive(true);
    t.child(0)->child(0)->object().setActive(false);

    const char* otherField = green ? "Other_GreenItem" : "Other_RedItem";
    if (!showFirstChild(green ? Other_GreenItem : Other_RedItem, otherField)) return;
    // Disabling the box before counting keeps a second entry from counting the same item again.
    // Without a box the method stops here and nothing is counted.
    if (!disableTrigger()) return;

    Shared& s = shared(runtime());
    // Raised before the label is looked up, so an item still counts towards the four when its text
    // is missing.
    ++s.button_active;
    engine::Text* label = green ? need(REF(TextGreen)) : need(REF(TextRed));
    if (!label) return;
    // The reference selects the shared counter of this colour, which holds the next number to show
    // and not a total. Green starts at 1, shows "1/2" and becomes 2; the second pickup shows "2/2"
    // and returns it to 1.
    int& count = green ? s.numb : s.Pinknumb;
    if (count == 1) {
        label->setText("1/2");
        count = 2;
    } else if (count == 2) {
        label->setText("2/2");
        count = 1;
    }
}

void Mission2::takeMap() {
    NEED(map, Map);
    map->setActive(false);
    NEED(button, MapButton);
    button->setActive(true);
    // Switching off the copy's own object does not end the method; the child of Other_Map is still
    // shown and the box disabled afterwards.
    object().setActive(false);
    if (!showFirstChild(REF(Other_Map))) return;
    disableTrigger();
}

void Mission2::enterTomb() {
    Shared& s = shared(runtime());
    // Stored before the count is tested, so the tomb is remembered even when items are still
    // missing and the panel stays shut.
    s.DamboItem = Items;
    if (s.button_active != 4) return;
    NEED(panel, ItemsGroupe);
    panel->setActive(true);
}

void Mission2::leave(int checkpoint) {
    // The checkpoint is written before the scene load is requested. The time scale belongs to the
    // runtime, not to the scene, so it is set back to 1 here for the scene that follows.
    runtime().prefs().setInt("GameSaves", checkpoint);
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(1);
    guardedads::interstitial(runtime());
}

// ---- colour puzzle ----------------------------------------------------------------------------

void Mission2::ButtonItem_Green() { colourTomb(Colour::Green); }
void Mission2::ButtonItem_Red() { colourTomb(Colour::Red); }

void Mission2::colourTomb(Colour colour) {
    // A DamboItem of 8 gives 2, the third row. Its first value, 1, gives -5 and fails the range
    // test, so no tomb is coloured and only the flags are checked.
    const int tomb = shared(runtime()).DamboItem - kFirstTomb;
    if (tomb >= 0 && tomb < kTombs) {
        const Tomb& row = kTombTable[static_cast<std::size_t>(tomb)];
        const bool green = colour == Colour::Green;
        const Named& shown = green ? row.green : row.red;
        const Named& hidden = green ? row.red : row.green;
        engine::SceneObject* on = need(this->*shown.field, shown.name);
        if (!on) return;
        on->setActive(true);
        engine::SceneObject* off = need(this->*hidden.field, hidden.name);
        if (!off) return;
        off->setActive(false);
        // Reached only when both looks were found, so a missing one leaves the old result. Green
        // at tomb 7 compares true with false and stores 0; red there compares false with false and
        // stores 1. A later wrong press clears a right answer.
        this->*row.flag = green == row.greenIsRight ? 1 : 0;
    }
    // One flag other than 1 ends the press here. The flags are not reset on success, so a further
    // press that leaves all four right runs the lines below again.
    for (const Tomb& row : kTombTable)
        if (this->*row.flag != 1) return;
    NEED(effect, KaxardEffect);
    effect->setActive(true);
    if (colour == Colour::Red) guardedads::interstitial(runtime());
}

// ---- health, restart, menu --------------------------------------------------------------------

void Mission2::HealthFunc() {
    // The delayed call is scheduled only after the placing succeeded.
    if (!healthpickup::place(*this, REF(Health), REF(Player))) return;
    invoke("HealthFalse", 1.0);
}

void Mission2::HealthFalse() { healthpickup::arm(*this, REF(Health)); }

void Mission2::RestartGame() {
    runtime().time().setTimeScale(1.0f);
    // Reloads whichever scene is active, by its build index; the stored checkpoint is not touched.
    runtime().scenes().loadScene(runtime().scenes().activeScene().buildIndex);
    guardedads::interstitial(runtime());
}

void Mission2::MainMenu() {
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(0);
    guardedads::interstitial(runtime());
}

// False tells the caller to stop: either the holder or its first child is missing.
bool Mission2::showFirstChild(const engine::Handle<engine::SceneObject>& holder, const char* field) {
    engine::SceneObject* o = need(holder, field);
    if (!o) return false;
    if (o->transform().childCount() < 1) {
        reportMissingPart(field, "child");
        return false;
    }
    o->transform().child(0)->object().setActive(true);
    return true;
}

// Works on the box of the copy's own object, not on the item or map it refers to. The result tells
// takeItem whether it may count the pickup.
bool Mission2::disableTrigger() {
    auto* box = needPart<engine::BoxCollider>(object());
    if (box) box->setEnabled(false);
    return box != nullptr;
}

// The names are strings looked up apart from the members: "HealthFalse" here has to match the name
// HealthFunc passes to invoke.
ENGINE_CLASS(Mission2) {
    c.field("GreenItem1", &Mission2::GreenItem1)
        .field("GreenItem2", &Mission2::GreenItem2)
        .field("RedItem3", &Mission2::RedItem3)
        .field("RedItem4", &Mission2::RedItem4)
        .field("Other_GreenItem", &Mission2::Other_GreenItem)
        .field("Other_RedItem", &Mission2::Other_RedItem)
        .field("Other_Map", &Mission2::Other_Map)
        .field("Dambaran_Green1", &Mission2::Dambaran_Green1)
        .field("Dambaran_Green2", &Mission2::Dambaran_Green2)
        .field("Dambaran_Green3", &Mission2::Dambaran_Green3)
        .field("Dambaran_Green4", &Mission2::Dambaran_Green4)
        .field("Dambaran_Red1", &Mission2::Dambaran_Red1)
        .field("Dambaran_Red2", &Mission2::Dambaran_Red2)
        .field("Dambaran_Red3", &Mission2::Dambaran_Red3)
        .field("Dambaran_Red4", &Mission2::Dambaran_Red4)
        .field("Player", &Mission2::Player)
        .field("TextGreen", &Mission2::TextGreen)
        .field("TextRed", &Mission2::TextRed)
        .field("Map", &Mission2::Map)
        .field("MapButton", &Mission2::MapButton)
        .field("Health", &Mission2::Health)
        .field("ItemsGroupe", &Mission2::ItemsGroupe)
        .field("TrueTiv", &Mission2::TrueTiv)
        .field("TrueTiv2", &Mission2::TrueTiv2)
        .field("TrueTiv3", &Mission2::TrueTiv3)
        .field("TrueTiv4", &Mission2::TrueTiv4)
        .field("KaxardEffect", &Mission2::KaxardEffect)
        .field("Items", &Mission2::Items)
        .op("ButtonItem_Green", &Mission2::ButtonItem_Green)
        .op("ButtonItem_Red", &Mission2::ButtonItem_Red)
        .op("HealthFunc", &Mission2::HealthFunc)
        .op("HealthFalse", &Mission2::HealthFalse)
        .op("RestartGame", &Mission2::RestartGame)
        .op("MainMenu", &Mission2::MainMenu);
}
