#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box around `center` of the given `size` (local units, before the object's scale).
// Fields: isTrigger, center, size.
class BoxCollider : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider>& c);

    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void setSize(const Vector3& size);

    ColliderShape shape() const override;

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
