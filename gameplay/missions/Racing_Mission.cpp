/*
 * Runs a race as two chains of delayed calls. The start goes from Racing_Start_Invoke through
 * Start_Tver and Start_Racing to Finish_Trig; the end goes from Finish_invoke to Finish. Each step
 * schedules the next on its last line, so a missing reference breaks the chain there and keeps the
 * changes already made. The start and finish copies meet only in the scene objects they refer to,
 * while My_Car_Trans is filled separately on each copy.
 */
#include "gameplay/missions/Racing_Mission.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "gameplay/missions/PlayerCar.h"

namespace {
constexpr engine::Vector3 kStartLine{294.79f, 18.42f, 1017.4f};
constexpr float kStartYaw = -78.35f;
constexpr int kStartZone = 0;
constexpr int kFinishTrigger = 1;
}  // namespace

void Racing_Mission::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entrant = other.object();
    // Kept even when the car is not driven, so Start_Tver moves the last tagged entrant of its own
    // copy.
    if (entrant.compareTag("Player")) My_Car_Trans = &entrant;
    if (!playercar::isDriven(entrant)) return;
    if (Trig_tiv == kStartZone) {
        // Driving back in during a race does this again; only a new start enables the canvas.
        NEED(canvas, Canvas_car);
        canvas->setEnabled(false);
        NEED(button, Start_Button);
        button->object().setActive(true);
        button->play("Racing_Anim");
        NEED(blur, Blure_Effect);
        blur->setEnabled(true);
        blur->play("Blure_Anim");
    } else if (Trig_tiv == kFinishTrigger) {
        Finish_invoke();
    }
}

// A press during a race runs the whole start again.
void Racing_Mission::Racing_Start_Invoke() {
    NEED(transition, Mut_Bacacum);
    transition->play("Mtecucich 0");
    // The traffic goes off at the press, not after the transition. If the reference is missing,
    // the start is never scheduled.
    if (!needShown(Ai_Controller, "Ai_Controller", false)) return;
    invoke("Start_Tver", kTransitionSeconds);
}

void Racing_Mission::Start_Tver() {
    NEED(countdown, Start_Number_Anim);
    countdown->play("Tver");
    if (!needShown(Arrow, "Arrow", true)) return;
    if (!needShown(Smoke_Effect, "Smoke_Effect", true)) return;
    // The opponent is visible during the countdown but is released only by Start_Racing.
    if (!needShown(Car_Other_Player, "Car_Other_Player", true)) return;
    NEED(car, My_Car_Trans);
    // The rotation is replaced, not added to: pitch and roll become 0 and only the yaw is given.
    car->transform().setPositionAndRotation(kStartLine, engine::Quaternion::euler({0.0f, kStartYaw, 0.0f}));
    invoke("Start_Racing", kCountdownSeconds);
}

void Racing_Mission::Start_Racing() {
    NEED(opponent, Car_Other_Player);
    auto* body = needPart<engine::Rigidbody>(*opponent, "Car_Other_Player");
    if (!body) return;
    // Forces do not move a kinematic body, so clearing the flag is what lets the opponent drive
    // off.
    body->setIsKinematic(false);
    // Start_Tver has already shown the opponent; this changes something only if it was hidden
    // during the countdown.
    opponent->setActive(true);
    NEED(canvas, Canvas_car);
    canvas->setEnabled(true);
    NEED(blur, Blure_Effect);
    blur->setEnabled(true);
    blur->play("Blure_Anim minus");
    // Counted from the release, so the finish is armed 1 + 3 + 25 = 29 seconds after the press.
    invoke("Finish_Trig", kFinishArmSeconds);
}

// Nothing disables the finish again: from the second race on it is live from the countdown.
void Racing_Mission::Finish_Trig() {
    // The finish box sits on the smoke object, which Start_Tver switched on; here only the box
    // itself is enabled.
    NEED(smoke, Smoke_Effect);
    auto* finish = needPart<engine::BoxCollider>(*smoke, "Smoke_Effect");
    if (!finish) return;
    finish->setEnabled(true);
}

void Racing_Mission::Finish_invoke() {
    NEED(transition, Mut_Bacacum);
    transition->play("Mtecucich 0");
    // The objects change a second after the transition begins, not at the moment the car arrives.
    invoke("Finish", kTransitionSeconds);
}

void Racing_Mission::Finish() {
    // Each missing object ends the cleanup at its line, so the order decides how much is still
    // done: the opponent goes first and the arrow last.
    if (!needShown(Car_Other_Player, "Car_Other_Player", false)) return;
    NEED(countdown, Start_Number_Anim);
    countdown->object().setActive(false);
    NEED(button, Start_Button);
    button->object().setActive(false);
    if (!needShown(Ai_Controller, "Ai_Controller", true)) return;
    // Hiding the object also takes its finish box out of play, while the box's own enabled flag
    // stays set.
    if (!needShown(Smoke_Effect, "Smoke_Effect", false)) return;
    if (!needShown(Mission_Completed_Racing, "Mission_Completed_Racing", true)) return;
    needShown(Arrow, "Arrow", false);
}

// The delayed steps are named by string, so the op names here must match those passed to invoke
// above.
ENGINE_CLASS(Racing_Mission) {
    c.field("Car_Other_Player", &Racing_Mission::Car_Other_Player)
        .field("Mut_Bacacum", &Racing_Mission::Mut_Bacacum)
        .field("Start_Number_Anim", &Racing_Mission::Start_Number_Anim)
        .field("My_Car_Trans", &Racing_Mission::My_Car_Trans)
        .field("Start_Button", &Racing_Mission::Start_Button)
        .field("Blure_Effect", &Racing_Mission::Blure_Effect)
        .field("Canvas_car", &Racing_Mission::Canvas_car)
        .field("Arrow", &Racing_Mission::Arrow)
        .field("Ai_Controller", &Racing_Mission::Ai_Controller)
        .field("Smoke_Effect", &Racing_Mission::Smoke_Effect)
        .field("Mission_Completed_Racing", &Racing_Mission::Mission_Completed_Racing)
        .field("Trig_tiv", &Racing_Mission::Trig_tiv)
        .op("Racing_Start_Invoke", &Racing_Mission::Racing_Start_Invoke)
        .op("Start_Tver", &Racing_Mission::Start_Tver)
        .op("Start_Racing", &Racing_Mission::Start_Racing)
        .op("Finish_Trig", &Racing_Mission::Finish_Trig)
        .op("Finish_invoke", &Racing_Mission::Finish_invoke)
        .op("Finish", &Racing_Mission::Finish);
}
