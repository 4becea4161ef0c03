#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

// The home's colour: a panel (`dzer`) shown while the character is in this trigger offers four
// emission colours for this object's material. The pick is stored under "Tiv_Color" (1 red,
// 2 yellow, 3 cyan, 4 green) and put back on every start; 0, absent or any other number leaves the
// material as it is.
class home_color : public engine::Component {
public:
    engine::Handle<engine::SceneObject> dzer;

    static constexpr const char* kKey = "Tiv_Color";
    static constexpr const char* kProperty = "_EmissionColor";
    // The colour of a stored number; none for a number that names no colour.
    static bool colourOf(int number, engine::Color& colour);

    void red();
    void Yellow();
    void Blue();
    void Green();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    bool paint(int number);
    void pick(int number);
    void showPanel(engine::Collider& other, bool shown);
};
