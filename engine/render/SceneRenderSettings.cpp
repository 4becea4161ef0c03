/*
 * Turns settings declared on a component into the running game's RenderSettings, all at once when
 * the component wakes. A setting has to appear in describe to be read from content and in values
 * to reach the game.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace engine {

void SceneRenderSettings::describe(ClassBuilder<SceneRenderSettings>& c) {
    c.field("ambientLight", &SceneRenderSettings::ambientLight_)
        .field("fog", &SceneRenderSettings::fog_)
        .field("fogColor", &SceneRenderSettings::fogColor_)
        .field("fogMode", &SceneRenderSettings::fogMode_)
        .field("fogDensity", &SceneRenderSettings::fogDensity_)
        .field("fogStartDistance", &SceneRenderSettings::fogStartDistance_)
        .field("fogEndDistance", &SceneRenderSettings::fogEndDistance_)
        .field("skybox", &SceneRenderSettings::skybox_);
}

ENGINE_CLASS(SceneRenderSettings) { SceneRenderSettings::describe(c); }

RenderSettings SceneRenderSettings::values() const {
    RenderSettings s;
    s.ambientLight = ambientLight_;
    s.fog = fog_;
    s.fogColor = fogColor_;
    s.fogMode = fogMode_;
    s.fogDensity = fogDensity_;
    s.fogStartDistance = fogStartDistance_;
    s.fogEndDistance = fogEndDistance_;
    s.skybox = skybox_;
    return s;
}

// The whole struct is replaced, so an unset skybox clears the one in force, and of two such
// components the last to wake wins.
void SceneRenderSettings::awake() { RenderSettings::of(runtime()) = values(); }

}  // namespace engine
