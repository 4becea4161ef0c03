#pragma once
#include "engine/core/Component.h"

// Keeps its object's own material in render queue 3002, after the transparent surfaces around it.
class Make : public engine::Component {
public:
    static constexpr int kRenderQueue = 3002;

protected:
    void update() override;

private:
    bool reported_ = false;  // the missing renderer is told once, not every frame
};
