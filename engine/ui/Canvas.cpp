/*
 * Registers the canvas field and decides whether an element is drawn by walking from its own
 * transform up to the root, stopping at the first disabled canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Canvas::describe(ClassBuilder<Canvas>& c) { c.field("sortingOrder", &Canvas::sortingOrder); }

ENGINE_CLASS(Canvas) { Canvas::describe(c); }

bool Canvas::drawn(const SceneObject& element) {
    for (const Transform* t = &element.transform(); t; t = t->parent())
        for (const Canvas* canvas : t->object().getComponents<Canvas>())
            if (!canvas->enabled()) return false;
    return true;
}

}  // namespace engine
