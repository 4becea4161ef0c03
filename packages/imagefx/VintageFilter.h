#pragma once
#include "engine/core/Component.h"

// Image effects: the vintage colour-lookup filter on a camera. Headless there is no picture to
// filter; the game only switches it on and off (the component's enabled flag).
class VintageFilter : public engine::Component {};
