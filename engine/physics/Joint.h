#pragma once
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

// Holds the rigid body on its own object to another body (connectedBody), or to the world when none
// is set. The joint sits at `anchor` with its main `axis`, both in its object's local space; the
// connected side's frame is taken from where the two bodies stand when the joint first joins the
// world, and kept from then on. The two joined bodies do not collide unless enableCollision is set.
// A joint whose constraint force goes beyond breakForce (newtons; infinite by default) breaks: it is
// taken out of the world and its component destroyed. A joint takes part while it is enabled on an
// active object with an enabled body, and its connected body (if set) is in the world too.
// Fields: connectedBody, anchor, axis, breakForce, enableCollision.
class Joint : public Component {
public:
    static void describe(ClassBuilder<Joint>& c);
    ~Joint() override;

    Rigidbody* connectedBody() const;
    void setConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void setAnchor(const Vector3& local);
    Vector3 axis() const { return axis_; }
    void setAxis(const Vector3& local);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float newtons);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // Set once the joint has broken (it is destroyed at the end of the frame).
    bool broken() const { return broken_; }

protected:
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this after changing a setting the constraint is built from.
    void changed();

private:
    friend class BulletWorld;
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool broken_ = false;
    // The connected side's frame in its object's space (or the world's), fixed when first built.
    bool haveConnectedFrame_ = false;
    Vector3 connectedAnchor_;
    Quaternion connectedRotation_;
    int slot_ = -1;  // entry in the physics world while registered
};

}  // namespace engine
