#pragma once
#include <vector>

#include "bike/BikeSettingGroups.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Raycast.h"

namespace engine {
class ParticleSystem;
}

namespace Torvenix {

class SkidmarkController;

// The six controls, each a key or a hold button.
enum class BikeControl { Accelerate, Reverse, HandBrake, SteeringLeft, SteeringRight, Wheelie };

// One motorbike: a rigid body carried by two raycast wheels. Set up here; the physics step and the
// frame update move it. Every acceleration it hands the body is an acceleration (mass plays no
// part), and the heading is the Rotator's, not the body's own rotation.
class TorvenixController : public engine::Component {
public:
    BikeInput bikeInput;
    BikeReferences bikeReferences;
    BikeGeometry bikeGeometry;
    BikeSuspension bikeSuspension;
    BikeSettings bikeSettings;
    BikeCurves bikeCurves;
    BikeAudio bikeAudio;
    BikeEvents bikeEvents;

    std::vector<int> gearSpeeds{40, 80, 120, 160, 220};  // upper speed limit of each gear, m/s
    int currentGear = 1;  // how many leading limits the speed exceeds

    // ---- run-time state, shared by the physics step, the frame update and the bike's other parts ----
    engine::Vector3 localBikeVelocity;  // body velocity in the Rotator's axes (x right, y up, z forward)
    int CurrentSteerInput = 0;          // -1 left, +1 right, 0 none
    float currentSteerAngle = 0.0f;     // maxTurnAngle scaled by the steering curve, degrees
    float steerSmoother = 0.0f;         // steering input as used for turning, -1..1
    float leanSmoother = 0.0f;          // smoothed lean input, -1..1
    float currentLeanAngle = 0.0f;      // the lean aimed at (negative steering right); the pivot eases to it
    bool frontWheelIsGrounded = false;
    bool rearWheelIsGrounded = false;
    bool bikeIsGrounded = false;  // at least one wheel grounded
    bool wasGrounded = false;     // bikeIsGrounded of the previous frame
    engine::RaycastHit frontWheelHit;  // the last hit of each wheel's ray
    engine::RaycastHit rearWheelHit;
    engine::Vector3 groundNormal_front;  // hit normal, or world up while the wheel is airborne
    engine::Vector3 groundNormal_rear;
    engine::Vector3 groundNormal;  // under the bike
    engine::Vector3 projectedBikeForward;  // the ground-aligned heading frame
    engine::Vector3 projectedBikeUp;
    float projectedForwardOffsetAngle = 0.0f;  // rotator forward against the rear-to-front mount line, degrees
    float maxFrontRaycastDistance = 0.0f;      // length of each wheel's ray
    float maxRearRaycastDistance = 0.0f;
    float wheelbase = 0.0f;  // distance between the wheel models
    float compression_f = 0.0f;  // suspension compression of each wheel, and their mean, 0..1
    float compression_r = 0.0f;
    float compression_Total = 0.0f;
    float compressionForSnap = 0.0f;  // ground-snap measure
    float snapDistance = 0.0f;
    bool bikeSnappedToGround = false;  // snapped, and the compression has not fallen back since
    bool isDoingWheelie = false;
    bool isApplyingBrake = false;      // the opposite control, or a burnout
    bool isApplyingHandBrake = false;  // hand brake held while driving on the ground
    bool isDoingBurnout = false;       // throttle and reverse held, both wheels grounded
    bool isBournoutRotating = false;   // burnout spin under way
    float burnoutLerp = 0.0f;          // spin build-up, 0..1
    float rotationAmount = 0.0f;       // spin angle per physics step, degrees
    float rotationDirection = 0.0f;    // -1 left, +1 right
    bool canAccelerate = true;         // drive and brakes allowed
    int currentGearTemp = 0;           // last gear handed to CurrntGearProperty
    float forwardSlip_frontWheel = 0.0f;
    float forwardSlip_rearWheel = 0.0f;
    float sideSlip_frontWheel = 0.0f;
    float sideSlip_rearWheel = 0.0f;
    float TotalSlip_frontWheel = 0.0f;
    float TotalSlip_rearWheel = 0.0f;
    int skidmarkIndexFront = -1;  // last skidmark section of each wheel, -1 for none
    int skidmarkIndexRear = -1;
    engine::Handle<SkidmarkController> skidmarkController;  // this bike's own marks
    engine::Handle<engine::ParticleSystem> tireSmoke_ps;

    void StartBike();
    void StopBike();
    // The vector turned by angle degrees about the axis.
    static engine::Vector3 RotateVector(engine::Vector3 vector, engine::Vector3 axis, float angle);

    // A control is held when its key is held or its button is assigned and pressed.
    bool held(BikeControl control) const;

    // The gear last taken note of; writing one runs the gear change (accepted or not).
    int CurrntGearProperty() const { return currentGearTemp; }
    void CurrntGearProperty(int gear);
    // Takes factor times the body velocity's part along projectedBikeUp away, whatever its sign.
    void reduceSurfaceNormalDownVelocity(float factor);

    // The physics step and the frame update, public so tests can run one stage group on its own.
    void fixedUpdate() override;
    void update() override;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;

private:
    // ---- physics step (TorvenixPhysicsStep.cpp), in the order it runs ----
    void AddGravity(engine::Rigidbody& body);
    void calculateSuspensionParams();
    void AddSuspension(engine::Rigidbody& body);
    void AddFriction(engine::Rigidbody& body, float dt);
    void HandleAccelerationAndReverse(engine::Rigidbody& body, float dt);
    void AddRollingResistance(engine::Rigidbody& body, engine::Vector3 forward);
    void HandleBurnoutAndRotation(engine::Rigidbody& body, float dt);
    void ApplyBrake(engine::Rigidbody& body, engine::Vector3 forward);
    void UpdateGearShift();
    // The drive direction: the projected heading without its part along the ground normal.
    engine::Vector3 driveDirection() const;
    // The gear-shift lock: no drive for 0.3 s of game time.
    engine::Sequence shiftingGear();

    // ---- frame update (TorvenixFrameUpdate.cpp and TorvenixFrameEffects.cpp), in order ----
    void PlaceWheelOnGround(engine::SceneObject& mount, engine::SceneObject& wheel, float radius, float angle,
                            float rayLength, engine::RaycastHit& hit, bool& grounded, engine::Vector3& normal);
    void calculateSurfaceParams(engine::Transform& rotator);
    void AlignRotator(engine::Transform& rotator);
    void steeringAnimation(engine::Transform& steering);
    void AddTurning(engine::Transform& rotator);
    void leaningAnimation(engine::Transform& lean);
    void ApplyBurnoutRotation(engine::Transform& rotator);
    void wheelieAnimation(engine::Transform& wheelie);
    void tireAnimation(engine::SceneObject& mount, engine::SceneObject& wheel, float angle);
    void UpdateEngineSound(engine::AudioSource& engineSound);
    void CalculateWheelSlips(engine::Rigidbody& body);
    void UpdateSkidmarks();
    void UpdateTireSmoke();
    void UpdateSkidSound(engine::AudioSource& skidSound);

    bool shiftLockOpen_ = false;  // a gear-shift lock has cleared canAccelerate and not yet set it

    void createSkidmarks();
    void createTireSmoke();
    // One warning at set-up for a value that would divide by zero later.
    void warnDivisors();
};

}  // namespace Torvenix

// Resolves a reference of one of the controller's setting groups or stops the operation, naming the
// field as "group.field": BIKE_NEED(body, bikeReferences, BikeRb);
#define BIKE_NEED(var, group, field)                 \
    auto* var = need(group.field, #group "." #field); \
    if (!var) return
