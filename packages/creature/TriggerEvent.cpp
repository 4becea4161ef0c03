/*
 * Filters trigger entries by enabled state and tag, then invokes onEnter.
 */
#include "packages/creature/TriggerEvent.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void TriggerEvent::onTriggerEnter(engine::Collider& other) {
    // An entry that arrives while disabled is dropped, not kept for later.
    if (!isActiveAndEnabled()) return;
    if (!triggerTag.empty() && !other.object().compareTag(triggerTag)) return;
    onEnter.invoke();
}

ENGINE_CLASS(TriggerEvent) {
    c.field("triggerTag", &TriggerEvent::triggerTag).field("onEnter", &TriggerEvent::onEnter);
}
