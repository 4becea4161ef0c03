#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

// The car store: a buy and a select button for each of eight vehicles, bought with the store
// wallet's money, and a free car. A purchase that the wallet covers swaps the vehicle's buttons,
// pays, plays the purchase sound and stores the vehicle's ownership key; a short wallet plays the
// other sound and changes nothing. Selecting places the vehicle at the spawn point: a template's
// copy takes the spawn point's position and keeps its template's rotation, a scene vehicle is
// shown and moved there keeping its own rotation. No real money is involved.
class StoreSystem : public engine::Component {
public:
    static constexpr const char* MONEY_KEY = "player_money";

    engine::Handle<engine::SceneObject> Cars;  // the last copy a select made
    engine::Handle<engine::SceneObject> FlyingCar;
    engine::Handle<engine::SceneObject> Vertalyot;
    engine::Handle<engine::SceneObject> CarTransMoti;  // the spawn point
    std::vector<engine::Handle<engine::SceneObject>> SelectButton;  // 8, by vehicle index
    std::vector<engine::Handle<engine::SceneObject>> BuyButton;     // 8, by vehicle index
    std::vector<engine::Handle<engine::AudioSource>> Sounds;        // [0] bought, [1] short
    engine::Handle<engine::SceneObject> Buggy_trans;
    engine::Handle<engine::SceneObject> Rols_trans;
    engine::Handle<engine::SceneObject> Ferr_trans;
    engine::Handle<engine::SceneObject> Bugat_trans;

    // Buys vehicle `index` (0..7): the purchase every buy button runs. True when it was bought and
    // paid for; false when the wallet was short or the purchase stopped at a missing part.
    bool buy(int index);

    void Car0();
    void Car1();
    void Car2();
    void Car3();
    void Bugat();
    void Rols();
    void Buggy();
    void Ferr();

    void SelectCar0();
    void SelectCar1();
    void SelectCar2();
    void SelectCar3();
    void SelectCarFree();
    void SelectBugat();
    void SelectRols();
    void SelectBuggy();
    void SelectFerr();

protected:
    void start() override;

private:
    bool swapButtons(int index);
    void playSound(std::size_t which);
    void spawnCopy(const char* templateName);
    void bringOut(const engine::Handle<engine::SceneObject>& vehicle, const char* field);
};
