// Cost of navigation: path queries on a city-sized mesh and a frame of 100 walking agents, each beside
// the navigation library's own queries on the same mesh.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshDetail.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

using engine::Vector3;
constexpr int kBlocks = 16;        // 16 x 16 city blocks
constexpr float kPitch = 25.0f;    // an 18 m block and a 7 m street
constexpr float kBlock = 18.0f;
constexpr float kSide = kBlocks * kPitch;  // 400 m

// A 400 m x 400 m city: the ground and 256 buildings that only block.
void buildCity(engine::Runtime& rt) {
    engine::SceneObject& settings = rt.createObject("Navigation");
    settings.addComponent<engine::NavMeshSettings>();
    engine::SceneObject& ground = rt.createObject("Ground");
    ground.transform().setPosition({kSide * 0.5f, -0.5f, kSide * 0.5f});
    ground.addComponent<engine::BoxCollider>()->setSize({kSide, 1, kSide});
    ground.addComponent<engine::NavMeshSurface>();
    engine::SceneObject& town = rt.createObject("Buildings");
    town.addComponent<engine::NavMeshSurface>();
    for (int i = 0; i < kBlocks * kBlocks; ++i) {
        engine::SceneObject& b = rt.createObject("Building" + std::to_string(i), &town.transform());
        b.transform().setPosition({kPitch * (static_cast<float>(i % kBlocks) + 0.5f), 10.0f,
                                   kPitch * (static_cast<float>(i / kBlocks) + 0.5f)});
        b.addComponent<engine::BoxCollider>()->setSize({kBlock, 20.0f, kBlock});
    }
}

// Points on the streets (between the blocks), reproducible.
std::vector<Vector3> streetPoints(int n, std::uint64_t seed) {
    engine::Random random(seed);
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) {
        const float along = random.range(1.0f, kSide - 1.0f);
        const float street = kPitch * static_cast<float>(random.range(0, kBlocks)) + 1.0f + random.range(0.0f, 1.0f);
        out.push_back(i % 2 ? Vector3{along, 0, street} : Vector3{street, 0, along});
    }
    return out;
}

const engine::NavMesh& cityMesh(engine::Runtime& rt) {
    buildCity(rt);
    const engine::NavMesh* mesh = engine::NavMeshes::of(rt).meshOf(rt.find("Ground")->scene());
    if (!mesh) throw std::runtime_error("the city has no navigation mesh");
    return *mesh;
}

// The library's own query of the same work as NavMesh::findPath: both ends to the mesh, the polygon
// corridor, the corners.
int rawPath(const engine::NavMesh& mesh, const Vector3& from, const Vector3& to) {
    engine::NavMesh::Detail& d = mesh.detail();
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z}, extents[3] = {2, 4, 2};
    float start[3], end[3];
    dtPolyRef startRef = 0, endRef = 0;
    d.query->findNearestPoly(a, extents, &d.filter, &startRef, start);
    d.query->findNearestPoly(b, extents, &d.filter, &endRef, end);
    int count = 0;
    d.query->findPath(startRef, endRef, start, end, &d.filter, d.polys, &count, engine::NavMesh::Detail::kMaxPolys);
    float straight[engine::NavMesh::kMaxCorners * 3];
    int corners = 0;
    if (count > 0)
        d.query->findStraightPath(start, end, d.polys, count, straight, nullptr, nullptr, &corners,
                                  static_cast<int>(engine::NavMesh::kMaxCorners));
    return corners;
}

}  // namespace

// One path query between two street points of the city, through NavMesh::findPath and through the
// library's own queries of the same work, in the same run.
static void BM_NavPathQuery(benchmark::State& state) {
    engine::Runtime rt;
    const engine::NavMesh& mesh = cityMesh(rt);
    const std::vector<Vector3> points = streetPoints(2048, 11);
    std::vector<Vector3> corners;
    corners.reserve(engine::NavMesh::kMaxCorners);
    bench::PeerTimer timer;
    std::size_t i = 0, found = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const Vector3& from = points[i % points.size()];
        const Vector3& to = points[(i * 7 + 3) % points.size()];
        ++i;
        bench::AllocationScope scope;
        timer.ours([&] { found += mesh.findPath(from, to, corners) ? 1 : 0; });
        allocations += scope.calls();
        timer.peer([&] { benchmark::DoNotOptimize(rawPath(mesh, from, to)); });
    }
    const auto queries = static_cast<double>(state.iterations());
    timer.report(state, "ours_us", "detour_us", queries, 1e-6);
    state.SetItemsProcessed(state.iterations());
    state.counters["polygons"] = mesh.polygonCount();
    state.counters["found_share"] = static_cast<double>(found) / queries;
    state.counters["allocs_per_query"] = static_cast<double>(allocations) / queries;
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

// One frame of 100 agents that chase their targets (each asks for its destination again every frame,
// as the monsters do) and walk: the whole frame, beside the library planning the same 100 paths.
static void BM_NavAgentsFrame(benchmark::State& state) {
    engine::Runtime rt;
    const engine::NavMesh& mesh = cityMesh(rt);
    const std::vector<Vector3> starts = streetPoints(100, 5), targets = streetPoints(100, 9);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& o = rt.createObject("Agent" + std::to_string(i));
        o.transform().setPosition(starts[static_cast<std::size_t>(i)]);
        agents.push_back(o.addComponent<engine::NavMeshAgent>());
    }
    rt.advance(1.0f / 60.0f);
    for (int i = 0; i < 100; ++i) agents[static_cast<std::size_t>(i)]->setDestination(targets[static_cast<std::size_t>(i)]);
    rt.advance(1.0f / 60.0f);
    bench::PeerTimer timer;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        timer.ours([&] {
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->setDestination(targets[i]);
            rt.advance(1.0f / 60.0f);
        });
        allocations += scope.calls();
        timer.peer([&] {
            for (std::size_t i = 0; i < agents.size(); ++i)
                benchmark::DoNotOptimize(rawPath(mesh, agents[i]->transform().position(), targets[i]));
        });
    }
    const auto frames = static_cast<double>(state.iterations());
    timer.report(state, "ours_us", "detour_us", frames, 1e-6);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_NavAgentsFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
