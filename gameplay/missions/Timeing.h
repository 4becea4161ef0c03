#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class SceneObject;
class Text;
}  // namespace engine
class WaypointHud;

// The timed routes' countdown: whole seconds in its text, the warning sound's object switched on
// at 10 s or less, and at 0 the failure: slow motion (time scale 0.4), the failure panel, the
// car's canvas hidden. It starts when the timer is first enabled and again at every route start.
class Timeing : public engine::Component {
public:
    static constexpr float kWarningSeconds = 10.0f;
    static constexpr float kBonusSeconds = 5.0f;
    static constexpr float kFailedTimeScale = 0.4f;

    engine::Handle<WaypointHud> manager;  // set in the scene, not used
    engine::Handle<engine::SceneObject> MissionFailed;
    engine::Handle<engine::SceneObject> Canvas;
    engine::Handle<engine::SceneObject> timeText;  // a Text and an Animator ("Time Anim", "New State")
    engine::Handle<engine::AudioSource> TimeEnding;
    float missionTime = 100.0f;
    float currntTime = 0.0f;
    engine::Handle<engine::Text> countdownText;
    bool missionStarted = false;

    void StartMission();
    void EndMission();
    void Time_Plus();
    void Time_Mission_1();

protected:
    void start() override;
    void update() override;

private:
    void showWarning(bool shown);
    void playTextState(const char* state);
};
