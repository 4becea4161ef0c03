/*
 * Registers Shadow, adding no fields to those of its base.
 */
#include "engine/ui/Shadow.h"

namespace engine {

Shadow::~Shadow() = default;

void Shadow::describe(ClassBuilder<Shadow>& c) { c.base<GraphicEffect>(); }

ENGINE_CLASS(Shadow) { Shadow::describe(c); }

}  // namespace engine
