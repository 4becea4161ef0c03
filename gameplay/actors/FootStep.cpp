/*
 * Plays one of three footstep clips at random on a shared audio source each time qayl is called;
 * start gives the source its first clip.
 */
#include "gameplay/actors/FootStep.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

void FootStep::start() {
    NEED(source, audioSource);
    source->setClip(defaultClip);
}

void FootStep::qayl() {
    NEED(source, audioSource);
    const std::shared_ptr<engine::AudioClip>* clips[] = {&defaultClip, &defaultClip1, &defaultClip2};
    // The array holds three clips, so the index must stay within 0..2; change the bound along with
    // the array.
    source->setClip(*clips[runtime().random().range(0, 3)]);
    source->play();
}

ENGINE_CLASS(FootStep) {
    c.field("audioSource", &FootStep::audioSource)
        .field("defaultClip", &FootStep::defaultClip)
        .field("defaultClip1", &FootStep::defaultClip1)
        .field("defaultClip2", &FootStep::defaultClip2)
        .op("qayl", &FootStep::qayl);
}
