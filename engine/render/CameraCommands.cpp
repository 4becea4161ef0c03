// Play-script expectations about cameras:
//   expect camera PATH fov V | expect camera PATH far V | expect camera PATH enabled true|false
#include "engine/play/ComponentAt.h"
#include "engine/play/PlayText.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// An empty result means the words are well formed. Words 0 and 1 are the command itself, so a
// complete line has five. runCamera indexes w[2] to w[4] without checks of its own and relies on
// this test.
PlayFailure checkCamera(const PlayWords& w) {
    if (w.size() == 5 && (w[3] == "fov" || w[3] == "far") && playtext::number(w[4])) return std::nullopt;
    if (w.size() == 5 && w[3] == "enabled" && (w[4] == "true" || w[4] == "false")) return std::nullopt;
    return std::string("expected expect camera PATH fov V, far V or enabled true|false");
}

PlayFailure runCamera(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    Camera* c = componentAt<Camera>(s, w[2], "camera", report);
    if (!c) return report;
    Value found;
    // The last branch needs no test of its own: checkCamera lets through just fov, far and
    // enabled.
    if (w[3] == "fov") found = c->fieldOfView();
    else if (w[3] == "far") found = c->farClipPlane();
    else found = c->enabled();
    if (playtext::matches(found, w[4])) return std::nullopt;
    // The kind decides the wording: enabled gives a Bool, while the other two give numbers to be
    // read with asDouble.
    return "found " + (found.kind() == Value::Kind::Bool ? found.toString() : playtext::shown(found.asDouble()));
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect camera", "expect camera PATH fov V\nexpect camera PATH far V\nexpect camera PATH enabled true|false",
    "the camera on the object at PATH has that field of view / far clip distance / enabled flag",
    checkCamera, runCamera});

}  // namespace

}  // namespace engine
