#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Image effects: the fast vignette on a camera. Headless nothing is darkened; the game sets where
// the vignette is centred (viewport coordinates, 0..1) and switches it on and off.
class FastVignette : public engine::Component {
public:
    engine::Vector2 center{0.5f, 0.5f};
};
