// Cost of the physics layer: a step through our world against Bullet's own step of the same world,
// a ray cast against a large static mesh, and the delivery of contact news.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/BareBulletWorld.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

using engine::Vector3;
constexpr float kStep = 0.02f;

// Hears contact news and does nothing with them.
class Listener : public engine::Component {
public:
    int heard = 0;
    void onTriggerEnter(engine::Collider&) override { ++heard; }
    void onTriggerExit(engine::Collider&) override { ++heard; }
};

// Where box i of a pile of n starts.
Vector3 pileSpot(int i, int n) {
    int side = 1;
    while (side * side < n) ++side;
    return {1.5f * static_cast<float>(i % side), 0.5f + 1.2f * static_cast<float>(i / (side * side)),
            1.5f * static_cast<float>((i / side) % side)};
}

// n boxes dropped in a grid on a ground slab, among 100 trigger zones; settled for a second.
std::vector<engine::SceneObject*> buildPile(engine::Runtime& rt, int n) {
    engine::SceneObject& ground = rt.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>()->setSize({200, 1, 200});
    std::vector<engine::SceneObject*> boxes;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject& o = rt.createObject("Box" + std::to_string(i));
        o.transform().setPosition(pileSpot(i, n));
        boxes.push_back(&o);
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::Rigidbody>();
        o.addComponent<Listener>();
    }
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& o = rt.createObject("Zone" + std::to_string(i));
        o.transform().setPosition({3.0f * static_cast<float>(i % 10), 0.5f, 3.0f * static_cast<float>(i / 10)});
        auto* zone = o.addComponent<engine::BoxCollider>();
        zone->setIsTrigger(true);
        zone->setSize({2, 2, 2});
        o.addComponent<Listener>();
    }
    for (int i = 0; i < 50; ++i) rt.physics().step(kStep);
    return boxes;
}

// The same pile in a world of Bullet's own (no trigger zones), settled the same way.
struct BarePile : bench::BareBulletWorld {
    btBoxShape groundShape{btVector3(100, 0.5f, 100)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit BarePile(int n) {
        add(0.0f, groundShape, btVector3(0, -0.5f, 0));
        btVector3 inertia;
        boxShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < n; ++i) {
            Vector3 at = pileSpot(i, n);
            add(1.0f, boxShape, btVector3(at.x, at.y, at.z), inertia);
        }
        for (int i = 0; i < 50; ++i) world.stepSimulation(kStep, 0, kStep);
    }
    ~BarePile() {
        for (auto& b : bodies)
            if (b->isInWorld()) world.removeRigidBody(b.get());
    }
    void add(float mass, btCollisionShape& shape, const btVector3& at, const btVector3& inertia = {0, 0, 0}) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
};

}  // namespace

// One step of a world of n dynamic bodies and 100 triggers: through our layer (sync, forces, step,
// write-back, contact news) and through Bullet's own step of the same world, timed in the same run.
static void BM_PhysicsStep(benchmark::State& state) {
    engine::Runtime rt;
    buildPile(rt, static_cast<int>(state.range(0)));
    btDiscreteDynamicsWorld& bare = rt.physics().bullet().dynamicsWorld();
    bench::PeerTimer timer;
    std::uint64_t allocations = 0;
    bool oursFirst = true;  // taking turns, so that neither always finds the caches warmed by the other
    for (auto _ : state) {
        if (!oursFirst) timer.peer([&] { bare.stepSimulation(kStep, 0, kStep); });
        bench::AllocationScope scope;
        timer.ours([&] { rt.physics().step(kStep); });
        allocations += scope.calls();
        if (oursFirst) timer.peer([&] { bare.stepSimulation(kStep, 0, kStep); });
        oursFirst = !oursFirst;
    }
    auto steps = static_cast<double>(state.iterations());
    timer.report(state, "ours_us", "bullet_us", steps, 1e-6);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One downward ray cast against a static triangle mesh of 100,000 triangles (a bumpy 250 x 200 grid).
static void BM_RaycastMesh(benchmark::State& state) {
    engine::Runtime rt;
    constexpr int cols = 250, rows = 200;
    std::vector<Vector3> vertices;
    for (int z = 0; z <= rows; ++z)
        for (int x = 0; x <= cols; ++x)
            vertices.push_back({static_cast<float>(x), static_cast<float>((x * 7 + z * 13) % 5) * 0.1f,
                                static_cast<float>(z)});
    std::vector<int> triangles;
    auto at = [](int x, int z) { return z * (cols + 1) + x; };
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < cols; ++x)
            triangles.insert(triangles.end(),
                             {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    engine::SceneObject& terrain = rt.createObject("Terrain");
    terrain.addComponent<engine::MeshCollider>()->setMesh(std::move(vertices), std::move(triangles));
    rt.physics().syncTransforms();
    engine::Random random(7);
    std::vector<Vector3> origins;
    for (int i = 0; i < 1024; ++i)
        origins.push_back({random.range(0.0f, static_cast<float>(cols)), 10.0f, random.range(0.0f, static_cast<float>(rows))});
    std::size_t i = 0, hits = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        hits += rt.physics().raycast(origins[i++ % origins.size()], {0, -1, 0}, hit, 100.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastMesh);

// One ray cast among n static boxes (a grid on the ground, every ray hitting one of them): through our
// world and through Bullet's own closest-hit ray test of the same world, in the same run.
static void BM_RaycastStatic(benchmark::State& state) {
    engine::Runtime rt;
    const auto n = state.range(0);
    int side = 1;
    while (side * side < n) ++side;
    for (int64_t i = 0; i < n; ++i) {
        engine::SceneObject& o = rt.createObject("Crate");
        o.transform().setPosition({2.0f * static_cast<float>(i % side), 0.5f, 2.0f * static_cast<float>(i / side)});
        o.addComponent<engine::BoxCollider>();
    }
    rt.physics().syncTransforms();
    btDiscreteDynamicsWorld& bare = rt.physics().bullet().dynamicsWorld();
    engine::Random random(7);
    std::vector<Vector3> origins;
    const float extent = 2.0f * static_cast<float>(side);
    for (int i = 0; i < 1024; ++i) origins.push_back({random.range(0.0f, extent), 10.0f, random.range(0.0f, extent)});
    const Vector3 down{0, -1, 0};
    bench::PeerTimer timer;
    std::size_t i = 0, hits = 0;
    std::uint64_t allocations = 0;
    engine::RaycastHit hit;
    // Both cast the same ray, so the second finds the tree's path to it in the caches: they take turns.
    bool oursFirst = true;
    for (auto _ : state) {
        const Vector3& from = origins[i++ % origins.size()];
        auto peer = [&] {
            btVector3 a = engine::toBt(from), b = engine::toBt(from + down * 100.0f);
            btCollisionWorld::ClosestRayResultCallback closest(a, b);
            bare.rayTest(a, b, closest);
            benchmark::DoNotOptimize(closest.m_closestHitFraction);
        };
        if (!oursFirst) timer.peer(peer);
        bench::AllocationScope scope;
        timer.ours([&] { hits += rt.physics().raycast(from, down, hit, 100.0f) ? 1 : 0; });
        allocations += scope.calls();
        if (oursFirst) timer.peer(peer);
        oursFirst = !oursFirst;
        benchmark::DoNotOptimize(hit);
    }
    auto casts = static_cast<double>(state.iterations());
    timer.report(state, "ours_ns", "bullet_ns", casts, 1e-9);
    state.counters["allocs_per_cast"] = static_cast<double>(allocations) / casts;
    state.counters["hit_share"] = static_cast<double>(hits) / casts;
}
BENCHMARK(BM_RaycastStatic)->Arg(1000)->Arg(10000);

// Contact news: k pairs come together in one step and part in the next; cost per delivered enter or exit
// (the news reach both sides, every component of each).
static void BM_ContactDispatch(benchmark::State& state) {
    engine::Runtime rt;
    const auto k = state.range(0);
    engine::SceneObject& zone = rt.createObject("Zone");
    auto* zoneCollider = zone.addComponent<engine::BoxCollider>();
    zone.addComponent<Listener>();
    std::vector<engine::ContactPair> pairs;
    for (int64_t i = 0; i < k; ++i) {
        engine::SceneObject& o = rt.createObject("Ball");
        auto* c = o.addComponent<engine::SphereCollider>();
        o.addComponent<Listener>();
        engine::ContactPair p;
        p.orderA = 1;
        p.orderB = static_cast<std::uint64_t>(i) + 2;
        p.a = zoneCollider;
        p.b = c;
        p.trigger = true;
        pairs.push_back(p);
    }
    engine::ContactTracker tracker(rt);
    std::vector<engine::ContactPair> none;
    std::vector<engine::ContactPoint> points;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        tracker.update(pairs, points);
        tracker.update(none, points);
        allocations += scope.calls();
    }
    state.counters["allocs_per_news"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * k * 2);
    state.SetItemsProcessed(state.iterations() * k * 2);
}
BENCHMARK(BM_ContactDispatch)->Arg(10)->Arg(1000);

// Destroying the n bodies of a settled pile in one frame, each with its contacts ending, beside Bullet
// removing as many bodies from a pile of its own.
static void BM_DestroyPile(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    bench::PeerTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Runtime rt;
            std::vector<engine::SceneObject*> boxes = buildPile(rt, n);
            timer.ours([&] {
                for (engine::SceneObject* o : boxes) rt.destroy(*o);
                rt.advance(kStep);
            });
        }
        {
            BarePile bare(n);
            timer.peer([&] {
                for (std::size_t i = 1; i < bare.bodies.size(); ++i) bare.world.removeRigidBody(bare.bodies[i].get());
            });
        }
        state.ResumeTiming();
    }
    timer.report(state, "ours_us_per_body", "bullet_us_per_body", static_cast<double>(state.iterations()) * n, 1e-6);
}
BENCHMARK(BM_DestroyPile)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
