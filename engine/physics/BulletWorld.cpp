/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies. Registering or
 * changing a component mostly marks entries as pending or dirty; prepare then does the building.
 * Each collider finds its body, solids are merged into that body's compound, while triggers,
 * characters and colliders without a body become objects of their own, and joints come last.
 * Bullet holds raw pointers to what the entries own, so things leave the world before their entry
 * is freed. Slot numbers tie components, entries and Bullet's user indices together.
 */
#include "engine/physics/BulletWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LeanDynamicsWorld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Two surfaces of 0.6 each give 0.6: Bullet multiplies the frictions of a pair.
constexpr float kFriction = 0.7745967f;

// Also turns a NaN into the least value, since the comparison is then false.
float positiveOr(float v, float least) { return v > least ? v : least; }

// Pairs: static with nothing static; kinematic bodies and characters with what reports to them.
class GroupFilter : public btOverlapFilterCallback {
public:
    explicit GroupFilter(const BulletWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept each other, so the masks from physicsMaskOf have to be symmetric.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        auto* i0 = static_cast<const BulletObjectInfo*>(o0->getUserPointer());
        auto* i1 = static_cast<const BulletObjectInfo*>(o1->getUserPointer());
        // Without an info on both sides there are no layers to consult, so the groups alone
        // decide.
        if (!i0 || !i1) return true;
        // The parts of one body never meet each other.
        if (i0->body >= 0 && i0->body == i1->body) return false;
        return world_.sidesMeet(*i0, *i1);
    }

private:
    const BulletWorld& world_;
};

// The collider entry behind one side of a new contact point: the part of a body, or a whole collider
// (a triangle of a mesh stands for its mesh).
const ColliderEntry* entryOf(const btCollisionObjectWrapper* w) {
    // Inside a compound the wrapper carries the child shape, which tagShape has tagged. A mesh's
    // triangle is a temporary shape without a tag, so the lookup falls back to the object's own
    // shape.
    if (auto* e = static_cast<const ColliderEntry*>(w->getCollisionShape()->getUserPointer())) return e;
    return static_cast<const ColliderEntry*>(w->getCollisionObject()->getCollisionShape()->getUserPointer());
}

// Every new contact point takes its friction and bounce from the two sides' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const ColliderEntry* e0 = entryOf(w0);
    const ColliderEntry* e1 = entryOf(w1);
    // The point then keeps the product Bullet worked out before the callback.
    if (!e0 || !e1) return false;
    cp.m_combinedFriction = PhysicsMaterial::combine(e0->friction, e0->frictionCombine, e1->friction, e1->frictionCombine);
    cp.m_combinedRestitution = PhysicsMaterial::combine(e0->bounce, e0->bounceCombine, e1->bounce, e1->bounceCombine);
    return true;
}

// Bullet asks this for each part of a body against the other side (a part or a whole collider).
bool partsMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* e0 = static_cast<const ColliderEntry*>(s0->getUserPointer());
    auto* e1 = static_cast<const ColliderEntry*>(s1->getUserPointer());
    // A shape without an entry meets everything; rebuildBody and detachCollider clear the pointer
    // of shapes they retire.
    if (!e0 || !e1 || !e0->layers) return true;
    return e0->layers->meets(e0->layer, e1->layer) && !e0->layers->ignored(e0->order, e1->order);
}

// The mass frame about a centre of mass set by code: the inertia about the colliders' own centre
// (principal axes `principal`, moments `inertia`) moved to `centre` (object space) by the parallel axis
// rule, then brought to its principal axes again.
btTransform shiftedPrincipal(const btTransform& principal, btVector3& inertia, const btVector3& centre, float mass) {
    // The transpose of a rotation is its inverse, so this turns the offset into the axes in which
    // the tensor is diagonal.
    btVector3 d = principal.getBasis().transpose() * (centre - principal.getOrigin());  // in principal axes
    btMatrix3x3 tensor(inertia.x(), 0, 0, 0, inertia.y(), 0, 0, 0, inertia.z());
    btScalar dd = d.length2();
    // Adds mass * (|d|^2 * identity - d * d^T). With mass 2 and d = (1,0,0) the x moment is
    // unchanged and the y and z moments grow by 2.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) tensor[i][j] += mass * ((i == j ? dd : 0.0f) - d[i] * d[j]);
    btMatrix3x3 axes;
    tensor.diagonalize(axes, 1e-7f, 32);  // old tensor = axes * diagonal * axes^T
    inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
    // The new axes were found within the old principal axes, so the two rotations are chained to
    // get back to object space.
    return btTransform(principal.getBasis() * axes, centre);
}

// A transform without a parent has depth 0; sortBodies uses this to put parents before children.
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

// The table must stay symmetric: if one group lists another, the other must list it back, or
// GroupFilter rejects the pair. An unknown group meets nothing.
int physicsMaskOf(int group) {
    constexpr int all = kGroupDynamic | kGroupKinematic | kGroupBodyTrigger | kGroupCharacter | kGroupStatic |
                        kGroupStaticTrigger;
    switch (group) {
        case kGroupDynamic:
        case kGroupBodyTrigger: return all;
        case kGroupKinematic: return kGroupDynamic | kGroupBodyTrigger | kGroupCharacter | kGroupStaticTrigger;
        case kGroupCharacter: return kGroupDynamic | kGroupKinematic | kGroupBodyTrigger | kGroupStaticTrigger;
        case kGroupStatic: return kGroupDynamic | kGroupBodyTrigger;
        case kGroupStaticTrigger: return kGroupDynamic | kGroupKinematic | kGroupBodyTrigger | kGroupCharacter;
        default: return 0;
    }
}

BulletWorld::BulletWorld(Runtime& runtime) : runtime_(runtime), tracker_(runtime) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = makeTriggerDispatcher(config_.get());
    // Spheres against boxes (shots in zones) in closed form rather than by the general convex solver;
    // sphere-sphere and box-box already have theirs.
    auto sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    auto boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // Bullet's sphere-box algorithm expects the sphere first; this creator tells it that the box
    // comes first.
    boxSphere->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
    // The dispatcher keeps plain pointers to the creators, so the world holds on to them as
    // members.
    sphereBox_ = std::move(sphereBox);
    boxSphere_ = std::move(boxSphere);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<LeanDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<GroupFilter>(*this);
    // One function for every world: it reads the layers from the shapes' own entries.
    gCompoundChildShapePairCallback = &partsMeet;
    gCompoundCompoundChildShapePairCallback = &partsMeet;
    // Bullet calls this for contacts where a side has CF_CUSTOM_MATERIAL_CALLBACK set, which
    // happens here for colliders with a material.
    gContactAddedCallback = &combineMaterials;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setForceUpdateAllAabbs(false);  // static objects are updated when they move
    world_->setGravity(btVector3(0, 0, 0));  // each body gets its own, every step
}

// Constraints go first because they refer to bodies. Everything leaves while the entries that own
// the Bullet objects still exist.
BulletWorld::~BulletWorld() {
    for (auto& j : joints_)
        if (j && j->constraint) world_->removeConstraint(j->constraint.get());
    for (auto& e : colliders_)
        if (e && e->object) world_->removeCollisionObject(e->object.get());
    for (auto& b : bodies_)
        if (b && b->inWorld) world_->removeRigidBody(b->rb.get());
}

// Freed slots stay in the vector as null, so its size would count too many.
std::size_t BulletWorld::bodyCount() const {
    return static_cast<std::size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return b != nullptr; }));
}

std::size_t BulletWorld::colliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(colliders_.begin(), colliders_.end(), [](const auto& e) { return e != nullptr; }));
}

// ---- registry ----


int BulletWorld::newColliderSlot() { return takeSlot(colliders_, freeColliders_); }
// bodyHot_ runs parallel to bodies_ under the same slot numbers; a reused slot is cleared so that
// nothing of its former body remains.
int BulletWorld::newBodySlot() {
    int slot = takeSlot(bodies_, freeBodies_);
    if (bodyHot_.size() <= static_cast<std::size_t>(slot)) bodyHot_.resize(static_cast<std::size_t>(slot) + 1);
    bodyHot_[static_cast<std::size_t>(slot)] = {};
    return slot;
}

// The body's slot is kept both in the entry and in the hot record, and the two must agree.
void BulletWorld::setColliderBody(int slot, int body) {
    colliders_[static_cast<std::size_t>(slot)]->body = body;
    colliderHot_[static_cast<std::size_t>(slot)].body = body;
}

void BulletWorld::addCollider(Collider& c) {
    if (c.slot_ >= 0) return;
    int slot = newColliderSlot();
    ColliderEntry& e = *colliders_[static_cast<std::size_t>(slot)];
    // An order of 0 means not numbered yet. The number outlives removal and adding again, so
    // ignored pairs, which are stored by order, still apply.
    if (c.order_ == 0) c.order_ = nextOrder_++;
    e.collider = &c;
    e.order = c.order_;
    if (colliderHot_.size() <= static_cast<std::size_t>(slot)) colliderHot_.resize(static_cast<std::size_t>(slot) + 1);
    colliderHot_[static_cast<std::size_t>(slot)] = {e.collider, e.order, -1, c.isTrigger(),
                                                    dynamic_cast<CharacterController*>(&c) != nullptr};
    c.slot_ = slot;
    anyPending_ = true;
    // Set at once, so that the collider names its body before the next prepare has built anything.
    c.attachedRigidbody_ = bodyAt(attachTarget(c));
    c.transform().watch();
}

Handle<Rigidbody> BulletWorld::bodyAt(int slot) const {
    return slot >= 0 ? bodies_[static_cast<std::size_t>(slot)]->body : Handle<Rigidbody>();
}

// Without callbacks contacts are forgotten instead of ended. The order is read first, because the
// tracker knows contacts by it and the entry is about to be freed.
void BulletWorld::removeCollider(Collider& c, bool withCallbacks) {
    int slot = c.slot_;
    if (slot < 0) return;
    std::uint64_t order = colliders_[static_cast<std::size_t>(slot)]->order;
    if (withCallbacks) tracker_.endContactsOf(order);
    else tracker_.forget(order);
    detachCollider(slot);
    colliders_[static_cast<std::size_t>(slot)].reset();
    colliderHot_[static_cast<std::size_t>(slot)] = {};
    freeColliders_.push_back(slot);
    c.slot_ = -1;
    c.attachedRigidbody_ = Handle<Rigidbody>();
    c.transform().unwatch(withCallbacks);  // without: the component is being destroyed
    // Flushed last, when the collider is already out of the registry and its slot is free.
    if (withCallbacks) tracker_.flush();
}

void BulletWorld::colliderChanged(Collider& c) {
    if (c.slot_ < 0) return;
    ColliderEntry& e = *colliders_[static_cast<std::size_t>(c.slot_)];
    // A pending entry will be built from the collider's current values anyway.
    if (e.pending) return;
    if (e.body >= 0 && !c.isTrigger()) {
        bodies_[static_cast<std::size_t>(e.body)]->dirty = true;
        anyPending_ = true;
    } else {
        // Detaching makes the entry pending, so the next buildPending looks for its body and makes
        // its shape anew.
        detachCollider(c.slot_);
    }
}

// Returns an entry to the state of a collider just added: no object, body or shape, and pending.
// The slot itself stays taken.
void BulletWorld::detachCollider(int slot) {
    ColliderEntry& e = *colliders_[static_cast<std::size_t>(slot)];
    if (e.object) {
        world_->removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.body >= 0) {
        BodyEntry& b = *bodies_[static_cast<std::size_t>(e.body)];
        std::erase(b.triggers, slot);
        if (std::find(b.solids.begin(), b.solids.end(), slot) != b.solids.end()) {
            std::erase(b.solids, slot);
            if (e.shape) {
                // The body's compound still points at this shape until rebuildBody swaps it, so
                // the shape is kept alive in retired. Its user pointer is cleared because the
                // entry may be freed sooner.
                e.shape->setUserPointer(nullptr);
                b.retired.push_back(std::move(e.shape));
            }
            b.dirty = true;
        }
        // Comes after the lists are cleaned up, since finding the body needs the old slot.
        setColliderBody(slot, -1);
    }
    e.shape.reset();
    e.meshArray.reset();
    e.pending = true;
    anyPending_ = true;
}

// Finds the nearest registered body, starting on the collider's own object and going up. With
// bodies on both the root and its child, a collider on the grandchild joins the child's body.
// Characters and triangle meshes take none.
int BulletWorld::attachTarget(Collider& c) const {
    if (dynamic_cast<CharacterController*>(&c)) return -1;
    if (c.shape().kind == ColliderShape::Kind::Mesh) return -1;  // a triangle mesh is always static
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->object().components())
            if (auto* r = dynamic_cast<Rigidbody*>(comp.get()); r && r->slot_ >= 0) return r->slot_;
    return -1;
}

void BulletWorld::addBody(Rigidbody& r) {
    if (r.slot_ >= 0) return;
    int slot = newBodySlot();
    BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
    b.body = &r;
    b.transform = &r.transform();
    b.info.body = slot;
    b.depth = depthOf(r.transform());
    r.slot_ = slot;
    r.transform().watch();
    bodyOrderDirty_ = true;
    anyPending_ = true;
    // Colliders below that were static, or parts of a body further up, join this one.
    for (Collider* c : r.object().getComponentsInChildren<Collider>())
        if (c->slot_ >= 0 && attachTarget(*c) == slot && colliders_[static_cast<std::size_t>(c->slot_)]->body != slot) {
            // Colliders with a registered body closer to them do not get here, since attachTarget
            // gives that body's slot instead.
            detachCollider(c->slot_);
            c->attachedRigidbody_ = &r;
        }
}

// The order matters: joints let go first, contacts end while the colliders still have their
// entries, the colliders detach while the body entry still exists, and then the body leaves the
// world and is freed.
void BulletWorld::removeBody(Rigidbody& r, bool withCallbacks) {
    int slot = r.slot_;
    if (slot < 0) return;
    dropJointsOfBody(slot);
    BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
    // A copy, because detachCollider erases from both lists while the loop below runs.
    std::vector<int> attached = b.solids;
    attached.insert(attached.end(), b.triggers.begin(), b.triggers.end());
    for (int s : attached) {
        std::uint64_t order = colliders_[static_cast<std::size_t>(s)]->order;
        if (withCallbacks) tracker_.endContactsOf(order);
        else tracker_.forget(order);
    }
    for (int s : attached) detachCollider(s);
    if (b.inWorld) world_->removeRigidBody(b.rb.get());
    bodies_[static_cast<std::size_t>(slot)].reset();
    bodyHot_[static_cast<std::size_t>(slot)] = {};
    freeBodies_.push_back(slot);
    // Must come before attachTarget below, which would otherwise find this body again.
    r.slot_ = -1;
    r.transform().unwatch(withCallbacks);
    bodyOrderDirty_ = true;
    // The colliders stay (unless they are going too) and find their body again: a parent's, or none.
    for (int s : attached)
        if (Collider* c = colliders_[static_cast<std::size_t>(s)]->collider.get()) c->attachedRigidbody_ = bodyAt(attachTarget(*c));
    if (withCallbacks) tracker_.flush();
}

// Only notes the transform; Bullet's objects are not touched here.
void BulletWorld::transformMoved(Transform& t) { moved_.emplace_back(&t); }

// An object moved under another parent: colliders below it whose body is now another one (or none)
// join again, and bodies below it take their new depth for the order of writing back.
void BulletWorld::transformReparented(Transform& t) {
    if (!t.watchedBelow()) return;
    for (Rigidbody* r : t.object().getComponentsInChildren<Rigidbody>())
        if (r->slot_ >= 0) {
            // Depth counts all ancestors, so a move changes it for every body below, not just the
            // top one.
            bodies_[static_cast<std::size_t>(r->slot_)]->depth = depthOf(r->transform());
            bodyOrderDirty_ = true;
        }
    for (Collider* c : t.object().getComponentsInChildren<Collider>()) {
        if (c->slot_ < 0) continue;
        int target = attachTarget(*c);
        ColliderEntry& e = *colliders_[static_cast<std::size_t>(c->slot_)];
        // A pending collider looks for its body in buildCollider, and one that keeps its body
        // needs no new attachment.
        if (e.pending || target == e.body) continue;
        detachCollider(c->slot_);
        c->attachedRigidbody_ = bodyAt(target);
    }
}

void BulletWorld::bodyChanged(Rigidbody& r) {
    if (r.slot_ < 0) return;
    bodies_[static_cast<std::size_t>(r.slot_)]->dirty = true;
    anyPending_ = true;
}

// Puts bodies nearer the root first, and equal depths in slot order. Depths 2, 0, 1 in slots 0, 1,
// 2 give the order 1, 2, 0.
void BulletWorld::sortBodies() {
    bodyOrder_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]) bodyOrder_.push_back(static_cast<int>(i));
    std::stable_sort(bodyOrder_.begin(), bodyOrder_.end(), [this](int a, int b) {
        return bodies_[static_cast<std::size_t>(a)]->depth < bodies_[static_cast<std::size_t>(b)]->depth;
    });
    bodyOrderDirty_ = false;
}

// ---- building ----

void BulletWorld::prepare() {
    // Builds first, so that the transforms are pushed to entries that already have their objects
    // and bodies.
    buildPending();
    pushTransforms();
    buildPending();  // shapes that the push found rescaled or moved within their body
    if (bodyOrderDirty_) sortBodies();
}

void BulletWorld::buildPending() {
    // A solid marks its body dirty and sets the flag again, so work can take more than one round.
    // The limit keeps entries that mark each other from looping forever.
    for (int round = 0; round < 4 && anyPending_; ++round) {
        // Cleared before the work, so that anything marked during the round is seen by the next.
        anyPending_ = false;
        // Colliders come before bodies because buildCollider fills the list of solids that
        // rebuildBody merges.
        for (std::size_t i = 0; i < colliders_.size(); ++i)
            if (colliders_[i] && colliders_[i]->pending) buildCollider(static_cast<int>(i));
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i] && bodies_[i]->dirty) rebuildBody(static_cast<int>(i));
    }
    // Joints need their bodies in the world with their final mass frames.
    buildJoints();
}

void BulletWorld::buildCollider(int slot) {
    ColliderEntry& e = *colliders_[static_cast<std::size_t>(slot)];
    // Cleared first; a collider that yields no shape is not retried until it changes.
    e.pending = false;
    Collider* c = e.collider.get();
    if (!c) return;
    int b = attachTarget(*c);
    if (b >= 0) {
        BodyEntry& body = *bodies_[static_cast<std::size_t>(b)];
        setColliderBody(slot, b);
        c->attachedRigidbody_ = body.body;
        if (c->isTrigger()) {
            body.triggers.push_back(slot);
            // A body's trigger is a separate object, not a part of the compound, so it adds no
            // mass and no contact forces.
            buildStandalone(e, *c, kGroupBodyTrigger, b);
        } else {
            body.solids.push_back(slot);
            // Solids get no shape here; rebuildBody makes those of the whole body together.
            body.dirty = true;
            anyPending_ = true;
        }
        return;
    }
    c->attachedRigidbody_ = Handle<Rigidbody>();
    int group = dynamic_cast<CharacterController*>(c) ? kGroupCharacter
                : c->isTrigger()                      ? kGroupStaticTrigger
                                                      : kGroupStatic;
    buildStandalone(e, *c, group, -1);
}

void BulletWorld::buildStandalone(ColliderEntry& e, Collider& c, int group, int owner) {
    // Kept with the entry as the scale its shape was made for.
    e.scale = c.transform().lossyScale();
    e.group = group;
    if (!makeShape(e, c, c.shape(), e.scale)) return;  // nothing to collide with (an empty mesh)
    tagShape(e, c);
    e.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *e.object;
    o.setCollisionShape(e.shape.get());
    int flags = (group == kGroupStatic || group == kGroupStaticTrigger) ? btCollisionObject::CF_STATIC_OBJECT
                                                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
    // A character keeps its contact response even when its collider is marked as a trigger.
    if (c.isTrigger() && group != kGroupCharacter) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c.material()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;  // friction and bounce by material
    o.setCollisionFlags(flags);
    // A static solid lies asleep, so that the step does not recompute its bounds: it is placed, and its
    // bounds updated, only when its transform moves; so does a static trigger. Bodies and characters
    // never sleep.
    o.forceActivationState((flags & btCollisionObject::CF_KINEMATIC_OBJECT) ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    o.setFriction(kFriction);
    o.setRestitution(0.0f);
    e.info.collider = c.slot_;
    e.info.body = owner;
    o.setUserPointer(&e.info);
    // The slots are repeated in the user indices: the collider's in the first, the owning body's
    // in the second, with -1 for no body.
    o.setUserIndex(e.info.collider);
    o.setUserIndex2(e.info.body);
    o.setUserIndex3(-1);
    placeStandalone(e, c);
    // Added after it is placed, because Bullet computes the bounds for the broadphase from the
    // transform on insertion.
    world_->addCollisionObject(&o, group, physicsMaskOf(group));
}

void BulletWorld::placeStandalone(ColliderEntry& e, Collider& c) {
    const Transform& t = c.transform();
    btTransform x = colliderPose(t, c.shape());
    // A character's capsule stays upright whatever its object's rotation.
    if (e.group == kGroupCharacter) x.setRotation(btQuaternion::getIdentity());
    e.object->setWorldTransform(x);
    // Both transforms are set alike, so that Bullet sees no motion between an old pose and the new
    // one.
    e.object->setInterpolationWorldTransform(x);
    // Records which state of the transform the placement reflects.
    e.version = t.version();
}

// Scale is left out because Bullet's transforms are rigid; it goes into the shapes instead.
btTransform BulletWorld::bodyPose(const Transform& t) const {
    return btTransform(toBt(t.rotation().normalized()), toBt(t.position()));
}

btTransform BulletWorld::colliderPose(const Transform& t, const ColliderShape& s) {
    // Meshes are built in the object's own axes; the other shapes sit at their centre.
    bool mesh = s.kind == ColliderShape::Kind::Mesh || s.kind == ColliderShape::Kind::ConvexMesh;
    return btTransform(toBt(t.rotation().normalized()), toBt(mesh ? t.position() : t.transformPoint(s.center)));
}

void BulletWorld::rebuildBody(int slot) {
    BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
    b.dirty = false;
    Rigidbody* r = b.body.get();
    if (!r) return;
    jointsOfBodyChanged(*r);  // their frames sit in the mass frame, which may move
    // The body must be out while its shape, mass and group change; addRigidBody below enters it
    // afresh with the new ones.
    if (b.inWorld) {
        world_->removeRigidBody(b.rb.get());
        b.inWorld = false;
    }
    const Transform& bt = r->transform();
    btTransform pose = bodyPose(bt);
    btTransform toBody = pose.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    std::vector<btScalar> masses;
    b.children.clear();
    b.onChildObjects = 0;
    for (int s : b.solids) {
        ColliderEntry& e = *colliders_[static_cast<std::size_t>(s)];
        Collider* c = e.collider.get();
        if (!c) continue;
        if (e.shape) {
            e.shape->setUserPointer(nullptr);
            // The current btRigidBody still uses the old compound, whose children must live until
            // the swap further down.
            b.retired.push_back(std::move(e.shape));
        }
        e.scale = c->transform().lossyScale();
        ColliderShape shape = c->shape();
        if (!makeShape(e, *c, shape, e.scale)) continue;
        tagShape(e, *c);
        const Transform& ct = c->transform();
        // Still relative to the object here; it is moved into the mass frame once that is known.
        e.local = toBody * colliderPose(ct, shape);
        e.version = ct.version();
        compound->addChildShape(e.local, e.shape.get());
        // Volumes act as weights. The floor keeps the total above zero when a shape has no volume.
        masses.push_back(positiveOr(e.volume, 1e-9f));
        // Lists the solids that got a shape, in the same order as the compound's children, so a
        // child index leads back to its collider.
        b.children.push_back(s);
        if (&c->object() != &r->object()) ++b.onChildObjects;
    }
    float mass = positiveOr(r->mass_, 1e-7f);
    btVector3 inertia;
    if (!b.children.empty()) {
        btScalar total = 0;
        for (btScalar m : masses) total += m;
        // Shares the mass by volume: volumes 1 and 3 with a mass of 8 give 2 and 6.
        for (btScalar& m : masses) m = m / total * mass;
        btTransform principal;
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        // An automatic centre is written back to the component; one that was set is used instead,
        // and the inertia is moved to it.
        if (r->automaticCenterOfMass_) r->centerOfMass_ = fromBt(principal.getOrigin());
        else principal = shiftedPrincipal(principal, inertia, toBt(r->centerOfMass_), mass);
        btTransform toPrincipal = principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            ColliderEntry& e = *colliders_[static_cast<std::size_t>(b.children[static_cast<std::size_t>(i)])];
            // With no turn and a centre of mass at (0,0.25,0), a child at (0,1,0) ends up at
            // (0,0.75,0).
            e.local = toPrincipal * e.local;
            compound->updateChildTransform(i, e.local, false);
        }
        // The updates above passed false to skip the bounds, so they are computed once here.
        compound->recalculateLocalAabb();
        b.offset = principal;
    } else {
        if (r->automaticCenterOfMass_) r->centerOfMass_ = Vector3::zero();
        // With no shapes there are no axes to find: the frame keeps the object's axes and sits at
        // the centre of mass.
        b.offset = btTransform(btQuaternion::getIdentity(), toBt(r->centerOfMass_));
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);  // a unit cube's
    }
    b.offsetInverse = b.offset.inverse();
    // Bullet reads a moment of 0 as infinite, so the body could not turn about that axis.
    for (int i = 0; i < 3; ++i) inertia[i] = positiveOr(inertia[i], 1e-9f);
    r->inertiaTensor_ = fromBt(inertia);

    b.kinematic = r->isKinematic_;
    bodyHot_[static_cast<std::size_t>(slot)].kinematic = b.kinematic;
    b.layer = r->object().layer();
    // Bullet wants zero mass for bodies it does not move itself; inertiaTensor_ above still
    // reports the real moments.
    btScalar bulletMass = b.kinematic ? 0.0f : mass;
    btVector3 bulletInertia = b.kinematic ? btVector3(0, 0, 0) : inertia;
    // The btRigidBody is made once and then kept through later rebuilds.
    if (!b.rb) {
        btRigidBody::btRigidBodyConstructionInfo info(bulletMass, nullptr, compound.get(), bulletInertia);
        info.m_friction = kFriction;
        info.m_restitution = 0.0f;
        info.m_linearDamping = 0.0f;
        info.m_angularDamping = 0.0f;
        b.rb = std::make_unique<btRigidBody>(info);
    } else {
        b.rb->setCollisionShape(compound.get());
        b.rb->setMassProps(bulletMass, bulletInertia);
    }
    // Frees the old compound, so it has to follow setCollisionShape; the retired shapes it pointed
    // to are let go after it.
    b.compound = std::move(compound);
    b.retired.clear();
    btRigidBody& rb = *b.rb;
    // Zero mass makes Bullet set the static flag, so that is cleared too and a kinematic body ends
    // up with the kinematic one alone.
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Only colliders with a material ask for the pair's values: the defaults are Bullet's own product.
    for (int child : b.children)
        if (Collider* c = colliders_[static_cast<std::size_t>(child)]->collider.get(); c && c->material())
            flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    rb.setCollisionFlags(flags);
    // Otherwise addRigidBody would give the body the world's gravity.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setUserPointer(&b.info);
    rb.setUserIndex(-1);
    rb.setUserIndex2(b.info.body);
    // Names the collider directly when there is just one; with several, the child index of a
    // contact is needed.
    rb.setUserIndex3(b.children.size() == 1 ? b.children.front() : -1);
    // An unrotated object at (10,0,0) with its centre of mass at (0,1,0) puts the Bullet body at
    // (10,1,0).
    rb.setCenterOfMassTransform(pose * b.offset);
    // The velocities come from the component, so a rebuild does not stop a moving body.
    rb.setLinearVelocity(b.kinematic ? btVector3(0, 0, 0) : toBt(r->velocity_));
    rb.setAngularVelocity(b.kinematic ? btVector3(0, 0, 0) : toBt(r->angularVelocity_));
    // Fast bodies that ask for it sweep their motion so that they do not pass through thin things.
    btScalar ccd = 0;
    if (!b.kinematic && !b.children.empty() && r->collisionDetectionMode_ != CollisionDetectionMode::Discrete) {
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // The thinnest half extent decides: (0.5, 0.1, 2) gives 0.1 and a swept radius of 0.04.
        ccd = positiveOr(std::min({half.x(), half.y(), half.z()}), 1e-3f);
    }
    b.ccdRadius = ccd * 0.4f;  // swept by the world after each step (Bullet sweeps only convex shapes)
    // Any change to the solids marks the body for a rebuild before the next step.
    b.ownSolids = 0;
    // Counts solids on the body's own object, including those that yielded no shape, unlike
    // onChildObjects, which counts built ones.
    for (int s : b.solids)
        if (Collider* c = colliders_[static_cast<std::size_t>(s)]->collider.get(); c && &c->object() == &r->object())
            ++b.ownSolids;
    int group = b.kinematic ? kGroupKinematic : kGroupDynamic;
    // A body without shapes is added with an empty mask: it moves but meets nothing.
    world_->addRigidBody(&rb, group, b.children.empty() ? 0 : physicsMaskOf(group));
    b.inWorld = true;
    b.version = bt.version();
}

}  // namespace engine

namespace engine {

// ---- layers ----

void BulletWorld::tagShape(ColliderEntry& e, const Collider& c) {
    // Copies the layer and material into the entry, where the contact callbacks read them without
    // going through the component. Each new shape from makeShape needs this call, since it starts
    // without a user pointer.
    e.layer = c.object().layer();
    e.layers = &layers_;
    const PhysicsMaterial* m = c.material().get();
    e.friction = m ? m->friction : PhysicsMaterial::kDefaultFriction;
    e.bounce = m ? m->bounce : 0.0f;
    e.frictionCombine = m ? m->frictionCombine : PhysicsCombine::Average;
    e.bounceCombine = m ? m->bounceCombine : PhysicsCombine::Average;
    e.shape->setUserPointer(&e);
}

bool BulletWorld::sidesMeet(const BulletObjectInfo& a, const BulletObjectInfo& b) const {
    if (a.collider < 0 || b.collider < 0) return true;  // a body's parts: Bullet asks part by part
    const ColliderEntry& ea = *colliders_[static_cast<std::size_t>(a.collider)];
    const ColliderEntry& eb = *colliders_[static_cast<std::size_t>(b.collider)];
    return layers_.meets(ea.layer, eb.layer) && !layers_.ignored(ea.order, eb.order);
}

void BulletWorld::setLayersMeet(int a, int b, bool meet) {
    // Setting the same value again must not cost a rebuild of every collider in the two layers.
    if (layers_.meets(a, b) == meet) return;
    layers_.setMeets(a, b, meet);
    for (auto& e : colliders_)
        if (e && (e->layer == a || e->layer == b))
            if (Collider* c = e->collider.get()) colliderChanged(*c);  // rejoins: its pairs are sorted out again
}

void BulletWorld::setIgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Gives a number even to a collider that was not added yet; addCollider keeps it, so the pair
    // is ignored from the start.
    if (a.order_ == 0) a.order_ = nextOrder_++;
    if (b.order_ == 0) b.order_ = nextOrder_++;
    if (layers_.ignored(a.order_, b.order_) == ignore) return;
    // Stored before the colliders are marked, so that their new pairs are sorted out by the new
    // rule. Marking does nothing for a collider without a slot.
    layers_.setIgnored(a.order_, b.order_, ignore);
    colliderChanged(a);
    colliderChanged(b);
}

void BulletWorld::readLayers(const Value& description, LoadContext& ctx) {
    layers_.read(description, ctx);
    // The table read may differ for any pair of layers, so all colliders are marked rather than
    // those of chosen layers.
    for (auto& e : colliders_)
        if (e)
            if (Collider* c = e->collider.get()) colliderChanged(*c);
}

// An order of 0 means the collider was neither added nor named in an ignored pair, so the answer
// is false without a lookup.
bool BulletWorld::ignoresCollision(const Collider& a, const Collider& b) const {
    return a.order_ != 0 && b.order_ != 0 && layers_.ignored(a.order_, b.order_);
}

}  // namespace engine
