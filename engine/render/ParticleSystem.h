#pragma once
#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

// A particle effect, kept as its playing state and counts; nothing is simulated. Its clock runs in
// scaled time while it plays and is live; a system that does not loop stops playing after its
// duration. It starts when it becomes live if playOnAwake is set, and stops when it stops being live.
//
// Fields: playOnAwake (true), looping (true), duration (5 s), rateOverTime (10 a second: the
// emission rate, kept for whoever reads it).
class ParticleSystem : public Component {
public:
    static void describe(ClassBuilder<ParticleSystem>& c);

    // Starts from the beginning unless it is already playing.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds played since the latest start.
    float time() const { return static_cast<float>(time_); }

    // Emits n particles at once (also when not playing); counts them.
    void emit(int count);
    std::int64_t emittedCount() const { return emitted_; }

    float rateOverTime() const { return rateOverTime_; }
    void setRateOverTime(float rate) { rateOverTime_ = rate > 0.0f ? rate : 0.0f; }
    bool looping() const { return looping_; }
    void setLooping(bool on) { looping_ = on; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    bool playOnAwake_ = true;
    bool looping_ = true;
    float duration_ = 5.0f;
    float rateOverTime_ = 10.0f;
    bool playing_ = false;
    double time_ = 0.0;
    std::int64_t emitted_ = 0;
};

}  // namespace engine
