/*
 * Reacts to the player's entry according to coin_tiv, as a tutorial, a coin or a failure zone. The
 * tutorial spans several calls: the entry slows time and limits the buttons, Robot_Sard_func leads
 * to sardtiv being set, and Fire_Sard_func checks that flag before it restores play. The failure
 * path ends in Reload_func. Both paths change the runtime's time scale, so their closing
 * operations set it back to the play value.
 */
#include "gameplay/missions/Cucadrich_button.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "shell/economy/Point.h"
#include "shell/services/GuardedAds.h"

namespace {

// The pointer is drawn this far above the robot button, clear of the finger pressing it.
const engine::Vector3 kAboveRobotButton{0.0f, 100.0f, 0.0f};

}  // namespace

void Cucadrich_button::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("dambul")) return;
    switch (coin_tiv) {
        case kTutorial: startTutorial(); break;
        case kCoin: takeCoin(); break;
        case kFailure: fail(); break;
        default: break;
    }
}

// Entering again before the tutorial has ended starts it over.
void Cucadrich_button::startTutorial() {
    runtime().time().setTimeScale(kTutorialTimeScale);
    NEED(overlay, Black_Bg);
    overlay->setActive(true);
    NEED(human, Mard);
    // With the human and jetpack buttons off, the robot remains the choice the pointer leads to.
    human->interactable = false;
    NEED(jetpack, Jet);
    jetpack->interactable = false;
    NEED(selector, Selector_button);
    selector->object().setActive(true);
    NEED(pointer, cuyctvox);
    pointer->object().setActive(true);
    pointer->transform().setPosition(selector->transform().position());
}

// One pickup pays once: whatever touches the coin again until it is gone gets nothing.
void Cucadrich_button::takeCoin() {
    // Needed because the coin still exists for 0.2 s after it pays and can be entered again in
    // that time.
    if (paid_) return;
    NEED(sound, Coin_SFX);
    sound->play();
    // Set after the sound lookup: without the sound nothing is paid, and the coin can still be
    // taken later.
    paid_ = true;
    Point::AddCoin(runtime());
    runtime().destroy(object(), kCoinLingers);
}

void Cucadrich_button::fail() {
    NEED(reload, Reload_Button);
    reload->setActive(true);
    runtime().time().setTimeScale(kFailureTimeScale);
}

void Cucadrich_button::Robot_Sard_func() {
    NEED(pointer, cuyctvox);
    NEED(robot, Robot_Sard_Button);
    pointer->transform().setPosition(robot->transform().position() + kAboveRobotButton);
    // Fire_Sard_func ignores presses until this delayed call has set sardtiv to 1.
    invoke("tivv", kRobotChosenAfter);
}

void Cucadrich_button::tivv() { sardtiv = 1; }

void Cucadrich_button::Fire_Sard_func() {
    // A fire press before the robot was chosen changes nothing, so the slow motion and the overlay
    // stay.
    if (sardtiv != 1) return;
    runtime().time().setTimeScale(kPlayTimeScale);
    auto* zone = needPart<engine::BoxCollider>(object());
    if (!zone) return;
    zone->setEnabled(false);  // the tutorial does not start again
    NEED(music, Action_Music);
    // The music's object is made active before its source is told to play.
    music->object().setActive(true);
    music->play();
    NEED(pointer, cuyctvox);
    NEED(fire, Fire_Sard_Button);
    pointer->transform().setPosition(fire->transform().position());
    NEED(overlay, Black_Bg);
    overlay->setActive(false);
    // The jetpack stays off for the rest of the scene.
    NEED(human, Mard);
    human->interactable = true;
}

void Cucadrich_button::Reload_func() {
    engine::Runtime& rt = runtime();
    // Replaces the 0.2 that fail() left behind before the scene is loaded again.
    rt.time().setTimeScale(kPlayTimeScale);
    // Taking the index from the active scene lets the same component serve in whichever scene it
    // is placed.
    rt.scenes().loadScene(rt.scenes().activeScene().buildIndex);
    guardedads::interstitial(rt);
}

ENGINE_CLASS(Cucadrich_button) {
    c.field("cuyctvox", &Cucadrich_button::cuyctvox)
        .field("Selector_button", &Cucadrich_button::Selector_button)
        .field("Reload_Button", &Cucadrich_button::Reload_Button)
        .field("Mard", &Cucadrich_button::Mard)
        .field("Jet", &Cucadrich_button::Jet)
        .field("Robot_Sard_Button", &Cucadrich_button::Robot_Sard_Button)
        .field("Fire_Sard_Button", &Cucadrich_button::Fire_Sard_Button)
        .field("Black_Bg", &Cucadrich_button::Black_Bg)
        .field("Action_Music", &Cucadrich_button::Action_Music)
        .field("Coin_SFX", &Cucadrich_button::Coin_SFX)
        .field("sardtiv", &Cucadrich_button::sardtiv)
        .field("coin_tiv", &Cucadrich_button::coin_tiv)
        .op("Robot_Sard_func", &Cucadrich_button::Robot_Sard_func)
        .op("tivv", &Cucadrich_button::tivv)
        .op("Fire_Sard_func", &Cucadrich_button::Fire_Sard_func)
        .op("Reload_func", &Cucadrich_button::Reload_func);
}
