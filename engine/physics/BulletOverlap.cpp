#include <new>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {
// Depth given to a pair whose cores overlap: a trigger asks whether, not how deep.
constexpr btScalar kInside = 0.01f;

// Called by the distance test only when the shapes' cores overlap; the shapes then do too.
struct CoresOverlap final : btConvexPenetrationDepthSolver {
    bool calcPenDepth(btSimplexSolverInterface&, const btConvexShape*, const btConvexShape*, const btTransform&,
                      const btTransform& transB, btVector3& v, btVector3& pa, btVector3& pb, btIDebugDraw*) override {
        v = btVector3(0, 1, 0);
        pb = transB.getOrigin();
        pa = pb - v * kInside;
        return true;
    }
};

// Keeps the distance test's answer instead of handing it straight to the manifold.
struct Closest final : btDiscreteCollisionDetectorInterface::Result {
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    btScalar distance = 0;
    bool found = false;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& n, const btVector3& p, btScalar depth) override {
        normal = n;
        point = p;
        distance = depth;
        found = true;
    }
};

// Two convex shapes, one of them a trigger: each step the manifold holds one point, with a negative
// distance, while the shapes overlap, and none otherwise. No penetration depth is searched for.
class OverlapAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                     const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(ci, a, b) {}
    ~OverlapAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        out->setPersistentManifold(manifold_);
        manifold_->clearManifold();
        auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
        auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
        CoresOverlap cores;
        btVoronoiSimplexSolver simplex;
        btGjkPairDetector gjk(sa, sb, &simplex, &cores);
        btGjkPairDetector::ClosestPointInput in;
        in.m_transformA = a->getWorldTransform();
        in.m_transformB = b->getWorldTransform();
        btScalar margins = sa->getMargin() + sb->getMargin();
        in.m_maximumDistanceSquared = margins * margins;  // farther apart than that is out for sure
        Closest closest;
        gjk.getClosestPoints(in, closest, info.m_debugDraw);
        if (closest.found && closest.distance < 0) out->addContactPoint(closest.normal, closest.point, closest.distance);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
            return new (memory) OverlapAlgorithm(ci, a, b);
        }
    };

private:
    // Small enough for the dispatcher's pool of algorithms: anything bigger would overrun its slot.
    btPersistentManifold* manifold_ = nullptr;
};

bool isTriggerObject(const btCollisionObjectWrapper* w) {
    const btBroadphaseProxy* proxy = w->getCollisionObject()->getBroadphaseHandle();
    return proxy && (proxy->m_collisionFilterGroup & (kGroupBodyTrigger | kGroupStaticTrigger)) != 0;
}

// Pairs whose own algorithm is already in closed form, or (two capsules) already cheap.
bool hasClosedForm(int x, int y) {
    auto is = [&](int p, int q) { return (x == p && y == q) || (x == q && y == p); };
    return is(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE) || is(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE) ||
           is(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE) || is(CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
}

class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType type) override {
        // Triangles of a mesh share their mesh's manifold: they keep the general path.
        if (type == BT_CONTACT_POINT_ALGORITHMS && !shared && (isTriggerObject(a) || isTriggerObject(b))) {
            int x = a->getCollisionShape()->getShapeType();
            int y = b->getCollisionShape()->getShapeType();
            if (btBroadphaseProxy::isConvex(x) && btBroadphaseProxy::isConvex(y) && !hasClosedForm(x, y)) {
                btCollisionAlgorithmConstructionInfo ci;
                ci.m_dispatcher1 = this;
                ci.m_manifold = nullptr;
                return overlap_.CreateCollisionAlgorithm(ci, a, b);
            }
        }
        return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
    }

private:
    OverlapAlgorithm::CreateFunc overlap_;
};
}  // namespace

std::unique_ptr<btCollisionDispatcher> makeTriggerDispatcher(btCollisionConfiguration* config) {
    return std::make_unique<TriggerDispatcher>(config);
}

}  // namespace engine
