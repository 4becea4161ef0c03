#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

// Aeroplane flight model: the body on this object flies under its own thrust. The engine pushes
// along the nose with the throttle, the wings lift with the square of the forward speed (up to
// maxLift) and, while a user control steers it, the controls turn the aeroplane at fixed rates. A
// kinematic body (a parked aeroplane) is left alone.
class FlightModel : public engine::Component {
public:
    float maxEnginePower = 12000.0f;      // newtons at full throttle
    float liftPerSpeedSquared = 6.0f;     // newtons per (m/s)^2 of forward speed
    float maxLift = 15000.0f;             // newtons
    float pitchRate = 30.0f;              // degrees per second at a full input
    float rollRate = 60.0f;
    float yawRate = 20.0f;

    // The pilot's inputs, each -1..1 (throttle 0..1); held until set again.
    void setInputs(float roll, float pitch, float yaw, float throttle);
    // Steered: the turn rates follow the inputs. Without a pilot the aeroplane turns as it falls.
    void setControlled(bool controlled);
    float throttle() const { return throttle_; }
    float roll() const { return roll_; }
    float pitch() const { return pitch_; }
    float yaw() const { return yaw_; }
    float forwardSpeed() const { return forwardSpeed_; }

protected:
    void fixedUpdate() override;

private:
    engine::CachedPart<engine::Rigidbody> body_;
    float roll_ = 0.0f, pitch_ = 0.0f, yaw_ = 0.0f, throttle_ = 0.0f;
    bool controlled_ = false;
    float forwardSpeed_ = 0.0f;
};
