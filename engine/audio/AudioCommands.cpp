// Play-script expectation about audio sources: expect audio PATH playing|stopped
#include "engine/audio/AudioSource.h"
#include "engine/play/ComponentAt.h"

namespace engine {

namespace {

PlayFailure checkAudio(const PlayWords& w) {
    if (w.size() == 4 && (w[3] == "playing" || w[3] == "stopped")) return std::nullopt;
    return std::string("expected expect audio PATH playing|stopped");
}

PlayFailure runAudio(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    AudioSource* a = componentAt<AudioSource>(s, w[2], "audio source", report);
    if (!a) return report;
    bool playing = a->isPlaying();
    if (playing == (w[3] == "playing")) return std::nullopt;
    return std::string("found ") + (playing ? "playing" : a->isPaused() ? "paused" : "stopped");
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect audio", "expect audio PATH playing|stopped",
    "the audio source on the object at PATH is playing its clip / is not (stopped, paused or at its end)",
    checkAudio, runAudio});

}  // namespace

}  // namespace engine
