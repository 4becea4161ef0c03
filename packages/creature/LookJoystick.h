#pragma once
#include "engine/core/Component.h"

// Creature-controller package: the on-screen look joystick. Its sensitivities scale how far a drag
// turns the view; the stand-in only holds them for the graphics settings to set.
class LookJoystick : public engine::Component {
public:
    float horizontalSensitivity = 1.0f;
    float verticalSensitivity = 1.0f;
};
