/*
 * Holds the store wallet in the runtime's shared state and mirrors it to the prefs. awake() loads
 * the amount, UpdateMoney() is where later changes are made, and credit() and setTo() reach it
 * only once a Point has woken. update() redraws the label from the shared amount, so a change made
 * anywhere shows without a notification. The trigger methods use trigerNumber to act as a prompt
 * zone, a coin or neither.
 */
#include "shell/economy/Point.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/economy/WalletAmount.h"

int Point::money(engine::Runtime& runtime) { return runtime.shared<Shared>().money; }

engine::Handle<Point> Point::instance(engine::Runtime& runtime) { return runtime.shared<Shared>().instance; }

void Point::awake() {
    Shared& shared = runtime().shared<Shared>();
    // The Point woken last replaces the one before, and zones and coins count too.
    shared.instance = this;
    // Loading again with every new Point loses nothing, because UpdateMoney writes the shared
    // amount and the stored one together. Without a stored amount the wallet starts at 1000.
    shared.money = runtime().prefs().getInt(MONEY_KEY, kStartingMoney);
}

// Each frame every wallet with a label shows the amount as it then stands.
void Point::update() {
    if (engine::Text* label = moneyText.get()) label->setText(engine::format::integer(money(runtime())));
}

void Point::UpdateMoney(engine::Runtime& runtime, int value) {
    runtime.shared<Shared>().money = value;
    runtime.prefs().setInt(MONEY_KEY, value);
}

// Until a Point has loaded the wallet the shared amount is 0. Crediting 1000 then would store 1000
// over a saved 5000, which is why an instance is required first.
void Point::credit(engine::Runtime& runtime, int amount) {
    const Shared& shared = runtime.shared<Shared>();
    // The instance reads empty once its scene is gone, but it was set: a Point has loaded the amount.
    if (!shared.instance.wasAssigned()) return;
    UpdateMoney(runtime, addHeld(shared.money, amount));
}

// Replaces the amount instead of adding to it, and can therefore lower it.
void Point::setTo(engine::Runtime& runtime, int amount) {
    if (!runtime.shared<Shared>().instance.wasAssigned()) return;
    UpdateMoney(runtime, amount);
}

// The numbers in the names do not rank the amounts: AddCoin4 pays 6000, less than the 10000 of
// AddCoin3.
void Point::AddCoin(engine::Runtime& runtime) { credit(runtime, 1000); }
void Point::AddCoin2(engine::Runtime& runtime) { credit(runtime, 4000); }
void Point::AddCoin3(engine::Runtime& runtime) { credit(runtime, 10000); }
void Point::AddCoin4(engine::Runtime& runtime) { credit(runtime, 6000); }
void Point::AddRewardCoin(engine::Runtime& runtime) { credit(runtime, 10000); }
void Point::AddCoin_500000(engine::Runtime& runtime) { credit(runtime, 500000); }
void Point::AddCoin_2000000(engine::Runtime& runtime) { credit(runtime, 2000000); }
void Point::AddCoin_5000000(engine::Runtime& runtime) { credit(runtime, 5000000); }
// Unlike the AddCoin_ calls these set the wallet. From 1000, AddCoin_500000 gives 501000 and
// Coin_500000 gives 500000.
void Point::Coin_500000(engine::Runtime& runtime) { setTo(runtime, 500000); }
void Point::Coin_2000000(engine::Runtime& runtime) { setTo(runtime, 2000000); }
void Point::Coin_5000000(engine::Runtime& runtime) { setTo(runtime, 5000000); }

// Shows its own group only; the other two groups stay as they are.
void Point::ButtonGo1() {
    NEED(group, pointGroup1);
    group->setActive(true);
}
void Point::ButtonGo2() {
    NEED(group, pointGroup2);
    group->setActive(true);
}
void Point::ButtonGo3() {
    NEED(group, pointGroup3);
    group->setActive(true);
}

namespace {


// Must stay outside the numbers promptButton() handles, or the coin branch would not be reached.
constexpr int kCoin = 4;

bool isPlayerOrCar(const engine::Collider& other) {
    return other.object().compareTag("Vehicle") || other.object().compareTag("dambul");
}

}  // namespace

// Returns the address of the handle, not the button. A non-null result says only that this is a
// prompt zone; the handle may still be unassigned, so callers test it as well.
engine::Handle<engine::SceneObject>* Point::promptButton() {
    switch (trigerNumber) {
        case 1: return &Buttongo1;
        case 2: return &Buttongo2;
        case 3: return &Buttongo3;
        default: return nullptr;
    }
}

void Point::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerOrCar(other)) return;
    if (engine::Handle<engine::SceneObject>* button = promptButton()) {
        // An unassigned sound or button skips its step.
        if (engine::AudioSource* s = sound.get()) s->play();
        if (engine::SceneObject* b = button->get()) b->setActive(true);
    } else if (trigerNumber == kCoin && !paid_) {
        // The coin goes at the end of the frame; anything else touching it until then gets nothing.
        paid_ = true;
        // The coin's own awake() has already set the instance, so the credit is not refused: a
        // wallet of 1000 becomes 1005.
        credit(runtime(), kCoinValue);
        runtime().destroy(object());
    }
}

void Point::onTriggerExit(engine::Collider& other) {
    if (!isPlayerOrCar(other)) return;
    // Only a prompt zone has something to undo on leaving; coins and plain wallet displays fall
    // through.
    if (engine::Handle<engine::SceneObject>* button = promptButton())
        if (engine::SceneObject* b = button->get()) b->setActive(false);
}

// The wallet operations are static and need a runtime, so each is registered through button<>, a
// member function that passes this Point's own.
ENGINE_CLASS(Point) {
    c.field("moneyText", &Point::moneyText)
        .field("sound", &Point::sound)
        .field("trigerNumber", &Point::trigerNumber)
        .field("pointGroup1", &Point::pointGroup1)
        .field("pointGroup2", &Point::pointGroup2)
        .field("pointGroup3", &Point::pointGroup3)
        .field("Buttongo1", &Point::Buttongo1)
        .field("Buttongo2", &Point::Buttongo2)
        .field("Buttongo3", &Point::Buttongo3)
        .op("AddCoin", &Point::button<&Point::AddCoin>)
        .op("AddCoin2", &Point::button<&Point::AddCoin2>)
        .op("AddCoin3", &Point::button<&Point::AddCoin3>)
        .op("AddCoin4", &Point::button<&Point::AddCoin4>)
        .op("AddRewardCoin", &Point::button<&Point::AddRewardCoin>)
        .op("AddCoin_500000", &Point::button<&Point::AddCoin_500000>)
        .op("AddCoin_2000000", &Point::button<&Point::AddCoin_2000000>)
        .op("AddCoin_5000000", &Point::button<&Point::AddCoin_5000000>)
        .op("Coin_500000", &Point::button<&Point::Coin_500000>)
        .op("Coin_2000000", &Point::button<&Point::Coin_2000000>)
        .op("Coin_5000000", &Point::button<&Point::Coin_5000000>)
        .op("ButtonGo1", &Point::ButtonGo1)
        .op("ButtonGo2", &Point::ButtonGo2)
        .op("ButtonGo3", &Point::ButtonGo3);
}
