#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Raycast.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class CharacterController;
class BulletWorld;
class Joint;
class Transform;

// The physics world of one running game, owned by the Runtime (`runtime.physics()`). The Runtime
// runs `step` after fixedUpdate in every fixed step. Rules: docs/engine.md, "Physics".
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step: transforms moved by code reach their bodies and colliders, forces are applied and
    // cleared, the world moves, poses are written back (parents first), then contacts are reported.
    void step(float seconds);

    Vector3 gravity() const;
    void setGravity(const Vector3& gravity);

    // The nearest hit along the ray within maxDistance (direction need not be unit length). A ray
    // that starts inside a collider does not hit that collider.
    bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), const RayFilter& filter = {});
    // Every hit along the ray, nearest first (one per collider).
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       const RayFilter& filter = {});

    // Brings poses moved by code into the world now (steps and queries do it themselves).
    void syncTransforms();

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    std::size_t contactCount() const;

    // Engine side: components report their lifecycle here.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);  // ends its contacts with exits
    void colliderChanged(Collider& collider);
    void forgetCollider(Collider& collider);  // destroyed without callbacks
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyChanged(Rigidbody& body);
    void forgetBody(Rigidbody& body);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void jointChanged(Joint& joint);
    void forgetJoint(Joint& joint);
    void transformMoved(Transform& moved);  // a transform its entries watch, or a parent of one

    BulletWorld& bullet() { return *bullet_; }

private:
    std::unique_ptr<BulletWorld> bullet_;
};

}  // namespace engine
