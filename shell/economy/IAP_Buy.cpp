/*
 * Sells four vehicles from a walk-in zone and shows the owned ones as unlocked. Entering the zone
 * opens the panel, whose buttons lead to buy(); that checks the wallet, lets the store take the
 * payment and then updates this zone's own display, trigger object and button. start() rebuilds
 * the same look from the ownership keys in the prefs. slot() ties a store index to the fields of
 * one vehicle, so both paths share showOwned().
 */
#include "shell/economy/IAP_Buy.h"

#include <cstddef>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/economy/Point.h"
#include "shell/economy/Showroom.h"
#include "shell/economy/StoreSystem.h"
#include "shell/economy/StoreVehicles.h"

// One of the four vehicles as this zone shows it.
struct IAP_Buy::Slot {
    int index;  // in the store
    showroom::Offer offer;
    // Points at the component's own handle, so a Slot must not outlive the component. The field
    // name beside it goes to need() along with the handle.
    engine::Handle<engine::SceneObject>* display;
    const char* displayField;
    engine::Handle<engine::SceneObject>* trigger;
    const char* triggerField;
};

// Maps a store index to this zone's fields. The default case serves kFerr and would also take any
// index not listed, so callers pass only kBugat to kFerr.
IAP_Buy::Slot IAP_Buy::slot(int index) {
    switch (index) {
        case storevehicles::kBugat:
            return {index, {&Bugat_Button, "Bugat_Button", &Bugat_txt, "Bugat_txt"}, &Bugat, "Bugat", &Bugat_Trigger,
                    "Bugat_Trigger"};
        case storevehicles::kRols:
            return {index, {&Rols_Button, "Rols_Button", &Rols_txt, "Rols_txt"}, &Rols, "Rols", &Rols_Trigger,
                    "Rols_Trigger"};
        case storevehicles::kBuggy:
            return {index, {&Buggy_Button, "Buggy_Button", &Buggy_txt, "Buggy_txt"}, &Buggy, "Buggy", &Buggy_Trigger,
                    "Buggy_Trigger"};
        default:
            return {storevehicles::kFerr, {&Ferar_Button, "Ferar_Button", &Ferar_txt, "Ferar_txt"}, &Ferar, "Ferar",
                    &Ferar_Trigger, "Ferar_Trigger"};
    }
}

// The locked display goes, the trigger object comes, the button is marked.
bool IAP_Buy::showOwned(const Slot& s) {
    // Each part is looked up just before it is changed. A missing one returns false, and the steps
    // already done stay done.
    engine::SceneObject* display = need(*s.display, s.displayField);
    if (!display) return false;
    display->setActive(false);
    engine::SceneObject* trigger = need(*s.trigger, s.triggerField);
    if (!trigger) return false;
    trigger->setActive(true);
    return showroom::markUnlocked(*this, s.offer);
}

void IAP_Buy::start() {
    // Relies on the four indices being consecutive. Only the presence of a key counts as
    // ownership, its value is not read; the first vehicle with a missing part ends the loop,
    // leaving later ones as the scene has them.
    for (int i = storevehicles::kBugat; i <= storevehicles::kFerr; ++i)
        if (runtime().prefs().hasKey(storevehicles::kVehicles[static_cast<std::size_t>(i)].key) &&
            !showOwned(slot(i)))
            return;
}

void IAP_Buy::buy(int index) {
    const storevehicles::Vehicle& v = storevehicles::kVehicles[static_cast<std::size_t>(index)];
    // Tested here as well as in the store, so a short wallet brings up this zone's notice and the
    // store is not called. A wallet equal to the price passes.
    if (Point::money(runtime()) < v.price) {
        showroom::showNoMoney(*this, No_Money);
        return;
    }
    NEED(store, Stor);
    // A purchase the store did not make (a part of it missing) unlocks nothing here either.
    if (!store->buy(index)) return;
    // By now the store has taken the price and written the key, so nothing is charged here.
    const Slot s = slot(index);
    // The label is set first and so changes even when the display or trigger is missing.
    // showOwned() sets the same text again, which does no harm.
    if (!showroom::labelUnlocked(*this, s.offer) || !showOwned(s)) return;
    runtime().prefs().setString(v.key, "");
}

void IAP_Buy::Bugat_Buy() { buy(storevehicles::kBugat); }
void IAP_Buy::Rols_Buy() { buy(storevehicles::kRols); }
void IAP_Buy::Buggy_Buy() { buy(storevehicles::kBuggy); }
void IAP_Buy::Ferra_Buy() { buy(storevehicles::kFerr); }

// Also called by name: showroom::showNoMoney schedules "no_Money" on its owner, so the name
// registered below must stay the same.
void IAP_Buy::no_Money() {
    NEED(notice, No_Money);
    notice->setActive(false);
}

// Cars only switches the zone on. Each of the four names opens the same panel, and buy() does not
// look at it; with another name, or none, the triggers do nothing.
bool IAP_Buy::isShowroom() const { return Cars == "Bugat" || Cars == "Rols" || Cars == "Buggy" || Cars == "Ferar"; }

// Only the player on foot opens the panel; a car driving in does nothing.
void IAP_Buy::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("dambul") || !isShowroom()) return;
    NEED(panel, Buy_Items);
    panel->setActive(true);
}

void IAP_Buy::onTriggerExit(engine::Collider& other) {
    // The same test as on entry, so a car driving out does not close the panel on a player still
    // standing there.
    if (!other.object().compareTag("dambul") || !isShowroom()) return;
    NEED(panel, Buy_Items);
    panel->setActive(false);
}

ENGINE_CLASS(IAP_Buy) {
    c.field("Bugat", &IAP_Buy::Bugat)
        .field("Rols", &IAP_Buy::Rols)
        .field("Buggy", &IAP_Buy::Buggy)
        .field("Ferar", &IAP_Buy::Ferar)
        .field("Bugat_Button", &IAP_Buy::Bugat_Button)
        .field("Rols_Button", &IAP_Buy::Rols_Button)
        .field("Buggy_Button", &IAP_Buy::Buggy_Button)
        .field("Ferar_Button", &IAP_Buy::Ferar_Button)
        .field("Bugat_Trigger", &IAP_Buy::Bugat_Trigger)
        .field("Rols_Trigger", &IAP_Buy::Rols_Trigger)
        .field("Buggy_Trigger", &IAP_Buy::Buggy_Trigger)
        .field("Ferar_Trigger", &IAP_Buy::Ferar_Trigger)
        .field("Buy_Items", &IAP_Buy::Buy_Items)
        .field("No_Money", &IAP_Buy::No_Money)
        .field("Bugat_txt", &IAP_Buy::Bugat_txt)
        .field("Rols_txt", &IAP_Buy::Rols_txt)
        .field("Buggy_txt", &IAP_Buy::Buggy_txt)
        .field("Ferar_txt", &IAP_Buy::Ferar_txt)
        .field("Stor", &IAP_Buy::Stor)
        .field("Cars", &IAP_Buy::Cars)
        .op("Bugat_Buy", &IAP_Buy::Bugat_Buy)
        .op("Rols_Buy", &IAP_Buy::Rols_Buy)
        .op("Buggy_Buy", &IAP_Buy::Buggy_Buy)
        .op("Ferra_Buy", &IAP_Buy::Ferra_Buy)
        .op("no_Money", &IAP_Buy::no_Money);
}
