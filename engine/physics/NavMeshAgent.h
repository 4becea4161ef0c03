#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A walker that goes straight to its destination over the ground plane: in its update it moves its
// object by at most speed x frame time along x and z (height kept), turning towards where it walks at
// angularSpeed, and stops within stoppingDistance. While it is stopped, disabled or hidden it stands.
// Fields: speed, angularSpeed, stoppingDistance, updateRotation.
class NavMeshAgent : public Component {
public:
    static void describe(ClassBuilder<NavMeshAgent>& c);

    // False (and nothing changes) while the agent is not enabled on an active object.
    bool setDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    void resetPath();
    // Distance over the ground plane to the destination; 0 without one.
    float remainingDistance() const;
    bool isStopped() const { return isStopped_; }
    void setIsStopped(bool stopped);
    // The walking velocity of the last update (zero while standing).
    Vector3 velocity() const { return velocity_; }
    // Puts the agent somewhere else at once, without a path.
    void warp(const Vector3& position);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float d) { stoppingDistance_ = d; }

protected:
    void update() override;
    void onDisable() override;

private:
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;
    Vector3 destination_;
    bool hasPath_ = false;
    bool isStopped_ = false;
    Vector3 velocity_;
};

}  // namespace engine
