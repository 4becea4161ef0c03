#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// A solid pair touches when its surfaces are this close, or when the step's contacts pushed them apart.
constexpr float kContactOffset = 0.01f;

float positiveOr(float v, float least) { return v > least ? v : least; }
float nonNegative(float v) { return v > 0.0f ? v : 0.0f; }

Vector3 clampLength(Vector3 v, float most) {
    float m = v.magnitude();
    return m > most && m > 0.0f ? v * (most / m) : v;
}

btVector3 freeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasAll(c, x) ? 0.0f : 1.0f, hasAll(c, y) ? 0.0f : 1.0f, hasAll(c, z) ? 0.0f : 1.0f};
}

bool samePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(qa.dot(qb)) > 1.0f - 1e-7f;
}
}  // namespace

void BulletWorld::step(float dt) {
    if (!(dt > 0.0f)) return;
    prepare();
    applyForces(dt);
    world_->stepSimulation(dt, 0, dt);
    rebuildFixedTree();
    breakJoints();
    sweepFastBodies();
    writeBack();
    gatherContacts();
    tracker_.update(touching_, touchingPoints_);
}

// The broadphase moves what has not moved for two steps into a tree of its own, leaf by leaf. Leaves added
// in a row along a line (a street of trigger zones) make that tree a chain a hundred deep, and one large
// leaf among them (the ground) widens every node of the chain, so each moving thing's query walks all of
// it. The tree is built again, top-down, once the leaves that came or went since its last build reach an
// eighth of it: a few new leaves keep a built tree shallow, and the rebuilds cost O(log n) a leaf.
void BulletWorld::rebuildFixedTree() {
    btDbvt& fixed = broadphase_->m_sets[1];
    const int leaves = fixed.m_leaves;
    if (leaves == fixedLeaves_) return;
    fixedChurn_ += leaves > fixedLeaves_ ? leaves - fixedLeaves_ : fixedLeaves_ - leaves;
    fixedLeaves_ = leaves;
    if (fixedChurn_ < std::max(1, fixedAtRebuild_ / 8)) return;
    fixed.optimizeTopDown();
    fixedChurn_ = 0;
    fixedAtRebuild_ = leaves;
}

// Poses moved by code since the world last saw them: only the entries whose transforms (or parents)
// reported a move are looked at, in the order of their slots.
void BulletWorld::pushTransforms() {
    for (const Handle<Transform>& h : moved_) {
        Transform* t = h.get();
        if (!t) continue;
        t->clearMoved();
        walk_.push_back(t);
        while (!walk_.empty()) {
            Transform* n = walk_.back();
            walk_.pop_back();
            if (n->watched()) queueEntriesOf(*n);
            for (Transform* child : n->children())
                if (child->watchedBelow()) walk_.push_back(child);
        }
    }
    moved_.clear();
    for (auto* queue : {&bodyQueue_, &colliderQueue_}) {
        std::sort(queue->begin(), queue->end());
        queue->erase(std::unique(queue->begin(), queue->end()), queue->end());
    }
    for (int slot : bodyQueue_)
        if (BodyEntry* b = bodies_[static_cast<std::size_t>(slot)].get(); b && b->inWorld && !b->dirty) pushBody(*b);
    for (int slot : colliderQueue_) pushCollider(slot);
    bodyQueue_.clear();
    colliderQueue_.clear();
}

void BulletWorld::queueEntriesOf(const Transform& t) {
    for (const auto& comp : t.object().components()) {
        const std::uint8_t mark = comp->systemMark();
        if (mark == Rigidbody::kSystemMark) {
            if (auto* r = static_cast<Rigidbody*>(comp.get()); r->slot_ >= 0) bodyQueue_.push_back(r->slot_);
            continue;
        }
        if (mark != Collider::kSystemMark) continue;
        if (auto* c = static_cast<Collider*>(comp.get()); c->slot_ >= 0) {
            const ColliderEntry& e = *colliders_[static_cast<std::size_t>(c->slot_)];
            if (e.object) colliderQueue_.push_back(c->slot_);
            else if (e.body >= 0) bodyQueue_.push_back(e.body);  // a part of a body, maybe moved within it
        }
    }
}

void BulletWorld::pushBody(BodyEntry& b) {
    Rigidbody* r = b.body.get();
    if (!r) return;
    const Transform& t = *b.transform;
    std::uint64_t v = t.version();
    if (v != b.version) {
        b.version = v;
        for (int s : b.solids) {
            ColliderEntry& e = *colliders_[static_cast<std::size_t>(s)];
            if (Collider* c = e.collider.get(); c && &c->object() == &r->object() && t.lossyScale() != e.scale)
                b.dirty = true;
        }
        if (b.dirty) {
            anyPending_ = true;
            return;
        }
        b.rb->setCenterOfMassTransform(bodyPose(t) * b.offset);
        world_->updateSingleAabb(b.rb.get());
    }
    // Parts on child objects that code moved within the body.
    if (b.onChildObjects == 0) return;
    btTransform toBody = (bodyPose(t) * b.offset).inverse();
    for (int s : b.children) {
        ColliderEntry& e = *colliders_[static_cast<std::size_t>(s)];
        Collider* c = e.collider.get();
        if (!c || &c->object() == &r->object()) continue;
        const Transform& ct = c->transform();
        std::uint64_t cv = ct.version();
        if (cv == e.version) continue;
        e.version = cv;
        if (!samePose(toBody * colliderPose(ct, c->shape()), e.local) || ct.lossyScale() != e.scale) {
            b.dirty = true;
            anyPending_ = true;
        }
    }
}

void BulletWorld::pushCollider(int slot) {
    ColliderEntry* e = colliders_[static_cast<std::size_t>(slot)].get();
    if (!e || !e->object || e->pending) return;
    Collider* c = e->collider.get();
    if (!c) return;
    const Transform& t = c->transform();
    if (t.version() == e->version) return;
    if (t.lossyScale() != e->scale) {
        detachCollider(slot);  // rebuilt at its new size by the next build
        return;
    }
    placeStandalone(*e, *c);
    world_->updateSingleAabb(e->object.get());
}

void BulletWorld::applyForces(float dt) {
    btVector3 g = toBt(gravity_);
    anySwept_ = false;
    for (int slot : bodyOrder_) {
        BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
        if (b.inWorld && !b.kinematic && b.ccdRadius > 0.0f) anySwept_ = true;
        Rigidbody* r = b.body.get();
        if (!r || !b.inWorld) continue;
        btRigidBody& rb = *b.rb;
        b.movedByTarget = false;
        if (r->movePosition_ || r->moveRotation_) {
            b.movedByTarget = true;
            b.targetPosition = r->movePosition_.value_or(b.transform->position());
            b.targetRotation = r->moveRotation_.value_or(b.transform->rotation()).normalized();
            btTransform target = btTransform(toBt(b.targetRotation), toBt(b.targetPosition)) * b.offset;
            // A kinematic body travels there during the step; a dynamic one is placed there now.
            if (b.kinematic) rb.setWorldTransform(target);
            else rb.setCenterOfMassTransform(target);
        }
        if (b.kinematic) {
            bodyHot_[static_cast<std::size_t>(slot)].preVelocity =
                b.movedByTarget ? (b.targetPosition - b.transform->position()) / dt : Vector3::zero();
        } else {
            // The world inertia is current: every step and every placing of the body (a Bullet
            // setCenterOfMassTransform) brings it up to date.
            const Rigidbody::Pending& p = r->pending_;
            float mass = positiveOr(r->mass_, 1e-7f);
            btVector3 angularFree = freeAxes(r->constraints_, RigidbodyConstraints::FreezeRotationX,
                                             RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
            btVector3 linearFree = freeAxes(r->constraints_, RigidbodyConstraints::FreezePositionX,
                                            RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
            Vector3 v = r->velocity_ + p.linearImpulse / mass + p.velocityChange;
            Vector3 w = r->angularVelocity_ + fromBt(rb.getInvInertiaTensorWorld() * toBt(p.angularImpulse)) +
                        p.angularVelocityChange;
            v = v / (1.0f + nonNegative(r->drag_) * dt);
            w = w / (1.0f + nonNegative(r->angularDrag_) * dt);
            w = clampLength(w, nonNegative(r->maxAngularVelocity_));
            v = fromBt(toBt(v) * linearFree);
            w = fromBt(toBt(w) * angularFree);
            rb.setLinearFactor(linearFree);
            rb.setAngularFactor(angularFree);
            rb.setLinearVelocity(toBt(v));
            rb.setAngularVelocity(toBt(w));
            rb.setGravity(r->useGravity_ ? g : btVector3(0, 0, 0));
            bodyHot_[static_cast<std::size_t>(slot)].preVelocity = v;
            b.preOrigin = rb.getCenterOfMassPosition();
        }
        r->pending_ = {};
        r->movePosition_.reset();
        r->moveRotation_.reset();
    }
}

// A body that moved further in a step than a ball of its ccd radius is wide, through something solid,
// is put back where that ball first touched it: the next step's contacts then stop it.
void BulletWorld::sweepFastBodies() {
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self = nullptr;
        int body = -1;
        btVector3 motion;
        Sweep(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* info = static_cast<const BulletObjectInfo*>(o->getUserPointer());
            return o != self && info && info->body != body && o->hasContactResponse() &&
                   ClosestConvexResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.dot(motion) >= 0.0f) return m_closestHitFraction;  // leaving it
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };
    if (!anySwept_) return;
    for (int slot : bodyOrder_) {
        BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
        if (!b.inWorld || b.kinematic || !(b.ccdRadius > 0.0f)) continue;
        btRigidBody& rb = *b.rb;
        btVector3 to = rb.getCenterOfMassPosition();
        btVector3 motion = to - b.preOrigin;
        float threshold = b.ccdRadius * 1.25f;  // half the body's smallest half-size
        if (motion.length2() <= threshold * threshold) continue;
        btSphereShape ball(b.ccdRadius);
        Sweep sweep(b.preOrigin, to);
        sweep.self = &rb;
        sweep.body = slot;
        sweep.motion = motion;
        sweep.m_collisionFilterGroup = rb.getBroadphaseHandle()->m_collisionFilterGroup;
        sweep.m_collisionFilterMask = rb.getBroadphaseHandle()->m_collisionFilterMask;
        btQuaternion q = rb.getOrientation();
        world_->convexSweepTest(&ball, btTransform(q, b.preOrigin), btTransform(q, to), sweep, 0.0f);
        if (!sweep.hasHit()) continue;
        btTransform x = rb.getCenterOfMassTransform();
        x.setOrigin(b.preOrigin + motion * sweep.m_closestHitFraction);
        rb.setCenterOfMassTransform(x);
        world_->updateSingleAabb(&rb);
    }
}

// Poses back to the transforms, parents before children, each with the versions the world has seen:
// a write changes only what lies below it, and no body below another is written before it.
void BulletWorld::writeBack() {
    for (int slot : bodyOrder_) {
        BodyEntry& b = *bodies_[static_cast<std::size_t>(slot)];
        Rigidbody* r = b.body.get();
        if (!r || !b.inWorld) continue;
        Transform& t = *b.transform;
        const std::size_t movedBefore = moved_.size();
        bool wrote = true;
        if (!b.kinematic) {
            btTransform pose = b.rb->getCenterOfMassTransform() * b.offsetInverse;
            t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()).normalized());
            r->velocity_ = fromBt(b.rb->getLinearVelocity());
            r->angularVelocity_ = clampLength(fromBt(b.rb->getAngularVelocity()), nonNegative(r->maxAngularVelocity_));
        } else if (b.movedByTarget) {
            t.setPositionAndRotation(b.targetPosition, b.targetRotation);
        } else {
            wrote = false;
        }
        // A move that only this body and its own parts follow is one the world has just made: the next
        // push need not look at it. Anything else on or below the object (triggers riding on it,
        // parts on child objects, other bodies) keeps it reported.
        if (wrote && moved_.size() == movedBefore + 1 && moved_.back().get() == &t && b.triggers.empty() &&
            t.watchedOnlyHereBy(1 + b.ownSolids)) {
            t.clearMoved();
            moved_.pop_back();
        }
        b.version = t.version();
        if (b.onChildObjects == 0) continue;
        for (int s : b.children) {
            ColliderEntry& e = *colliders_[static_cast<std::size_t>(s)];
            if (Collider* c = e.collider.get(); c && &c->object() != &r->object()) e.version = c->transform().version();
        }
    }
}

// The touching pairs after a step, from Bullet's manifolds: each manifold's run of points between the
// same two colliders is one span; the spans (not the points) are sorted by their pair.
void BulletWorld::gatherContacts() {
    // What a manifold's side stands for: one collider, or a body whose points name their part.
    struct Side {
        int collider = -1;
        int single = -1;  // the part of a body of one part
        const std::vector<int>* parts = nullptr;
        bool any() const { return collider >= 0 || single >= 0 || parts; }
        int at(int index) const {
            if (collider >= 0) return collider;
            if (single >= 0) return index == 0 ? single : -1;
            if (!parts || index < 0 || static_cast<std::size_t>(index) >= parts->size()) return -1;
            return (*parts)[static_cast<std::size_t>(index)];
        }
    };
    auto sideOf = [this](const btCollisionObject* o) {
        Side side;
        if (!o->getUserPointer()) return side;
        if (int c = o->getUserIndex(); c >= 0) {
            side.collider = c;
        } else if (int b = o->getUserIndex2(); b >= 0) {
            side.single = o->getUserIndex3();
            if (side.single < 0)
                if (const BodyEntry* e = bodies_[static_cast<std::size_t>(b)].get()) side.parts = &e->children;
        }
        return side;
    };
    // Gathered in Bullet's order of manifolds, which stays put while no manifold comes or goes: when
    // the spans name the same pairs in the same order as the step before, last step's order holds.
    spans_.swap(lastSpans_);
    spans_.clear();
    bool sameAsLast = true;
    int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
        int n = pm->getNumContacts();
        if (n == 0) continue;
        const Side s0 = sideOf(pm->getBody0());
        const Side s1 = sideOf(pm->getBody1());
        if (!s0.any() || !s1.any()) continue;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = pm->getContactPoint(j);
            int c0 = s0.at(pt.m_index0);
            int c1 = s1.at(pt.m_index1);
            if (c0 < 0 || c1 < 0 || c0 == c1) continue;
            bool flip = c0 > c1;
            std::uint64_t key = (static_cast<std::uint64_t>(flip ? c1 : c0) << 32) | static_cast<std::uint32_t>(flip ? c0 : c1);
            if (!spans_.empty() && spans_.back().manifold == m && spans_.back().key == key &&
                spans_.back().first + spans_.back().count == j) {
                ++spans_.back().count;
                continue;
            }
            std::uint64_t o0 = colliderHot_[static_cast<std::size_t>(c0)].order;
            std::uint64_t o1 = colliderHot_[static_cast<std::size_t>(c1)].order;
            const ContactSpan& span = spans_.emplace_back(ContactSpan{std::min(o0, o1), std::max(o0, o1), key, m, j, 1, flip});
            if (sameAsLast) {
                const std::size_t at = spans_.size() - 1;
                sameAsLast = at < lastSpans_.size() && lastSpans_[at].lo == span.lo && lastSpans_[at].hi == span.hi;
            }
        }
    }
    // By pair, in the tracker's order of pairs (so that it need not sort them again, and the pairs'
    // earlier touching is found walking on), and in the order found within a pair. One pair of
    // registration numbers is one pair of entries, so the spans of a pair lie together. The order
    // depends only on the pairs' sequence, so an unchanged sequence keeps last step's.
    if (!sameAsLast || spans_.size() != lastSpans_.size() || order_.size() != spans_.size()) {
        order_.clear();
        for (std::size_t i = 0; i < spans_.size(); ++i)
            order_.push_back({spans_[i].lo, spans_[i].hi, static_cast<std::uint32_t>(i)});
        std::sort(order_.begin(), order_.end(), [](const SpanOrder& x, const SpanOrder& y) {
            if (x.lo != y.lo) return x.lo < y.lo;
            if (x.hi != y.hi) return x.hi < y.hi;
            return x.at < y.at;
        });
    }
    auto spanAt = [this](std::size_t s) -> const ContactSpan& { return spans_[order_[s].at]; };

    auto pointOf = [this](const ContactSpan& span, int k) -> const btManifoldPoint& {
        return dispatcher_->getManifoldByIndexInternal(span.manifold)->getContactPoint(span.first + k);
    };
    auto bodyOf = [this](const ColliderHot& e) -> const BodyHot* {
        return e.body >= 0 ? &bodyHot_[static_cast<std::size_t>(e.body)] : nullptr;
    };
    auto velocityOf = [](const BodyHot* b) { return b ? b->preVelocity : Vector3::zero(); };
    auto counts = [](const btManifoldPoint& p) { return p.getDistance() <= kContactOffset || p.m_appliedImpulse > 0.0f; };
    auto anyPoint = [&](std::size_t begin, std::size_t end, auto&& test) {
        for (std::size_t s = begin; s < end; ++s)
            for (int k = 0; k < spanAt(s).count; ++k)
                if (test(pointOf(spanAt(s), k))) return true;
        return false;
    };
    touching_.clear();
    touchingPoints_.clear();
    std::size_t touchedBefore = 0;  // the tracker's walk through the pairs touching before this step
    for (std::size_t first = 0; first < order_.size();) {
        std::size_t last = first;
        while (last < order_.size() && spanAt(last).key == spanAt(first).key) ++last;
        std::size_t begin = first;
        first = last;
        const ColliderHot& ea = colliderHot_[static_cast<std::size_t>(spanAt(begin).key >> 32)];
        const ColliderHot& eb = colliderHot_[static_cast<std::size_t>(spanAt(begin).key & 0xffffffffu)];
        if (!ea.collider.get() || !eb.collider.get()) continue;
        const BodyHot* ba = bodyOf(ea);
        const BodyHot* bb = bodyOf(eb);
        bool trigger = ea.trigger || eb.trigger;
        bool character = ea.character || eb.character;
        if (trigger) {
            // Reported when at least one side has a body or is a character controller.
            if (!(ba || bb || character)) continue;
            if (!anyPoint(begin, last, [](const btManifoldPoint& p) { return p.getDistance() < 0.0f; })) continue;
        } else {
            // Reported when at least one side is a dynamic body; character controllers report no collisions.
            bool dynamic = (ba && !ba->kinematic) || (bb && !bb->kinematic);
            if (!dynamic || character || !anyPoint(begin, last, counts)) continue;
        }
        // Built in place: a pair built aside and copied in stalls on its own half-written fields.
        ContactPair& t = touching_.emplace_back(ea.order, eb.order, ea.collider, eb.collider, trigger,
                                                static_cast<std::uint32_t>(touchingPoints_.size()));
        // Only a pair that begins to touch carries its points: the others are not reported.
        if (!trigger && !tracker_.wasTouching(spanAt(begin).lo, spanAt(begin).hi, touchedBefore))
            for (std::size_t s = begin; s < last; ++s)
                for (int k = 0; k < spanAt(s).count; ++k) {
                    const btManifoldPoint& pt = pointOf(spanAt(s), k);
                    if (!counts(pt)) continue;
                    // Bullet's normal points from body 1 to body 0; the impulse pushed body 0 along it.
                    btVector3 impulse = pt.m_normalWorldOnB * pt.m_appliedImpulse +
                                        pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                                        pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
                    bool flip = spanAt(s).flip;
                    ContactPoint cp;
                    cp.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                    cp.normal = fromBt(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
                    cp.separation = pt.getDistance();
                    cp.thisCollider = ea.collider;
                    cp.otherCollider = eb.collider;
                    touchingPoints_.push_back(cp);
                    t.impulseOnA += fromBt(flip ? -impulse : impulse);
                }
        t.pointCount = static_cast<std::uint32_t>(touchingPoints_.size()) - t.firstPoint;
        t.velocityA = velocityOf(ba);
        t.velocityB = velocityOf(bb);
    }
}

}  // namespace engine
