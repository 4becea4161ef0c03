/*
 * Hands out the runtime's shared settings, so callers see each other's changes.
 */
#include "engine/render/RenderSettings.h"

#include "engine/runtime/Runtime.h"

namespace engine {

RenderSettings& RenderSettings::of(Runtime& runtime) { return runtime.shared<RenderSettings>(); }

}  // namespace engine
