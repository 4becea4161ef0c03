#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

// The home hub and its travel. The same class sits on the hub's menu object and on every door of
// the home scene, and on the figure of the club and the bar: what an instance does follows the
// scene it was created in and its `tiv`. In the home scene the menu either plays the intro into the
// play camera or sets the figure down with the joystick; doors fade and load the club, the city or
// the bar; buttons load the home again or quit. Every load and the quit ask for an interstitial
// unless "noAds" is stored.
class StartAppBackPlugin : public engine::Component {
public:
    static constexpr const char* kHomeScene = "SCI_Home";
    static constexpr const char* kClubScene = "SCI_Night_Club";
    static constexpr const char* kBarScene = "BarClub";
    static constexpr double kDoorSeconds = 1.5;

    engine::Handle<engine::SceneObject> menuCanvas;
    engine::Handle<engine::SceneObject> Canvas;      // the play canvas
    engine::Handle<engine::SceneObject> menu_cam;    // the figure: animator and rigid body
    engine::Handle<engine::SceneObject> main_cam;    // camera, orbit camera, fast vignette
    engine::Handle<engine::SceneObject> Door;
    engine::Handle<engine::SceneObject> Mtecucich;   // the screen transition's animator
    engine::Handle<engine::SceneObject> Jostic;
    engine::Handle<engine::SceneObject> Cinem_cam;
    int tiv = 0;                                     // on doors: which scene the door leads to
    std::string scene;                               // the scene active when this instance was created
    bool state = false;                              // the zoom toggle

    void Cam_false();
    void StartButton();  // "start"
    void CamAnim();
    void Mtecum();
    void Miacum();
    void Mard();
    void Mard_invoke();
    void Cam_Zoom();
    void Talk_Anim();
    void Talk_Anim_false();
    void Load_City();
    void Load_Club();
    void Load_BarClub();
    void Load_Home();
    void Quit_game();

protected:
    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void travel(const char* sceneName);
    void playOn(const engine::Handle<engine::SceneObject>& holder, const char* state);
    void setMainCamera(bool enabled);
};
