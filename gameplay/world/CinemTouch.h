#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Touchpad;
class FreeLookCamera;

// Turns the free-look camera with an on-screen touchpad: after each frame's updates the camera's
// horizontal axis value (its heading) is set, not added, to the pad's horizontal axis x frame time x
// `speed`, so the camera stands turned while the finger moves and faces ahead again when it stops.
class CinemTouch : public engine::Component {
public:
    engine::Handle<Touchpad> touchpad;
    engine::Handle<FreeLookCamera> freeLook;
    float speed = 0.0f;

protected:
    void lateUpdate() override;
};
