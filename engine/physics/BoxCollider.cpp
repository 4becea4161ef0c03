/*
 * Keeps a box's centre and size and hands them out as a ColliderShape; the setters store the new
 * value before calling shapeChanged, so shape() is already up to date by then.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
    c.base<Collider>().field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}

ENGINE_CLASS(BoxCollider) { BoxCollider::describe(c); }

void BoxCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace engine
