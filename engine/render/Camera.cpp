/*
 * Registers the camera's fields, finds the main camera and replaces the per-layer cull distances
 * as a whole. The FieldTraits specialization turns the distances into a list of numbers and back,
 * and stands ahead of describe because registering layerCullDistances there uses it. Loading and
 * the setter both take a full set of 32 and otherwise leave the target as it was.
 */
#include "engine/render/Camera.h"

#include "engine/runtime/Runtime.h"

namespace engine {

template <>
struct FieldTraits<Camera::LayerDistances> : PlainTraits<Camera::LayerDistances> {
    static bool read(const Value& v, Camera::LayerDistances& out, LoadContext& ctx) {
        if (v.kind() != Value::Kind::List || v.asList().size() != out.size()) {
            ctx.error("expected a list of 32 distances, one a layer");
            return false;
        }
        // Filled locally and copied out after the last entry passes, so a bad entry at index 31
        // does not leave out half replaced.
        Camera::LayerDistances d{};
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (!v.asList()[i].isNumber()) {
                ctx.error("expected a number, found " + v.asList()[i].toString());
                return false;
            }
            d[i] = static_cast<float>(v.asList()[i].asDouble());
        }
        out = d;
        return true;
    }
    static Value get(const Camera::LayerDistances& d) {
        ValueList l;
        for (float f : d) l.push_back(f);
        return l;
    }
};

void Camera::describe(ClassBuilder<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView_)
        .field("orthographic", &Camera::orthographic_)
        .field("orthographicSize", &Camera::orthographicSize_)
        .field("nearClipPlane", &Camera::nearClipPlane_)
        .field("farClipPlane", &Camera::farClipPlane_)
        .field("depth", &Camera::depth_)
        .field("layerCullDistances", &Camera::layerCullDistances_);
}

ENGINE_CLASS(Camera) { Camera::describe(c); }

// Searches anew on each call, so the answer can change as cameras are enabled, disabled or
// retagged. Callers must handle nullptr.
Camera* Camera::main(Runtime& runtime) {
    for (Camera* c : runtime.findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->object().compareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::setLayerCullDistances(std::span<const float> distances) {
    if (distances.size() != layerCullDistances_.size()) {
        log().error("a camera needs exactly 32 layer cull distances, got " + std::to_string(distances.size()),
                    object().path());
        return;
    }
    for (std::size_t i = 0; i < distances.size(); ++i) layerCullDistances_[i] = distances[i];
}

}  // namespace engine
