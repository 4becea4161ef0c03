#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// The store wallet: one amount for the whole process, kept under "player_money". Every Point loads
// it when it is created; every change is stored at once. Scene buttons credit it through their
// Point, other parts of the game through the class-wide instance. The same class also serves as a
// prompt zone that shows a button (trigerNumber 1, 2, 3) and as a coin worth 5 (trigerNumber 4).
class Point : public engine::Component {
public:
    static constexpr const char* MONEY_KEY = "player_money";
    static constexpr int kStartingMoney = 1000;
    static constexpr int kCoinValue = 5;

    // Class-wide state: the amount, and the Point created last.
    struct Shared {
        int money = 0;  // 0 until the first Point of the process loads it
        engine::Handle<Point> instance;
    };

    engine::Handle<engine::Text> moneyText;  // unset on zones and coins
    engine::Handle<engine::AudioSource> sound;  // played when a prompt zone is entered
    // 1, 2, 3: a prompt zone showing Buttongo1..3; 4: a coin; anything else: only a wallet display.
    int trigerNumber = 0;
    engine::Handle<engine::SceneObject> pointGroup1;
    engine::Handle<engine::SceneObject> pointGroup2;
    engine::Handle<engine::SceneObject> pointGroup3;
    engine::Handle<engine::SceneObject> Buttongo1;
    engine::Handle<engine::SceneObject> Buttongo2;
    engine::Handle<engine::SceneObject> Buttongo3;

    static int money(engine::Runtime& runtime);
    static engine::Handle<Point> instance(engine::Runtime& runtime);

    // Makes value the amount and stores it.
    static void UpdateMoney(engine::Runtime& runtime, int value);

    // Credits and fixed amounts, through the class-wide instance: until a Point has been created in
    // this process they do nothing. They keep working after that Point's scene is gone. A credit
    // that would pass the largest amount holds it there.
    static void AddCoin(engine::Runtime& runtime);
    static void AddCoin2(engine::Runtime& runtime);
    static void AddCoin3(engine::Runtime& runtime);
    static void AddCoin4(engine::Runtime& runtime);
    static void AddRewardCoin(engine::Runtime& runtime);
    static void AddCoin_500000(engine::Runtime& runtime);
    static void AddCoin_2000000(engine::Runtime& runtime);
    static void AddCoin_5000000(engine::Runtime& runtime);
    static void Coin_500000(engine::Runtime& runtime);
    static void Coin_2000000(engine::Runtime& runtime);
    static void Coin_5000000(engine::Runtime& runtime);

    // The same operations for scene buttons (registered under the same names); they act on the
    // class-wide amount only.
    template <void (*Operation)(engine::Runtime&)>
    void button() {
        Operation(runtime());
    }

    // The prompt buttons: show this zone's groups.
    void ButtonGo1();
    void ButtonGo2();
    void ButtonGo3();

    // The player on foot ("dambul") or a car ("Vehicle") entering or leaving a zone or a coin.
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void awake() override;
    void update() override;

private:
    static void credit(engine::Runtime& runtime, int amount);
    static void setTo(engine::Runtime& runtime, int amount);
    // The prompt button of this zone, or nullptr when this Point is no prompt zone.
    engine::Handle<engine::SceneObject>* promptButton();

    bool paid_ = false;  // a coin pays on its first counted entry only
};
