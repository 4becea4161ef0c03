#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class StoreSystem;

// A showroom zone for the four dearest vehicles. The player on foot walking in brings up the
// purchase panel; a purchase the wallet covers goes through the scene's store and then shows the
// vehicle as unlocked here: its locked display goes, its trigger object comes, its button is
// marked. A short wallet shows the notice for 2 s.
class IAP_Buy : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Bugat;
    engine::Handle<engine::SceneObject> Rols;
    engine::Handle<engine::SceneObject> Buggy;
    engine::Handle<engine::SceneObject> Ferar;
    engine::Handle<engine::Button> Bugat_Button;
    engine::Handle<engine::Button> Rols_Button;
    engine::Handle<engine::Button> Buggy_Button;
    engine::Handle<engine::Button> Ferar_Button;
    engine::Handle<engine::SceneObject> Bugat_Trigger;
    engine::Handle<engine::SceneObject> Rols_Trigger;
    engine::Handle<engine::SceneObject> Buggy_Trigger;
    engine::Handle<engine::SceneObject> Ferar_Trigger;
    engine::Handle<engine::SceneObject> Buy_Items;
    engine::Handle<engine::SceneObject> No_Money;
    engine::Handle<engine::Text> Bugat_txt;
    engine::Handle<engine::Text> Rols_txt;
    engine::Handle<engine::Text> Buggy_txt;
    engine::Handle<engine::Text> Ferar_txt;
    engine::Handle<StoreSystem> Stor;
    std::string Cars;  // "Bugat", "Rols", "Buggy" or "Ferar"

    void Bugat_Buy();
    void Rols_Buy();
    void Buggy_Buy();
    void Ferra_Buy();
    void no_Money();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    struct Slot;
    Slot slot(int index);
    bool showOwned(const Slot& s);
    void buy(int index);
    bool isShowroom() const;
};
