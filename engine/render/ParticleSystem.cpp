/*
 * Runs a play clock that follows the component's life: enabling may start it, lateUpdate advances
 * it, and disabling or reaching the duration stops it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& c) {
    c.field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("looping", &ParticleSystem::looping_)
        .field("duration", &ParticleSystem::duration_)
        .field("rateOverTime", &ParticleSystem::rateOverTime_)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop);
}

ENGINE_CLASS(ParticleSystem) { ParticleSystem::describe(c); }

void ParticleSystem::play() {
    // Keeps a repeated call from rewinding the clock.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::emit(int count) {
    if (count > 0) emitted_ += count;
}

void ParticleSystem::onEnable() {
    if (playOnAwake_) play();
}

void ParticleSystem::onDisable() { stop(); }

void ParticleSystem::lateUpdate() {
    if (!playing_) return;
    time_ += runtime().time().deltaTime();
    // Tested after the time is added: with duration 5 and frames of 0.5, play ends in the tenth
    // update. A looping clock is not wrapped.
    if (!looping_ && time_ >= duration_) playing_ = false;
}

}  // namespace engine
