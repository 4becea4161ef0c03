#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// A scene's render settings, as content declares them: when the component wakes (the scene
// loads), its values become the running game's RenderSettings. Later changes go to
// RenderSettings::of(runtime) directly.
//
// Fields: ambientLight, fog, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance,
// skybox (a material); each defaults to the RenderSettings default.
class SceneRenderSettings : public Component {
public:
    static void describe(ClassBuilder<SceneRenderSettings>& c);
    RenderSettings values() const;

protected:
    void awake() override;

private:
    Color ambientLight_ = RenderSettings{}.ambientLight;
    bool fog_ = RenderSettings{}.fog;
    Color fogColor_ = RenderSettings{}.fogColor;
    FogMode fogMode_ = RenderSettings{}.fogMode;
    float fogDensity_ = RenderSettings{}.fogDensity;
    float fogStartDistance_ = RenderSettings{}.fogStartDistance;
    float fogEndDistance_ = RenderSettings{}.fogEndDistance;
    std::shared_ptr<Material> skybox_;
};

}  // namespace engine
