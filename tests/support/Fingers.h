#pragma once
#include "engine/input/Input.h"

// A touch as the driver hands it over: finger id, screen position, movement this frame, phase.
inline engine::Touch finger(int id, engine::Vector2 at, engine::Vector2 moved = {},
                            engine::TouchPhase phase = engine::TouchPhase::Moved) {
    return engine::Touch{id, at, moved, phase};
}
