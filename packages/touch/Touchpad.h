#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Touch-controls package: an on-screen touchpad, a UI element under a canvas that spans the screen.
// A finger that goes down inside the pad's box is the pad's until it lifts (other fingers are ignored
// meanwhile). While it is held, the pad's two axes are that finger's movement in this frame, in
// pixels, times `sensitivity`; else they are 0. The axes are set in `update` under the pad's axis
// names in the package's table (TouchControls), and back to 0 when the pad stops being live.
class Touchpad : public engine::Component {
public:
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float sensitivity = 1.0f;

    // The pad's box on the screen, in pixels: bottom-left corner and size.
    struct Box {
        engine::Vector2 min{};
        engine::Vector2 size{};
        bool contains(engine::Vector2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
        }
    };
    Box screenBox() const;
    // The finger held on the pad, or -1.
    int finger() const { return finger_; }

protected:
    void update() override;
    void onDisable() override;

private:
    void setAxes(engine::Vector2 value);
    int finger_ = -1;
};
