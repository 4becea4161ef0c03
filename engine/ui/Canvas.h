#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

// The root of a UI tree: the elements below it are drawn while it is enabled, canvases with a
// higher sortingOrder over those with a lower one. Fields: sortingOrder; enabled is the component's.
//
// A disabled canvas hides every element below it, nested canvases included, and such elements
// take no pointer input: buttons and input fields ask `drawn` before they act.
class Canvas : public Component {
public:
    static void describe(ClassBuilder<Canvas>& c);

    // False when a canvas on the element or above it is disabled.
    static bool drawn(const SceneObject& element);

    int sortingOrder = 0;
};

}  // namespace engine
