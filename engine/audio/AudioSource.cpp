/*
 * Keeps a playback clock that needs no update per frame: position_ is the clip seconds reached at
 * the unscaled moment since_, and a reading adds the time passed since then, scaled by the pitch.
 * Pausing and changes of pitch or looping first fold that elapsed time into position_ through
 * rebase. Running out raises no event; settle turns a finished clip into Stopped when a later call
 * depends on it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace engine {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

ENGINE_CLASS(AudioSource) { AudioSource::describe(c); }

double AudioSource::now() const { return runtime().time().unscaledTimeExact(); }

double AudioSource::played() const {
    if (state_ != State::Playing) return position_;
    // Pitch 2 over 3 s adds 6 clip seconds; pitch -1 becomes rate 0 and adds none.
    double rate = std::clamp(pitch_, 0.0f, 3.0f);
    return position_ + (now() - since_) * rate;
}

void AudioSource::settle() {
    if (state_ == State::Playing && !loop_ && played() >= length()) {
        state_ = State::Stopped;
        position_ = 0.0;
    }
}

void AudioSource::rebase() {
    if (state_ != State::Playing) return;
    double len = length();
    double p = played();
    // Whole loops are dropped: 7.5 s into a looping 2 s clip becomes 1.5. The length test keeps
    // fmod from dividing by zero.
    position_ = loop_ && len > 0.0 ? std::fmod(p, len) : p;
    since_ = now();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    state_ = State::Stopped;
    position_ = 0.0;
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log().warning("cannot play a disabled audio source", object().path());
        return;
    }
    if (!clip_) return;
    state_ = State::Playing;
    position_ = 0.0;
    since_ = now();
}

void AudioSource::stop() {
    state_ = State::Stopped;
    position_ = 0.0;
}

void AudioSource::pause() {
    // Without this, a clip already past its end would become paused instead of stopped.
    settle();
    if (state_ != State::Playing) return;
    rebase();
    state_ = State::Paused;
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // position_ was fixed by pause(), so only the moment restarts; otherwise the paused time would
    // count as played.
    since_ = now();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log().warning("cannot play a disabled audio source", object().path());
        return;
    }
    if (!clip) {
        log().warning("a one-shot was asked for without a clip", object().path());
        return;
    }
    ++oneShotCount_;
    lastOneShot_ = clip->name();
    lastOneShotVolume_ = volumeScale;
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing || !clip_) return false;
    return loop_ ? length() > 0.0 : played() < length();
}

float AudioSource::time() const {
    if (state_ == State::Stopped) return 0.0f;
    double len = length();
    double p = played();
    if (loop_) return len > 0.0 ? static_cast<float>(std::fmod(p, len)) : 0.0f;
    return p < len ? static_cast<float>(p) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    settle();
    double len = length();
    // The finite test comes first because clamp would let NaN through.
    position_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, len) : 0.0;
    since_ = now();
}

void AudioSource::setVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::setPitch(float p) {
    // Must precede the new pitch: 2 s played at pitch 1 would otherwise read as 4 after a change
    // to 2.
    rebase();
    pitch_ = std::isnan(p) ? 1.0f : std::clamp(p, -3.0f, 3.0f);
}

void AudioSource::setLoop(bool loop) {
    // Both steps use the old loop flag, so turning looping on does not revive a finished clip, and
    // turning it off lets the current pass end normally.
    settle();
    rebase();
    loop_ = loop;
}

void AudioSource::onEnable() {
    // Content writes these fields directly, past the setters, so their ranges are enforced here
    // before play().
    volume_ = std::isnan(volume_) ? 0.0f : std::clamp(volume_, 0.0f, 1.0f);
    pitch_ = std::isnan(pitch_) ? 1.0f : std::clamp(pitch_, -3.0f, 3.0f);
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
