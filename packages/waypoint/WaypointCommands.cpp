// Play-script commands of the waypoint HUD.
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/play/PlayCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "packages/waypoint/WaypointHud.h"

namespace {

// Looks only at the words, before any HUD is involved. The count of four includes the command's
// own two, so in "expect marker 2 hidden" the index is w[2] and the state w[3].
engine::PlayFailure checkMarker(const engine::PlayWords& w) {
    if (w.size() != 4) return std::string("expected: expect marker INDEX shown|hidden");
    if (!engine::playtext::integer(w[2])) return "not a marker index: " + w[2];
    if (w[3] != "shown" && w[3] != "hidden") return "expected shown or hidden, not " + w[3];
    return std::nullopt;
}

engine::PlayFailure expectMarker(engine::PlaySession& s, const engine::PlayWords& w) {
    WaypointHud* hud = WaypointHud::current(s.runtime());
    if (!hud) return std::string("found no waypoint HUD");
    // An index that cannot be read becomes -1, which hasMarker refuses.
    int index = engine::playtext::integer(w[2]).value_or(-1);
    // This test has to precede isHidden, which answers true outside the list: "hidden" would
    // otherwise pass for a marker that does not exist.
    if (!hud->hasMarker(index)) return "found no marker " + w[2];
    const char* found = hud->isHidden(index) ? "hidden" : "shown";
    if (w[3] == found) return std::nullopt;
    return std::string("found ") + found;
}

}  // namespace

[[maybe_unused]] static const bool waypointCommands = engine::PlayCommands::add(engine::PlayCommand{
    "expect marker", "expect marker INDEX shown|hidden",
    "marker INDEX of the current waypoint HUD is shown / hidden", checkMarker, expectMarker});
