#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Keys, named axes and touches as the driver injects them. What the driver sets between frames
// is latched at the start of the next frame, so edges (down, up) last exactly one frame.
class Input {
public:
    // Driver side.
    void pressKey(std::string_view key);
    void releaseKey(std::string_view key);
    void setAxis(std::string_view axis, float value);
    void setTouches(std::vector<Touch> touches);
    void setMousePosition(Vector2 p) { mousePosition_ = p; }

    // Game side (after latch).
    bool getKey(std::string_view key) const;
    bool getKeyDown(std::string_view key) const;
    bool getKeyUp(std::string_view key) const;
    // Unknown axes read 0.
    float getAxis(std::string_view axis) const;
    bool hasAxis(std::string_view axis) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // nullptr for an index out of range.
    const Touch* getTouch(int index) const;
    Vector2 mousePosition() const { return mousePosition_; }

    void latch();

private:
    struct Axis {
        std::string name;
        float value = 0.0f;
    };
    // The first axis whose name is not before `name` in axes_'s order.
    std::vector<Axis>::const_iterator axisAt(std::string_view name) const;
    std::set<std::string, std::less<>> pending_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> down_;
    std::set<std::string, std::less<>> up_;
    // Ordered by the names' lengths, then their bytes: games read a few axes every physics step, and
    // a look-up settles most comparisons on the length alone.
    std::vector<Axis> axes_;
    std::vector<Touch> pendingTouches_;
    std::vector<Touch> touches_;
    bool touchesChanged_ = false;
    Vector2 mousePosition_{};
};

}  // namespace engine
