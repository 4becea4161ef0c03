#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The start menu: New game, or Continue once there is progress; a black background while the
// chosen scene is about to load; quit and two web pages.
class TapToContinue : public engine::Component {
public:
    engine::Handle<engine::SceneObject> BlackBg;
    engine::Handle<engine::SceneObject> StartGame;
    engine::Handle<engine::SceneObject> StartGame2;
    engine::Handle<engine::SceneObject> Continue;
    int GameSave = 0;
    int StartSceneAncela = 0;
    // Addresses the two link buttons open: settings of the build.
    std::string developerPageUrl = "https://apps.example.com/developer/citygame-studio";
    std::string privacyPolicyUrl = "https://citygame.example.com/privacy-policy";

    void NewGameDelete_Save();
    void StartNoric();
    void BlackBgAnim();
    void StartScene();
    void Exit();
    void RateUs();
    void PrivacePolicy();

protected:
    void start() override;
};
