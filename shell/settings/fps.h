#pragma once
#include <string>

#include "engine/core/Component.h"

// The frame-time overlay: the smoothed frame time and the frame rate it gives, drawn in the top-left
// corner of the screen.
class fps : public engine::Component {
public:
    float deltaTime = 0.0f;  // seconds, smoothed

    // The label's text for a smoothed frame time and the frame's scaled step.
    static std::string Text(float smoothed, float frameStep);

protected:
    void update() override;
    void onGUI() override;
};
