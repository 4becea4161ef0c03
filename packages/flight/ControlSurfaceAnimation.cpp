/*
 * Turns the flight model's inputs into surface angles each frame; without a model the angles stay
 * as they are.
 */
#include "packages/flight/ControlSurfaceAnimation.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "packages/flight/FlightModel.h"

void ControlSurfaceAnimation::update() {
    const FlightModel* model = model_.of(object());
    if (!model) return;
    // Inputs lie in -1..1, so a roll of 0.5 with maxDeflection 25 gives 12.5 degrees.
    aileron = model->roll() * maxDeflection;
    elevator = model->pitch() * maxDeflection;
    rudder = model->yaw() * maxDeflection;
}

ENGINE_CLASS(ControlSurfaceAnimation) {
    c.field("maxDeflection", &ControlSurfaceAnimation::maxDeflection)
        .field("aileron", &ControlSurfaceAnimation::aileron)
        .field("elevator", &ControlSurfaceAnimation::elevator)
        .field("rudder", &ControlSurfaceAnimation::rudder);
}
