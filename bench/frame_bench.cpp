// Whole frames: a steady frame of a busy scene (walking monsters, a player walking through trigger zones,
// shots flying through the monsters, crates at rest and crates that keep falling onto the ground) beside
// Bullet's own step of the same world, with the heap allocations of a frame; and the demo build's tour
// in the runner, against real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/play/PlaySession.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/SceneManager.h"
#include "support/CountingAllocator.h"
#include "support/PeerTimer.h"

namespace {

using engine::Vector3;
constexpr float kFrame = 0.02f;  // one fixed step a frame

// Counts what it hears and thinks now and then (a repeating delayed call).
class Hearer : public engine::Component {
public:
    int heard = 0;
    int thoughts = 0;
    void Think() { ++thoughts; }
    void onTriggerEnter(engine::Collider&) override { ++heard; }
    void onTriggerExit(engine::Collider&) override { ++heard; }
    void onCollisionEnter(const engine::Collision& c) override { heard += static_cast<int>(c.contacts.size()); }
    void onCollisionExit(const engine::Collision&) override { ++heard; }

protected:
    void start() override { invokeRepeating("Think", 0.5, 0.5); }
};

// Walks its agent between two points.
class Pacer : public engine::Component {
public:
    Vector3 a, b;
    bool toB = true;

protected:
    void update() override {
        auto* agent = object().getComponent<engine::NavMeshAgent>();
        Vector3 goal = toB ? b : a;
        if ((transform().position() - goal).magnitude() < 0.5f) toB = !toB;
        agent->setDestination(toB ? b : a);
    }
};

// Moves its kinematic body along a line and back to the start when it has gone `reach` metres.
class Flyer : public engine::Component {
public:
    Vector3 start, velocity;
    float reach = 20.0f;
    float travelled = 0.0f;

protected:
    void fixedUpdate() override {
        travelled += velocity.magnitude() * kFrame;
        if (travelled > reach) travelled = 0.0f;
        object().getComponent<engine::Rigidbody>()->movePosition(start + velocity.normalized() * travelled);
    }
};

// Lifts its dynamic crate back up once it has rested on the ground for a while.
class Dropper : public engine::Component {
public:
    Vector3 start;
    int frames = 0;

protected:
    void fixedUpdate() override {
        if (++frames < 60) return;
        frames = 0;
        transform().setPosition(start);
        object().getComponent<engine::Rigidbody>()->setVelocity(Vector3::zero());
    }
};

}  // namespace

ENGINE_CLASS(Hearer) { c.op("Think", &Hearer::Think); }
ENGINE_CLASS(Pacer) {}
ENGINE_CLASS(Flyer) {}
ENGINE_CLASS(Dropper) {}

namespace {

// k groups of: 6 monsters, 4 shots, 8 resting crates, 2 falling crates, 4 trigger zones; one player.
void buildStation(engine::Runtime& rt, int k) {
    engine::SceneObject& ground = rt.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>()->setSize({2000, 1, 2000});
    engine::SceneObject& player = rt.createObject("Player");
    player.addComponent<engine::CapsuleCollider>()->setHeight(1.8f);
    player.addComponent<engine::Rigidbody>()->setIsKinematic(true);
    player.addComponent<Hearer>();
    auto* walk = player.addComponent<Flyer>();
    walk->start = {-2, 1, -2};
    walk->velocity = {2, 0, 0};
    walk->reach = 20.0f * static_cast<float>(k);
    for (int g = 0; g < k; ++g) {
        const float x0 = 20.0f * static_cast<float>(g);
        for (int m = 0; m < 6; ++m) {
            engine::SceneObject& o = rt.createObject("Monster");
            o.transform().setPosition({x0 + 3.0f * static_cast<float>(m), 1, 5});
            o.addComponent<engine::CapsuleCollider>()->setHeight(2.0f);
            o.addComponent<engine::Rigidbody>()->setIsKinematic(true);
            o.addComponent<engine::NavMeshAgent>()->setSpeed(1.5f);
            auto* pacer = o.addComponent<Pacer>();
            pacer->a = {x0 + 3.0f * static_cast<float>(m), 1, 2};
            pacer->b = {x0 + 3.0f * static_cast<float>(m), 1, 8};
            o.addComponent<Hearer>();
        }
        for (int s = 0; s < 4; ++s) {
            engine::SceneObject& o = rt.createObject("Shot");
            o.addComponent<engine::SphereCollider>()->setIsTrigger(true);
            o.addComponent<engine::Rigidbody>()->setIsKinematic(true);
            auto* fly = o.addComponent<Flyer>();
            fly->start = {x0 - 2.0f, 1, 2.0f + 2.0f * static_cast<float>(s)};
            fly->velocity = {15, 0, 0};
            o.addComponent<Hearer>();
        }
        for (int c = 0; c < 10; ++c) {
            engine::SceneObject& o = rt.createObject("Crate");
            Vector3 at{x0 + 2.0f * static_cast<float>(c), c < 8 ? 0.5f : 3.0f, -6};
            o.transform().setPosition(at);
            o.addComponent<engine::BoxCollider>();
            o.addComponent<engine::Rigidbody>();
            o.addComponent<Hearer>();
            if (c >= 8) o.addComponent<Dropper>()->start = at;
        }
        for (int z = 0; z < 4; ++z) {
            engine::SceneObject& o = rt.createObject("Zone");
            o.transform().setPosition({x0 + 5.0f * static_cast<float>(z), 1, -2});
            auto* box = o.addComponent<engine::BoxCollider>();
            box->setIsTrigger(true);
            box->setSize({2, 2, 2});
            o.addComponent<Hearer>();
        }
    }
}

}  // namespace

// One frame (one fixed step) of the busy scene with k groups, beside Bullet's own step of its world.
static void BM_StationFrame(benchmark::State& state) {
    engine::Runtime rt;
    buildStation(rt, static_cast<int>(state.range(0)));
    for (int i = 0; i < 300; ++i) rt.advance(kFrame);  // every cycle has come round once
    btDiscreteDynamicsWorld& bare = rt.physics().bullet().dynamicsWorld();
    bench::PeerTimer timer;
    std::uint64_t allocations = 0, bytes = 0, bulletAllocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        std::uint64_t bullet0 = bench::bulletAllocations();
        timer.ours([&] { rt.advance(kFrame); });
        allocations += scope.calls();
        bytes += scope.bytes();
        bulletAllocations += bench::bulletAllocations() - bullet0;
        timer.peer([&] { bare.stepSimulation(kFrame, 0, kFrame); });
    }
    auto frames = static_cast<double>(state.iterations());
    timer.report(state, "frame_us", "bullet_step_us", frames, 1e-6);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / frames;
    state.counters["bullet_allocs_per_frame"] = static_cast<double>(bulletAllocations) / frames;
}
BENCHMARK(BM_StationFrame)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// The demo build's tour as the runner plays it (60 frames a second), against the real time it shows.
static void BM_Tour(benchmark::State& state) {
    const std::string content = CITYGAME_CONTENT_DIR;
    std::ifstream in(content + "/plays/tour.play");
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    double wall = 0.0, shown = 0.0, allocations = 0.0, frames = 0.0;
    for (auto _ : state) {
        engine::Runtime rt(engine::RuntimeOptions{content, ":memory:", 1});
        engine::PlaySession session(rt, engine::PlayOptions{60.0f, -1});
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        bench::AllocationScope scope;
        auto t0 = std::chrono::steady_clock::now();
        engine::PlayResult result = engine::runPlay(session, script, "tour.play");
        auto t1 = std::chrono::steady_clock::now();
        if (!result.passed()) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        allocations += static_cast<double>(scope.calls());
        wall += std::chrono::duration<double>(t1 - t0).count();
        frames += static_cast<double>(result.frames);
        shown += static_cast<double>(result.frames) / 60.0;
    }
    state.counters["times_real_time"] = wall > 0.0 ? shown / wall : 0.0;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = frames > 0.0 ? allocations / frames : 0.0;
}
BENCHMARK(BM_Tour)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
