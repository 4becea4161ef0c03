#pragma once
#include <cstdint>

namespace engine {

// The clock of one running game. Scaled time stops while timeScale is 0.
class Time {
public:
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 1e-4f ? s : 1e-4f; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s > fixedDeltaTime_ ? s : fixedDeltaTime_; }
    // Scaled seconds since the process started (the fixed step's own clock inside a fixed step).
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeExact() const { return time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeExact() const { return unscaledTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    // The time scales the engine runs: 0 (stopped) up to 100 times real time.
    static constexpr float kMaxTimeScale = 100.0f;
    float timeScale() const { return timeScale_; }
    // A scale outside 0 to kMaxTimeScale (or not a number) is refused: false, and the scale stays.
    bool setTimeScale(float s) {
        if (!(s >= 0.0f && s <= kMaxTimeScale)) return false;
        timeScale_ = s;
        return true;
    }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Runtime;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
