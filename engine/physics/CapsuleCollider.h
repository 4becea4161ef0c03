#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along one local axis (`direction`: 0 x, 1 y, 2 z); `height` is the whole
// length, end caps included (never less than twice the radius). Fields: isTrigger, center, radius,
// height, direction.
class CapsuleCollider : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider>& c);

    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);  // held within 0..2

    ColliderShape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
