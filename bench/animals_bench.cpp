// A steady frame of the animals and the interior's runner: cats whose run recalls them to their spot
// every physics step, runners held where they fell, walkers whose steps play random footsteps and
// girls following a moving target over the navigation mesh; with the heap allocations of a frame,
// beside Bullet's own step of the same world.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

constexpr float kFrame = 0.02f;  // one fixed step a frame

// Which kinds the park holds (1 cats, 2 runners, 4 walkers, 8 girls): all of them, unless the
// environment's ANIMALS_KINDS names fewer, to find where a frame spends its time.
int kinds = 15;

std::string group(int g) {
    const std::string n = std::to_string(g);
    const std::string x = std::to_string(4 * g);
    std::string out;
    if (kinds & 1)
        out += R"(
  {"name": "Cat)" + n + R"(", "position": [)" + x + R"(, 0, 10], "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "AudioSource", "playOnAwake": false}, {"type": "Cat", "AnimObject": "CatModel)" + n + R"(", "target": "Far"}]},
  {"name": "CatModel)" + n + R"(", "position": [)" + x + R"(, 0, 10], "components": [{"type": "Animator"}]},)";
    if (kinds & 2)
        out += R"(
  {"name": "Runner)" + n + R"(", "position": [)" + std::to_string(0.01 * g) + R"(, 0, 0], "components": [{"type": "NavMeshAgent"},
     {"type": "CatCall", "anim": "Runner)" + n + R"(/Model", "but": "Button"}],
   "children": [{"name": "Model", "components": [{"type": "Animator"}, {"type": "CapsuleCollider", "isTrigger": true}]}]},)";
    if (kinds & 4)
        out += R"(
  {"name": "Walker)" + n + R"(", "position": [)" + x + R"(, 0, -10], "components": [{"type": "Animator", "controller": "Walk"},
     {"type": "FootStep", "audioSource": "Walker)" + n + R"(", "defaultClip": {"name": "A", "length": 0.2},
      "defaultClip1": {"name": "B", "length": 0.2}, "defaultClip2": {"name": "C", "length": 0.2}},
     {"type": "AudioSource", "playOnAwake": false}]},)";
    if (kinds & 8)
        out += R"(
  {"name": "Girl)" + n + R"(", "position": [)" + x + R"(, 0, -20], "components": [{"type": "Animator"},
     {"type": "NavMeshAgent", "speed": 0.5}, {"type": "DianchoWalk", "target": "Moving", "agent": "Girl)" + n + R"("}]},)";
    return out;
}

// Keeps the girls' target out of their reach, moving it along a line.
class Mover : public engine::Component {
public:
    float at = 0.0f;

protected:
    void update() override {
        at = at > 40.0f ? 0.0f : at + 0.1f;
        transform().setPosition({at, 0, 35});
    }
};

}  // namespace

ENGINE_CLASS(Mover) {}

namespace {

void buildPark(engine::Runtime& rt, int k) {
    rt.content().addResource("Walk", R"({"kind": "animator", "defaultState": "Walk", "states": [{"name": "Walk",
        "length": 0.5, "loop": true, "events": [{"time": 0.1, "operation": "qayl"}, {"time": 0.35, "operation": "qayl"}]}]})");
    std::string scene = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [400, 1, 400]}, {"type": "NavMeshSurface"}]},
  {"name": "GirlTarget", "tag": "GirlTarget", "position": [0.5, 0, 0]},
  {"name": "Far", "position": [100000, 0, 0]},
  {"name": "Moving", "components": [{"type": "Mover"}]},
  {"name": "Button"},)";
    for (int g = 0; g < k; ++g) scene += group(g);
    scene.pop_back();
    scene += "]}";
    rt.content().addScene("Park", scene);
    rt.scenes().loadScene("Park");
    rt.scenes().processRequests();
    rt.advance(kFrame);
    auto call = [&](const std::string& object, const char* className, const char* operation) {
        if (engine::SceneObject* o = rt.find(object)) {
            engine::Component* c = o->getComponent(className);
            c->classInfo()->operation(operation)->call(*c, engine::Value());
        }
    };
    for (int g = 0; g < k; ++g) {
        call("Cat" + std::to_string(g), "Cat", "catTrue");
        call("Girl" + std::to_string(g), "DianchoWalk", "DiannaWaking");
    }
    for (int i = 0; i < 400; ++i) rt.advance(kFrame);  // past the cats' first recall
}

}  // namespace

static void BM_AnimalsFrame(benchmark::State& state) {
    if (const char* only = std::getenv("ANIMALS_KINDS")) kinds = std::atoi(only);
    engine::Runtime rt;
    buildPark(rt, static_cast<int>(state.range(0)));
    btDiscreteDynamicsWorld& bare = rt.physics().bullet().dynamicsWorld();
    bench::PeerTimer timer;
    std::uint64_t allocations = 0, bytes = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        timer.ours([&] { rt.advance(kFrame); });
        allocations += scope.calls();
        bytes += scope.bytes();
        timer.peer([&] { bare.stepSimulation(kFrame, 0, kFrame); });
    }
    const auto frames = static_cast<double>(state.iterations());
    timer.report(state, "frame_us", "bullet_step_us", frames, 1e-6);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / frames;
    state.counters["pending_calls"] = static_cast<double>(rt.scheduler().callCount());
}
BENCHMARK(BM_AnimalsFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
