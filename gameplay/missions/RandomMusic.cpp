#include "gameplay/missions/RandomMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

void RandomMusic::awake() { audioSource = object().getComponent<engine::AudioSource>(); }

void RandomMusic::music() { playing = true; }

void RandomMusic::musicStop() {
    playing = false;
    NEED(source, audioSource);
    source->stop();
}

// The clip is played as the source's own clip, so the source reads as playing until it ends and
// the next pick waits for that.
void RandomMusic::fixedUpdate() {
    if (!playing) return;
    NEED(source, audioSource);
    if (source->isPlaying() || clips.empty()) return;
    const int pick = runtime().random().range(0, static_cast<int>(clips.size()));
    source->setClip(clips[static_cast<std::size_t>(pick)]);
    source->play();
}

ENGINE_CLASS(RandomMusic) {
    c.field("clips", &RandomMusic::clips)
        .field("audioSource", &RandomMusic::audioSource)
        .field("playing", &RandomMusic::playing)
        .op("music", &RandomMusic::music)
        .op("musicStop", &RandomMusic::musicStop);
}
