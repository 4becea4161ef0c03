/*
 * Switches between walking and riding by showing one group of objects and hiding the other. The
 * trigger only controls the enter button; the swap itself happens in EnterBike and ExitBike, which
 * run through their objects in a fixed order.
 */
#include "gameplay/world/MotoNstel.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void MotoNstel::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Animal")) needShown(Button_Enter, "Button_Enter", true);
}

// The same tag is asked as on entry, so other colliders leaving the trigger do not take the button
// away.
void MotoNstel::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Animal")) needShown(Button_Enter, "Button_Enter", false);
}

// The && chain stops at the first needShown that returns false, and the objects after it keep
// their state. The order therefore decides what has already changed by then.
void MotoNstel::EnterBike() {
    needShown(Player, "Player", false) && needShown(PlayerCanvas, "PlayerCanvas", false) &&
        needShown(PlayerCamera, "PlayerCamera", false) && needShown(MotoPlayer, "MotoPlayer", true) &&
        needShown(MotoCanvas, "MotoCanvas", true) && needShown(MotoCamera, "MotoCamera", true) &&
        needShown(Button_Enter, "Button_Enter", false) && needShown(Button_Exit, "Button_Exit", true) &&
        needShown(CinemCam, "CinemCam", true);
}

// The enter button is hidden here too, not brought back; onTriggerEnter is what shows it.
void MotoNstel::ExitBike() {
    needShown(Player, "Player", true) && needShown(PlayerCanvas, "PlayerCanvas", true) &&
        needShown(PlayerCamera, "PlayerCamera", true) && needShown(MotoPlayer, "MotoPlayer", false) &&
        needShown(MotoCanvas, "MotoCanvas", false) && needShown(MotoCamera, "MotoCamera", false) &&
        needShown(Button_Enter, "Button_Enter", false) &&
        needShown(Button_Exit, "Button_Exit", false) && needShown(CinemCam, "CinemCam", false);
}

ENGINE_CLASS(MotoNstel) {
    c.field("Player", &MotoNstel::Player)
        .field("PlayerCanvas", &MotoNstel::PlayerCanvas)
        .field("PlayerCamera", &MotoNstel::PlayerCamera)
        .field("MotoPlayer", &MotoNstel::MotoPlayer)
        .field("MotoCanvas", &MotoNstel::MotoCanvas)
        .field("MotoCamera", &MotoNstel::MotoCamera)
        .field("CinemCam", &MotoNstel::CinemCam)
        .field("Button_Enter", &MotoNstel::Button_Enter)
        .field("Button_Exit", &MotoNstel::Button_Exit)
        .op("EnterBike", &MotoNstel::EnterBike)
        .op("ExitBike", &MotoNstel::ExitBike);
}
