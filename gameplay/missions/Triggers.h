#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Timeline;
class Runtime;
class SceneObject;
}  // namespace engine

// The stealth room: two windows to open, which needs the key. Trying them without the key shows
// a message, and 3 s later the father lies down; only then can the key be taken without being
// caught. Caught: the lose camera, "You got caught!", a fade and the room again. With the key the
// windows open, the music changes and the exit zone shows. One class serves the window trigger
// (`tiv` 0) and the key trigger (`tiv` 1); the two flags are shared and each copy's start clears them.
class Triggers : public engine::Component {
public:
    struct Shared {
        int Banali_tiv = 0;  // 1 once the key is held
        int Key_tiv = 0;     // 1 once the father lies down
    };
    static Shared& shared(engine::Runtime& runtime);

    engine::Handle<engine::SceneObject> window;
    engine::Handle<engine::SceneObject> window2;
    engine::Handle<engine::SceneObject> open_but;
    engine::Handle<engine::SceneObject> Key_but;
    engine::Handle<engine::SceneObject> Key_Object;
    engine::Handle<engine::SceneObject> Window_Zone;
    engine::Handle<engine::SceneObject> No_Key;
    engine::Handle<engine::Timeline> TimeLine;
    engine::Handle<engine::Animator> Cam_Lose_effect;
    engine::Handle<engine::Animator> Cam_rotate;
    engine::Handle<engine::SceneObject> MainCam;
    engine::Handle<engine::SceneObject> StartCam;
    engine::Handle<engine::SceneObject> Bg_Audio;
    engine::Handle<engine::SceneObject> UI;
    engine::Handle<engine::SceneObject> HudSystem;
    engine::Handle<engine::Animator> BlackBg;
    engine::Handle<engine::Animator> Her;
    engine::Handle<engine::SceneObject> KeyCamEffect;
    engine::Handle<engine::SceneObject> KeyUI;
    engine::Handle<engine::Animator> Music1;
    engine::Handle<engine::SceneObject> Music2;
    int tiv = 0;  // 0 the window trigger, 1 the key trigger
    int tivLang = 0;

    static constexpr double kSkipTo = 23.68227;

    // Bound to the room's buttons.
    void window_open();
    void Key_func();
    void Skip();

    // The caught sequence and its own delayed calls.
    void CamLose();
    void Key_Text_false();
    void HorQnel();
    void Zone_true();
    void BlackBacground();
    void LoseRestart();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    void showButton(bool shown);
    bool openWindow(const engine::Handle<engine::SceneObject>& w, const char* field);
};
