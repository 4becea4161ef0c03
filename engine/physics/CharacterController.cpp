/*
 * Moves an upright capsule by displacement: move() passes the motion to the Bullet world, keeps
 * the collision flags it returns and derives the velocity from the distance covered. simpleMove()
 * takes a speed instead, adds gravity through fallSpeed_, which lasts from call to call, and goes
 * through move().
 */
#include "engine/physics/CharacterController.h"

#include "engine/runtime/Runtime.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void CharacterController::describe(ClassBuilder<CharacterController>& c) {
    c.base<Collider>()
        .field("center", &CharacterController::center_)
        .field("radius", &CharacterController::radius_)
        .field("height", &CharacterController::height_)
        .field("slopeLimit", &CharacterController::slopeLimit_)
        .field("stepOffset", &CharacterController::stepOffset_)
        .field("skinWidth", &CharacterController::skinWidth_)
        .field("minMoveDistance", &CharacterController::minMoveDistance_);
}

ENGINE_CLASS(CharacterController) { CharacterController::describe(c); }

unsigned CharacterController::move(const Vector3& motion) {
    if (!inWorld()) return None;
    float dt = runtime().time().deltaTime();
    if (motion.magnitude() < minMoveDistance_) {
        velocity_ = Vector3::zero();
        return collisionFlags_;
    }
    Vector3 before = transform().position();
    collisionFlags_ = runtime().physics().bullet().moveCharacter(*this, motion);
    // Uses the position reached, not the motion asked for: 0.1 asked but 0.04 covered in 0.02 s
    // gives a speed of 2, not 5.
    velocity_ = dt > 0.0f ? (transform().position() - before) / dt : Vector3::zero();
    return collisionFlags_;
}

bool CharacterController::simpleMove(const Vector3& speed) {
    float dt = runtime().time().deltaTime();
    float g = runtime().physics().gravity().y;
    // Grounded, the fall restarts at one step of gravity; otherwise it builds up: with g -10 and
    // dt 0.02, -0.2, then -0.4. The caller's speed.y is ignored.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    move(Vector3{speed.x, fallSpeed_, speed.z} * dt);
    return isGrounded();
}

void CharacterController::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void CharacterController::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
}

}  // namespace engine
