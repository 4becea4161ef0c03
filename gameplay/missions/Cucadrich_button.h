#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
}  // namespace engine

// City trigger for the player on foot ("dambul"), in one of three modes (`coin_tiv`):
// 0 the form-selector tutorial: slow motion and a darkened screen while a pointer walks the player
//   from the selector to the robot button and its fire button, which ends the tutorial;
// 1 a coin worth 1000 in the store wallet, gone 0.2 s after it is taken;
// 2 a failure zone: slow motion and the reload button, whose press reloads the scene.
class Cucadrich_button : public engine::Component {
public:
    static constexpr int kTutorial = 0;
    static constexpr int kCoin = 1;
    static constexpr int kFailure = 2;
    static constexpr float kTutorialTimeScale = 0.5f;
    static constexpr float kFailureTimeScale = 0.2f;
    static constexpr float kPlayTimeScale = 1.3f;
    static constexpr double kCoinLingers = 0.2;
    static constexpr double kRobotChosenAfter = 0.01;

    engine::Handle<engine::Button> cuyctvox;  // the pointer
    engine::Handle<engine::Button> Selector_button;
    engine::Handle<engine::SceneObject> Reload_Button;
    engine::Handle<engine::Button> Mard;
    engine::Handle<engine::Button> Jet;
    engine::Handle<engine::Button> Robot_Sard_Button;
    engine::Handle<engine::Button> Fire_Sard_Button;
    engine::Handle<engine::SceneObject> Black_Bg;
    engine::Handle<engine::AudioSource> Action_Music;
    engine::Handle<engine::AudioSource> Coin_SFX;
    int sardtiv = 0;  // 1 once the robot button was pressed; never cleared
    int coin_tiv = kTutorial;

    // Bound to the robot button: the pointer goes above it, and the robot counts as chosen 0.01 s later.
    void Robot_Sard_func();
    void tivv();
    // Bound to the fire button: once the robot was chosen, ends the tutorial (every press does).
    void Fire_Sard_func();
    // Bound to the reload button.
    void Reload_func();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void startTutorial();
    void takeCoin();
    void fail();

    bool paid_ = false;  // a coin pays at its first entry only
};
