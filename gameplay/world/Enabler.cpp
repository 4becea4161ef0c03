/*
 * Runs a sequence that switches a list of objects off, waits, and switches the list on.
 */
#include "gameplay/world/Enabler.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

void Enabler::start() { startSequence(hideAndShow()); }

engine::Sequence Enabler::hideAndShow() {
    setAll(false);
    co_await engine::wait(seconds);
    setAll(true);
}

// A missing entry is skipped and the rest are still switched.
void Enabler::setAll(bool active) {
    for (const engine::Handle<engine::SceneObject>& entry : enable)
        if (engine::SceneObject* o = need(entry, "enable")) o->setActive(active);
}

ENGINE_CLASS(Enabler) { c.field("seconds", &Enabler::seconds).field("enable", &Enabler::enable); }
