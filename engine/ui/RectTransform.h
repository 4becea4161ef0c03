#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// The box of a UI element within its parent's box. The anchors are fractions of the parent's box
// (0, 0 bottom left to 1, 1 top right); anchoredPosition places the pivot relative to them and
// sizeDelta is the size beyond the anchors' spread, in UI units. The element's scale is its
// object's Transform local scale: this component keeps none of its own.
// Fields: anchoredPosition, sizeDelta, anchorMin, anchorMax, pivot.
class RectTransform : public Component {
public:
    static void describe(ClassBuilder<RectTransform>& c);

    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine
