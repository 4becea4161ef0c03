#pragma once
#include <array>
#include <span>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class Runtime;

// A view of the scene: perspective (field of view) or orthographic (half height), clip planes and
// a cull distance per layer (0: the far plane). Enabled is the component's flag.
//
// Fields: fieldOfView (60), orthographic, orthographicSize (5), nearClipPlane (0.3),
// farClipPlane (1000), depth, layerCullDistances (a list of exactly 32 distances).
class Camera : public Component {
public:
    using LayerDistances = std::array<float, 32>;
    static void describe(ClassBuilder<Camera>& c);

    // The first live camera, in creation order, whose object is tagged "MainCamera"; or nullptr.
    static Camera* main(Runtime& runtime);

    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float d) { farClipPlane_ = d; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }

    const LayerDistances& layerCullDistances() const { return layerCullDistances_; }
    // Exactly 32 distances, one a layer; any other count is logged as an error and changes nothing.
    void setLayerCullDistances(std::span<const float> distances);

private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    LayerDistances layerCullDistances_{};
};

}  // namespace engine
