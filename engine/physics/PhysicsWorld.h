#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Raycast.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class CharacterController;
class BulletWorld;
class Joint;
class Transform;
class Value;
class LoadContext;

// The physics world of one running game, owned by the Runtime (`runtime.physics()`). The Runtime
// runs `step` after fixedUpdate in every fixed step. Rules: docs/engine.md, "Physics".
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step: transforms moved by code reach their bodies and colliders, forces are applied and
    // cleared, the world moves, poses are written back (parents first), then contacts are reported.
    void step(float seconds);

    Vector3 gravity() const;
    void setGravity(const Vector3& gravity);

    // The nearest hit along the ray within maxDistance (direction need not be unit length). A ray
    // that starts inside a collider does not hit that collider.
    bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), const RayFilter& filter = {});
    // Every hit along the ray, nearest first (one per collider).
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       const RayFilter& filter = {});

    // Layers: names, which layers meet (all do unless told), and pairs of colliders that never meet.
    // Contacts, triggers and character moves obey them; ray casts go by their layer masks alone.
    // An object's layer counts from when its colliders (re)join the world.
    int layerNamed(std::string_view name) const;  // -1 for none
    const std::string& layerName(int layer) const;
    void setLayerName(int layer, std::string name);
    // The mask of the named layers (a name no layer has adds nothing).
    std::uint32_t layerMask(std::initializer_list<std::string_view> names) const;
    bool layersMeet(int a, int b) const;
    void setLayersMeet(int a, int b, bool meet);
    bool ignoresCollision(const Collider& a, const Collider& b) const;
    void setIgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    // The build's layer settings (resources/layers.json), read once before the first scene is built.
    bool layersRead() const { return layersRead_; }
    void readLayers(const Value& description, LoadContext& ctx);

    // Brings poses moved by code into the world now (steps and queries do it themselves).
    void syncTransforms();

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    std::size_t contactCount() const;

    // Engine side: components report their lifecycle here.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);  // ends its contacts with exits
    void colliderChanged(Collider& collider);
    void forgetCollider(Collider& collider);  // destroyed without callbacks
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyChanged(Rigidbody& body);
    void forgetBody(Rigidbody& body);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void jointChanged(Joint& joint);
    void forgetJoint(Joint& joint);
    void transformMoved(Transform& moved);  // a transform its entries watch, or a parent of one
    void transformReparented(Transform& moved);  // moved under another parent: bodies may change

    BulletWorld& bullet() { return *bullet_; }

private:
    std::unique_ptr<BulletWorld> bullet_;
    bool layersRead_ = false;
};

}  // namespace engine
