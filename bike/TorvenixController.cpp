/*
 * Sets a bike up before its first frame and answers the questions its other parts share. awake()
 * clones the skidmark and tyre smoke prefabs, and start() then measures the bike as it was placed:
 * ray lengths, wheelbase and the angle between heading and mount line. The frame update reads
 * those measurements, so the wheels and mounts must stand in their rest pose when start() runs.
 * The marks must exist by then too, because start() hands them the tyre width. held() is the one
 * reading of the controls, and the registration at the end binds fields and operations to their
 * names.
 */
#include "bike/TorvenixController.h"

#include <cmath>
#include <string>

#include "bike/CameraController.h"
#include "bike/RagdollActivator.h"
#include "bike/SkidmarkController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

namespace Torvenix {

using engine::Vector3;

namespace {
constexpr float kSameMount = 0.00001f;  // mounts closer than this give no wheel line

// The ray of a wheel: from one radius above its mount down to where the tilted suspension reaches.
float rayLength(float radius, float angleDegrees) {
    // The second term is the slant distance of a leg tilted by the angle. With radius 0.3 and 60
    // degrees it is 0.3 / 0.5 = 0.6, so the ray is 0.9 long; at 0 degrees it is 0.6. The length
    // grows without limit as the angle nears 90. PlaceWheelOnGround works out the wheel's rest
    // height with the same formula, so change both together.
    return radius + radius / std::cos(angleDegrees * engine::math::deg2rad);
}
}  // namespace

// Both effects are optional: each call warns and returns without its prefab, and the frame update
// skips an effect whose handle is empty.
void TorvenixController::awake() {
    createSkidmarks();
    createTireSmoke();
}

void TorvenixController::createSkidmarks() {
    engine::SceneObject* prefab = bikeReferences.skidmarksPrefab.get();
    if (!prefab) {
        log().warning("No Skidmarks Prefab has been assigned", name());
        return;
    }
    // At the top of the scene, so the marks stay where they were laid when the bike moves on.
    engine::SceneObject* copy = runtime().instantiate(*prefab);
    // With no copy the handle keeps its empty value, and start() and UpdateSkidmarks() then pass
    // over the marks.
    if (!copy) return;
    skidmarkController = copy->getComponent<SkidmarkController>();
    if (!skidmarkController) log().warning("No Skidmarks Controller found in the prefab", name());
}

void TorvenixController::createTireSmoke() {
    engine::SceneObject* prefab = bikeReferences.tireSmokePrefab.get();
    if (!prefab) {
        log().warning("No Tire Smoke Prefab has been assigned", name());
        return;
    }
    // Resolved after the prefab check, so a bike without smoke does not ask for its rear wheel
    // here. The wheel becomes the copy's parent, which is why the position below is local to it.
    BIKE_NEED(rearWheel, bikeReferences, RearWheel);
    engine::SceneObject* copy = runtime().instantiate(*prefab, &rearWheel->transform());
    if (!copy) return;
    copy->transform().setLocalPosition({0.0f, bikeGeometry.RearWheelRadius, 0.0f});
    tireSmoke_ps = copy->getComponent<engine::ParticleSystem>();
    // The smoke starts out stopped; UpdateTireSmoke() starts it once the rear wheel slips enough.
    if (engine::ParticleSystem* smoke = tireSmoke_ps.get()) smoke->stop();
    else log().warning("No ParticleSystem found in the Tire Smoke prefab", name());
}

// Each BIKE_NEED returns from the whole method when its reference is missing, so everything below
// that point keeps its default. The order of the lines therefore decides how much set-up a
// half-assigned bike still gets.
void TorvenixController::start() {
    BIKE_NEED(body, bikeReferences, BikeRb);
    // The body's own gravity is off because the physics step has its own gravity stage,
    // AddGravity; with both, the bike would be pulled down twice.
    body->setUseGravity(false);
    // The first update compares against this value. With bikeIsGrounded at its default of false, a
    // bike that starts on the ground raises OnGrounded in its first frame.
    wasGrounded = bikeIsGrounded;
    maxFrontRaycastDistance = rayLength(bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle);
    maxRearRaycastDistance = rayLength(bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle);
    BIKE_NEED(frontWheel, bikeReferences, FrontWheel);
    BIKE_NEED(rearWheel, bikeReferences, RearWheel);
    // Measured once between the wheel models. AddTurning() uses it for the turning circle, so
    // later suspension travel does not change how tightly the bike turns.
    wheelbase = Vector3::distance(frontWheel->transform().position(), rearWheel->transform().position());
    BIKE_NEED(rotator, bikeReferences, Rotator);
    // Gives the heading frame a usable value until calculateSurfaceParams() first works it out
    // from the ground.
    projectedBikeForward = rotator->transform().forward();
    projectedBikeUp = rotator->transform().up();
    BIKE_NEED(frontMount, bikeReferences, FrontWheelParent);
    BIKE_NEED(rearMount, bikeReferences, RearWheelParent);
    Vector3 line = frontMount->transform().position() - rearMount->transform().position();
    float length = line.magnitude();
    // Mounts in the same place have no direction between them, and dividing by their distance
    // would give NaN, so the line becomes zero.
    Vector3 wheelLine = length > kSameMount ? line / length : Vector3::zero();
    // AlignRotator() turns the heading by this angle, because the heading follows the line between
    // the wheels, which need not be parallel to the rotator's forward.
    projectedForwardOffsetAngle = Vector3::angle(rotator->transform().forward(), wheelLine);
    if (SkidmarkController* marks = skidmarkController.get()) marks->SkidmarkWidth = bikeGeometry.RearWheelWidth;
    warnDivisors();
}

// Runs last in start(), once the wheelbase is measured, so an earlier missing reference also
// leaves these warnings out.
void TorvenixController::warnDivisors() {
    // The turn divides by the wheelbase and the engine pitch by the gear's limit; both are guarded
    // where they are used, and told once here.
    if (wheelbase == 0.0f)
        log().warning("TorvenixController " + name() + ": wheelbase is 0, so the bike does not turn", name());
    for (std::size_t i = 0; i < gearSpeeds.size(); ++i)
        if (gearSpeeds[i] == 0) {
            log().warning("TorvenixController " + name() + ": gearSpeeds[" + std::to_string(i) +
                              "] is 0, so the engine pitch stays at its lowest in that gear",
                          name());
            // One warning is enough: the first gear with a limit of 0 is named and later ones are
            // not.
            break;
        }
}

void TorvenixController::StartBike() {
    // Set before the sound is looked up, so a bike without an engine sound can still be started.
    // StopBike() keeps the same order.
    canAccelerate = true;
    BIKE_NEED(engineSound, bikeAudio, engineSound);
    engineSound->setMute(false);
}

void TorvenixController::StopBike() {
    canAccelerate = false;
    BIKE_NEED(engineSound, bikeAudio, engineSound);
    engineSound->setMute(true);
}

Vector3 TorvenixController::RotateVector(Vector3 vector, Vector3 axis, float angle) {
    return engine::Quaternion::angleAxis(angle, axis) * vector;
}

// The switch picks a key and button pair, then one shared test reads it. Every BikeControl value
// has a case, so both pointers are set afterwards; a new control needs its case here, or the null
// key is dereferenced.
bool TorvenixController::held(BikeControl control) const {
    const BikeInput& in = bikeInput;
    const std::string* key = nullptr;
    const engine::Handle<UiButton_Orbelk>* button = nullptr;
    switch (control) {
        case BikeControl::Accelerate: key = &in.Accelerate, button = &in.AccelerateButton; break;
        case BikeControl::Reverse: key = &in.Reverse, button = &in.ReverseButton; break;
        case BikeControl::HandBrake: key = &in.HandBrake, button = &in.HandBrakeButton; break;
        case BikeControl::SteeringLeft: key = &in.SteeringLeft, button = &in.SteeringLeftButton; break;
        case BikeControl::SteeringRight: key = &in.SteeringRight, button = &in.SteeringRightButton; break;
        case BikeControl::Wheelie: key = &in.Wheelie, button = &in.WheelieButton; break;
    }
    // An empty name means that no key is assigned, so the input is not asked and the button alone
    // decides.
    if (!key->empty() && runtime().input().getKey(*key)) return true;
    const UiButton_Orbelk* b = button->get();
    return b && b->isPressed;
}

}  // namespace Torvenix

using Torvenix::TorvenixController;

// The strings are the names the fields and operations are known by, separate from the C++
// identifiers: renaming a member means changing the pointer here, while changing the string
// changes the registered name. Working values such as steerSmoother, leanSmoother and the wheel
// hits are not registered.
ENGINE_CLASS_NAMED(TorvenixController, TorvenixController, "TorvenixController") {
    c.field("bikeInput", &TorvenixController::bikeInput)
        .field("bikeReferences", &TorvenixController::bikeReferences)
        .field("bikeGeometry", &TorvenixController::bikeGeometry)
        .field("bikeSuspension", &TorvenixController::bikeSuspension)
        .field("bikeSettings", &TorvenixController::bikeSettings)
        .field("bikeCurves", &TorvenixController::bikeCurves)
        .field("bikeAudio", &TorvenixController::bikeAudio)
        .field("bikeEvents", &TorvenixController::bikeEvents)
        .field("gearSpeeds", &TorvenixController::gearSpeeds)
        .field("currentGear", &TorvenixController::currentGear)
        .field("localBikeVelocity", &TorvenixController::localBikeVelocity)
        .field("CurrentSteerInput", &TorvenixController::CurrentSteerInput)
        .field("currentSteerAngle", &TorvenixController::currentSteerAngle)
        .field("currentLeanAngle", &TorvenixController::currentLeanAngle)
        .field("bikeIsGrounded", &TorvenixController::bikeIsGrounded)
        .field("wasGrounded", &TorvenixController::wasGrounded)
        .field("projectedForwardOffsetAngle", &TorvenixController::projectedForwardOffsetAngle)
        .field("maxFrontRaycastDistance", &TorvenixController::maxFrontRaycastDistance)
        .field("maxRearRaycastDistance", &TorvenixController::maxRearRaycastDistance)
        .field("wheelbase", &TorvenixController::wheelbase)
        .field("compression_Total", &TorvenixController::compression_Total)
        .field("bikeSnappedToGround", &TorvenixController::bikeSnappedToGround)
        .field("isDoingWheelie", &TorvenixController::isDoingWheelie)
        .field("isApplyingBrake", &TorvenixController::isApplyingBrake)
        .field("isApplyingHandBrake", &TorvenixController::isApplyingHandBrake)
        .field("isDoingBurnout", &TorvenixController::isDoingBurnout)
        .field("isBournoutRotating", &TorvenixController::isBournoutRotating)
        .field("canAccelerate", &TorvenixController::canAccelerate)
        .field("currentGearTemp", &TorvenixController::currentGearTemp)
        .field("TotalSlip_frontWheel", &TorvenixController::TotalSlip_frontWheel)
        .field("TotalSlip_rearWheel", &TorvenixController::TotalSlip_rearWheel)
        .field("skidmarkIndexFront", &TorvenixController::skidmarkIndexFront)
        .field("skidmarkIndexRear", &TorvenixController::skidmarkIndexRear)
        .field("skidmarkController", &TorvenixController::skidmarkController)
        .field("tireSmoke_ps", &TorvenixController::tireSmoke_ps)
        .op("StartBike", &TorvenixController::StartBike)
        .op("StopBike", &TorvenixController::StopBike);
}
