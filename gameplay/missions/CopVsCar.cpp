/*
 * Arms, runs and ends a police chase. A contact from the player's car or the race opponent goes
 * through arm(), whose delayed miacnox enables the component. Start then swaps the radio for the
 * chase music, and fixedUpdate steers by overwriting the body's velocities each physics step.
 * Beyond the far distance it schedules stopscript, which undoes the sound, lights and body
 * constraints and has the car removed.
 */
#include "gameplay/missions/CopVsCar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/missions/RandomMusic.h"
#include "packages/traffic/Despawner.h"
#include "packages/traffic/Vehicle.h"

namespace {

// Below this distance the direction to the target counts as zero, which avoids a division by zero.
constexpr float kSamePlace = 0.00001f;
// Leaves the body free to turn about the vertical axis and to move horizontally.
constexpr engine::RigidbodyConstraints kChaseConstraints = engine::RigidbodyConstraints::FreezeRotationX |
                                                           engine::RigidbodyConstraints::FreezeRotationZ |
                                                           engine::RigidbodyConstraints::FreezePositionY;

RandomMusic* radioOf(const engine::Handle<engine::SceneObject>& music) {
    engine::SceneObject* radio = music.get();
    return radio ? radio->getComponent<RandomMusic>() : nullptr;
}

}  // namespace

void CopVsCar::onTriggerEnter(engine::Collider& other) {
    // Holds off a second arming while the delayed enable is pending.
    if (activ2) return;
    const engine::SceneObject& entrant = other.object();
    const Vehicle* vehicle = Vehicle::of(entrant);
    if (!vehicle) return;
    const bool playersCar = entrant.compareTag("Player") && vehicle->status == VehicleStatus::Player;
    // The race opponent arms it whatever its status.
    if (playersCar || entrant.compareTag("RacingCar")) arm();
}

void CopVsCar::arm() {
    auto* despawner = needPart<Despawner>(object());
    if (!despawner) return;
    despawner->setEnabled(false);
    NEED(lights, migalkeq);
    lights->setActive(true);
    NEED(siren, PoliceSound);
    siren->play();
    invoke("miacnox", kEnableSeconds);
    // Set last, so an arming stopped by a missing part can be tried again at the next contact.
    activ2 = true;
}

void CopVsCar::miacnox() { setEnabled(true); }

void CopVsCar::Arrested() {}

void CopVsCar::playMusicState(const char* state) {
    engine::AudioSource* music = PoliceActionMusic.get();
    if (!music) return;
    auto* animator = needPart<engine::Animator>(music->object(), "PoliceActionMusic");
    if (animator) animator->play(state);
}

// Runs once, when the chase is first enabled; a missing radio, action music or target is left out
// with a warning and the rest goes on.
void CopVsCar::start() {
    engine::SceneObject* radio = runtime().findWithTag("CarMusic");
    // The handle may be left empty here; radioOf turns that into nullptr for both of its callers.
    Music = radio;
    if (!radio) log().warning("CopVsCar: no object tagged \"CarMusic\"", name());
    if (RandomMusic* r = radioOf(Music)) r->musicStop();
    engine::SceneObject* action = runtime().findWithTag("ActionMusic");
    PoliceActionMusic = action ? action->getComponent<engine::AudioSource>() : nullptr;
    if (!action) log().warning("CopVsCar: no object tagged \"ActionMusic\"", name());
    activ2 = false;
    target = runtime().findWithTag("MardPolice");
    if (!target.get()) log().warning("CopVsCar: no object tagged \"MardPolice\"", name());
    mybody = object().getComponent<engine::Rigidbody>();
    if (engine::AudioSource* music = PoliceActionMusic.get()) {
        music->play();
        playMusicState("Bg Volume Minus 0");
    }
}

void CopVsCar::fixedUpdate() {
    NEED(body, mybody);
    body->setConstraints(kChaseConstraints);
    const engine::SceneObject* chased = target.get();
    if (!chased) return;
    const engine::Vector3 apart = transform().position() - chased->transform().position();
    const float distance = apart.magnitude();
    // Points from the target to the car. With the car at the origin facing +z and the target at
    // +x, d is (-1, 0, 0) and f is (0, 0, 1), so the bracket below gives 1 and the yaw rate is the
    // full rotatingSpeed, 8 by default.
    const engine::Vector3 d = distance > kSamePlace ? apart / distance : engine::Vector3();
    const engine::Vector3 f = transform().forward();
    // The vertical part of d x f: zero straight at the target or straight away from it.
    body->setAngularVelocity(engine::Vector3(0.0f, rotatingSpeed * (d.z * f.x - d.x * f.z), 0.0f));
    // The speed does not depend on the distance, and the car moves where its nose points, so it
    // reaches a target at its side in an arc.
    body->setVelocity(f * speed);
    // Between 14 and 30 units neither branch runs, so calls already scheduled stay pending.
    if (distance < kNearDistance) {
        invoke("Arrested", kArrestSeconds);
        arrestScheduled_ = true;
    }
    if (distance > kFarDistance) {
        if (arrestScheduled_) {
            cancelInvoke("Arrested");
            arrestScheduled_ = false;
        }
        invoke("stopscript", kGiveUpSeconds);
    }
}

void CopVsCar::stopscript() {
    // Scheduled before the lookups below, so the car is removed even if one of them stops the
    // method early.
    runtime().destroy(object(), kRemoveSeconds);
    playMusicState("Bg Volume Minus");
    if (RandomMusic* r = radioOf(Music)) r->music();
    NEED(lights, migalkeq);
    lights->setActive(false);
    NEED(siren, PoliceSound);
    siren->stop();
    NEED(body, mybody);
    body->setConstraints(engine::RigidbodyConstraints::None);
    // Ends the steering; the object itself stays until the delayed removal.
    setEnabled(false);
}

ENGINE_CLASS(CopVsCar) {
    c.field("speed", &CopVsCar::speed)
        .field("rotatingSpeed", &CopVsCar::rotatingSpeed)
        .field("target", &CopVsCar::target)
        .field("mybody", &CopVsCar::mybody)
        .field("migalkeq", &CopVsCar::migalkeq)
        .field("PoliceSound", &CopVsCar::PoliceSound)
        .field("PoliceActionMusic", &CopVsCar::PoliceActionMusic)
        .field("ArrestedDialog", &CopVsCar::ArrestedDialog)
        .field("Music", &CopVsCar::Music)
        .field("activ2", &CopVsCar::activ2)
        .op("miacnox", &CopVsCar::miacnox)
        .op("stopscript", &CopVsCar::stopscript)
        .op("Arrested", &CopVsCar::Arrested);
}
