// Play-script expectation about particle systems: expect particles PATH playing|stopped
#include "engine/play/ComponentAt.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

// Pins the state to two words, so runParticles can treat anything other than "playing" as
// "stopped".
PlayFailure checkParticles(const PlayWords& w) {
    if (w.size() == 4 && (w[3] == "playing" || w[3] == "stopped")) return std::nullopt;
    return std::string("expected expect particles PATH playing|stopped");
}

// Fails with the lookup's own report when there is no particle system at the path.
PlayFailure runParticles(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    ParticleSystem* p = componentAt<ParticleSystem>(s, w[2], "particle system", report);
    if (!p) return report;
    const bool playing = p->isPlaying();
    // Compares two truths: a stopped system checked against "stopped" gives false == false, which
    // passes.
    if (playing == (w[3] == "playing")) return std::nullopt;
    return std::string("found ") + (playing ? "playing" : "stopped");
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect particles", "expect particles PATH playing|stopped",
    "the particle system on the object at PATH is playing / is not", checkParticles, runParticles});

}  // namespace

}  // namespace engine
