#pragma once
// Times our way of doing something and a peer's way of doing the same (Bullet's own step, a raw fsync)
// in the same run, and reports both figures and their ratio as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

class PeerTimer {
public:
    template <class F>
    void ours(F&& f) { ours_ += timed(f); }
    template <class F>
    void peer(F&& f) { peer_ += timed(f); }

    // Each figure per `count` things done, in `unit` seconds (1e-9: nanoseconds); the ratio is ours / peer.
    void report(benchmark::State& state, const std::string& oursName, const std::string& peerName, double count,
                double unit) const {
        const double scale = count > 0.0 ? 1.0 / (count * unit) : 0.0;
        state.counters[oursName] = ours_ * scale;
        state.counters[peerName] = peer_ * scale;
        state.counters["ratio"] = peer_ > 0.0 ? ours_ / peer_ : 0.0;
    }

private:
    template <class F>
    static double timed(F& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double ours_ = 0.0;  // seconds
    double peer_ = 0.0;
};

}  // namespace bench
