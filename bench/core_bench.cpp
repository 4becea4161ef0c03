// Cost of the engine core's per-frame work and of delayed calls.
#include <benchmark/benchmark.h>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"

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

BENCHMARK_MAIN();
