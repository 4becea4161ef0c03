/*
 * Loads the mission wallet at start, adds payments to it and redraws its label. It has its own key
 * and its own amount, apart from the store wallet in Point.
 */
#include "shell/economy/MoneyManager.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/economy/WalletAmount.h"

void MoneyManager::start() {
    money = runtime().prefs().getInt(MONEY_KEY, 0);
    UpdateUI();
}

void MoneyManager::AddMoney(int amount) {
    // addHeld keeps a sum that would pass the largest amount at that amount.
    money = addHeld(money, amount);
    engine::Prefs& prefs = runtime().prefs();
    prefs.setInt(MONEY_KEY, money);
    prefs.save();
    UpdateUI();
}

void MoneyManager::UpdateUI() {
    // The label is optional; without one the money is still counted and stored.
    if (engine::Text* label = moneyText.get()) label->setText("$ " + engine::format::integer(money));
}

ENGINE_CLASS(MoneyManager) {
    c.field("moneyText", &MoneyManager::moneyText)
        .field("money", &MoneyManager::money).op("AddMoney", &MoneyManager::AddMoney).op("UpdateUI", &MoneyManager::UpdateUI);
}
