#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The shell's general-purpose button component: menus and play screens bind its operations. It
// starts, restarts and leaves the menu's mini-game, loads and reloads scenes, quits, sets the two
// camera-button flags of its own object's animator and opens the store pages.
class But : public engine::Component {
public:
    static constexpr const char* kMiniGameTemplate = "MiniGame";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr float kAfterMiniGameTimeScale = 1.3f;

    engine::Handle<engine::SceneObject> menuCanvas;  // carries the menu camera
    engine::Handle<engine::SceneObject> Canvas;      // the menu canvas
    engine::Handle<engine::SceneObject> Event;       // the menu's UI event object
    engine::Handle<engine::SceneObject> Prefb;       // the newest running copy of the mini-game
    engine::Handle<engine::SceneObject> Panel;

    // The pages the link buttons open: settings of the build, given by the scene.
    std::string developerPageUrl;
    std::string storePageUrl;
    std::string zambreloUrl;
    std::string zambrelo1Url;
    std::string drusmeta2Url;
    std::string kelvoran2Url;
    std::string pemskaroUrl;

    void MiniGame();
    void MiniGameRestart();
    void MiniGameExit();
    void rlod1();
    void pilot();
    void startGame();
    void exitGame();
    void CamButtonUp();
    void CamButtonUp2();
    void CamBrake();
    void CamBrake2();
    void Continue();
    void Moregames();
    void RateUs();
    void Zambrelo();
    void Zambrelo1();
    void Drusmeta2();
    void Kelvoran2();
    void Pemskaro();

private:
    // Hides or shows the menu: its canvas, its camera and its UI event object.
    bool showMenu(bool shown);
    void spawnMiniGame();
    void destroyRunningCopy();
    void destroyEnemies();
    void setFlag(const char* name, bool value);
    void open(const std::string& url, const char* field);
};
