/*
 * Advances a clock over a fixed duration each frame and fires the signals lying between the old
 * and the new time. The wrap mode decides what happens at the end: hold there, stop and rewind, or
 * loop. A signal's calls can stop, move or remove the timeline, so the update keeps a handle to
 * itself and a copy of the move counter, and gives up its remaining work when either shows a
 * change.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace engine {

void Timeline::describe(ClassBuilder<Timeline>& c) {
    c.field("duration", &Timeline::duration_)
        .field("playOnAwake", &Timeline::playOnAwake_)
        .field("wrapMode", &Timeline::wrapMode_)
        .field("updateMode", &Timeline::updateMode_)
        .field("signals", &Timeline::signals_)
        .op("Play", &Timeline::play)
        .op("Pause", &Timeline::pause)
        .op("Stop", &Timeline::stop)
        .op("Resume", &Timeline::resume);
}

ENGINE_CLASS(Timeline) { Timeline::describe(c); }

void Timeline::play() {
    if (state_ == TimelineState::Playing) return;
    state_ = TimelineState::Playing;
    fresh_ = true;
    ++moves_;
}

void Timeline::pause() {
    if (state_ == TimelineState::Playing) state_ = TimelineState::Paused;
}

// Leaves the fresh mark and the move counter alone, so playback goes on without repeating a signal
// at the paused time.
void Timeline::resume() {
    if (state_ == TimelineState::Paused) state_ = TimelineState::Playing;
}

// Raises the counter even when already stopped, so an update in progress notices the call.
void Timeline::stop() {
    state_ = TimelineState::Stopped;
    time_ = 0.0;
    fresh_ = false;
    ++moves_;
}

void Timeline::setTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(duration_, 0.0)) : 0.0;
    fresh_ = true;
    ++moves_;
}

// Zero, negative and non-finite durations become 0. The clock is pulled back if it now lies past
// the end: at time 4, a new duration of 3 leaves it at 3.
void Timeline::setDuration(double seconds) {
    duration_ = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    time_ = std::min(time_, duration_);
}

void Timeline::addSignal(double time, BoundCall call) {
    TimelineSignal s;
    s.time = time;
    s.calls.addBoundCall(std::move(call));
    signals_.push_back(std::move(s));
}

void Timeline::onEnable() {
    if (!playOnAwake_) return;
    // Needed for a restart from 0, because play keeps the current time.
    stop();
    play();
}

void Timeline::onDisable() { stop(); }

void Timeline::lateUpdate() {
    if (state_ != TimelineState::Playing) return;
    double dt = updateMode_ == TimelineUpdateMode::GameTime ? runtime().time().deltaTime()
                                                            : runtime().time().unscaledDeltaTime();
    double length = std::max(duration_, 0.0);
    double from = time_;
    bool inclusive = fresh_;
    // Cleared before signals run, so that a setTime or a stop and play made by one of them can
    // mark the next frame fresh again.
    fresh_ = false;
    Handle<Timeline> self(this);
    std::uint64_t moves = moves_;
    double to = from + dt;
    if (to < length || wrapMode_ == TimelineWrapMode::Hold) {
        time_ = std::min(to, length);
        runSignals(from, time_, inclusive);
        return;
    }
    // Set before the signals run, so their calls see the clock at the end of the pass.
    time_ = length;
    if (wrapMode_ == TimelineWrapMode::None) {
        runSignals(from, length, inclusive);
        // The handle is tested first because moves_ can't be read once the timeline is gone.
        // Without the counter test, a signal that restarts the timeline would be undone by this
        // stop.
        if (self && moves == moves_) stop();
        return;
    }
    // Loop: the rest of this pass, then the passes begun in this frame (at most 100).
    if (!(length > 0.0)) {
        time_ = 0.0;
        return;
    }
    runSignals(from, length, inclusive);
    double left = to - length;
    // With length 1, time 0.75 and a step of 2.5, left starts at 2.25; two full passes bring it to
    // 0.25, and the third round sets the time to 0.25.
    for (int pass = 0; pass < 100 && self && moves == moves_; ++pass) {
        if (left < length) {
            time_ = left;
            // Inclusive, so a signal at time 0 runs again at each wrap.
            runSignals(0.0, left, true);
            return;
        }
        time_ = length;
        runSignals(0.0, length, true);
        left -= length;
    }
    if (self && moves == moves_) time_ = std::fmod(left, length);
}

// Runs the signals up to and including to; inclusive decides whether one exactly at from counts.
// Consecutive frames share a boundary, so the open start keeps a signal there from running twice.
void Timeline::runSignals(double from, double to, bool inclusive) {
    std::vector<const TimelineSignal*> due;
    for (const TimelineSignal& s : signals_)
        if ((inclusive ? s.time >= from : s.time > from) && s.time <= to) due.push_back(&s);
    std::stable_sort(due.begin(), due.end(),
                     [](const TimelineSignal* a, const TimelineSignal* b) { return a->time < b->time; });
    // Copies of the calls: an operation they run may change the director.
    std::vector<Event> calls;
    for (const TimelineSignal* s : due) calls.push_back(s->calls);
    Handle<Timeline> self(this);
    std::uint64_t moves = moves_;
    for (const Event& e : calls) {
        e.invoke();
        if (!self || moves != moves_) return;  // a call moved, stopped or removed the director
    }
}

}  // namespace engine
