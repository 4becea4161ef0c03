/*
 * Answers ray casts and moves character capsules against the Bullet world. Both entry points call
 * prepare() first, so that pending colliders and poses moved by code are in the world before
 * Bullet is asked. A ray runs through a collector that turns Bullet objects and child numbers into
 * collider slots and filters them. A character move repeats sweep, stop short and slide, then
 * writes the transform and the Bullet object together, so a later query finds the character in its
 * new place.
 */
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Keeps the ray's end point finite when the caller passes an infinite distance.
constexpr float kLongestRay = 100000.0f;
constexpr float kCharacterGap = 0.001f;  // a moving character stops this short of what it meets
}  // namespace

// Returns whether anything was hit. When `all` is given it is emptied even on an early return, and
// `nearest` is left untouched; `nearest` is also left as it was on a miss.
bool BulletWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter,
                          RaycastHit* nearest, std::vector<RaycastHit>* all) {
    if (all) all->clear();
    Vector3 dir = direction.normalized();
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    float length = std::min(maxDistance, kLongestRay);
    prepare();

    // The fraction returned from addSingleResult tells Bullet how much of the ray still matters.
    // Returning m_closestHitFraction unchanged therefore rejects a hit, and while gathering all
    // hits it stays at 1, so nothing farther away is cut off.
    struct Collector : btCollisionWorld::RayResultCallback {
        BulletWorld* world = nullptr;
        const RayFilter* filter = nullptr;
        std::vector<RayHitOf>* all = nullptr;  // every hit; else only the nearest below
        float length = 0.0f;
        btVector3 from, to;
        bool found = false;
        int nearestSlot = -1;
        RaycastHit nearest;

        // Replaces Bullet's group and mask test. Layers are not tested here, since the parts of
        // one body may lie on different layers; addSingleResult tests them per collider.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* info = static_cast<const BulletObjectInfo*>(o->getUserPointer());
            if (!info) return false;
            if (!filter->hitTriggers && !o->hasContactResponse()) return false;
            // Triggers riding on a body carry its entry in `body` too, so ignoring a body also
            // ignores them.
            if (filter->ignoreBody && info->body >= 0)
                if (const BodyEntry* b = world->bodies_[static_cast<std::size_t>(info->body)].get();
                    b && b->body.get() == filter->ignoreBody)
                    return false;
            return true;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            auto* info = static_cast<const BulletObjectInfo*>(r.m_collisionObject->getUserPointer());
            int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            int slot = info->collider;
            // A body's compound has no collider of its own, so the reported index is taken as a
            // child number: part 2 means children[2]. It is then cleared, or it would be read as a
            // triangle further down.
            if (slot < 0 && info->body >= 0) {
                const BodyEntry* b = world->bodies_[static_cast<std::size_t>(info->body)].get();
                if (b && part >= 0 && static_cast<std::size_t>(part) < b->children.size())
                    slot = b->children[static_cast<std::size_t>(part)];
                part = -1;
            }
            if (slot < 0) return m_closestHitFraction;
            const ColliderEntry& e = *world->colliders_[static_cast<std::size_t>(slot)];
            Collider* c = e.collider.get();
            if (!c || (layerBit(c->object().layer()) & filter->layerMask) == 0) return m_closestHitFraction;
            if (!filter->hitTriggers && c->isTrigger()) return m_closestHitFraction;
            // One collider can report several hits, such as two triangles of a mesh; an equal or
            // farther one does not replace the first.
            if (!all && found && nearestSlot == slot && nearest.distance <= r.m_hitFraction * length)
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit hit;
            // The fraction is a share of the clamped length, not of maxDistance: with an infinite
            // maxDistance, 0.0002 gives 20 units.
            hit.distance = r.m_hitFraction * length;
            hit.point = fromBt(from.lerp(to, r.m_hitFraction));
            hit.normal = fromBt(normal).normalized();
            hit.collider = c;
            // The built mesh may hold fewer triangles than the collider's list. With ids {0, 1, 2,
            // 5}, part 3 is reported as triangle 5.
            if (part >= 0 && !e.meshTriangleIds.empty() && static_cast<std::size_t>(part) < e.meshTriangleIds.size())
                hit.triangleIndex = e.meshTriangleIds[static_cast<std::size_t>(part)];
            m_collisionObject = r.m_collisionObject;
            if (all) {
                all->push_back({slot, all->size(), hit});
            } else {
                found = true;
                nearestSlot = slot;
                nearest = hit;
                // Shortens the ray for the rest of the test, so that Bullet can skip what lies
                // farther away.
                m_closestHitFraction = r.m_hitFraction;
            }
            return m_closestHitFraction;
        }
    } collector;
    collector.world = this;
    collector.filter = &filter;
    rayHits_.clear();
    collector.all = all ? &rayHits_ : nullptr;
    collector.length = length;
    collector.from = toBt(origin);
    collector.to = toBt(origin + dir * length);
    // Triangles met from behind are skipped, so a ray starting inside a closed mesh passes out of
    // it.
    collector.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    world_->rayTest(collector.from, collector.to, collector);
    if (!all) {
        if (collector.found && nearest) *nearest = collector.nearest;
        return collector.found;
    }
    // One hit per collider: its nearest, the first found among equals; then nearest first, colliders
    // in slot order among equals.
    std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHitOf& a, const RayHitOf& b) {
        // Slots must be grouped first because std::unique drops only neighbours. Hits (slot 2, 5),
        // (1, 7), (2, 3) sort to (1, 7), (2, 3), (2, 5), lose the last, and end as (2, 3), (1, 7).
        if (a.slot != b.slot) return a.slot < b.slot;
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.found < b.found;
    });
    rayHits_.erase(std::unique(rayHits_.begin(), rayHits_.end(),
                               [](const RayHitOf& a, const RayHitOf& b) { return a.slot == b.slot; }),
                   rayHits_.end());
    // Must be stable: that is what keeps the slot order among equal distances.
    std::stable_sort(rayHits_.begin(), rayHits_.end(),
                     [](const RayHitOf& a, const RayHitOf& b) { return a.hit.distance < b.hit.distance; });
    for (const RayHitOf& h : rayHits_) all->push_back(h.hit);
    return !all->empty();
}

// Flags gather over all passes of the loop. A controller without a slot or a built convex shape is
// not moved and gives None.
unsigned BulletWorld::moveCharacter(CharacterController& cc, const Vector3& motion) {
    prepare();
    if (cc.slot_ < 0) return CharacterController::None;
    ColliderEntry& e = *colliders_[static_cast<std::size_t>(cc.slot_)];
    if (!e.object || !e.shape || !e.shape->isConvex()) return CharacterController::None;
    auto* shape = static_cast<btConvexShape*>(e.shape.get());
    btVector3 start = e.object->getWorldTransform().getOrigin();
    btVector3 pos = start;
    btVector3 remaining = toBt(motion);
    ColliderShape s = cc.shape();
    Vector3 scale = cc.transform().lossyScale();
    float halfSegment = std::max(std::fabs(s.height * scale.y) * 0.5f - std::fabs(s.radius), 0.0f);
    // Compared with the y of a unit normal, which shrinks as ground gets steeper: a limit of 45
    // degrees gives about 0.707, flat ground has 1 and a wall 0.
    float slopeCos = std::cos(std::clamp(cc.slopeLimit(), 0.0f, 90.0f) * math::deg2rad);
    unsigned flags = CharacterController::None;

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self = nullptr;
        const BulletWorld* world = nullptr;
        const ColliderEntry* entry = nullptr;
        btVector3 direction;
        Sweep(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* info = static_cast<const BulletObjectInfo*>(o->getUserPointer());
            if (o == self || !o->hasContactResponse() || !info ||
                (proxy->m_collisionFilterGroup & (kGroupBodyTrigger | kGroupStaticTrigger)) != 0)
                return false;
            // Layers that do not meet let the character through; a body goes by its own object's layer.
            if (!world->sidesMeet(entry->info, *info)) return false;
            return info->collider >= 0 || info->body < 0 ||
                   world->layers().meets(entry->layer, world->bodies_[static_cast<std::size_t>(info->body)]->layer);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Motion exactly along a surface counts too, so a character resting on a floor or
            // touching a wall is not held at fraction zero.
            if (n.dot(direction) >= 0.0f) return m_closestHitFraction;  // moving away from it
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };

    struct Hit {
        bool hit = false;
        float fraction = 1.0f;
        btVector3 normal, point;
    };
    auto cast = [&](const btVector3& from, const btVector3& to) {
        Hit h;
        btVector3 delta = to - from;
        // Also keeps normalized() below from dividing by zero.
        if (delta.length2() < 1e-12f) return h;
        Sweep sweep(from, to);
        sweep.self = e.object.get();
        sweep.world = this;
        sweep.entry = &e;
        sweep.direction = delta.normalized();
        world_->convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), sweep, 0.0f);
        if (!sweep.hasHit()) return h;
        h = {true, sweep.m_closestHitFraction, sweep.m_hitNormalWorld.normalized(), sweep.m_hitPointWorld};
        return h;
    };
    // Moves from `from` towards `to`, stopping short of what it meets: where it ends.
    auto travel = [&](const btVector3& from, const btVector3& to, Hit& h) {
        h = cast(from, to);
        btVector3 delta = to - from;
        float length = delta.length();
        if (!h.hit || length < 1e-6f) return to;
        // For a sweep of 2 units hit at fraction 0.5, it travels 0.999. If the obstacle is already
        // within the gap, it stays put and is not pushed back.
        return from + delta / length * std::max(length * h.fraction - kCharacterGap, 0.0f);
    };
    float radius = std::fabs(s.radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float step = std::max(cc.stepOffset(), 0.0f);
    // Over an edge no higher than the step offset: up, across, and down onto ground it can stand on.
    auto climb = [&](btVector3& at, const btVector3& across) {
        Hit h;
        btVector3 up = travel(at, at + btVector3(0, step, 0), h);
        btVector3 over = travel(up, up + across, h);
        if ((over - up).length2() < 1e-8f) return false;
        // Goes down by the height really gained, which a ceiling may have cut, plus two gaps, so
        // that ground at the starting level is still met. A rise of 0.3 sweeps down 0.302.
        btVector3 down = travel(over, over - btVector3(0, up.y() - at.y() + 2.0f * kCharacterGap, 0), h);
        if (!h.hit || h.normal.y() < slopeCos) return false;
        at = down;
        return true;
    };

    // Each pass spends motion up to one obstacle. The bound ends the sliding in corners; motion
    // left after four passes is dropped.
    for (int i = 0; i < 4; ++i) {
        float length = remaining.length();
        if (length < 1e-6f) break;
        Hit h;
        btVector3 target = pos + remaining;
        btVector3 reached = travel(pos, target, h);
        if (!h.hit) {
            pos = target;
            break;
        }
        float bottom = reached.y() - halfSegment - radius;
        btVector3 across(remaining.x(), 0.0f, remaining.z());
        // Only the horizontal motion not yet travelled: 2 units hit at fraction 0.25 leave 1.5.
        across *= 1.0f - h.fraction;
        // Slopes gentle enough to walk on skip this and slide below. With the bottom at 0 and a
        // step of 0.3, a contact at height 0.2 is tried as a step and one at 0.5 is a wall.
        if (step > 0.0f && h.normal.y() < slopeCos && h.point.y() <= bottom + step + 1e-4f &&
            across.length2() > 1e-12f && climb(reached, across)) {
            pos = reached;
            flags |= CharacterController::Below;
            // The climb has used up the horizontal part, so only downward motion carries on;
            // upward motion is dropped.
            remaining.setValue(0.0f, std::min(remaining.y(), 0.0f) * (1.0f - h.fraction), 0.0f);
            continue;
        }
        pos = reached;
        btVector3 n = h.normal;
        // Sorted by which part of the capsule was touched. With the centre at 1 and halfSegment
        // 0.5, contacts under 0.5 are Below, over 1.5 Above, and the rest Sides.
        bool below = h.point.y() < pos.y() - halfSegment;
        bool above = h.point.y() > pos.y() + halfSegment;
        flags |= below ? CharacterController::Below : above ? CharacterController::Above : CharacterController::Sides;
        remaining *= 1.0f - h.fraction;
        // Too steep to climb: it stops the character like a wall.
        if (n.y() > 0.0f && n.y() < slopeCos) {
            // Without flattening, motion (-1, 0, 0) against normal (0.8, 0.6, 0) would slide to
            // (-0.36, 0.48, 0) and carry the character up; against (1, 0, 0) nothing is left.
            btVector3 wall(n.x(), 0.0f, n.z());
            if (wall.length2() > 1e-12f) n = wall.normalized();
        }
        // Takes out the part that runs into the surface: (1, -1, 0) on a floor becomes (1, 0, 0).
        remaining -= n * remaining.dot(n);
    }
    Vector3 moved = fromBt(pos - start);
    Transform& t = cc.transform();
    // Adds the distance moved, since the sweep tracked the Bullet object's origin and not the
    // transform's position.
    t.setPosition(t.position() + moved);
    placeStandalone(e, cc);
    // Refreshes the broadphase box, which would otherwise stay at the old place and mislead
    // queries before the next step.
    world_->updateSingleAabb(e.object.get());
    return flags;
}

}  // namespace engine
