/*
 * Takes the player from walking to flying an aeroplane and out of it again. At start the plane is
 * parked: flight parts off, body kinematic, its camera and buttons hidden. The trigger offers the
 * door button, func3 plays the boarding animation and schedules func5, which hands control to the
 * plane. func6 bails out in slow motion, sets the character down at the landing point and
 * schedules func7, which removes the plane and the door button. A failed check ends the step it
 * occurs in, so the order inside each step matters.
 */
#include "gameplay/world/Samalot.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "packages/flight/ControlSurfaceAnimation.h"
#include "packages/flight/FlightAudio.h"
#include "packages/flight/FlightUserControl.h"
#include "packages/flight/LandingGear.h"


namespace {
constexpr const char* kBoardingState = "mutqbacacum";
constexpr double kBoardingTime = 0.4;     // s from the door button to the controls
constexpr double kAbandonAfter = 1.0;     // s of slowed time from bailing out to abandoning
constexpr double kRemoveAfter = 2.0;      // s from abandoning to the aeroplane's removal
constexpr float kBailOutTimeScale = 0.3f;
constexpr float kAfterBailOutTimeScale = 1.4f;
}  // namespace

// Finds all the parts before switching the first one, so a failed lookup returns false with the
// plane unchanged. Without `userControl` the FlightUserControl is neither required nor touched.
bool Samalot::flightParts(bool on, bool userControl) {
    engine::SceneObject* plane = need(Helic, "Helic");
    if (!plane) return false;
    auto* surfaces = needPart<ControlSurfaceAnimation>(*plane, "Helic");
    auto* audio = surfaces ? needPart<FlightAudio>(*plane, "Helic") : nullptr;
    auto* gear = audio ? needPart<LandingGear>(*plane, "Helic") : nullptr;
    if (!gear) return false;
    FlightUserControl* control = nullptr;
    if (userControl && !(control = needPart<FlightUserControl>(*plane, "Helic"))) return false;
    surfaces->setEnabled(on);
    audio->setEnabled(on);
    gear->setEnabled(on);
    if (control) control->setEnabled(on);
    return true;
}

// The door button is destroyed for good once the aeroplane has been abandoned; later contacts skip
// it quietly instead of reporting a missing reference.
bool Samalot::doorGone() const { return Door.wasAssigned() && !Door; }

void Samalot::start() {
    if (!needShown(Door, "Door", false) || !needShown(HelicButton, "HelicButton", false) ||
        !needShown(Heliccam, "Heliccam", false) || !flightParts(false, false))
        return;
    // Helic can be dereferenced here because flightParts returned true, which it does only when
    // the plane was found.
    auto* body = needPart<engine::Rigidbody>(*Helic.get(), "Helic");
    if (!body) return;
    // A kinematic body is not moved by forces or gravity, so the parked plane stays put until
    // func5 releases it.
    body->setIsKinematic(true);
    needShown(Particl, "Particl", false) && needShown(helnel, "helnel", false);
}

void Samalot::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("dambul") || trgNumber != 1 || doorGone()) return;
    needShown(Door, "Door", true);
}

// Unlike entry, neither tag nor zone number is asked: any collider that leaves hides the button.
void Samalot::onTriggerExit(engine::Collider& /*other*/) {
    if (doorGone()) return;
    needShown(Door, "Door", false);
}

// The timer, not the end of the animation, leads to func5.
void Samalot::func3() {
    NEED(animator, animPivot);
    animator->play(kBoardingState);
    invoke("func5", kBoardingTime);
}

void Samalot::func4() {}

void Samalot::func5() {
    if (!flightParts(true, true)) return;
    auto* body = needPart<engine::Rigidbody>(*Helic.get(), "Helic");
    if (!body) return;
    body->setIsKinematic(false);
    needShown(Heliccam, "Heliccam", true) && needShown(Mardcamera, "Mardcamera", false) &&
        needShown(Mardbuttons, "Mardbuttons", false) && needShown(Mard, "Mard", false) &&
        needShown(helnel, "helnel", true) && needShown(HelicButton, "HelicButton", true);
}

// The body is not made kinematic again, so the plane keeps moving under physics without its
// controls until it is removed.
void Samalot::func6() {
    if (!flightParts(false, true)) return;
    runtime().time().setTimeScale(kBailOutTimeScale);
    if (!needShown(Particl, "Particl", true) || !needShown(Heliccam, "Heliccam", false)) return;
    NEED(character, Mard);
    NEED(landing, kardinatfiqsich);
    // Moved while still hidden, so the character does not show up at the place where it boarded.
    character->transform().setPosition(landing->transform().position());
    if (!needShown(Mardcamera, "Mardcamera", true) || !needShown(Mardbuttons, "Mardbuttons", true) ||
        !needShown(Mard, "Mard", true) || !needShown(helnel, "helnel", false) ||
        !needShown(HelicButton, "HelicButton", false) || !needShown(Gmpun, "Gmpun", true) ||
        !needShown(Particl, "Particl", true))
        return;
    Helic.get()->setTag("Untagged");
    // At time scale 0.3, 1 s of slowed time lasts about 3.3 s of real time.
    invoke("func7", kAbandonAfter);
}

void Samalot::func7() {
    NEED(plane, Helic);
    runtime().destroy(*plane, kRemoveAfter);
    // Asked first because an already destroyed button would otherwise be reported as missing; a
    // Door that was never assigned still reaches the check below.
    if (!doorGone()) {
        NEED(door, Door);
        runtime().destroy(*door);
    }
    // The scale ends at 1.4, not 1, so game time then runs faster than real time.
    runtime().time().setTimeScale(kAfterBailOutTimeScale);
}

ENGINE_CLASS(Samalot) {
    c.field("Helic", &Samalot::Helic)
        .field("Heliccam", &Samalot::Heliccam)
        .field("Mard", &Samalot::Mard)
        .field("Mardbuttons", &Samalot::Mardbuttons)
        .field("Mardcamera", &Samalot::Mardcamera)
        .field("Door", &Samalot::Door)
        .field("helnel", &Samalot::helnel)
        .field("HelicButton", &Samalot::HelicButton)
        .field("kardinatfiqsich", &Samalot::kardinatfiqsich)
        .field("Particl", &Samalot::Particl)
        .field("Gmpun", &Samalot::Gmpun)
        .field("animPivot", &Samalot::animPivot)
        .field("trgNumber", &Samalot::trgNumber)
        .op("func3", &Samalot::func3)
        .op("func4", &Samalot::func4)
        .op("func5", &Samalot::func5)
        .op("func6", &Samalot::func6)
        .op("func7", &Samalot::func7);
}
