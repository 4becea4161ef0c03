#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The giant: each physics step it closes the share `speed` x step of the ground distance to its
// target (so it slows down as it nears it) and faces the target. Animation events of its clip shake
// the camera and spawn objects.
class Shake : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    float speed = 0.0f;  // share of the remaining ground distance closed per second
    engine::Handle<engine::SceneObject> ShakeCam;  // shown, it shakes the camera
    engine::Handle<engine::SceneObject> Trans;
    engine::Handle<engine::SceneObject> Qar;  // template
    engine::Handle<engine::SceneObject> XlinqTrans1;
    engine::Handle<engine::SceneObject> XlinqTrans2;
    engine::Handle<engine::SceneObject> Xlinq;  // template

    void ShakeCamera();
    void ShakeCamerafales();
    void Boxel();
    void Xlinqner();

protected:
    void fixedUpdate() override;
};
