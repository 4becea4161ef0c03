/*
 * Moves a playback clock once per frame in lateUpdate and runs the signals whose times the clock
 * passes. Play, pause, resume and stop switch the state, and only the playing state advances time.
 * Signals may call back into the director, so play, stop and setTime raise a counter that the
 * running update compares to learn that its own plan is out of date.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace engine {

void PlayableDirector::describe(ClassBuilder<PlayableDirector>& c) {
    c.field("duration", &PlayableDirector::duration_)
        .field("playOnAwake", &PlayableDirector::playOnAwake_)
        .field("wrapMode", &PlayableDirector::wrapMode_)
        .field("updateMode", &PlayableDirector::updateMode_)
        .field("signals", &PlayableDirector::signals_)
        .op("Play", &PlayableDirector::play)
        .op("Pause", &PlayableDirector::pause)
        .op("Stop", &PlayableDirector::stop)
        .op("Resume", &PlayableDirector::resume);
}

ENGINE_CLASS(PlayableDirector) { PlayableDirector::describe(c); }

// Does nothing while already playing. Starting from Paused keeps the time but marks it fresh, so a
// signal at exactly that time is included, which resume doesn't do.
void PlayableDirector::play() {
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    fresh_ = true;
    ++moves_;
}

void PlayableDirector::pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::stop() {
    state_ = PlayState::Stopped;
    time_ = 0.0;
    fresh_ = false;
    ++moves_;
}

// Clamps to the duration, so 7 becomes 5 on a 5 second director, and a non-finite value becomes 0.
// Set the duration first.
void PlayableDirector::setTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(duration_, 0.0)) : 0.0;
    fresh_ = true;
    ++moves_;
}

void PlayableDirector::setDuration(double seconds) {
    duration_ = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    time_ = std::min(time_, duration_);
}

void PlayableDirector::addSignal(double time, BoundCall call) {
    TimelineSignal s;
    s.time = time;
    s.calls.addBoundCall(std::move(call));
    signals_.push_back(std::move(s));
}

void PlayableDirector::onEnable() {
    if (!playOnAwake_) return;
    // Rewinds and leaves the playing state; play alone would return early if already playing.
    stop();
    play();
}

void PlayableDirector::onDisable() { stop(); }

void PlayableDirector::lateUpdate() {
    if (state_ != PlayState::Playing) return;
    double dt = updateMode_ == DirectorUpdateMode::GameTime ? runtime().time().deltaTime()
                                                            : runtime().time().unscaledDeltaTime();
    double length = std::max(duration_, 0.0);
    double from = time_;
    // A fresh start includes a signal at the start time itself. Later frames exclude it, as the
    // frame before ran it.
    bool inclusive = fresh_;
    fresh_ = false;
    Handle<PlayableDirector> self(this);
    // Taken before any signal runs; a different count afterwards means a call repositioned the
    // director, and its time must not be overwritten.
    std::uint64_t moves = moves_;
    double to = from + dt;
    // Hold stays in the playing state at the end, where later frames cover an empty range and run
    // nothing.
    if (to < length || wrapMode_ == DirectorWrapMode::Hold) {
        time_ = std::min(to, length);
        runSignals(from, time_, inclusive);
        return;
    }
    time_ = length;
    if (wrapMode_ == DirectorWrapMode::None) {
        runSignals(from, length, inclusive);
        if (self && moves == moves_) stop();
        return;
    }
    // Loop: the rest of this pass, then the passes begun in this frame (at most 100).
    if (!(length > 0.0)) {
        time_ = 0.0;
        return;
    }
    runSignals(from, length, inclusive);
    // With length 2, time 1.5 and a step of 3, to is 4.5 and left 2.5: one full pass runs, then 0
    // to 0.5, and the time ends at 0.5.
    double left = to - length;
    for (int pass = 0; pass < 100 && self && moves == moves_; ++pass) {
        if (left < length) {
            time_ = left;
            runSignals(0.0, left, true);
            return;
        }
        time_ = length;
        runSignals(0.0, length, true);
        left -= length;
    }
    // Reached with the director unmoved only after 100 passes; the remaining time is folded into
    // one pass without running its signals.
    if (self && moves == moves_) time_ = std::fmod(left, length);
}

void PlayableDirector::runSignals(double from, double to, bool inclusive) {
    std::vector<const TimelineSignal*> due;
    for (const TimelineSignal& s : signals_)
        if ((inclusive ? s.time >= from : s.time > from) && s.time <= to) due.push_back(&s);
    // signals_ is kept in the order added, so the due ones are sorted here; equal times keep that
    // order.
    std::stable_sort(due.begin(), due.end(),
                     [](const TimelineSignal* a, const TimelineSignal* b) { return a->time < b->time; });
    // Copies of the calls: an operation they run may change the director.
    std::vector<Event> calls;
    for (const TimelineSignal* s : due) calls.push_back(s->calls);
    Handle<PlayableDirector> self(this);
    std::uint64_t moves = moves_;
    for (const Event& e : calls) {
        e.invoke();
        if (!self || moves != moves_) return;  // a call moved, stopped or removed the director
    }
}

}  // namespace engine
