#include "shell/startup/TapToContinue.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace {

// The menu only ever hides the lone start button and shows Continue beside the second start
// button; a button the scene left unassigned is skipped without a word.
void setIfAssigned(const engine::Handle<engine::SceneObject>& button, bool active) {
    if (engine::SceneObject* o = button.get()) o->setActive(active);
}

}  // namespace

void TapToContinue::start() {
    engine::Prefs& prefs = runtime().prefs();
    StartSceneAncela = prefs.getInt("StartAncela", 0);
    GameSave = prefs.getInt("GameSaves", 0);
    // Both tests run; either one offers Continue.
    if (GameSave >= 1) {
        setIfAssigned(StartGame, false);
        setIfAssigned(Continue, true);
        setIfAssigned(StartGame2, true);
    }
    if (StartSceneAncela == 1) {
        setIfAssigned(StartGame, false);
        setIfAssigned(Continue, true);
        setIfAssigned(StartGame2, true);
    }
}

void TapToContinue::NewGameDelete_Save() {
    GameSave = 0;
    runtime().prefs().setInt("GameSaves", 0);
    invoke("StartNoric", 1.8);
    NEED(bg, BlackBg);
    bg->setActive(true);
}

void TapToContinue::StartNoric() { runtime().scenes().loadScene(4); }

void TapToContinue::BlackBgAnim() {
    invoke("StartScene", 1.8);
    NEED(bg, BlackBg);
    bg->setActive(true);
}

void TapToContinue::StartScene() {
    // Routes by the copy read when the menu opened; any value but 0 and 1 loads nothing.
    if (StartSceneAncela == 0) runtime().scenes().loadScene(4);
    else if (StartSceneAncela == 1) runtime().scenes().loadScene(1);
}

void TapToContinue::Exit() { runtime().device().quit(); }
void TapToContinue::RateUs() { runtime().device().openURL(developerPageUrl); }
void TapToContinue::PrivacePolicy() { runtime().device().openURL(privacyPolicyUrl); }

ENGINE_CLASS(TapToContinue) {
    c.field("BlackBg", &TapToContinue::BlackBg)
        .field("StartGame", &TapToContinue::StartGame)
        .field("StartGame2", &TapToContinue::StartGame2)
        .field("Continue", &TapToContinue::Continue)
        .field("GameSave", &TapToContinue::GameSave)
        .field("StartSceneAncela", &TapToContinue::StartSceneAncela)
        .field("developerPageUrl", &TapToContinue::developerPageUrl)
        .field("privacyPolicyUrl", &TapToContinue::privacyPolicyUrl)
        .op("NewGameDelete_Save", &TapToContinue::NewGameDelete_Save)
        .op("StartNoric", &TapToContinue::StartNoric)
        .op("BlackBgAnim", &TapToContinue::BlackBgAnim)
        .op("StartScene", &TapToContinue::StartScene)
        .op("Exit", &TapToContinue::Exit)
        .op("RateUs", &TapToContinue::RateUs)
        .op("PrivacePolicy", &TapToContinue::PrivacePolicy);
}
