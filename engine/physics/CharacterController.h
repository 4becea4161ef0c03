#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A walking character's upright capsule, moved by code with collisions: `move` sweeps it along the
// motion and slides it along what it meets; slopes steeper than slopeLimit stop it like walls,
// and edges no higher than stepOffset are stepped onto. It is a collider of its own (never part of a
// body): triggers report it, bodies bounce off it, kinematic bodies stop it, and it reports no
// collisions. Fields: center, radius, height, slopeLimit, stepOffset, skinWidth, minMoveDistance.
class CharacterController : public Collider {
public:
    static void describe(ClassBuilder<CharacterController>& c);

    enum Flags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

    // Moves by `motion` (metres, world axes) at once; gives what the capsule met on the way.
    unsigned move(const Vector3& motion);
    // Walks at `speed` (m/s, horizontal) with gravity of its own, over the current step or frame.
    bool simpleMove(const Vector3& speed);

    // Met the ground during the last move.
    bool isGrounded() const { return (collisionFlags_ & Below) != 0; }
    unsigned collisionFlags() const { return collisionFlags_; }
    // The last move's displacement over the time step it was made in.
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // Edges up to this high (metres above the capsule's bottom) are stepped onto while walking.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float metres) { stepOffset_ = metres > 0.0f ? metres : 0.0f; }
    float skinWidth() const { return skinWidth_; }
    float minMoveDistance() const { return minMoveDistance_; }

    ColliderShape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    unsigned collisionFlags_ = None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;  // simpleMove's own gravity
};

}  // namespace engine
