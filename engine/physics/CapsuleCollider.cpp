/*
 * Holds a capsule's dimensions as described fields and packs them into a ColliderShape on request;
 * each setter stores its value and then calls shapeChanged().
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
    c.base<Collider>()
        .field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

ENGINE_CLASS(CapsuleCollider) { CapsuleCollider::describe(c); }

void CapsuleCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    // Clamped here as well as in setDirection(), because describe() binds direction_ itself and a
    // value written through that field bypasses the setter: 5 becomes 2, -1 becomes 0.
    s.direction = std::clamp(direction_, 0, 2);
    return s;
}

}  // namespace engine
