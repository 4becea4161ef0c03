/*
 * Ties a joint's settings and lifetime to its entry in the physics world. Enabling adds the entry
 * and disabling removes it; in between, the setters store a value and report it through changed().
 * A slot_ of 0 or more marks the joint as registered, so settings made earlier are just stored.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Joint::describe(ClassBuilder<Joint>& c) {
    c.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("breakForce", &Joint::breakForce_)
        .field("enableCollision", &Joint::enableCollision_);
}

ENGINE_CLASS(Joint) { Joint::describe(c); }

Joint::~Joint() {
    // A joint destroyed while still registered must take its entry out, or the world would keep a
    // reference to a dead object.
    if (slot_ >= 0) runtime().physics().forgetJoint(*this);
}

void Joint::onEnable() { runtime().physics().addJoint(*this); }
void Joint::onDisable() { runtime().physics().removeJoint(*this); }

void Joint::changed() {
    if (slot_ >= 0) runtime().physics().jointChanged(*this);
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // The old frame was measured against the previous body. Clearing the flag before changed()
    // lets it be taken anew from the present poses; setAnchor and setAxis do the same, while break
    // force and collision leave the frame alone.
    haveConnectedFrame_ = false;
    changed();
}

void Joint::setAnchor(const Vector3& local) {
    anchor_ = local;
    haveConnectedFrame_ = false;
    changed();
}

void Joint::setAxis(const Vector3& local) {
    axis_ = local;
    haveConnectedFrame_ = false;
    changed();
}

void Joint::setBreakForce(float newtons) {
    breakForce_ = newtons > 0.0f ? newtons : 0.0f;  // NaN gives 0
    changed();
}

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    changed();
}

}  // namespace engine
