#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about its axis only. With useLimits the angle (degrees, the connected body's turn seen from
// this one, 0 where they stood when the joint was made) stays within minAngle..maxAngle; with useMotor
// it is driven towards motorSpeed (degrees per second) with at most motorForce.
// Fields: useLimits, minAngle, maxAngle, useMotor, motorSpeed, motorForce.
class HingeJoint : public Joint {
public:
    static void describe(ClassBuilder<HingeJoint>& c);

    bool useLimits() const { return useLimits_; }
    // min above max is taken the other way round.
    void setLimits(bool on, float minDegrees, float maxDegrees);
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    bool useMotor() const { return useMotor_; }
    void setMotor(bool on, float degreesPerSecond, float force);
    float motorSpeed() const { return motorSpeed_; }
    float motorForce() const { return motorForce_; }
    // The current angle in degrees, as the world last stepped it (0 while not in the world).
    float angle() const;

private:
    friend class BulletWorld;
    bool useLimits_ = false;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float motorForce_ = 0.0f;
};

}  // namespace engine
