#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
class TextMesh;
}  // namespace engine

// The night-club story, one chain per instance. From step 0: the girl at the door offers a
// ticket, the door opens, the spider robot is called, it cracks the code at the hack spot while
// the percentage counts up, the laser goes and the money can be taken, and the player is sent
// back to town ("TivSave" 11, then 12). From step 6 (set in the scene): five robots blown up with
// the player's robot, a second code, more money, and back to town ("TivSave" 12).
//
// The step moves on by contacts with this trigger, by the scene's buttons (which none of the
// button operations checks: the buttons' visibility orders them) and by the camera cut's end.
class Club_Mission : public engine::Component {
public:
    engine::Handle<engine::Animator> Girl;  // bool "Sit"
    engine::Handle<engine::SceneObject> Robot_Button;
    engine::Handle<engine::SceneObject> Target;  // the goal marker, moved by its local position
    engine::Handle<engine::SceneObject> Door_Button;
    engine::Handle<engine::Animator> Dialog;  // the dialog panel: "Dialog_Talk", "Dialog_Talk 0"
    engine::Handle<engine::SceneObject> Yes_No_Button;
    engine::Handle<engine::Text> Txt;
    engine::Handle<engine::Animator> Time_Animator;  // runs while the hack counts up
    engine::Handle<engine::SceneObject> Tokos_Button;  // the hack button
    engine::Handle<engine::SceneObject> Cam;
    engine::Handle<engine::SceneObject> Laser;
    engine::Handle<engine::SceneObject> Mard_Button;
    engine::Handle<engine::SceneObject> Girl_Group;
    engine::Handle<engine::SceneObject> Money;
    engine::Handle<engine::SceneObject> Mission_Completed;
    engine::Handle<engine::SceneObject> RobotNumbers;
    engine::Handle<engine::SceneObject> ExitTarget;
    float currntTime = 0.0f;  // hack progress in percent; never reset
    engine::Handle<engine::TextMesh> countdownText;
    int tiv = 0;
    bool Time_bul = true;  // the hack is idle or paused
    int tivLang = 0;

    // Bound to the scene's buttons.
    void Dialog_Yes();
    void Target_3();
    void Target_4();
    void bul_false();
    void bul_true();
    // Its own delayed calls.
    void Dialog_Yes_No();
    void Cam_false();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;
    void update() override;

private:
    // How a line reaches the dialog panel: the trigger rows show the panel's object, the buttons
    // enable its animator, the hack's end and the camera cut's end only play the state.
    enum class Panel { Show, Enable, Play };
    // Shows a line; `russian` empty for the lines that exist in English only. False, with the
    // engine's line, when the panel is missing, or the text when a line is set.
    bool say(Panel how, std::string_view state, std::string_view english, std::optional<std::string_view> russian);
    bool goalTo(const engine::Vector3& localPosition);
    bool placeGirls(const engine::Vector3& at, float yaw);
    void completeHack();
};
