#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The car radio. While switched on, each physics step that finds its source silent plays one of its
// clips, picked at random from the game's random source (the same clip may come twice running).
// It is off until something switches it on; the police chase switches it off and on again.
class RandomMusic : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    engine::Handle<engine::AudioSource> audioSource;  // its own, taken at creation
    bool playing = false;

    void music();
    void musicStop();

protected:
    void awake() override;
    void fixedUpdate() override;
};
