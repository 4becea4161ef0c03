#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Calls bound in the scene for a pointer going down on its object and coming up again: the
// hold buttons of the game (press to run, let go to stop). Fields: onDown, onUp.
//
// Pointer events reach live components only, so a hold on an object hidden while it is held
// hears no up.
class PointerEvents : public Component {
public:
    static void describe(ClassBuilder<PointerEvents>& c);

    void onPointerDown() override { onDown.invoke(); }
    void onPointerUp() override { onUp.invoke(); }

    Event onDown;
    Event onUp;
};

}  // namespace engine
