/*
 * Fetches the renderer's material and sets its queue again on every update, so a material swapped
 * in later gets it too; one without a material is skipped.
 */
#include "gameplay/missions/Make.h"

#include <memory>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void Make::update() {
    auto* renderer = renderer_.of(object());
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    if (!material) {
        if (!reported_) reportMissingPart({}, renderer ? "material" : "Renderer");
        reported_ = true;
        return;
    }
    material->setRenderQueue(kRenderQueue);
}

ENGINE_CLASS(Make) {}
