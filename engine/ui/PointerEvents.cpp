/*
 * Registers the two pointer events as fields, so content can bind calls to them.
 */
#include "engine/ui/PointerEvents.h"

namespace engine {

void PointerEvents::describe(ClassBuilder<PointerEvents>& c) {
    c.field("onDown", &PointerEvents::onDown).field("onUp", &PointerEvents::onUp);
}

ENGINE_CLASS(PointerEvents) { PointerEvents::describe(c); }

}  // namespace engine
