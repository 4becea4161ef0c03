/*
 * Moves a pointer onto a button and slows the game while the player is in a hint zone, then undoes
 * it on the way out. Entry picks its case from Tut_number: 0 and 1 go through pointAt with their
 * own button, 2 shows the pointer where it stands. Exit resets the pointer, the time scale and the
 * overlay, and turns off the zone's own collider, which ends zones 0 and 1. The time scale is the
 * runtime's, so a change here reaches the whole game.
 */
#include "gameplay/missions/TutorScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace {

bool isPlayer(const engine::Collider& other) { return other.object().compareTag("Animal"); }

}  // namespace

void TutorScript::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    switch (Tut_number) {
        case 0: {
            NEED(pointer, Tut1);
            // Shown before the button is looked up, so zone 0 without its MatBut still shows the
            // pointer at its old place; zone 1 without its button shows nothing.
            pointer->setActive(true);
            pointAt(MatBut, "MatBut");
            break;
        }
        case 1: pointAt(KrivBut, "KrivBut"); break;
        case 2: {
            NEED(pointer, Tut1);
            pointer->setActive(true);
            break;
        }
        // Any other number does nothing on entry, but still takes the exit path and loses its
        // collider there.
        default: break;
    }
}

// Zones 0 and 1: the pointer on their button, half speed, the screen darkened.
void TutorScript::pointAt(const engine::Handle<engine::SceneObject>& button, const char* field) {
    NEED(pointer, Tut1);
    // Both references are resolved before anything changes, so a missing button leaves the game at
    // full speed.
    engine::SceneObject* target = need(button, field);
    if (!target) return;
    pointer->transform().setPosition(target->transform().position());
    pointer->setActive(true);
    runtime().time().setTimeScale(kHintTimeScale);
    overlay("BlackBg_tut");
}

// Every zone, on the way out: normal speed, the overlay cleared and the zone switched off; zone 2
// switches itself on again, so it works at every entry.
void TutorScript::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    NEED(pointer, Tut1);
    pointer->setActive(false);
    // Set to 1 whatever the scale was at entry, for zone 2 as well.
    runtime().time().setTimeScale(1.0f);
    auto* zone = needPart<engine::BoxCollider>(object());
    if (!zone) return;
    zone->setEnabled(false);
    overlay("BlackBg_Minus");
    if (Tut_number != 2) return;
    pointer->setActive(false);
    zone->setEnabled(true);
}

void TutorScript::overlay(const char* state) {
    if (engine::Animator* bg = BlackBg.get()) bg->play(state);
}

void TutorScript::TimeScal_norm() { runtime().time().setTimeScale(1.0f); }

ENGINE_CLASS(TutorScript) {
    c.field("Tut1", &TutorScript::Tut1)
        .field("KrivBut", &TutorScript::KrivBut)
        .field("MatBut", &TutorScript::MatBut)
        .field("BlackBg", &TutorScript::BlackBg)
        .field("Tut_number", &TutorScript::Tut_number)
        .op("TimeScal_norm", &TutorScript::TimeScal_norm);
}
