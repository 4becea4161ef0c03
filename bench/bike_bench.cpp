// Cost of the bike's skidmarks: adding one section, and the end-of-frame upload of a full ring.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bike/SkidmarkController.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBatch = 1024;  // calls timed together: one call is too short for the clock

struct Marks {
    engine::Runtime rt;
    Torvenix::SkidmarkController* marks = nullptr;
    Marks() {
        rt.time().setTimeScale(0.0f);  // the frame's own phases only
        marks = rt.createObject("Skidmarks").addComponent<Torvenix::SkidmarkController>();
        rt.advance(kFrame);
    }
};

// The plain writes of one quad, as a caller that kept its own arrays would make them: the peer of
// adding a section, which also measures spacing and edges.
struct PlainQuads {
    std::vector<Vector3> vertices = std::vector<Vector3>(8192);
    std::vector<Vector3> normals = std::vector<Vector3>(8192);
    std::vector<Vector4> tangents = std::vector<Vector4>(8192);
    std::vector<Color32> colors = std::vector<Color32>(8192);
    std::vector<Vector2> uvs = std::vector<Vector2>(8192);
    std::vector<int> triangles = std::vector<int>(12288);
    void write(int slot, Vector3 p) {
        const std::size_t v = static_cast<std::size_t>(slot) * 4;
        for (std::size_t k = 0; k < 4; ++k) {
            vertices[v + k] = p + Vector3(static_cast<float>(k & 1), 0.0f, 0.0f);
            normals[v + k] = Vector3::up();
            tangents[v + k] = Vector4(1, 0, 0, 1);
            colors[v + k] = Color32(0, 0, 0, 255);
            uvs[v + k] = Vector2(static_cast<float>(k & 1), static_cast<float>(k >> 1));
        }
        const std::size_t i = static_cast<std::size_t>(slot) * 6;
        const int f = static_cast<int>(v);
        const int order[6] = {0, 2, 1, 2, 3, 1};
        for (std::size_t k = 0; k < 6; ++k) triangles[i + k] = f + order[k];
    }
};

}  // namespace

// One AddSkidMark continuing a strip (0.5 m apart, so every call writes a quad), beside the plain
// writes of one quad.
static void BM_AddSkidMark(benchmark::State& state) {
    Marks m;
    PlainQuads plain;
    bench::PeerTimer timer;
    bench::AllocationScope allocations;
    std::uint64_t callAllocations = 0;
    int last = -1;
    float z = 0.0f;
    for (auto _ : state) {
        allocations.reset();
        timer.ours([&] {
            for (int i = 0; i < kBatch; ++i) {
                z += 0.5f;
                last = m.marks->AddSkidMark({0.0f, 0.0f, z}, Vector3::up(), 0.8f, last);
            }
        });
        callAllocations += allocations.calls();
        timer.peer([&] {
            for (int i = 0; i < kBatch; ++i) plain.write(i & 2047, {0.0f, 0.0f, static_cast<float>(i)});
        });
        benchmark::DoNotOptimize(plain.vertices.data());
        benchmark::DoNotOptimize(last);
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    timer.report(state, "ns_per_call", "plain_quad_ns", calls, 1e-9);
    state.counters["allocs_per_call"] = static_cast<double>(callAllocations) / calls;
}
BENCHMARK(BM_AddSkidMark);

// A frame whose marks changed, with every slot of the ring in use: the whole mesh goes up once,
// beside copying the same bytes straight from array to array.
static void BM_SkidmarkUploadFullRing(benchmark::State& state) {
    Marks m;
    int last = -1;
    for (int i = 0; i < Torvenix::SkidmarkController::MaxSkidMarks; ++i)
        last = m.marks->AddSkidMark({0.0f, 0.0f, 0.5f * static_cast<float>(i)}, Vector3::up(), 1.0f, last);
    m.rt.advance(kFrame);
    const engine::Mesh& mesh = *m.marks->marksMesh();
    PlainQuads from, to;
    bench::PeerTimer timer;
    std::uint64_t bytes = 0;
    float z = 1024.0f;
    for (auto _ : state) {
        last = m.marks->AddSkidMark({0.0f, 0.0f, z += 0.5f}, Vector3::up(), 1.0f, last);
        const std::uint64_t before = mesh.uploadedBytes();
        timer.ours([&] { m.rt.advance(kFrame); });
        bytes += mesh.uploadedBytes() - before;
        timer.peer([&] {
            std::memcpy(to.vertices.data(), from.vertices.data(), from.vertices.size() * sizeof(Vector3));
            std::memcpy(to.normals.data(), from.normals.data(), from.normals.size() * sizeof(Vector3));
            std::memcpy(to.tangents.data(), from.tangents.data(), from.tangents.size() * sizeof(Vector4));
            std::memcpy(to.triangles.data(), from.triangles.data(), from.triangles.size() * sizeof(int));
            std::memcpy(to.colors.data(), from.colors.data(), from.colors.size() * sizeof(Color32));
            std::memcpy(to.uvs.data(), from.uvs.data(), from.uvs.size() * sizeof(Vector2));
        });
        benchmark::DoNotOptimize(to.vertices.data());
    }
    const double frames = static_cast<double>(state.iterations());
    timer.report(state, "us_per_upload", "memcpy_us", frames, 1e-6);
    state.counters["bytes_per_upload"] = static_cast<double>(bytes) / frames;
}
BENCHMARK(BM_SkidmarkUploadFullRing)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
