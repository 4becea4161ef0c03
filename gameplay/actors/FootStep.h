#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Footsteps: each step of the walk clip (its animation event `qayl`) plays one of three step sounds,
// picked with the game's random source, each as likely as the others.
class FootStep : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> defaultClip;
    std::shared_ptr<engine::AudioClip> defaultClip1;
    std::shared_ptr<engine::AudioClip> defaultClip2;

    void qayl();

protected:
    void start() override;
};
