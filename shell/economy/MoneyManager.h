#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// The mission wallet, kept under "PlayerMoney" and shown as "$ " and the amount. Only ever paid
// into; every payment is stored and the save written out at once.
class MoneyManager : public engine::Component {
public:
    static constexpr const char* MONEY_KEY = "PlayerMoney";

    engine::Handle<engine::Text> moneyText;
    int money = 0;

    void AddMoney(int amount);
    int GetMoney() const { return money; }
    void UpdateUI();

protected:
    void start() override;
};
