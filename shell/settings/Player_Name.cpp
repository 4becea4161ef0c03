#include "shell/settings/Player_Name.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// A reference the scene left unset is skipped quietly; the rest of the set-up still happens.

namespace {

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void Player_Name::start() {
    engine::Prefs& prefs = runtime().prefs();
    // Any text counts as a name, an empty one too: only the key's presence is asked.
    const bool named = prefs.hasKey(kNameKey);
    if (engine::Text* label = playerName.get()) label->setText(prefs.getString(kNameKey));
    setShown(Dialog_TXT, !named);
    setShown(In_City_Button, named);
    if (named) setShown(Cars_Buy_Dialog, true);
    if (engine::SceneObject* blur = Camera_Blure.get())
        if (auto* animator = blur->getComponent<engine::Animator>()) animator->play(named ? "Anim_Blure minus" : "Anim_Blure");
}

void Player_Name::SetText() {
    engine::InputField* field = input.get();
    engine::Text* label = playerName.get();
    if (!field || !label) return;
    label->setText(field->text());
    runtime().prefs().setString(kNameKey, label->text());
}

ENGINE_CLASS(Player_Name) {
    c.field("input", &Player_Name::input)
        .field("playerName", &Player_Name::playerName)
        .field("Dialog_TXT", &Player_Name::Dialog_TXT)
        .field("Camera_Blure", &Player_Name::Camera_Blure)
        .field("In_City_Button", &Player_Name::In_City_Button)
        .field("Cars_Buy_Dialog", &Player_Name::Cars_Buy_Dialog)
        .op("SetText", &Player_Name::SetText);
}
