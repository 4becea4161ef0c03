/*
 * Sells the same four vehicles from a panel that charges the wallet itself. The button methods
 * pass a store index to buy(), which checks the money, checks the parts, pays, marks the button
 * and stores the ownership key, in that order. start() reads those keys back to mark what is
 * already owned.
 */
#include "shell/economy/IAP_Save_Show.h"

#include <cstddef>

#include "engine/core/ClassRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/economy/Point.h"
#include "shell/economy/Showroom.h"
#include "shell/economy/StoreVehicles.h"

namespace {

// The result holds pointers to the panel's own handles, so it is good only while the panel lives.
// The default case serves kFerr.
showroom::Offer offer(IAP_Save_Show& panel, int index) {
    switch (index) {
        case storevehicles::kBugat: return {&panel.Bugat_Button, "Bugat_Button", &panel.Bugat_txt, "Bugat_txt"};
        case storevehicles::kRols: return {&panel.Rols_Button, "Rols_Button", &panel.Rols_txt, "Rols_txt"};
        case storevehicles::kBuggy: return {&panel.Buggy_Button, "Buggy_Button", &panel.Buggy_txt, "Buggy_txt"};
        default: return {&panel.Ferar_Button, "Ferar_Button", &panel.Ferar_txt, "Ferar_txt"};
    }
}

}  // namespace

void IAP_Save_Show::start() {
    // StoreSystem and IAP_Buy write the same keys, so a vehicle bought there shows as unlocked
    // here the next time a panel starts.
    for (int i = storevehicles::kBugat; i <= storevehicles::kFerr; ++i)
        if (runtime().prefs().hasKey(storevehicles::kVehicles[static_cast<std::size_t>(i)].key) &&
            !showroom::markUnlocked(*this, offer(*this, i)))
            return;
}

void IAP_Save_Show::buy(int index) {
    const storevehicles::Vehicle& v = storevehicles::kVehicles[static_cast<std::size_t>(index)];
    // Read once, so the amount tested is the amount the price comes off. As it is at least the
    // price, the remainder cannot fall below zero: 900 less a price of 900 leaves 0.
    const int money = Point::money(runtime());
    if (money < v.price) {
        showroom::showNoMoney(*this, No_Money);
        return;
    }
    const showroom::Offer o = offer(*this, index);
    // Everything the purchase marks is looked up before paying: a part missing stops it unpaid.
    if (!showroom::labelUnlocked(*this, o) || !showroom::canMark(*this, o)) return;
    Point::UpdateMoney(runtime(), money - v.price);
    // Marking also disables the button. That is what stops a second payment, since buy() does not
    // test for ownership.
    if (!showroom::markUnlocked(*this, o)) return;
    // Written last, so the key is stored only after the payment and the marking have gone through.
    runtime().prefs().setString(v.key, "");
}

void IAP_Save_Show::Bugat_Buy() { buy(storevehicles::kBugat); }
void IAP_Save_Show::Rols_Buy() { buy(storevehicles::kRols); }
void IAP_Save_Show::Buggy_Buy() { buy(storevehicles::kBuggy); }
void IAP_Save_Show::Ferra_Buy() { buy(storevehicles::kFerr); }

void IAP_Save_Show::no_Money() {
    NEED(notice, No_Money);
    notice->setActive(false);
}

ENGINE_CLASS(IAP_Save_Show) {
    c.field("Bugat_Button", &IAP_Save_Show::Bugat_Button)
        .field("Rols_Button", &IAP_Save_Show::Rols_Button)
        .field("Buggy_Button", &IAP_Save_Show::Buggy_Button)
        .field("Ferar_Button", &IAP_Save_Show::Ferar_Button)
        .field("Bugat_txt", &IAP_Save_Show::Bugat_txt)
        .field("Rols_txt", &IAP_Save_Show::Rols_txt)
        .field("Buggy_txt", &IAP_Save_Show::Buggy_txt)
        .field("Ferar_txt", &IAP_Save_Show::Ferar_txt)
        .field("No_Money", &IAP_Save_Show::No_Money)
        .op("Bugat_Buy", &IAP_Save_Show::Bugat_Buy)
        .op("Rols_Buy", &IAP_Save_Show::Rols_Buy)
        .op("Buggy_Buy", &IAP_Save_Show::Buggy_Buy)
        .op("Ferra_Buy", &IAP_Save_Show::Ferra_Buy)
        .op("no_Money", &IAP_Save_Show::no_Money);
}
