// Play-script expectations about audio sources: expect audio PATH playing|stopped, expect audio PATH clip NAME
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/play/ComponentAt.h"

namespace engine {

namespace {

// The words include the command itself, so PATH is w[2] and the expectation starts at w[3];
// nullopt means the form is accepted.
PlayFailure checkAudio(const PlayWords& w) {
    if (w.size() == 4 && (w[3] == "playing" || w[3] == "stopped")) return std::nullopt;
    if (w.size() == 5 && w[3] == "clip") return std::nullopt;
    return std::string("expected expect audio PATH playing|stopped or expect audio PATH clip NAME");
}

// Indexes w without testing its size, so the words must already have a form checkAudio accepts.
PlayFailure runAudio(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    AudioSource* a = componentAt<AudioSource>(s, w[2], "audio source", report);
    if (!a) return report;
    if (w[3] == "clip") {
        const std::string clip = a->clip() ? a->clip()->name() : "";
        if (clip == w[4]) return std::nullopt;
        return clip.empty() ? std::string("found no clip") : "found " + clip;
    }
    bool playing = a->isPlaying();
    // Expecting stopped is met by a paused source too; paused is named only when playing was
    // expected.
    if (playing == (w[3] == "playing")) return std::nullopt;
    return std::string("found ") + (playing ? "playing" : a->isPaused() ? "paused" : "stopped");
}

// Initialising this constant is what registers the command, before any play script can use it.
[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect audio", "expect audio PATH playing|stopped\nexpect audio PATH clip NAME",
    "the audio source on the object at PATH is playing its clip / is not (stopped, paused or at its end) / holds the clip NAME",
    checkAudio, runAudio});

}  // namespace

}  // namespace engine
