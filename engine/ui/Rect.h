#pragma once

namespace engine {

// A screen rectangle in pixels: x to the right and y down from the top-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
