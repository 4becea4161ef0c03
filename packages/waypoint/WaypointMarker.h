#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// One entry of the waypoint HUD's list: the object the on-screen marker points at, and whether
// the marker is hidden.
struct WaypointMarker {
    engine::Handle<engine::SceneObject> target;
    bool hidden = false;
};

template <>
struct engine::RecordFields<WaypointMarker> {
    static void describe(auto f) {
        f("target", &WaypointMarker::target);
        f("hidden", &WaypointMarker::hidden);
    }
};
