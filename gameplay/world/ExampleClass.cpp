/*
 * Sets per-layer cull distances once at start; without a camera on its own object it leaves
 * everything as it was.
 */
#include "gameplay/world/ExampleClass.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

void ExampleClass::start() {
    auto* camera = needPart<engine::Camera>(object());
    if (!camera) return;
    engine::Camera::LayerDistances distances{};
    distances[kShortLayer] = kShortDistance;
    camera->setLayerCullDistances(distances);
}

ENGINE_CLASS(ExampleClass) {}
