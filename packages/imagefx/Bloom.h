#pragma once
#include "engine/core/Component.h"

// Image effects: bloom on a camera, switched on and off by the game (the component's enabled flag).
class Bloom : public engine::Component {};
