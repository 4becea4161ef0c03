#pragma once
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A signal on a timeline: at `time` seconds it runs its bound calls (operations of components on
// objects of the scene).
struct TimelineSignal {
    double time = 0.0;
    Event calls;
};

enum class TimelineState { Stopped, Paused, Playing };
enum class TimelineWrapMode { Hold, Loop, None };
enum class TimelineUpdateMode { GameTime, UnscaledGameTime };

// Plays a timeline of a given duration and raises its signals; nothing else is animated.
//
// - The clock runs in lateUpdate while the director is live and playing, in scaled time (or
//   unscaled with updateMode UnscaledGameTime).
// - A signal runs when the playing clock passes its time: time in (before, after] of a frame,
//   and also a signal exactly at the time the director started from or was set to. Signals
//   passed in one frame run in time order.
// - setTime moves the clock anywhere in [0, duration], forwards or backwards, and runs no signal:
//   the signals it jumps over are skipped, those after the new time run when the clock reaches them.
// - At the end: Hold keeps the clock at the duration (still playing), Loop starts over (running the
//   signals of the new pass), None stops (time 0).
// - playOnAwake: whenever the director becomes live it plays from the start. A director that stops
//   being live stops.
//
// Fields: duration (s), playOnAwake (true), wrapMode (Hold), updateMode (GameTime),
// signals (list of {time, calls}).
class Timeline : public Component {
public:
    static void describe(ClassBuilder<Timeline>& c);

    void play();
    void pause();
    // Back to time 0, not playing.
    void stop();
    // Goes on playing from where pause() held it.
    void resume();
    TimelineState state() const { return state_; }

    double time() const { return time_; }
    void setTime(double seconds);
    double duration() const { return duration_; }
    void setDuration(double seconds);

    TimelineWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TimelineWrapMode mode) { wrapMode_ = mode; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    std::vector<TimelineSignal>& signals() { return signals_; }
    void addSignal(double time, BoundCall call);

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void runSignals(double from, double to, bool inclusive);

    double duration_ = 0.0;
    bool playOnAwake_ = true;
    TimelineWrapMode wrapMode_ = TimelineWrapMode::Hold;
    TimelineUpdateMode updateMode_ = TimelineUpdateMode::GameTime;
    std::vector<TimelineSignal> signals_;
    TimelineState state_ = TimelineState::Stopped;
    double time_ = 0.0;
    bool fresh_ = false;  // started or moved, not yet advanced
    std::uint64_t moves_ = 0;  // counts starts and moves of the clock, so signals can tell
};

}  // namespace engine

template <>
struct engine::RecordFields<engine::TimelineSignal> {
    static void describe(auto f) {
        f("time", &TimelineSignal::time);
        f("calls", &TimelineSignal::calls);
    }
};
template <>
struct engine::EnumNames<engine::TimelineWrapMode> {
    static constexpr std::pair<TimelineWrapMode, const char*> values[] = {
        {TimelineWrapMode::Hold, "Hold"}, {TimelineWrapMode::Loop, "Loop"}, {TimelineWrapMode::None, "None"}};
};
template <>
struct engine::EnumNames<engine::TimelineUpdateMode> {
    static constexpr std::pair<TimelineUpdateMode, const char*> values[] = {
        {TimelineUpdateMode::GameTime, "GameTime"}, {TimelineUpdateMode::UnscaledGameTime, "UnscaledGameTime"}};
};
