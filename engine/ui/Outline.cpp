/*
 * Registers Outline with no fields beyond those its GraphicEffect base describes.
 */
#include "engine/ui/Outline.h"

namespace engine {

Outline::~Outline() = default;

void Outline::describe(ClassBuilder<Outline>& c) { c.base<GraphicEffect>(); }

ENGINE_CLASS(Outline) { Outline::describe(c); }

}  // namespace engine
