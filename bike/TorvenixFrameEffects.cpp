// The bike's frame update, second half: wheel spin, the engine's pitch and volume, the wheels' slip
// and what it leaves behind: skidmarks, tyre smoke and the skid sound.
#include <algorithm>
#include <cmath>

#include "bike/SkidmarkController.h"
#include "bike/TorvenixController.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kRevvingSpeed = 5.0f;  // below this the engine revs against the brakes
// Once the pitch comes within this distance of maxPitch it falls back by kLimiterDrop. With a
// maxPitch of 2 it climbs past 1.95, drops to about 1.75 and climbs again.
constexpr float kLimiterBand = 0.05f;
constexpr float kLimiterDrop = 0.2f;
constexpr float kPitchRate = 3.0f;
constexpr float kVolumeStep = 0.01f;  // per frame, whatever the frame's length
constexpr float kIdleVolume = 0.5f;
constexpr float kSlipSpeed = 1.0f;     // below this nothing slips (but a burnout's rear wheel)
constexpr float kNoSideSlip = 0.01f;
constexpr float kSmokeSlip = 0.5f;
constexpr float kSkidSoundSlip = 0.1f;
}  // namespace

// Turns the wheel by angle degrees about the mount's right axis. The pivot is the wheel's own
// position, so the height PlaceWheelOnGround() gave it this frame stays.
void TorvenixController::tireAnimation(engine::SceneObject& mount, engine::SceneObject& wheel, float angle) {
    engine::Transform& w = wheel.transform();
    w.rotateAround(w.position(), mount.transform().right(), angle);
    // Only the turn about the wheel's own x axis is kept.
    Quaternion q = w.localRotation();
    // Dropping y and z leaves the part of the rotation about x, and normalizing makes it a unit
    // quaternion again. Without this, small errors from the world-space turn would add up over the
    // frames and tilt the wheel.
    w.setLocalRotation(Quaternion::normalize({q.x, 0.0f, 0.0f, q.w}));
}

void TorvenixController::UpdateEngineSound(engine::AudioSource& engineSound) {
    const BikeAudio& a = bikeAudio;
    const float speed = localBikeVelocity.magnitude();
    const int gears = static_cast<int>(gearSpeeds.size());
    float band = bikeSettings.maxSpeed;
    // currentGear counts the limits already exceeded, so it is also the index of the next one. At
    // 60 m/s with limits 40, 80, 120 it is 1 and the band is 80, so t is 0.75. Past the last
    // limit, or with no gears, maxSpeed is the band. The clamp keeps an out-of-range gear inside
    // the list.
    if (currentGear != gears && gears > 0)
        band = static_cast<float>(gearSpeeds[static_cast<std::size_t>(std::clamp(currentGear, 0, gears - 1))]);
    // A band of 0 holds the pitch at its lowest (warned at set-up).
    const float t = band == 0.0f ? 0.0f : engine::math::clamp01(speed / band);
    const float dt = runtime().time().deltaTime();
    const bool throttle = held(BikeControl::Accelerate);
    // In the air the pitch keeps its last value, while the volume below still follows the
    // controls.
    if (bikeIsGrounded) {
        float pitch = engineSound.pitch();
        if (throttle && speed < kRevvingSpeed && (isDoingBurnout || isApplyingHandBrake)) {
            // The step is dt alone, so the pitch rises by 1 per second here, against kPitchRate in
            // ordinary driving.
            pitch = engine::math::moveTowards(pitch, a.maxPitch, dt);
            if (pitch > a.maxPitch - kLimiterBand) pitch -= kLimiterDrop;  // the limiter bounces
        } else {
            // t is measured from standstill, not from the gear's lower limit, so the pitch falls
            // on a shift up: at 80 m/s t is 1 against a limit of 80 but 0.67 against 120.
            pitch = engine::math::moveTowards(pitch, a.minPitch + (a.maxPitch - a.minPitch) * t, kPitchRate * dt);
        }
        engineSound.setPitch(pitch);
    }
    const float target = throttle || held(BikeControl::Reverse) ? 1.0f : kIdleVolume;
    engineSound.setVolume(engine::math::moveTowards(engineSound.volume(), target, kVolumeStep));
}

// Forward slip is all or nothing, from the brake flags, and side slip is a signed share of
// maxSpeed. Each total is half the size of their sum: a braked wheel with side slip 0.2 gets 0.6,
// and a rolling one 0.1. Marks, smoke and skid sound read these totals, so this must run before
// them.
void TorvenixController::CalculateWheelSlips(engine::Rigidbody& body) {
    forwardSlip_frontWheel = isApplyingBrake ? 1.0f : 0.0f;
    forwardSlip_rearWheel = isApplyingBrake || isApplyingHandBrake ? 1.0f : 0.0f;
    BIKE_NEED(frontMount, bikeReferences, FrontWheelParent);
    BIKE_NEED(rearMount, bikeReferences, RearWheelParent);
    auto sideSlip = [&](const engine::Transform& mount) {
        const Vector3 axis = Vector3::unit(Vector3::perp(mount.right(), projectedBikeUp));
        // The velocity is taken at the mount, not at the body's centre, so a swinging rear end
        // counts as sideways slip.
        const float w = Vector3::dot(axis, body.getPointVelocity(mount.position()));
        return std::fabs(w) < kNoSideSlip ? 0.0f : w / bikeSettings.maxSpeed;
    };
    sideSlip_frontWheel = sideSlip(frontMount->transform());
    sideSlip_rearWheel = sideSlip(rearMount->transform());
    const float front = std::fabs((forwardSlip_frontWheel + sideSlip_frontWheel) / 2.0f);
    const float rear = std::fabs((forwardSlip_rearWheel + sideSlip_rearWheel) / 2.0f);
    const bool moving = localBikeVelocity.magnitude() >= kSlipSpeed;
    TotalSlip_frontWheel = moving ? front : 0.0f;
    // A burnout spins the rear wheel while the bike stands, so the speed test is waived for it.
    TotalSlip_rearWheel = moving || isDoingBurnout ? rear : 0.0f;
    if (!bikeIsGrounded) TotalSlip_frontWheel = TotalSlip_rearWheel = 0.0f;
}

void TorvenixController::UpdateSkidmarks() {
    SkidmarkController* marks = skidmarkController.get();
    if (!marks) return;
    // The slip serves as the mark's opacity. Each wheel is tested on its own because the totals
    // are cleared only when both are airborne. An index of -1 ends the strip, so a landing wheel
    // starts a new one instead of drawing across the jump.
    skidmarkIndexFront = frontWheelIsGrounded ? marks->AddSkidMark(frontWheelHit.point, groundNormal_front,
                                                                   TotalSlip_frontWheel, skidmarkIndexFront)
                                              : -1;
    skidmarkIndexRear = rearWheelIsGrounded ? marks->AddSkidMark(rearWheelHit.point, groundNormal_rear,
                                                                 TotalSlip_rearWheel, skidmarkIndexRear)
                                            : -1;
}

void TorvenixController::UpdateTireSmoke() {
    engine::ParticleSystem* smoke = tireSmoke_ps.get();
    if (!smoke) return;
    // The limit is strict: a braked wheel without side slip comes to exactly 0.5 and gives no
    // smoke, while side slip of 0.1 makes it 0.55 and does.
    if (TotalSlip_rearWheel > kSmokeSlip) smoke->play();
    else smoke->stop();
}

void TorvenixController::UpdateSkidSound(engine::AudioSource& skidSound) {
    // One sound serves both wheels, so the one that slips more sets its volume.
    const float s = std::max(TotalSlip_frontWheel, TotalSlip_rearWheel);
    skidSound.setMute(s < kSkidSoundSlip);
    skidSound.setVolume(s);
}

}  // namespace Torvenix
