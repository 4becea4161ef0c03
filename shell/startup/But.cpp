/*
 * Carries out what the shell's buttons ask for, each operation being a short call into the
 * runtime. The three mini-game operations are the ones that depend on each other: they share the
 * menu switch in showMenu and the handle Prefb, which spawnMiniGame fills and destroyRunningCopy
 * reads. Starting hides the menu and spawns a copy, restarting replaces the copy, and exiting
 * destroys it and brings the menu back. The link operations all pass through open, which checks
 * the address first.
 */
#include "shell/startup/But.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kPilotScene = 3;
constexpr int kStartGameScene = 1;

}  // namespace

// Switches canvas, camera and event object in that order and returns true only when all three were
// found. It stops at the first one missing, and what was switched before that stays switched, so
// callers give up on false.
bool But::showMenu(bool shown) {
    engine::SceneObject* canvas = need(Canvas, "Canvas");
    if (!canvas) return false;
    canvas->setActive(shown);
    engine::SceneObject* menuCamera = need(menuCanvas, "menuCanvas");
    if (!menuCamera) return false;
    auto* camera = needPart<engine::Camera>(*menuCamera, "menuCanvas");
    if (!camera) return false;
    // Only the Camera part is switched here; the object that carries it stays as it is.
    camera->setEnabled(shown);
    engine::SceneObject* event = need(Event, "Event");
    if (!event) return false;
    event->setActive(shown);
    return true;
}

// A missing template creates nothing (the engine warns) and leaves Prefb empty: the menu then
// stays hidden until the mini-game is left.
void But::spawnMiniGame() {
    engine::SceneObject* model = runtime().findTemplate(kMiniGameTemplate);
    Prefb = model ? runtime().instantiate(*model) : nullptr;
}

void But::destroyRunningCopy() {
    // An empty handle is passed over, so restart and exit also work when no copy is held.
    if (engine::SceneObject* copy = Prefb.get()) runtime().destroy(*copy);
}

void But::destroyEnemies() {
    // The tag is the only test: every object found with it goes, whether or not the held copy
    // created it.
    for (engine::SceneObject* enemy : runtime().findAllWithTag(kEnemyTag)) runtime().destroy(*enemy);
}

void But::MiniGame() {
    if (!showMenu(false)) return;
    NEED(panel, Panel);
    panel->setActive(false);
    // Only the newest copy is held: a second start loses hold of the first, which stays until
    // the scene ends. The time scale is left as it is.
    spawnMiniGame();
}

void But::MiniGameRestart() {
    // Comes before the menu check, so the old copy is gone even when a missing menu reference ends
    // the restart early.
    destroyRunningCopy();
    if (!showMenu(false)) return;
    // Has to come before the spawn, or objects in the new copy that carry the enemy tag would be
    // destroyed along with the old ones.
    destroyEnemies();
    spawnMiniGame();
    runtime().time().setTimeScale(kAfterMiniGameTimeScale);
}

void But::MiniGameExit() {
    destroyRunningCopy();
    if (!showMenu(true)) return;
    NEED(panel, Panel);
    panel->setActive(true);
    destroyEnemies();
    // Not 1: the menu and all that follows run faster until something else sets the scale.
    runtime().time().setTimeScale(kAfterMiniGameTimeScale);
}

void But::rlod1() {
    engine::SceneManager& scenes = runtime().scenes();
    // Reloads whichever scene is active by asking for its own name, so the button needs no scene
    // number.
    scenes.loadSceneAsync(scenes.activeScene().name);
}

void But::pilot() { runtime().scenes().loadScene(kPilotScene); }
void But::startGame() { runtime().scenes().loadScene(kStartGameScene); }
void But::exitGame() { runtime().device().quit(); }

// The flags belong to the button's own animator; on an object without one they do nothing.
void But::setFlag(const char* name, bool value) {
    if (auto* animator = object().getComponent<engine::Animator>()) animator->setBool(name, value);
}

// Each flag has one operation that sets it and one that clears it; the two flags are independent,
// so UpDown and Brake can be true together.
void But::CamButtonUp() { setFlag("UpDown", true); }
void But::CamButtonUp2() { setFlag("UpDown", false); }
void But::CamBrake() { setFlag("Brake", true); }
void But::CamBrake2() { setFlag("Brake", false); }
void But::Continue() {}

void But::open(const std::string& url, const char* field) {
    if (url.empty()) {
        // An unset address is reported under its field name and nothing is opened.
        reportUnassigned(field);
        return;
    }
    runtime().device().openURL(url);
}

// The second argument repeats the name the field is registered under, so a report points at the
// field to fill in; keep the two spellings together when renaming.
void But::Moregames() { open(developerPageUrl, "developerPageUrl"); }
void But::RateUs() { open(storePageUrl, "storePageUrl"); }
void But::Zambrelo() { open(zambreloUrl, "zambreloUrl"); }
void But::Zambrelo1() { open(zambrelo1Url, "zambrelo1Url"); }
void But::Drusmeta2() { open(drusmeta2Url, "drusmeta2Url"); }
void But::Kelvoran2() { open(kelvoran2Url, "kelvoran2Url"); }
void But::Pemskaro() { open(pemskaroUrl, "pemskaroUrl"); }

ENGINE_CLASS(But) {
    c.field("menuCanvas", &But::menuCanvas)
        .field("Canvas", &But::Canvas)
        .field("Event", &But::Event)
        .field("Prefb", &But::Prefb)
        .field("Panel", &But::Panel)
        .field("developerPageUrl", &But::developerPageUrl)
        .field("storePageUrl", &But::storePageUrl)
        .field("zambreloUrl", &But::zambreloUrl)
        .field("zambrelo1Url", &But::zambrelo1Url)
        .field("drusmeta2Url", &But::drusmeta2Url)
        .field("kelvoran2Url", &But::kelvoran2Url)
        .field("pemskaroUrl", &But::pemskaroUrl)
        .op("MiniGame", &But::MiniGame)
        .op("MiniGameRestart", &But::MiniGameRestart)
        .op("MiniGameExit", &But::MiniGameExit)
        .op("rlod1", &But::rlod1)
        .op("pilot", &But::pilot)
        .op("startGame", &But::startGame)
        .op("exitGame", &But::exitGame)
        .op("CamButtonUp", &But::CamButtonUp)
        .op("CamButtonUp2", &But::CamButtonUp2)
        .op("CamBrake", &But::CamBrake)
        .op("CamBrake2", &But::CamBrake2)
        .op("Continue", &But::Continue)
        .op("Moregames", &But::Moregames)
        .op("RateUs", &But::RateUs)
        .op("Zambrelo", &But::Zambrelo)
        .op("Zambrelo1", &But::Zambrelo1)
        .op("Drusmeta2", &But::Drusmeta2)
        .op("Kelvoran2", &But::Kelvoran2)
        .op("Pemskaro", &But::Pemskaro);
}
