#include "gameplay/world/MotoNstel.h"

#include "engine/core/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "gameplay/world/ShowNeeded.h"

using world::showNeeded;

void MotoNstel::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Animal")) showNeeded(*this, Button_Enter, "Button_Enter", true);
}

void MotoNstel::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Animal")) showNeeded(*this, Button_Enter, "Button_Enter", false);
}

void MotoNstel::EnterBike() {
    showNeeded(*this, Player, "Player", false) && showNeeded(*this, PlayerCanvas, "PlayerCanvas", false) &&
        showNeeded(*this, PlayerCamera, "PlayerCamera", false) && showNeeded(*this, MotoPlayer, "MotoPlayer", true) &&
        showNeeded(*this, MotoCanvas, "MotoCanvas", true) && showNeeded(*this, MotoCamera, "MotoCamera", true) &&
        showNeeded(*this, Button_Enter, "Button_Enter", false) && showNeeded(*this, Button_Exit, "Button_Exit", true) &&
        showNeeded(*this, CinemCam, "CinemCam", true);
}

void MotoNstel::ExitBike() {
    showNeeded(*this, Player, "Player", true) && showNeeded(*this, PlayerCanvas, "PlayerCanvas", true) &&
        showNeeded(*this, PlayerCamera, "PlayerCamera", true) && showNeeded(*this, MotoPlayer, "MotoPlayer", false) &&
        showNeeded(*this, MotoCanvas, "MotoCanvas", false) && showNeeded(*this, MotoCamera, "MotoCamera", false) &&
        showNeeded(*this, Button_Enter, "Button_Enter", false) &&
        showNeeded(*this, Button_Exit, "Button_Exit", false) && showNeeded(*this, CinemCam, "CinemCam", false);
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
