#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine

// Asks for the player's name once and keeps it under "NAME": until a name has been given the
// dialog stays up, the city button stays hidden and the camera blur plays; afterwards the name
// is shown, the city button and the car dialog come up and the blur clears.
class Player_Name : public engine::Component {
public:
    static constexpr const char* kNameKey = "NAME";

    engine::Handle<engine::InputField> input;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::SceneObject> Dialog_TXT;
    engine::Handle<engine::SceneObject> Camera_Blure;  // its animator: "Anim_Blure", "Anim_Blure minus"
    engine::Handle<engine::SceneObject> In_City_Button;
    engine::Handle<engine::SceneObject> Cars_Buy_Dialog;

    // The confirm button: the label takes the typed text, which is stored as the name. Nothing
    // else changes on screen until the scene's next set-up.
    void SetText();

protected:
    void start() override;
};
