#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Torvenix {

// An on-screen hold button: pressed from the pointer's press to its release. The release counts
// wherever the pointer is lifted (the engine hands it to the object the pointer went down on), and
// several buttons can be held at once by different pointers.
class UiButton_Orbelk : public engine::Component {
public:
    bool isPressed = false;
    engine::Event onButtonDown;
    engine::Event onButtonUp;

    void onPointerDown() override;
    void onPointerUp() override;
};

}  // namespace Torvenix
