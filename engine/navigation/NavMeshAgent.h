#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A walker. In a scene with a navigation mesh it plans the shortest path over the mesh to its
// destination (one off the mesh becomes the nearest point on it) and follows the path's corners
// around what blocks it; in a scene without one it goes straight over the ground plane (height kept),
// with one warning for the scene. Either way its update moves its object by at most speed x frame
// time over the ground plane, turning towards where it walks at angularSpeed, and stops within
// stoppingDistance of the end. While it is stopped, disabled or hidden it stands.
// Fields: speed, angularSpeed, stoppingDistance, updateRotation.
class NavMeshAgent : public Component {
public:
    static void describe(ClassBuilder<NavMeshAgent>& c);

    // False (and nothing changes) while the agent is not enabled on an active object; false and no
    // path when the mesh has no place near the agent.
    bool setDestination(const Vector3& target);
    // Where the agent walks to: on a mesh, the end of its path.
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    void resetPath();
    // Distance over the ground plane along the rest of the path; 0 without one.
    float remainingDistance() const;
    bool isStopped() const { return isStopped_; }
    void setIsStopped(bool stopped);
    // The walking velocity of the last update (zero while standing).
    Vector3 velocity() const { return velocity_; }
    // Puts the agent somewhere else at once, without a path.
    void warp(const Vector3& position);
    // The path's corners still ahead, the next one first (empty without a mesh).
    std::vector<Vector3> corners() const;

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
    void walkStraight(float dt);
    void walkPath(float dt);
    void face(const Vector3& flatDirection, float dt);

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;
    Vector3 destination_;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool onMesh_ = false;
    Vector3 velocity_;
    std::vector<Vector3> corners_;  // the planned path; capacity kept, so replanning allocates nothing
    std::size_t next_ = 0;          // the corner walked towards
};

}  // namespace engine
