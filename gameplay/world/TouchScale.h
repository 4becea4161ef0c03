#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

// Zooms a perspective camera's field of view: by pinch with two fingers (together widens the view,
// apart narrows it), or by the mouse wheel on a device without a touch screen, within 5..20 degrees.
class TouchScale : public engine::Component {
public:
    // Field of view += change x speed, held within the bounds.
    void Zoom(float change, float speed);

protected:
    void start() override;
    void update() override;

private:
    float MouseZoomSpeed = 15.0f;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 5.0f;
    float ZoomMaxBound = 20.0f;
    engine::Handle<engine::Camera> cam;
};
