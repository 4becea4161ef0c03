#pragma once
#include <memory>

#include "engine/core/FieldTraits.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Runtime;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide look: ambient light, fog and the sky. One per running game, kept across scene
// loads; a scene that carries a SceneRenderSettings component puts its own values in place when it
// loads, and a scene without one keeps what was there.
struct RenderSettings {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    std::shared_ptr<Material> skybox;

    static RenderSettings& of(Runtime& runtime);
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::FogMode> {
    static constexpr std::pair<FogMode, const char*> values[] = {{FogMode::Linear, "Linear"},
                                                                 {FogMode::Exponential, "Exponential"},
                                                                 {FogMode::ExponentialSquared,
                                                                  "ExponentialSquared"}};
};
