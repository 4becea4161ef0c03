#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

// Keeps its object's own material in render queue 3002, after the transparent surfaces around it.
class Make : public engine::Component {
public:
    static constexpr int kRenderQueue = 3002;

protected:
    void update() override;

private:
    engine::CachedPart<engine::Renderer> renderer_;
    bool reported_ = false;  // the missing renderer is told once, not every frame
};
