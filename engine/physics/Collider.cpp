/*
 * Keeps a collider registered with the physics world while it is enabled, and works out the
 * world-space box around its shape. Whether it is registered shows in slot_, which is negative
 * outside the world; the destructor, the setters and bounds() all test it first. The subclass
 * describes itself through shape() in local space, and bounds() carries that description through
 * the object's transform.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"

namespace engine {

void Collider::describe(ClassBuilder<Collider>& c) {
    c.field("isTrigger", &Collider::isTrigger_).field("material", &Collider::material_);
}

ENGINE_CLASS(Collider) { Collider::describe(c); }

Collider::~Collider() {
    // The subclass part is already destroyed here, so nothing reached from this call may ask for
    // shape().
    if (slot_ >= 0) runtime().physics().forgetCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return attachedRigidbody_.get(); }

void Collider::onEnable() { runtime().physics().addCollider(*this); }
void Collider::onDisable() { runtime().physics().removeCollider(*this); }

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    if (slot_ < 0) {
        isTrigger_ = trigger;
        return;
    }
    PhysicsWorld& world = runtime().physics();
    // The flag changes between leaving and joining, so the old contacts end under the old kind and
    // new ones begin under the new.
    world.removeCollider(*this);
    isTrigger_ = trigger;
    world.addCollider(*this);
}

void Collider::setMaterial(std::shared_ptr<PhysicsMaterial> material) {
    material_ = std::move(material);
    shapeChanged();
}

void Collider::shapeChanged() {
    if (slot_ >= 0) runtime().physics().colliderChanged(*this);
}

namespace {
Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

// The world box of a local box (centre, half size) under rotation q.
Bounds rotatedBox(const Vector3& center, const Vector3& half, const Quaternion& q) {
    // Each turned half axis adds its reach along the world axes. A half size of (1, 2, 3) turned
    // 90 degrees about z gives extents (2, 1, 3).
    Vector3 ax = absolute(q * Vector3::right()) * half.x;
    Vector3 ay = absolute(q * Vector3::up()) * half.y;
    Vector3 az = absolute(q * Vector3::forward()) * half.z;
    Bounds b;
    b.center = center;
    b.extents = ax + ay + az;
    return b;
}
}  // namespace

Bounds Collider::bounds() const {
    if (slot_ < 0) return Bounds();
    const Transform& t = transform();
    ColliderShape s = shape();
    // Mirrored objects have negative scales; without the absolute value their extents would turn
    // negative.
    Vector3 scale = absolute(t.lossyScale());
    Quaternion q = t.rotation();
    Vector3 c = t.transformPoint(s.center);
    switch (s.kind) {
        case ColliderShape::Kind::Box: return rotatedBox(c, Vector3::scale(absolute(s.size), scale) * 0.5f, q);
        case ColliderShape::Kind::Sphere: {
            float r = std::fabs(s.radius) * largest(scale);
            Bounds b;
            b.center = c;
            b.extents = {r, r, r};
            return b;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            Vector3 across = scale;
            // Leaves the two scales across the axis. Radius 0.5 and height 2 along y under scale
            // (1, 2, 1) give r = 0.5, half = 1.5 and, upright, extents (0.5, 2, 0.5). A height
            // shorter than the two caps gives half = 0, a sphere.
            across[axis] = 0.0f;
            float r = std::fabs(s.radius) * largest(across);
            float half = std::max(std::fabs(s.height) * scale[axis] * 0.5f - r, 0.0f);
            Vector3 dir;
            dir[axis] = 1.0f;
            Vector3 tip = absolute(q * dir) * half;
            Bounds b;
            b.center = c;
            b.extents = tip + Vector3{r, r, r};
            return b;
        }
        case ColliderShape::Kind::Mesh:
        case ColliderShape::Kind::ConvexMesh: {
            if (!s.vertices || s.vertices->empty()) return Bounds(t.position(), Vector3::zero());
            Bounds b;
            bool first = true;
            for (const Vector3& v : *s.vertices) {
                Vector3 w = t.transformPoint(v);
                // The first vertex starts the box; growing a default one would draw in the world
                // origin.
                if (first) {
                    b = Bounds(w, Vector3::zero());
                    first = false;
                } else {
                    b.encapsulate(w);
                }
            }
            return b;
        }
    }
    return Bounds();
}

}  // namespace engine
