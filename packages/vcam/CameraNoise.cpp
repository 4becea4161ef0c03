/*
 * Registers the two gains by name; no shake is computed here.
 */
#include "packages/vcam/CameraNoise.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(CameraNoise) {
    c.field("amplitudeGain", &CameraNoise::amplitudeGain).field("frequencyGain", &CameraNoise::frequencyGain);
}
