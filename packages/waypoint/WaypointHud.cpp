/*
 * Keeps each marker's hidden flag and lets game code change it without holding a HUD. The static
 * calls find the HUD through current() and end in setHidden, which checks the index, changes the
 * flag and emits the trace line. The HUD they find is the one awake() last put in the runtime's
 * shared state.
 */
#include "packages/waypoint/WaypointHud.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"

namespace {

void setOnCurrent(engine::Runtime& runtime, int index, bool hidden) {
    if (WaypointHud* hud = WaypointHud::current(runtime)) {
        hud->setHidden(index, hidden);
        return;
    }
    runtime.log().warning("no waypoint HUD in the scene: marker " + std::to_string(index) + " not " +
                          (hidden ? "hidden" : "shown"));
}

}  // namespace

WaypointHud* WaypointHud::current(engine::Runtime& runtime) {
    // The handle reads empty before any HUD has woken and after the recorded one is gone; the
    // search then takes over.
    if (WaypointHud* hud = runtime.shared<Shared>().current.get()) return hud;
    return runtime.findObjectOfType<WaypointHud>();
}

void WaypointHud::showMarker(engine::Runtime& runtime, int index) { setOnCurrent(runtime, index, false); }
void WaypointHud::hideMarker(engine::Runtime& runtime, int index) { setOnCurrent(runtime, index, true); }

void WaypointHud::awake() { runtime().shared<Shared>().current = this; }

bool WaypointHud::hasMarker(int index) const { return index >= 0 && index < markerCount(); }

bool WaypointHud::isHidden(int index) const {
    // The range test comes first, so the list is not read with a bad index.
    return !hasMarker(index) || markers[static_cast<std::size_t>(index)].hidden;
}

void WaypointHud::setHidden(int index, bool hidden) {
    if (!hasMarker(index)) {
        log().warning("the waypoint HUD has no marker " + std::to_string(index), name());
        return;
    }
    WaypointMarker& marker = markers[static_cast<std::size_t>(index)];
    // A repeated request leaves no trace line, so the trace shows real changes only.
    if (marker.hidden == hidden) return;
    marker.hidden = hidden;
    runtime().trace().emit("hud", "marker " + std::to_string(index) + (hidden ? " hidden" : " shown"));
}

ENGINE_CLASS(WaypointHud) { c.field("markers", &WaypointHud::markers); }
