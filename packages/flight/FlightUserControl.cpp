/*
 * Feeds four named input axes into the flight model on the same object at each physics step, and
 * takes or releases steering as the component is enabled or disabled.
 */
#include "packages/flight/FlightUserControl.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "packages/flight/FlightModel.h"

void FlightUserControl::onEnable() {
    if (FlightModel* model = model_.of(object())) model->setControlled(true);
}

void FlightUserControl::onDisable() {
    if (FlightModel* model = model_.of(object())) {
        // The model holds its inputs until they are set again, so without this the last throttle
        // would go on pushing.
        model->setInputs(0.0f, 0.0f, 0.0f, 0.0f);
        model->setControlled(false);
    }
}

void FlightUserControl::fixedUpdate() {
    FlightModel* model = model_.of(object());
    if (!model) return;
    const engine::Input& in = runtime().input();
    model->setInputs(in.getAxis(rollAxis), in.getAxis(pitchAxis), in.getAxis(yawAxis), in.getAxis(throttleAxis));
}

ENGINE_CLASS(FlightUserControl) {
    c.field("rollAxis", &FlightUserControl::rollAxis)
        .field("pitchAxis", &FlightUserControl::pitchAxis)
        .field("yawAxis", &FlightUserControl::yawAxis)
        .field("throttleAxis", &FlightUserControl::throttleAxis);
}
