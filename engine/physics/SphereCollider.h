#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; under a non-uniform scale the largest axis counts.
// Fields: isTrigger, center, radius.
class SphereCollider : public Collider {
public:
    static void describe(ClassBuilder<SphereCollider>& c);

    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
