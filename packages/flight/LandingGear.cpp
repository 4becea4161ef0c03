/*
 * Sets the gear flag each frame from the height gained since start().
 */
#include "packages/flight/LandingGear.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

void LandingGear::start() { groundHeight_ = transform().position().y; }

// Started at y = 100 with raiseHeight 10, the gear is up from 110.
void LandingGear::update() { gearDown = transform().position().y - groundHeight_ < raiseHeight; }

ENGINE_CLASS(LandingGear) {
    c.field("raiseHeight", &LandingGear::raiseHeight).field("gearDown", &LandingGear::gearDown);
}
