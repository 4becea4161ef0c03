/*
 * Sells the store's vehicles and brings the chosen one to the spawn point. A button method passes
 * an index to buy(), which checks the wallet, swaps the vehicle's buy button for its select
 * button, pays, plays a sound and stores the ownership key. start() repeats the swap for each key
 * found in the prefs. The select methods either copy a template or move an object already in the
 * scene.
 */
#include "shell/economy/StoreSystem.h"

#include <cstddef>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "shell/economy/Point.h"
#include "shell/economy/StoreVehicles.h"

namespace {
// Positions in Sounds, so the scene has to fill that array in this order.
constexpr std::size_t kBoughtSound = 0;
constexpr std::size_t kShortSound = 1;
}  // namespace

void StoreSystem::start() {
    // The key's presence alone means owned. The first owned vehicle whose buttons cannot be
    // swapped ends the loop, so later ones keep the buttons the scene gave them.
    for (int i = 0; i < storevehicles::kCount; ++i)
        if (runtime().prefs().hasKey(storevehicles::kVehicles[static_cast<std::size_t>(i)].key) && !swapButtons(i))
            return;
}

// Hides the buy button and shows the select button of a vehicle; false, with the engine's error,
// when the scene's arrays lack the entry or leave it unset.
bool StoreSystem::swapButtons(int index) {
    // As an unsigned number a negative index becomes huge, so the upper bound below refuses it
    // too. Both arrays follow the order of kVehicles.
    const auto i = static_cast<std::size_t>(index);
    if (i >= BuyButton.size() || i >= SelectButton.size()) {
        log().error("StoreSystem: the button arrays hold no entry " + std::to_string(index) + " (object " +
                        object().path() + ")",
                    name());
        return false;
    }
    engine::SceneObject* buyButton = need(BuyButton[i], "BuyButton");
    if (!buyButton) return false;
    buyButton->setActive(false);
    engine::SceneObject* selectButton = need(SelectButton[i], "SelectButton");
    if (!selectButton) return false;
    selectButton->setActive(true);
    return true;
}

// A missing sound is logged and not reported to the caller, so it cannot stop a purchase halfway.
void StoreSystem::playSound(std::size_t which) {
    if (which >= Sounds.size()) {
        log().error("StoreSystem: Sounds holds no entry " + std::to_string(which) + " (object " + object().path() +
                        ")",
                    name());
        return;
    }
    if (engine::AudioSource* sound = need(Sounds[which], "Sounds")) sound->play();
}

// An amount equal to the price is enough. Owning the vehicle already is not tested: its buy button
// is hidden instead.
bool StoreSystem::buy(int index) {
    // Comes before the table is read; a bad index is refused without a sound or a log line.
    if (index < 0 || index >= storevehicles::kCount) return false;
    const storevehicles::Vehicle& v = storevehicles::kVehicles[static_cast<std::size_t>(index)];
    const int money = Point::money(runtime());
    if (money < v.price) {
        // The sound is the store's only sign of a short wallet; the notice belongs to the panels.
        playSound(kShortSound);
        return false;
    }
    // Swapped before paying, so a missing button ends the purchase with the wallet untouched.
    if (!swapButtons(index)) return false;
    Point::UpdateMoney(runtime(), money - v.price);
    playSound(kBoughtSound);
    // IAP_Buy and IAP_Save_Show look for this same key when they start, so a purchase made here
    // shows there too.
    runtime().prefs().setString(v.key, "");
    return true;
}

// The result is dropped here, as buy() has already given its sound; IAP_Buy is the caller that
// needs it, to know whether to unlock its own display.
void StoreSystem::Car0() { buy(0); }
void StoreSystem::Car1() { buy(1); }
void StoreSystem::Car2() { buy(2); }
void StoreSystem::Car3() { buy(3); }
void StoreSystem::Bugat() { buy(storevehicles::kBugat); }
void StoreSystem::Rols() { buy(storevehicles::kRols); }
void StoreSystem::Buggy() { buy(storevehicles::kBuggy); }
void StoreSystem::Ferr() { buy(storevehicles::kFerr); }

// A missing template creates nothing (the engine logs it) and the spawn point stays empty.
void StoreSystem::spawnCopy(const char* templateName) {
    NEED(spawn, CarTransMoti);
    engine::SceneObject* model = runtime().findTemplate(templateName);
    if (!model) return;
    // The copy stands where the spawn point is but keeps the template's rotation. Cars then refers
    // to this latest copy.
    Cars = runtime().instantiate(*model, spawn->transform().position(), model->transform().rotation());
}

// Moves the scene's one object instead of copying it, so choosing the vehicle again fetches the
// same object back. Its rotation is left alone, and Cars is not changed.
void StoreSystem::bringOut(const engine::Handle<engine::SceneObject>& vehicle, const char* field) {
    engine::SceneObject* v = need(vehicle, field);
    if (!v) return;
    v->setActive(true);
    NEED(spawn, CarTransMoti);
    v->transform().setPosition(spawn->transform().position());
}

// These three copy templates, and the text must match the template's name exactly. Ownership is
// not tested in any select method: a bought vehicle's select button is what swapButtons() reveals.
void StoreSystem::SelectCar0() { spawnCopy("Lambargini"); }
void StoreSystem::SelectCar1() { spawnCopy("NewCar"); }
void StoreSystem::SelectCarFree() { spawnCopy("FreeCar"); }
// From here on the vehicles are scene objects, and the text is the field name handed to need().
void StoreSystem::SelectCar2() { bringOut(FlyingCar, "FlyingCar"); }
void StoreSystem::SelectCar3() { bringOut(Vertalyot, "Vertalyot"); }
void StoreSystem::SelectBugat() { bringOut(Bugat_trans, "Bugat_trans"); }
void StoreSystem::SelectRols() { bringOut(Rols_trans, "Rols_trans"); }
void StoreSystem::SelectBuggy() { bringOut(Buggy_trans, "Buggy_trans"); }
void StoreSystem::SelectFerr() { bringOut(Ferr_trans, "Ferr_trans"); }

// The names are plain strings, so renaming a member does not rename its entry here.
ENGINE_CLASS(StoreSystem) {
    c.field("Cars", &StoreSystem::Cars)
        .field("FlyingCar", &StoreSystem::FlyingCar)
        .field("Vertalyot", &StoreSystem::Vertalyot)
        .field("CarTransMoti", &StoreSystem::CarTransMoti)
        .field("SelectButton", &StoreSystem::SelectButton)
        .field("BuyButton", &StoreSystem::BuyButton)
        .field("Sounds", &StoreSystem::Sounds)
        .field("Buggy_trans", &StoreSystem::Buggy_trans)
        .field("Rols_trans", &StoreSystem::Rols_trans)
        .field("Ferr_trans", &StoreSystem::Ferr_trans)
        .field("Bugat_trans", &StoreSystem::Bugat_trans)
        .op("Car0", &StoreSystem::Car0)
        .op("Car1", &StoreSystem::Car1)
        .op("Car2", &StoreSystem::Car2)
        .op("Car3", &StoreSystem::Car3)
        .op("Bugat", &StoreSystem::Bugat)
        .op("Rols", &StoreSystem::Rols)
        .op("Buggy", &StoreSystem::Buggy)
        .op("Ferr", &StoreSystem::Ferr)
        .op("SelectCar0", &StoreSystem::SelectCar0)
        .op("SelectCar1", &StoreSystem::SelectCar1)
        .op("SelectCar2", &StoreSystem::SelectCar2)
        .op("SelectCar3", &StoreSystem::SelectCar3)
        .op("SelectCarFree", &StoreSystem::SelectCarFree)
        .op("SelectBugat", &StoreSystem::SelectBugat)
        .op("SelectRols", &StoreSystem::SelectRols)
        .op("SelectBuggy", &StoreSystem::SelectBuggy)
        .op("SelectFerr", &StoreSystem::SelectFerr);
}
