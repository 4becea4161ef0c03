/*
 * Registers the button's fields and turns a click into a trace entry followed by onClick, so the
 * entry precedes whatever the listeners emit.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Button::describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

ENGINE_CLASS(Button) { Button::describe(c); }

void Button::click() {
    if (!interactable || !isActiveAndEnabled() || !Canvas::drawn(object())) return;
    runtime().trace().emit("click", object().path());
    onClick.invoke();
}

}  // namespace engine
