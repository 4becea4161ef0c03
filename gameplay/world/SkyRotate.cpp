/*
 * Computes the angle afresh from total game time instead of adding a step each frame, so it holds
 * no state of its own: at 10 s the value is -12.
 */
#include "gameplay/world/SkyRotate.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"

void SkyRotate::lateUpdate() {
    engine::Runtime& rt = runtime();
    if (engine::Material* sky = engine::RenderSettings::of(rt).skybox.get())
        sky->setFloat("_Rotation", rt.time().time() * kDegreesPerSecond);
}

ENGINE_CLASS(SkyRotate) {}
