// Cost of the engine core's per-frame work and of delayed calls.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

class Idle : public engine::Component {
public:
    int calls = 0;
    void Tick() { ++calls; }

protected:
    void update() override {}
};

}  // namespace

ENGINE_CLASS(Idle) { c.op("Tick", &Idle::Tick); }

// One frame (no fixed step owed) per active component with an empty update.
static void BM_FramePerComponent(benchmark::State& state) {
    engine::Runtime rt;
    rt.time().setTimeScale(0.0f);  // no physics steps: the frame's own phases only
    const auto n = state.range(0);
    for (int64_t i = 0; i < n; ++i) rt.createObject("idle").addComponent<Idle>();
    rt.advance(0.016f);  // everything started
    for (auto _ : state) rt.advance(0.016f);
    state.counters["ns_per_component_frame"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerComponent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scheduling one delayed call by name and running it in the next frame.
static void BM_DelayedCall(benchmark::State& state) {
    engine::Runtime rt;
    Idle* idle = rt.createObject("idle").addComponent<Idle>();
    rt.advance(0.016f);
    for (auto _ : state) {
        idle->invoke("Tick", 0.0);
        rt.advance(0.016f);
    }
    benchmark::DoNotOptimize(idle->calls);
}
BENCHMARK(BM_DelayedCall);

// The frame alone, to subtract from the delayed call's cost.
static void BM_EmptyFrameWithOneComponent(benchmark::State& state) {
    engine::Runtime rt;
    rt.createObject("idle").addComponent<Idle>();
    rt.advance(0.016f);
    for (auto _ : state) rt.advance(0.016f);
}
BENCHMARK(BM_EmptyFrameWithOneComponent);

// A frame in which n delayed calls (one per component) fall due, per call, beside calling the same
// operations straight through the class registry.
static void BM_DueCalls(benchmark::State& state) {
    engine::Runtime rt;
    rt.time().setTimeScale(1.0f);
    const auto n = state.range(0);
    std::vector<Idle*> idles;
    for (int64_t i = 0; i < n; ++i) idles.push_back(rt.createObject("idle").addComponent<Idle>());
    rt.advance(0.016f);
    const engine::OperationInfo* tick = idles.front()->classInfo()->operation("Tick");
    bench::PeerTimer timer;
    bench::AllocationScope allocations;
    std::uint64_t frameAllocations = 0;
    for (auto _ : state) {
        for (Idle* idle : idles) idle->invoke("Tick", 0.0);
        allocations.reset();
        timer.ours([&] { rt.advance(0.016f); });
        frameAllocations += allocations.calls();
        timer.peer([&] {
            for (Idle* idle : idles) tick->call(*idle, engine::Value());
        });
    }
    auto calls = static_cast<double>(state.iterations()) * static_cast<double>(n);
    timer.report(state, "ns_per_call", "direct_ns_per_call", calls, 1e-9);
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DueCalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Destroying n objects in one frame, each with a repeating delayed call pending, per object, beside
// destroying as many objects with none.
static void BM_DestroyWithPendingCalls(benchmark::State& state) {
    const auto n = state.range(0);
    bench::PeerTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        for (int pass = 0; pass < 2; ++pass) {
            engine::Runtime rt;
            std::vector<engine::SceneObject*> objects;
            for (int64_t i = 0; i < n; ++i) {
                engine::SceneObject& o = rt.createObject("idle");
                Idle* idle = o.addComponent<Idle>();
                if (pass == 0) idle->invokeRepeating("Tick", 100.0, 1.0);
                objects.push_back(&o);
            }
            rt.advance(0.016f);
            for (engine::SceneObject* o : objects) rt.destroy(*o);
            auto frame = [&] { rt.advance(0.016f); };
            if (pass == 0) timer.ours(frame);
            else timer.peer(frame);
        }
        state.ResumeTiming();
    }
    auto objects = static_cast<double>(state.iterations()) * static_cast<double>(n);
    timer.report(state, "us_per_object", "no_calls_us_per_object", objects, 1e-6);
}
BENCHMARK(BM_DestroyWithPendingCalls)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
