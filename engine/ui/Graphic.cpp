/*
 * Registers the shared tint field and defines the pure virtual destructor, which derived
 * destructors call.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Graphic::~Graphic() = default;

void Graphic::describe(ClassBuilder<Graphic>& c) { c.field("color", &Graphic::color); }

ENGINE_CLASS(Graphic) { Graphic::describe(c); }

}  // namespace engine
