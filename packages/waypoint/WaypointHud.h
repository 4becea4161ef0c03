#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/waypoint/WaypointMarker.h"

namespace engine {
class Runtime;
}

// The on-screen waypoint HUD: a list of markers, each pointing at a target, shown and hidden by
// its index in the list. The HUD woken last is the one the game reaches through current().
class WaypointHud : public engine::Component {
public:
    struct Shared {
        engine::Handle<WaypointHud> current;
    };

    std::vector<WaypointMarker> markers;

    // The HUD woken last while it lives, else an active one of the loaded scenes, else nullptr.
    static WaypointHud* current(engine::Runtime& runtime);
    // Shows or hides marker `index` of the current HUD. Without a HUD, or with an index outside
    // its list, a warning is logged and nothing changes.
    static void showMarker(engine::Runtime& runtime, int index);
    static void hideMarker(engine::Runtime& runtime, int index);

    // An index outside the list is logged as a warning and changes nothing.
    void setHidden(int index, bool hidden);
    // False for an index outside the list.
    bool hasMarker(int index) const;
    // True for an index outside the list: no marker shows there.
    bool isHidden(int index) const;
    int markerCount() const { return static_cast<int>(markers.size()); }

protected:
    void awake() override;
};
