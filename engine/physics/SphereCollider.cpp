/*
 * Registers the sphere's two fields and hands its centre and radius out as a shape description;
 * both setters store the value before calling shapeChanged, so that call already finds the new
 * one.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
    c.base<Collider>().field("center", &SphereCollider::center_).field("radius", &SphereCollider::radius_);
}

ENGINE_CLASS(SphereCollider) { SphereCollider::describe(c); }

void SphereCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace engine
