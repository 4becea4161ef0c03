/*
 * Registers the two look sensitivities as fields under their own names.
 */
#include "packages/creature/LookJoystick.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(LookJoystick) {
    c.field("horizontalSensitivity", &LookJoystick::horizontalSensitivity)
        .field("verticalSensitivity", &LookJoystick::verticalSensitivity);
}
