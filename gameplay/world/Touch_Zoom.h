#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

// Pans an orthographic camera with one finger and zooms it with two. A moving first finger drags the
// camera the other way over the ground, one world unit a pixel (the very first touch only sets where
// the finger was); two fingers coming closer shrink the orthographic size by the length of the
// difference of their movements x 0.1, moving apart grow it. Every frame the size is held within
// -850..900.
class Touch_Zoom : public engine::Component {
public:
    static constexpr float kMinSize = -850.0f;  // below 0, as the map camera has always had it
    static constexpr float kMaxSize = 900.0f;

    engine::Vector3 oldMidpointForTest() const { return oldMidpoint; }
    float zoomModifierForTest() const { return zoomModifier; }

protected:
    void start() override;
    void update() override;

private:
    engine::Handle<engine::Camera> camera;
    engine::Vector3 oldMidpoint{};
    engine::Vector2 firstTouchPrevPos{};
    engine::Vector2 secondTouchPrevPos{};
    float touchesPrevPosDifference = 0.0f;
    float touchesCurPosDifference = 0.0f;
    float zoomModifier = 0.0f;
    float zoomModifierSpeed = 0.1f;
};
