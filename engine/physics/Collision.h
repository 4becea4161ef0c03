#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// One point where two colliders touch, seen from the receiving side: the normal points from the
// other collider towards this one; a negative separation is a penetration depth.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// A collision as the receiving object sees it. `collider`, `rigidbody` and `gameObject()` are the
// other side's; `thisCollider` is the receiver's own. On enter: the contact points (world space), the
// relative velocity (the other side's velocity minus this side's, before the step's contacts were
// solved) and the total impulse the contacts gave this side during that step. On exit: no points and
// zero impulse.
struct Collision {
    Handle<Collider> collider;
    Handle<Collider> thisCollider;
    Handle<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;
    Vector3 impulse;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The other side's object: its body's object when it has one, else the collider's.
    SceneObject* gameObject() const;
};

}  // namespace engine
