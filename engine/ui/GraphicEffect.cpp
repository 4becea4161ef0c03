/*
 * Registers the fields common to graphic effects and defines the pure virtual destructor, without
 * which derived classes would not link.
 */
#include "engine/ui/GraphicEffect.h"

namespace engine {

GraphicEffect::~GraphicEffect() = default;

void GraphicEffect::describe(ClassBuilder<GraphicEffect>& c) {
    c.field("effectColor", &GraphicEffect::effectColor)
        .field("effectDistance", &GraphicEffect::effectDistance)
        .field("useGraphicAlpha", &GraphicEffect::useGraphicAlpha);
}

ENGINE_CLASS(GraphicEffect) { GraphicEffect::describe(c); }

}  // namespace engine
