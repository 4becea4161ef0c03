#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Component;
class SceneObject;
class Text;
}  // namespace engine

// What the showroom zones and the stand-alone panel share: the four dearest vehicles (indices 4..7
// of the store) and how a bought one's button shows it.
namespace showroom {

constexpr engine::Color kUnlockedTint{0.5509758f, 0.7924528f, 0.0f, 1.0f};
constexpr const char* kUnlocked = "UNLOCKED";
constexpr double kNoMoneySeconds = 2.0;

// A vehicle's button and label on a panel.
struct Offer {
    engine::Handle<engine::Button>* button;
    const char* buttonField;
    engine::Handle<engine::Text>* label;
    const char* labelField;
};

// Labels the vehicle "UNLOCKED". False, with the engine's error, when the label is unset.
bool labelUnlocked(const engine::Component& owner, const Offer& offer);
// True when the button and its image are there to be marked; false, with the engine's error, when not.
bool canMark(const engine::Component& owner, const Offer& offer);
// The button stops reacting, its image takes the unlocked tint and its label reads "UNLOCKED".
// False, with the engine's error, at a missing part.
bool markUnlocked(const engine::Component& owner, const Offer& offer);
// Shows the short-money notice; its owner hides it again 2 s later through its no_Money.
bool showNoMoney(engine::Component& owner, const engine::Handle<engine::SceneObject>& notice);

}  // namespace showroom
