/*
 * Reads the two move axes each frame and passes them on as a direction, leaving speed, facing and
 * the enabled check to WalkerCharacter::move().
 */
#include "packages/traffic/WalkerUserControl.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "packages/traffic/WalkerCharacter.h"

void WalkerUserControl::update() {
    WalkerCharacter* character = character_.of(object());
    if (!character) return;
    const engine::Input& input = runtime().input();
    // Both axes at 1 make a length of about 1.41, which move() cuts to 1.
    character->move({input.getAxis(horizontalAxis), 0.0f, input.getAxis(verticalAxis)});
}

ENGINE_CLASS(WalkerUserControl) {
    c.field("horizontalAxis", &WalkerUserControl::horizontalAxis).field("verticalAxis", &WalkerUserControl::verticalAxis);
}
