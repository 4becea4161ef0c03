#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

// Anything that comes into this trigger starts the animation ("Rain_Anim"); no tag is asked.
class PlayAnim : public engine::Component {
public:
    engine::Handle<engine::Animator> anim;

    void onTriggerEnter(engine::Collider& other) override;
};
