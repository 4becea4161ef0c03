/*
 * Counts each scare and tells the birds on this object and below it to take off.
 */
#include "packages/birds/LandingSpotController.h"

#include <climits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "packages/birds/FlockBird.h"

void LandingSpotController::ScareAll() {
    // Stops at INT_MAX, because signed overflow is undefined.
    if (scares < INT_MAX) ++scares;
    for (FlockBird* bird : object().getComponentsInChildren<FlockBird>(true)) bird->takeOff();
}

ENGINE_CLASS(LandingSpotController) {
    c.field("scares", &LandingSpotController::scares).op("ScareAll", &LandingSpotController::ScareAll);
}
