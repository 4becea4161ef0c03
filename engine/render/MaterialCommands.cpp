// Play-script expectation about what a renderer draws with:
//   expect material PATH PROPERTY "R G B A"
#include "engine/core/FieldTraits.h"
#include "engine/play/ComponentAt.h"
#include "engine/play/PlayText.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

PlayFailure checkMaterial(const PlayWords& w) {
    if (w.size() == 5 && !w[3].empty()) return std::nullopt;
    return std::string("expected expect material PATH PROPERTY \"R G B A\"");
}

// Slot 0 as it stands: the renderer's own copy once the game has read it, else the shared material.
PlayFailure runMaterial(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    Renderer* r = componentAt<Renderer>(s, w[2], "renderer", report);
    if (!r) return report;
    std::shared_ptr<Material> m = r->sharedMaterial();
    if (!m) return "found no material on " + w[2];
    const Value found = FieldTraits<Color>::get(m->getColor(w[3]));
    if (playtext::matches(found, w[4])) return std::nullopt;
    return "found " + found.toString();
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect material", "expect material PATH PROPERTY \"R G B A\"",
    "the colour PROPERTY of the first material of the renderer at PATH (its own copy once the game changed it)",
    checkMaterial, runMaterial});

}  // namespace

}  // namespace engine
