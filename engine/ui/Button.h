#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A pressable UI button. Fields: interactable, onClick (calls bound in the scene; code adds
// listeners at run time, which run after them).
//
// A click reaches a button that is live, interactable and drawn (no disabled canvas above it): it goes to the trace as kind "click"
// with the button's object path, then onClick is raised. Any other click does nothing at all.
class Button : public Component {
public:
    static void describe(ClassBuilder<Button>& c);

    // A click made by code or a test, the same as one from the pointer.
    void click();
    void onPointerClick() override { click(); }

    bool interactable = true;
    Event onClick;
};

}  // namespace engine
