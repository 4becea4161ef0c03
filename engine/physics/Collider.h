#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class PhysicsMaterial;

// The base of every collider. A collider takes part in the physics world while it is enabled on an
// active object: it joins the body on its object or the nearest parent with one, or else stands alone
// as a static collider that follows its transform. A trigger collider reports who is inside it and
// stops nothing. Fields: isTrigger, material (a physics material; none: friction 0.6, no bounce).
class Collider : public Component {
public:
    static void describe(ClassBuilder<Collider>& c);
    static constexpr std::uint8_t kSystemMark = 2;  // the physics world's mark of colliders
    Collider() : Component(kSystemMark) {}
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    // Changing it ends the collider's contacts; the next step finds them again as the new kind.
    void setIsTrigger(bool trigger);

    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    // Its surface from the next step on; nullptr for the default one.
    void setMaterial(std::shared_ptr<PhysicsMaterial> material);

    // The body this collider belongs to, while it is in the world; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty (all zero) while it is not in the world.
    Bounds bounds() const;
    // True while the collider is registered with the physics world.
    bool inWorld() const { return slot_ >= 0; }

    virtual ColliderShape shape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this after changing the shape.
    void shapeChanged();

private:
    friend class BulletWorld;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
    Handle<Rigidbody> attachedRigidbody_;
    int slot_ = -1;            // entry in the physics world while registered
    std::uint64_t order_ = 0;  // registration number, fixed at the first registration
};

}  // namespace engine
