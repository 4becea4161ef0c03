/*
 * Groups the bike's tunable values, scene handles, sounds and events into plain structs, and gives
 * each struct a RecordFields specialization next to it. A struct has no behaviour of its own; its
 * describe hands a visitor one name and member pointer per field, so code that knows only the
 * visitor can read or write a whole group by name. The two halves are kept in step by hand: a
 * member added to a struct needs its own line in the matching describe. Other classes reach the
 * values through the bike, as the switcher does for the camera and the rider's animation does for
 * the largest lean.
 */
#pragma once
#include <string>

#include "bike/UiButton_Orbelk.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

// The bike's eight setting groups, filled in the scene. Keys are the engine's key names; an empty
// key and an unassigned button are never held.
namespace Torvenix {

// Forward declarations are enough because the groups only hold handles to these two classes. Code
// that calls through the handles has to include their headers, as BikeSwitcher.cpp does.
class CameraController;
class RagdollActivator;

// Every action has two sources, a key name and a button handle, listed in the same order. A new
// action therefore needs one of each here and two lines in the matching describe.
struct BikeInput {
    std::string Accelerate;
    std::string Reverse;
    std::string HandBrake;
    std::string SteeringLeft;
    std::string SteeringRight;
    std::string Wheelie;
    engine::Handle<UiButton_Orbelk> AccelerateButton;
    engine::Handle<UiButton_Orbelk> ReverseButton;
    engine::Handle<UiButton_Orbelk> HandBrakeButton;
    engine::Handle<UiButton_Orbelk> SteeringLeftButton;
    engine::Handle<UiButton_Orbelk> SteeringRightButton;
    engine::Handle<UiButton_Orbelk> WheelieButton;
};

struct BikeReferences {
    engine::Handle<engine::SceneObject> Rotator;           // the heading frame
    engine::Handle<engine::SceneObject> WheelieTransform;  // pitched about local x for wheelies
    engine::Handle<engine::SceneObject> LeanTransform;     // rolled about local z for the lean
    engine::Handle<engine::SceneObject> FrontWheelParent;  // wheel mounts: the rays start above them
    engine::Handle<engine::SceneObject> RearWheelParent;
    engine::Handle<engine::SceneObject> FrontWheel;  // wheel models
    engine::Handle<engine::SceneObject> RearWheel;
    engine::Handle<engine::SceneObject> BikeSteering;  // handlebar and fork, turned about local y
    engine::Handle<engine::Rigidbody> BikeRb;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::SceneObject> skidmarksPrefab;  // optional
    engine::Handle<engine::SceneObject> tireSmokePrefab;  // optional
    // Held for the crash and the bike switcher; the controller itself never uses them.
    engine::Handle<CameraController> cameraController;
    // BikeSwitcher calls ReEnableBike through this handle each time it shows the bike; when it is
    // unassigned, that step is skipped and the bike is still shown.
    engine::Handle<RagdollActivator> ragdollActivator;
};

struct BikeGeometry {
    float FrontWheelRadius = 0.5f;
    float RearWheelRadius = 0.5f;
    float RearWheelWidth = 0.5f;  // width of both wheels' skidmarks
    float FrontWheelAngle = 15.0f;  // degrees the suspension leans from the mount's up axis
    // Measured like the front angle; at 0 the rear suspension runs straight along the mount's up
    // axis.
    float RearWheelAngle = 0.0f;
};

struct BikeSuspension {
    float SpringForce = 100.0f;
    float DamperForce = 10.0f;
    float groundStickFactor = 0.2f;
    float MaxCompression = 0.5f;
};

struct BikeSettings {
    float maxSpeed = 80.0f;
    float reverseMaxSpeed = 3.0f;
    float acceleration = 10.0f;
    float reverseAcceleration = 5.0f;
    float deceleration = 40.0f;
    float handBrakeDeceleration = 10.0f;
    float maxTurnAngle = 20.0f;
    bool useLerpTurning = false;
    float turnLerpSpeed = 5.0f;
    float steeringAnimationSpeed = 5.0f;
    bool canSteerInAir = false;
    bool canLeanInAir = false;
    float turnSpeedInAir = 50.0f;
    // Degrees. The rider's animation divides the current lean by this value, so with 40 a lean of
    // 20 counts as 0.5. Lowering it makes the same lean move the rider further; 0 turns the
    // rider's lean offsets off.
    float maxLeanAngle = 40.0f;
    float leaningAnimationSpeed = 5.0f;
    float frictionCoefficient = 0.5f;
    float driftFrictionFactor = 0.5f;
    float driftTurnFactor = 2.0f;
    float rollingResistance = 1.0f;
    float gravity = 9.81f;
    float burnoutRotationSpeed = 10.0f;
    float burnoutSmoothness = 1.0f;
    float maxWheelieAngle = 30.0f;
    float wheelieAnimationSpeed = 3.0f;
    float alignRotatorSpeed_Ground = 10.0f;
    float alignRotatorSpeed_Air = 5.0f;
};

// Response curves; the defaults have flat tangents.
struct BikeCurves {
    // Each inner pair is one key, position first and value second: 1 at 0, 0.8 at 0.5 and 0.5 at
    // 1. The flat tangents make the curve level out at every key instead of running in straight
    // lines between them.
    engine::Curve AccelerationCurve{{{0.0f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.5f}}};
    engine::Curve ReverseAccelerationCurve{{{0.0f, 1.0f}, {1.0f, 0.2f}}};
    engine::Curve SteeringCurve{{{0.0f, 1.0f}, {1.0f, 0.3f}}};
    // The steepest part lies at the start: the value halves within the first tenth of the range,
    // then takes the remaining nine tenths to fall from 0.5 to 0.1.
    engine::Curve FrictionCurve{{{0.0f, 1.0f}, {0.1f, 0.5f}, {1.0f, 0.1f}}};
    // The one curve here that rises, from 0.2 to 1. It does not start at 0, so some of the
    // response remains at the low end.
    engine::Curve LeanCurve{{{0.0f, 0.2f}, {1.0f, 1.0f}}};
};

struct BikeAudio {
    engine::Handle<engine::AudioSource> engineSound;
    engine::Handle<engine::AudioSource> gearShiftSound;
    float minPitch = 0.5f;
    float maxPitch = 2.0f;
    engine::Handle<engine::AudioSource> SkidSound;
};

struct BikeEvents {
    engine::Event OnTakeOff;
    engine::Event OnGrounded;
    engine::Event OnGearChange;
};

}  // namespace Torvenix

// A specialization named with engine:: has to stand in a namespace that encloses engine, so these
// come after Torvenix is closed. They stay in the header beside the structs so that they are
// declared before any use would instantiate the general template.
template <>
struct engine::RecordFields<Torvenix::BikeInput> {
    using R = Torvenix::BikeInput;
    // The visitor is taken by value: anything it collects must be held by pointer or reference, or
    // it is lost with the copy. It must also accept different member types, here std::string and a
    // button handle.
    static void describe(auto f) {
        f("Accelerate", &R::Accelerate);
        f("Reverse", &R::Reverse);
        f("HandBrake", &R::HandBrake);
        f("SteeringLeft", &R::SteeringLeft);
        f("SteeringRight", &R::SteeringRight);
        f("Wheelie", &R::Wheelie);
        f("AccelerateButton", &R::AccelerateButton);
        f("ReverseButton", &R::ReverseButton);
        f("HandBrakeButton", &R::HandBrakeButton);
        f("SteeringLeftButton", &R::SteeringLeftButton);
        f("SteeringRightButton", &R::SteeringRightButton);
        f("WheelieButton", &R::WheelieButton);
    }
};

// The handles here point to five different types, two of them only forward declared in this
// header. A visitor that needs the complete CameraController or RagdollActivator must have their
// headers included where describe is instantiated.
template <>
struct engine::RecordFields<Torvenix::BikeReferences> {
    using R = Torvenix::BikeReferences;
    static void describe(auto f) {
        f("Rotator", &R::Rotator);
        f("WheelieTransform", &R::WheelieTransform);
        f("LeanTransform", &R::LeanTransform);
        f("FrontWheelParent", &R::FrontWheelParent);
        f("RearWheelParent", &R::RearWheelParent);
        f("FrontWheel", &R::FrontWheel);
        f("RearWheel", &R::RearWheel);
        f("BikeSteering", &R::BikeSteering);
        f("BikeRb", &R::BikeRb);
        f("collider", &R::collider);
        f("skidmarksPrefab", &R::skidmarksPrefab);
        f("tireSmokePrefab", &R::tireSmokePrefab);
        f("cameraController", &R::cameraController);
        f("ragdollActivator", &R::ragdollActivator);
    }
};

template <>
struct engine::RecordFields<Torvenix::BikeGeometry> {
    using R = Torvenix::BikeGeometry;
    static void describe(auto f) {
        f("FrontWheelRadius", &R::FrontWheelRadius);
        f("RearWheelRadius", &R::RearWheelRadius);
        f("RearWheelWidth", &R::RearWheelWidth);
        f("FrontWheelAngle", &R::FrontWheelAngle);
        f("RearWheelAngle", &R::RearWheelAngle);
    }
};

// The compiler checks the member pointer but not the string beside it. Renaming a member breaks
// the build here, while a changed or mistyped string builds and simply changes the name the
// visitor sees.
template <>
struct engine::RecordFields<Torvenix::BikeSuspension> {
    using R = Torvenix::BikeSuspension;
    static void describe(auto f) {
        f("SpringForce", &R::SpringForce);
        f("DamperForce", &R::DamperForce);
        f("groundStickFactor", &R::groundStickFactor);
        f("MaxCompression", &R::MaxCompression);
    }
};

template <>
struct engine::RecordFields<Torvenix::BikeSettings> {
    using R = Torvenix::BikeSettings;
    // Covers all 26 settings in the order they are declared, floats and three bools mixed. A
    // setting left out would still work in C++ with its default, but no visitor could see or fill
    // it.
    static void describe(auto f) {
        f("maxSpeed", &R::maxSpeed);
        f("reverseMaxSpeed", &R::reverseMaxSpeed);
        f("acceleration", &R::acceleration);
        f("reverseAcceleration", &R::reverseAcceleration);
        f("deceleration", &R::deceleration);
        f("handBrakeDeceleration", &R::handBrakeDeceleration);
        f("maxTurnAngle", &R::maxTurnAngle);
        f("useLerpTurning", &R::useLerpTurning);
        f("turnLerpSpeed", &R::turnLerpSpeed);
        f("steeringAnimationSpeed", &R::steeringAnimationSpeed);
        f("canSteerInAir", &R::canSteerInAir);
        f("canLeanInAir", &R::canLeanInAir);
        f("turnSpeedInAir", &R::turnSpeedInAir);
        f("maxLeanAngle", &R::maxLeanAngle);
        f("leaningAnimationSpeed", &R::leaningAnimationSpeed);
        f("frictionCoefficient", &R::frictionCoefficient);
        f("driftFrictionFactor", &R::driftFrictionFactor);
        f("driftTurnFactor", &R::driftTurnFactor);
        f("rollingResistance", &R::rollingResistance);
        f("gravity", &R::gravity);
        f("burnoutRotationSpeed", &R::burnoutRotationSpeed);
        f("burnoutSmoothness", &R::burnoutSmoothness);
        f("maxWheelieAngle", &R::maxWheelieAngle);
        f("wheelieAnimationSpeed", &R::wheelieAnimationSpeed);
        f("alignRotatorSpeed_Ground", &R::alignRotatorSpeed_Ground);
        f("alignRotatorSpeed_Air", &R::alignRotatorSpeed_Air);
    }
};

template <>
struct engine::RecordFields<Torvenix::BikeCurves> {
    using R = Torvenix::BikeCurves;
    static void describe(auto f) {
        f("AccelerationCurve", &R::AccelerationCurve);
        f("ReverseAccelerationCurve", &R::ReverseAccelerationCurve);
        f("SteeringCurve", &R::SteeringCurve);
        f("FrictionCurve", &R::FrictionCurve);
        f("LeanCurve", &R::LeanCurve);
    }
};

// Mixes sound handles with two plain floats, so the visitor meets both kinds within one group.
template <>
struct engine::RecordFields<Torvenix::BikeAudio> {
    using R = Torvenix::BikeAudio;
    static void describe(auto f) {
        f("engineSound", &R::engineSound);
        f("gearShiftSound", &R::gearShiftSound);
        f("minPitch", &R::minPitch);
        f("maxPitch", &R::maxPitch);
        f("SkidSound", &R::SkidSound);
    }
};

// Events are described by name like data, which means a visitor written for values must also
// accept a pointer to an engine::Event member.
template <>
struct engine::RecordFields<Torvenix::BikeEvents> {
    using R = Torvenix::BikeEvents;
    static void describe(auto f) {
        f("OnTakeOff", &R::OnTakeOff);
        f("OnGrounded", &R::OnGrounded);
        f("OnGearChange", &R::OnGearChange);
    }
};
