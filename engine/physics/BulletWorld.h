#pragma once
// The physics world on Bullet. This is the one header that names Bullet types: only the physics
// sources include it (and benchmarks that compare with a bare Bullet step).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Raycast.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class CharacterController;
class Transform;
class Joint;
class HingeJoint;

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Who may be paired with whom in the broadphase. Static things never meet static things; kinematic
// bodies and character controllers meet what can report to them.
enum PhysicsGroup : int {
    kGroupDynamic = 1,
    kGroupKinematic = 2,
    kGroupBodyTrigger = 4,
    kGroupCharacter = 8,
    kGroupStatic = 16,
    kGroupStaticTrigger = 32,
};
int physicsMaskOf(int group);

// A dispatcher that gives convex pairs with a trigger side an overlap test (no penetration depth).
std::unique_ptr<btCollisionDispatcher> makeTriggerDispatcher(btCollisionConfiguration* config);

// Set as the user pointer of every Bullet object: a standalone collider entry or a body entry. The
// object's own user indices repeat it (collider, body) with, for a body of one part, that part's collider
// entry (else -1), so that gathering contacts reads them from the object Bullet has just used.
struct BulletObjectInfo {
    int collider = -1;
    int body = -1;  // the body this object belongs to (its compound, or a trigger riding on it)
};

struct ColliderEntry {
    // Declared so that Bullet objects go before the shapes they use, and shapes before mesh data.
    std::vector<float> meshVertices;  // owned copies that a triangle mesh shape points into
    std::vector<int> meshIndices;
    std::vector<int> meshTriangleIds;  // kept triangle -> triangle of the collider's list
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone colliders and triggers riding on bodies

    Handle<Collider> collider;
    std::uint64_t order = 0;
    int body = -1;         // attached body entry, or -1
    bool pending = true;   // to be (re)built before the next step or query
    int group = 0;
    float volume = 0.0f;   // of the built shape, for the body's mass distribution
    BulletObjectInfo info;
    std::uint64_t version = 0;  // transform version when last placed
    Vector3 scale;              // lossy scale the shape was built for
    int layer = 0;              // its object's layer when the shape was built
    const CollisionLayers* layers = nullptr;  // the world's, for Bullet's part-by-part filter
    float friction = PhysicsMaterial::kDefaultFriction;  // its material's, when the shape was built
    float bounce = 0.0f;
    PhysicsCombine frictionCombine = PhysicsCombine::Average;
    PhysicsCombine bounceCombine = PhysicsCombine::Average;
    btTransform local = btTransform::getIdentity();  // part of a body: pose in the body's mass frame
};

// What every step reads (the body, its flags, its transform, the write-back's offset) lies together in
// the first 192 bytes: the step walks every body twice, and each cache line it need not load is a miss
// saved.
struct BodyEntry {
    // Declared so that the body goes before its compound, and the compound before its parts.
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // parts the compound may still point at
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;

    Handle<Rigidbody> body;
    bool inWorld = false;
    bool dirty = true;
    bool kinematic = false;
    bool movedByTarget = false;
    int onChildObjects = 0;     // children whose collider sits on another object than the body
    std::uint32_t ownSolids = 0;  // solid colliders on the body's own object, when last built
    float ccdRadius = 0.0f;  // fast motion is swept with a ball this size (0: never)
    std::uint64_t version = 0;
    std::vector<int> triggers;  // trigger collider entries riding on the body
    Transform* transform = nullptr;  // the body's object's, which lives as long as the body does
    btTransform offsetInverse = btTransform::getIdentity();  // kept with the offset, for the write-back
    btVector3 preOrigin;     // centre of mass before the step

    btTransform offset = btTransform::getIdentity();  // centre-of-mass frame in the object's frame
    std::vector<int> solids;    // attached solid collider entries
    std::vector<int> children;  // compound child index -> collider entry
    BulletObjectInfo info;
    Vector3 targetPosition;
    Quaternion targetRotation;
    int depth = 0;
    int layer = 0;  // its object's layer when last built
};

struct JointEntry {
    std::unique_ptr<btTypedConstraint> constraint;  // while both sides are in the world
    Handle<Joint> joint;
    int bodyA = -1;  // body entries the constraint holds; -1 for the world
    int bodyB = -1;
    bool dirty = true;
};

// A free slot of a table of entries (reused lowest-last, so runs repeat exactly), holding a new entry.
template <class Entry>
int takeSlot(std::vector<std::unique_ptr<Entry>>& table, std::vector<int>& free) {
    int slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<int>(table.size());
        table.emplace_back();
    }
    table[static_cast<std::size_t>(slot)] = std::make_unique<Entry>();
    return slot;
}

// A run of one manifold's points between the same two colliders, as gathered after a step.
struct ContactSpan {
    std::uint64_t lo, hi;  // the two colliders' registration numbers, lo < hi: the contact tracker's order
    std::uint64_t key;    // collider entries a < b, as (a << 32) | b
    int manifold;
    int first;
    int count;
    bool flip;  // Bullet's body 0 is b
};

// A span's place in the tracker's order: its pair, then its place in the gathering.
struct SpanOrder {
    std::uint64_t lo, hi;
    std::uint32_t at;  // index in the gathered spans
};

class BulletWorld {
public:
    explicit BulletWorld(Runtime& runtime);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void step(float dt);
    // Builds what is pending and brings poses moved by code into the world.
    void prepare();

    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool withCallbacks);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& r);
    void removeBody(Rigidbody& r, bool withCallbacks);
    void bodyChanged(Rigidbody& r);
    // A transform that entries watch, or a parent of one, moved: looked at by the next push.
    void transformMoved(Transform& t);
    void transformReparented(Transform& t);

    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void jointChanged(Joint& j);
    float hingeAngle(const HingeJoint& j) const;

    const CollisionLayers& layers() const { return layers_; }
    CollisionLayers& layersToRead() { return layers_; }
    // Content's layer settings; colliders already in the world are sorted out again.
    void readLayers(const Value& description, LoadContext& ctx);
    void setLayersMeet(int a, int b, bool meet);
    void setIgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool ignoresCollision(const Collider& a, const Collider& b) const;
    // Whether the two Bullet objects' sides may meet (parts of bodies are sorted out part by part).
    bool sidesMeet(const BulletObjectInfo& a, const BulletObjectInfo& b) const;

    // The nearest hit into `nearest`, or (when `all` is given) one hit per collider, nearest first.
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter,
                 RaycastHit* nearest, std::vector<RaycastHit>* all);
    // Sweeps the controller's capsule along the motion, sliding along what it meets; gives its flags.
    unsigned moveCharacter(CharacterController& cc, const Vector3& motion);

    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g) { gravity_ = g; }
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    std::size_t contactCount() const { return tracker_.contactCount(); }
    btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }

private:
    // Registry.
    int newColliderSlot();
    int newBodySlot();
    void detachCollider(int slot);  // removes its Bullet parts; it stays registered, pending
    int attachTarget(Collider& c) const;
    Handle<Rigidbody> bodyAt(int slot) const;
    void buildPending();
    void buildCollider(int slot);
    void buildStandalone(ColliderEntry& e, Collider& c, int group, int owner);
    void rebuildBody(int slot);
    void sortBodies();
    bool makeShape(ColliderEntry& e, Collider& c, const ColliderShape& s, const Vector3& scale);
    void tagShape(ColliderEntry& e, const Collider& c);  // layer and filter for the built shape

    // Joints (BulletJoints.cpp).
    void buildJoints();
    void buildJoint(JointEntry& e);
    void dropConstraint(JointEntry& e);
    void jointsOfBodyChanged(const Rigidbody& r);
    void dropJointsOfBody(int slot);
    void breakJoints();

    // Step parts.
    void pushTransforms();
    void queueEntriesOf(const Transform& t);
    void pushBody(BodyEntry& b);
    void pushCollider(int slot);
    void placeStandalone(ColliderEntry& e, Collider& c);
    void applyForces(float dt);
    void sweepFastBodies();
    void writeBack();
    void gatherContacts();  // into touching_ and touchingPoints_
    void rebuildFixedTree();
    btTransform bodyPose(const Transform& t) const;
    // Where a collider's shape stands in the world.
    static btTransform colliderPose(const Transform& t, const ColliderShape& s);

    Runtime& runtime_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;  // analytic, both ways round
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    int fixedLeaves_ = 0;     // in the broadphase's tree of things at rest, when last looked at
    int fixedChurn_ = 0;      // leaves come and gone there since it was last rebuilt
    int fixedAtRebuild_ = 0;  // its leaves then
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    // What gathering contacts reads of each entry, side by side by slot (entries themselves lie apart).
    struct ColliderHot {
        Handle<Collider> collider;
        std::uint64_t order = 0;  // registration number
        int body = -1;            // as the entry's
        bool trigger = false;    // the collider's, fixed while it has this entry (a change re-adds it)
        bool character = false;  // a character controller
    };
    std::vector<ColliderHot> colliderHot_;
    struct BodyHot {
        Vector3 preVelocity;  // before the step's contacts were solved
        bool kinematic = false;
    };
    std::vector<BodyHot> bodyHot_;
    void setColliderBody(int slot, int body);
    std::vector<int> freeColliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<int> freeBodies_;
    std::vector<int> bodyOrder_;  // parents before children
    bool bodyOrderDirty_ = false;
    bool anyPending_ = false;
    bool anySwept_ = false;  // a body of this step sweeps its motion (found while applying forces)
    std::uint64_t nextOrder_ = 1;
    CollisionLayers layers_;
    std::vector<std::unique_ptr<JointEntry>> joints_;
    std::vector<int> freeJoints_;
    bool jointsDirty_ = false;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<ContactSpan> spans_;  // these reused by every step
    std::vector<ContactSpan> lastSpans_;  // the step before's, to see whether the order still holds
    std::vector<SpanOrder> order_;        // spans_ in the tracker's order
    std::vector<ContactPair> touching_;
    std::vector<ContactPoint> touchingPoints_;
    std::vector<Handle<Transform>> moved_;  // since the last push
    std::vector<Transform*> walk_;          // reused by the push
    std::vector<int> bodyQueue_, colliderQueue_;
    struct RayHitOf {
        int slot;
        std::uint64_t found;  // order of finding: the first of equally near hits stays
        RaycastHit hit;
    };
    std::vector<RayHitOf> rayHits_;  // reused by every raycastAll
    ContactTracker tracker_;
};

}  // namespace engine
