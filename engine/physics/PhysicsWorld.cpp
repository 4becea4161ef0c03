/*
 * Forwards the engine's physics calls to a BulletWorld that it owns, so that users of the header
 * need not see that class. Components report here when they join, change or leave, and the Runtime
 * drives step. Apart from the flag that tells whether layers were read, the state lives in the
 * BulletWorld. What is decided here is which variant of a call to make: nearest hit or all hits,
 * and removal or forgetting.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime) : bullet_(std::make_unique<BulletWorld>(runtime)) {}
// Defined here because destroying the unique_ptr needs the full BulletWorld type, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) { bullet_->step(seconds); }

Vector3 PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::setGravity(const Vector3& gravity) { bullet_->setGravity(gravity); }

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           const RayFilter& filter) {
    // BulletWorld has one ray cast for both queries: the pointer that is not null chooses between
    // the nearest hit and the full list. Note that the distance comes before the filter here.
    return bullet_->raycast(origin, direction, maxDistance, filter, &hit, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 const RayFilter& filter) {
    std::vector<RaycastHit> hits;
    bullet_->raycast(origin, direction, maxDistance, filter, nullptr, &hits);
    return hits;
}

int PhysicsWorld::layerNamed(std::string_view name) const { return bullet_->layers().layerNamed(name); }
const std::string& PhysicsWorld::layerName(int layer) const { return bullet_->layers().name(layer); }
void PhysicsWorld::setLayerName(int layer, std::string name) { bullet_->layersToRead().setName(layer, std::move(name)); }

std::uint32_t PhysicsWorld::layerMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    // An unknown name gives layer -1, whose bit is 0. Names on layers 3 and 5 give 8 | 32 = 40,
    // and a repeated name changes nothing.
    for (std::string_view n : names) mask |= layerBit(layerNamed(n));
    return mask;
}

bool PhysicsWorld::layersMeet(int a, int b) const { return bullet_->layers().meets(a, b); }
void PhysicsWorld::setLayersMeet(int a, int b, bool meet) { bullet_->setLayersMeet(a, b, meet); }
bool PhysicsWorld::ignoresCollision(const Collider& a, const Collider& b) const { return bullet_->ignoresCollision(a, b); }
void PhysicsWorld::setIgnoreCollision(Collider& a, Collider& b, bool ignore) { bullet_->setIgnoreCollision(a, b, ignore); }

void PhysicsWorld::readLayers(const Value& description, LoadContext& ctx) {
    // Set before the reading starts, so layersRead() is true even if the description turns out to
    // have errors.
    layersRead_ = true;
    bullet_->readLayers(description, ctx);
}

// The same preparation can be asked for by code that has moved transforms and needs the world up
// to date at once.
void PhysicsWorld::syncTransforms() { bullet_->prepare(); }

std::size_t PhysicsWorld::bodyCount() const { return bullet_->bodyCount(); }
std::size_t PhysicsWorld::colliderCount() const { return bullet_->colliderCount(); }
std::size_t PhysicsWorld::contactCount() const { return bullet_->contactCount(); }

void PhysicsWorld::addCollider(Collider& collider) { bullet_->addCollider(collider); }
// The flag separates the two ways out: true for a component that is being disabled and still
// alive, false in forgetCollider for one that is being destroyed and must not get callbacks.
// Bodies follow the same pattern.
void PhysicsWorld::removeCollider(Collider& collider) { bullet_->removeCollider(collider, true); }
void PhysicsWorld::colliderChanged(Collider& collider) { bullet_->colliderChanged(collider); }
void PhysicsWorld::forgetCollider(Collider& collider) { bullet_->removeCollider(collider, false); }
void PhysicsWorld::addBody(Rigidbody& body) { bullet_->addBody(body); }
void PhysicsWorld::removeBody(Rigidbody& body) { bullet_->removeBody(body, true); }
void PhysicsWorld::bodyChanged(Rigidbody& body) { bullet_->bodyChanged(body); }
void PhysicsWorld::forgetBody(Rigidbody& body) { bullet_->removeBody(body, false); }
void PhysicsWorld::addJoint(Joint& joint) { bullet_->addJoint(joint); }
void PhysicsWorld::removeJoint(Joint& joint) { bullet_->removeJoint(joint); }
void PhysicsWorld::jointChanged(Joint& joint) { bullet_->jointChanged(joint); }
// Joints have no such flag, so removing and forgetting are the same call.
void PhysicsWorld::forgetJoint(Joint& joint) { bullet_->removeJoint(joint); }
void PhysicsWorld::transformMoved(Transform& moved) { bullet_->transformMoved(moved); }
void PhysicsWorld::transformReparented(Transform& moved) { bullet_->transformReparented(moved); }

}  // namespace engine
