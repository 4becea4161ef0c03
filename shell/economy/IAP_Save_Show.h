#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// A stand-alone panel for the four dearest vehicles: it shows the owned ones as unlocked and buys
// directly from the store wallet, without the store (no sound, no store buttons swapped).
class IAP_Save_Show : public engine::Component {
public:
    engine::Handle<engine::Button> Bugat_Button;
    engine::Handle<engine::Button> Rols_Button;
    engine::Handle<engine::Button> Buggy_Button;
    engine::Handle<engine::Button> Ferar_Button;
    engine::Handle<engine::Text> Bugat_txt;
    engine::Handle<engine::Text> Rols_txt;
    engine::Handle<engine::Text> Buggy_txt;
    engine::Handle<engine::Text> Ferar_txt;
    engine::Handle<engine::SceneObject> No_Money;

    void Bugat_Buy();
    void Rols_Buy();
    void Buggy_Buy();
    void Ferra_Buy();
    void no_Money();

protected:
    void start() override;

private:
    void buy(int index);
};
