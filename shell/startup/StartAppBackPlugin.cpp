/*
 * Moves the player between the home menu, play and the other scenes, mostly through delayed calls
 * made by operation name. Awake records the scene name, and start relies on it to pose the figure
 * in the home scene only. From the menu, CamAnim leads through Mtecum to Miacum, while Mard leads
 * to Mard_invoke; both paths end with the main camera on. A door's trigger picks a load operation
 * from its tiv and runs it after the transition, and every load goes through travel.
 */
#include "shell/startup/StartAppBackPlugin.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "packages/imagefx/FastVignette.h"
#include "packages/traffic/OrbitCamera.h"
#include "shell/services/GuardedAds.h"

// One class serves the menu object and every door, and a door leaves the menu's references unset,
// so a reference or part that is not there is skipped without a word: only the step that needs it
// does nothing.

namespace {

constexpr double kCameraOffSeconds = 0.1;
constexpr double kIntroFadeSeconds = 1.0;
// Together with the fade before it, this puts Miacum about two seconds after CamAnim.
constexpr double kIntroHandOverSeconds = 1.0;
constexpr double kSetDownSeconds = 0.9;

// Where the figure stands in the menu (world position) and once set down (local position).
constexpr engine::Vector3 kMenuPosition{39.19626f, 0.945f, 5.580586f};
constexpr float kMenuYaw = 144.326f;
constexpr engine::Vector3 kSetDownPosition{43.534f, 0.065f, 4.462f};
constexpr float kSetDownYaw = 4.665f;

// The orbit camera close behind the head (first press) and at its usual distance (second).
constexpr float kZoomedDistance = -0.45f;
constexpr engine::Vector3 kZoomedOffset{0.0f, 2.69f, 0.0f};
constexpr float kUsualDistance = 3.18f;
constexpr engine::Vector3 kUsualOffset{0.0f, 1.66f, 0.0f};

constexpr engine::Vector2 kVignetteCentre{0.5f, 0.5f};

const char* const kPlayerOnFoot = "dambul";

// Gives nullptr both for an unset holder and for an object without the part, so callers need a
// single test.
template <class T>
T* partOf(const engine::Handle<engine::SceneObject>& holder) {
    engine::SceneObject* o = holder.get();
    return o ? o->getComponent<T>() : nullptr;
}

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

// The load operation a door calls, by its tiv; nullptr for a tiv that leads nowhere.
const char* doorOperation(int tiv) {
    // There is no case for 2, so it leads nowhere, like any other unlisted number.
    switch (tiv) {
        case 0: return "Load_Club";
        case 1: return "Load_City";
        case 3: return "Load_BarClub";
        default: return nullptr;
    }
}

}  // namespace

// The scene name must be taken here because start compares against it.
void StartAppBackPlugin::awake() {
    scene = runtime().scenes().activeScene().name;
    if (scene == kHomeScene) {
        invoke("Cam_false", kCameraOffSeconds);
    } else if (scene == kClubScene || scene == kBarScene) {
        playOn(menu_cam, "Grounded");
    }
}

void StartAppBackPlugin::start() {
    if (scene != kHomeScene) return;
    if (engine::SceneObject* figure = menu_cam.get()) {
        figure->transform().setPosition(kMenuPosition);
        figure->transform().setLocalRotation(engine::Quaternion::euler({0.0f, kMenuYaw, 0.0f}));
        // Kinematic keeps physics from moving the posed figure; Mard_invoke turns this off when
        // the figure is set down.
        if (auto* body = figure->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    }
    setShown(menuCanvas, false);
}

void StartAppBackPlugin::playOn(const engine::Handle<engine::SceneObject>& holder, const char* stateName) {
    if (auto* animator = partOf<engine::Animator>(holder)) animator->play(stateName);
}

// Switches the Camera part alone and leaves the object active, along with the orbit camera and
// vignette it may carry.
void StartAppBackPlugin::setMainCamera(bool enabled) {
    if (auto* camera = partOf<engine::Camera>(main_cam)) camera->setEnabled(enabled);
}

void StartAppBackPlugin::Cam_false() { setMainCamera(false); }

void StartAppBackPlugin::StartButton() {
    setShown(menu_cam, true);
    setMainCamera(false);
}

// First step of the intro: the menu canvas goes at once, and the screen transition waits for the
// fade delay.
void StartAppBackPlugin::CamAnim() {
    playOn(menu_cam, "MainMenuAnim");
    setShown(menuCanvas, false);
    invoke("Mtecum", kIntroFadeSeconds);
}

void StartAppBackPlugin::Mtecum() {
    playOn(Mtecucich, "Mtecucich 0");
    invoke("Miacum", kIntroHandOverSeconds);
}

// Last step of the intro: play canvas, main camera and orbit camera come on before the figure that
// served the menu is hidden.
void StartAppBackPlugin::Miacum() {
    setShown(Canvas, true);
    setMainCamera(true);
    if (auto* orbit = partOf<OrbitCamera>(main_cam)) orbit->setEnabled(true);
    setShown(menu_cam, false);
}

void StartAppBackPlugin::Mard() { invoke("Mard_invoke", kSetDownSeconds); }

// Unlike Miacum, this ending keeps the figure in view and hides the play canvas, showing the
// joystick instead.
void StartAppBackPlugin::Mard_invoke() {
    if (auto* vignette = partOf<FastVignette>(main_cam)) vignette->center = kVignetteCentre;
    setShown(Cinem_cam, false);
    setMainCamera(true);
    if (engine::SceneObject* figure = menu_cam.get()) {
        // Undoes the hold set in start, so physics acts on the figure again from its new place.
        if (auto* body = figure->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
        figure->transform().setLocalPosition(kSetDownPosition);
        figure->transform().setLocalRotation(engine::Quaternion::euler({0.0f, kSetDownYaw, 0.0f}));
    }
    setShown(Jostic, true);
    playOn(menu_cam, "Grounded");
    setShown(Door, false);
    setShown(Canvas, false);
}

void StartAppBackPlugin::Cam_Zoom() {
    auto* orbit = partOf<OrbitCamera>(main_cam);
    // Leaving before the flip keeps `state` in step with the view the orbit camera really has.
    if (!orbit) return;
    // `state` is read before it is flipped: false moves to distance -0.45 and height 2.69, and the
    // next press, with true, goes back to 3.18 and 1.66.
    orbit->distance = state ? kUsualDistance : kZoomedDistance;
    orbit->targetOffset = state ? kUsualOffset : kZoomedOffset;
    state = !state;
}

// Sets a flag that stays up until Talk_Anim_false clears it or something else changes it.
void StartAppBackPlugin::Talk_Anim() {
    if (auto* animator = partOf<engine::Animator>(menu_cam)) animator->setBool("Talk", true);
}

void StartAppBackPlugin::Talk_Anim_false() {
    if (auto* animator = partOf<engine::Animator>(menu_cam)) animator->setBool("Talk", false);
}

void StartAppBackPlugin::onTriggerEnter(engine::Collider& other) {
    // Only a collider whose object has the on-foot tag opens the door; anything else passing
    // through is ignored.
    if (!other.object().compareTag(kPlayerOnFoot)) return;
    const char* operation = doorOperation(tiv);
    // Checked before the transition plays, so a door that leads nowhere does not start a fade with
    // no load behind it.
    if (!operation) return;
    playOn(Mtecucich, "Mtecucich 1");
    // The delay lets the transition run first: with tiv 1, Load_City is called 1.5 seconds after
    // the player enters.
    invoke(operation, kDoorSeconds);
}

// The request goes out in the same step as the load, before the next scene starts; the manager
// lives across loads, so it is there to hear it.
void StartAppBackPlugin::travel(const char* sceneName) {
    runtime().scenes().loadScene(sceneName);
    guardedads::interstitial(runtime());
}

// The club and bar names loaded here differ from kClubScene and kBarScene, which awake compares
// with; only Load_Home uses the shared constant.
void StartAppBackPlugin::Load_City() { travel("Rove Divi"); }
void StartAppBackPlugin::Load_Club() { travel("Depi Club_SCI"); }
void StartAppBackPlugin::Load_BarClub() { travel("Depi BarClub"); }
void StartAppBackPlugin::Load_Home() { travel(kHomeScene); }

void StartAppBackPlugin::Quit_game() {
    runtime().device().quit();
    guardedads::interstitial(runtime());
}

// StartButton is registered as "start", a different thing from the start override. The names given
// to invoke and returned by doorOperation are spelled as they are here, so change them together.
ENGINE_CLASS(StartAppBackPlugin) {
    c.field("menuCanvas", &StartAppBackPlugin::menuCanvas)
        .field("Canvas", &StartAppBackPlugin::Canvas)
        .field("menu_cam", &StartAppBackPlugin::menu_cam)
        .field("main_cam", &StartAppBackPlugin::main_cam)
        .field("Door", &StartAppBackPlugin::Door)
        .field("Mtecucich", &StartAppBackPlugin::Mtecucich)
        .field("Jostic", &StartAppBackPlugin::Jostic)
        .field("Cinem_cam", &StartAppBackPlugin::Cinem_cam)
        .field("tiv", &StartAppBackPlugin::tiv)
        .field("scene", &StartAppBackPlugin::scene)
        .field("state", &StartAppBackPlugin::state)
        .op("Cam_false", &StartAppBackPlugin::Cam_false)
        .op("start", &StartAppBackPlugin::StartButton)
        .op("CamAnim", &StartAppBackPlugin::CamAnim)
        .op("Mtecum", &StartAppBackPlugin::Mtecum)
        .op("Miacum", &StartAppBackPlugin::Miacum)
        .op("Mard", &StartAppBackPlugin::Mard)
        .op("Mard_invoke", &StartAppBackPlugin::Mard_invoke)
        .op("Cam_Zoom", &StartAppBackPlugin::Cam_Zoom)
        .op("Talk_Anim", &StartAppBackPlugin::Talk_Anim)
        .op("Talk_Anim_false", &StartAppBackPlugin::Talk_Anim_false)
        .op("Load_City", &StartAppBackPlugin::Load_City)
        .op("Load_Club", &StartAppBackPlugin::Load_Club)
        .op("Load_BarClub", &StartAppBackPlugin::Load_BarClub)
        .op("Load_Home", &StartAppBackPlugin::Load_Home)
        .op("Quit_game", &StartAppBackPlugin::Quit_game);
}
