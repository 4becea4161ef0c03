// Joints on Bullet's constraints: built once both bodies are in the world, rebuilt when either body's
// mass frame changes, taken out when either leaves, and broken when the solver's impulse passes the
// joint's break force.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Bullet takes angles and angular speeds in radians, while the joints' fields hold degrees.
float radians(float degrees) { return degrees * math::deg2rad; }

// The joint's frame in its object's space: origin at the anchor (scaled with the object), columns
// built from the axis and a secondary direction as Bullet's constraint wants them. A hinge turns about the
// frame's z axis; a cone-twist twists about its x axis.
btTransform localFrame(const Joint& j, const Transform& t, bool hinge, Vector3 secondary) {
    // A zero axis leaves nothing to turn about, so right stands in for it.
    Vector3 a = Vector3::unit(j.axis());
    if (a == Vector3::zero()) a = Vector3::right();
    Vector3 s = Vector3::unit(Vector3::perp(secondary, a));
    // A secondary direction parallel to the axis leaves nothing across it, as when a hinge's axis
    // is up and the secondary is up too. Any direction perpendicular to the axis will do then.
    if (s == Vector3::zero()) {
        btVector3 p, q;
        btPlaneSpace1(toBt(a), p, q);
        s = fromBt(p).normalized();
    }
    // Crossing in this order keeps the frame right-handed in both layouts below; a mirrored basis
    // would be no rotation.
    Vector3 c = Vector3::cross(a, s);
    btMatrix3x3 basis;
    // setValue takes rows, so each triple holds one coordinate of the three columns. For a hinge
    // with a = (0,0,1) and s = (1,0,0), c is (0,1,0) and the basis is the identity.
    if (hinge) basis.setValue(s.x, c.x, a.x, s.y, c.y, a.y, s.z, c.z, a.z);
    else basis.setValue(a.x, s.x, c.x, a.y, s.y, c.y, a.z, s.z, c.z);
    return btTransform(basis, toBt(Vector3::scale(j.anchor(), t.lossyScale())));
}
}  // namespace

void BulletWorld::addJoint(Joint& j) {
    if (j.slot_ >= 0) return;
    int slot = takeSlot(joints_, freeJoints_);
    joints_[static_cast<std::size_t>(slot)]->joint = &j;
    j.slot_ = slot;
    // No constraint is made here, since the bodies may not be in the world yet; the flag makes the
    // next buildJoints go through the entries.
    jointsDirty_ = true;
}

void BulletWorld::removeJoint(Joint& j) {
    if (j.slot_ < 0) return;
    dropConstraint(*joints_[static_cast<std::size_t>(j.slot_)]);
    joints_[static_cast<std::size_t>(j.slot_)].reset();
    freeJoints_.push_back(j.slot_);
    j.slot_ = -1;
}

void BulletWorld::jointChanged(Joint& j) {
    if (j.slot_ < 0) return;
    joints_[static_cast<std::size_t>(j.slot_)]->dirty = true;
    jointsDirty_ = true;
}

void BulletWorld::dropConstraint(JointEntry& e) {
    if (!e.constraint) return;
    // The world keeps a raw pointer to the constraint, so it must let go before the constraint is
    // freed.
    world_->removeConstraint(e.constraint.get());
    e.constraint.reset();
    e.bodyA = e.bodyB = -1;
}

// The old constraint stays until buildJoint replaces it. rebuildBody calls this on each rebuild,
// which is also what wakes a joint that was waiting for the body.
void BulletWorld::jointsOfBodyChanged(const Rigidbody& r) {
    for (auto& e : joints_) {
        if (!e) continue;
        Joint* j = e->joint.get();
        if (!j || (j->connectedBody_.get() != &r && j->object().getComponent<Rigidbody>() != &r)) continue;
        e->dirty = true;
        jointsDirty_ = true;
    }
}

// Goes by the slots noted when the constraint was built. removeBody calls it before freeing the
// btRigidBody, to which the constraint holds a reference.
void BulletWorld::dropJointsOfBody(int slot) {
    for (auto& e : joints_)
        if (e && e->constraint && (e->bodyA == slot || e->bodyB == slot)) {
            dropConstraint(*e);
            e->dirty = true;
            jointsDirty_ = true;
        }
}

// Runs at the end of buildPending, after the bodies have been given their new mass frames.
void BulletWorld::buildJoints() {
    if (!jointsDirty_) return;
    jointsDirty_ = false;
    for (auto& e : joints_)
        if (e && e->dirty) buildJoint(*e);
}

void BulletWorld::buildJoint(JointEntry& e) {
    // Cleared before the early returns below: a joint that cannot be built now is not tried again
    // until something marks it.
    e.dirty = false;
    dropConstraint(e);
    Joint* j = e.joint.get();
    if (!j || j->broken_) return;
    auto inWorld = [this](const Rigidbody* r) {
        return r && r->slot_ >= 0 && bodies_[static_cast<std::size_t>(r->slot_)]->inWorld;
    };
    Rigidbody* own = j->object().getComponent<Rigidbody>();
    if (!own) {
        runtime_.log().error("a joint needs a rigid body on its object", j->object().path());
        return;
    }
    Rigidbody* other = j->connectedBody_.get();
    // Waits for both bodies; a connected body that is gone holds nothing.
    if (!inWorld(own) || (other && !inWorld(other)) || (!other && j->connectedBody_.wasAssigned())) return;
    if (other == own) {
        runtime_.log().error("a joint cannot hold its body to itself", j->object().path());
        return;
    }
    BodyEntry& a = *bodies_[static_cast<std::size_t>(own->slot_)];
    BodyEntry* b = other ? bodies_[static_cast<std::size_t>(other->slot_)].get() : nullptr;

    auto* hinge = dynamic_cast<HingeJoint*>(j);
    auto* cone = dynamic_cast<ConeTwistJoint*>(j);
    btTransform local = localFrame(*j, own->transform(), hinge != nullptr,
                                   cone ? cone->swingAxis_ : Vector3::up());
    // Taken from the poses at the first build and kept, so that a later rebuild does not accept
    // drift as the new rest pose. With the own body unrotated at (0,2,0) and an anchor of (0,1,0),
    // the connected anchor is (0,3,0) in the world, or (-5,3,0) for an unrotated body at (5,0,0).
    if (!j->haveConnectedFrame_) {
        btTransform world = bodyPose(own->transform()) * local;
        btTransform connected = other ? bodyPose(other->transform()).inverse() * world : world;
        j->connectedAnchor_ = fromBt(connected.getOrigin());
        j->connectedRotation_ = fromBt(connected.getRotation());
        j->haveConnectedFrame_ = true;
    }
    btTransform connected(toBt(j->connectedRotation_), toBt(j->connectedAnchor_));
    // Bullet measures frames from the centre of mass, not the object's origin. With the centre at
    // (0,1,0) and no turn, an anchor at (0,3,0) becomes (0,2,0). Without a connected body the
    // frame is already in world space.
    btTransform frameA = a.offset.inverse() * local;
    btTransform frameB = b ? b->offset.inverse() * connected : connected;
    btRigidBody& rbA = *a.rb;
    btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();

    if (hinge) {
        auto c = std::make_unique<btHingeConstraint>(rbA, rbB, frameA, frameB);
        if (hinge->useLimits_) c->setLimit(radians(hinge->minAngle_), radians(hinge->maxAngle_));
        // Bullet limits the motor by impulse per step, so the force is multiplied by the step: 100
        // at a step of 0.02 gives 2.
        if (hinge->useMotor_)
            c->enableAngularMotor(true, radians(hinge->motorSpeed_),
                                  hinge->motorForce_ * runtime_.time().fixedDeltaTime());
        e.constraint = std::move(c);
    } else if (cone) {
        auto c = std::make_unique<btConeTwistConstraint>(rbA, rbB, frameA, frameB);
        c->setLimit(radians(cone->swingSpan1_), radians(cone->swingSpan2_), radians(cone->twistSpan_));
        e.constraint = std::move(c);
    } else {
        e.constraint = std::make_unique<btFixedConstraint>(rbA, rbB, frameA, frameB);
    }
    // An infinite break force leaves Bullet's default threshold, which does not break. A finite
    // one becomes an impulse per step: 500 at 0.02 gives 10.
    if (std::isfinite(j->breakForce_))
        e.constraint->setBreakingImpulseThreshold(j->breakForce_ * runtime_.time().fixedDeltaTime());
    // Bullet's flag asks whether to disable collisions between the two bodies, hence the negation.
    world_->addConstraint(e.constraint.get(), !j->enableCollision_);
    e.bodyA = own->slot_;
    e.bodyB = other ? other->slot_ : -1;
}

// Bullet switches off a constraint whose impulse passed its threshold: that joint has broken.
void BulletWorld::breakJoints() {
    for (auto& e : joints_) {
        if (!e || !e->constraint || e->constraint->isEnabled()) continue;
        dropConstraint(*e);
        if (Joint* j = e->joint.get()) {
            // Set before destroy, so that buildJoint refuses the joint should it be marked again
            // while it still exists.
            j->broken_ = true;
            runtime_.destroy(*j);
        }
    }
}

// Gives 0 as well while the hinge has no constraint, for instance while it waits for a body.
float BulletWorld::hingeAngle(const HingeJoint& j) const {
    if (j.slot_ < 0) return 0.0f;
    const JointEntry& e = *joints_[static_cast<std::size_t>(j.slot_)];
    auto* c = dynamic_cast<btHingeConstraint*>(e.constraint.get());
    return c ? c->getHingeAngle() * math::rad2deg : 0.0f;
}

}  // namespace engine
