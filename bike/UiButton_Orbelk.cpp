/*
 * Turns a pointer's press and release into a held flag and two events; the flag changes before the
 * event fires, so a listener that reads isPressed sees the new state.
 */
#include "bike/UiButton_Orbelk.h"

#include "engine/core/ClassRegistry.h"

namespace Torvenix {

void UiButton_Orbelk::onPointerDown() {
    isPressed = true;
    onButtonDown.invoke();
}

void UiButton_Orbelk::onPointerUp() {
    isPressed = false;
    onButtonUp.invoke();
}

}  // namespace Torvenix

ENGINE_CLASS_NAMED(Torvenix::UiButton_Orbelk, UiButton_Orbelk, "UiButton_Orbelk") {
    c.field("isPressed", &Torvenix::UiButton_Orbelk::isPressed)
        .field("onButtonDown", &Torvenix::UiButton_Orbelk::onButtonDown)
        .field("onButtonUp", &Torvenix::UiButton_Orbelk::onButtonUp);
}
